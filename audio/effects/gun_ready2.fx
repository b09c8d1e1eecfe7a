# A weapon coming to hand: two quick metal catches, the second lower.
layer catch1 synth 0.02 whitenoise gain -6 bandpass 3600 4q fade q 0.0005 0.02 0.018
layer ping synth 0.12 sine 2800 gain -24 fade q 0.001 0.12 0.11
layer catch2 synth 0.03 whitenoise gain -6 bandpass 1500 3q fade q 0.0005 0.03 0.028 pad 0.09
level -8
