# Cluck 2 of 6: a chicken's cluck.
layer cluck synth 0.09 sawtooth 700:380 gain -6 bandpass 1300 2q overdrive 12 fade q 0.004 0.09 0.05 pad 0 0.08 repeat 2
level -7
