# Cluck 4 of 6: a chicken's cluck.
layer cluck synth 0.09 sawtooth 800:420 gain -6 bandpass 1500 2q overdrive 12 fade q 0.004 0.09 0.05 pad 0 0.08 repeat 1
level -7
