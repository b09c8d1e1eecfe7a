# Fart 2 of 2: a short squeaky trumpet that rises.
layer squeak synth 0.3 square 160:240 gain -12 lowpass 1200 tremolo 45 80 fade q 0.01 0.3 0.1
layer air synth 0.3 brownnoise gain -22 lowpass 1200 tremolo 45 90 fade q 0.01 0.3 0.1
level -7
