# Splat 2 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.25 brownnoise gain -6 bandpass 220 1.5q tremolo 22 70 bend 0.005,-500,0.200 fade q 0.002 0.25 0.2
layer smack gm 3:126 120 D2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 880:440 gain -18 fade q 0.001 0.05 0.04 pad 0.175
level -7
