# A boss lobs an egg: a hollow pop and a crack as the shell splits.
layer pop synth 0.08 sine 500:1100 gain -8 fade q 0.002 0.08 0.06
layer crack synth 0.03 whitenoise gain -8 bandpass 3000 2q fade q 0.0005 0.03 0.028 pad 0.09
layer goo synth 0.15 brownnoise gain -14 bandpass 400 1.5q bend 0.005,-500,0.12 fade q 0.002 0.15 0.12 pad 0.1
level -6
