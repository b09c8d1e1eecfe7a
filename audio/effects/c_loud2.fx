# Exploding chicken 2 of 3: a squawk cut short by a feathery pop.
layer squawk synth 0.22 sawtooth 1000:500 gain -6 bandpass 1800 1.5q overdrive 14 tremolo 28 60 fade q 0.004 0.22 0.08
layer pop gm 3:127 120 E2 : gain -6 pad 0.12
layer feathers synth 0.5 pinknoise gain -20 highpass 3000 tremolo 11 90 fade q 0.02 0.5 0.4 pad 0.15
level -3
