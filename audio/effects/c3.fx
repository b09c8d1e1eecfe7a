# Cluck 3 of 6: a chicken's cluck.
layer cluck synth 0.09 sawtooth 540:300 gain -6 bandpass 950 2q overdrive 12 fade q 0.004 0.09 0.05 pad 0 0.08 repeat 3
level -7
