# Fart 1 of 2: a low rasping blurt that sags at the end.
layer buzz synth 0.5 sawtooth 95:70 gain -10 lowpass 500 tremolo 31 70 bend 0.28,-300,0.18 fade q 0.02 0.5 0.15
layer air synth 0.5 brownnoise gain -22 lowpass 900 tremolo 31 90 fade q 0.02 0.5 0.2
level -6
