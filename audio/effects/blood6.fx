# Splat 6 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.22 brownnoise gain -6 bandpass 260 1.5q tremolo 26 70 bend 0.005,-600,0.176 fade q 0.002 0.22 0.176
layer smack gm 3:126 120 A2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 1040:520 gain -18 fade q 0.001 0.05 0.04 pad 0.154
level -7
