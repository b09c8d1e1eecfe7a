# Splat 3 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.14 brownnoise gain -6 bandpass 420 1.5q tremolo 40 70 bend 0.005,-900,0.112 fade q 0.002 0.14 0.112
layer smack gm 3:126 120 E2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 1680:840 gain -18 fade q 0.001 0.05 0.04 pad 0.098
level -7
