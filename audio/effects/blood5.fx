# Splat 5 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.2 brownnoise gain -6 bandpass 350 1.5q tremolo 35 70 bend 0.005,-1100,0.160 fade q 0.002 0.2 0.16
layer smack gm 3:126 120 G2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 1400:700 gain -18 fade q 0.001 0.05 0.04 pad 0.14
level -7
