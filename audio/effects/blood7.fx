# Splat 7 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.12 brownnoise gain -6 bandpass 500 1.5q tremolo 45 70 bend 0.005,-800,0.096 fade q 0.002 0.12 0.096
layer smack gm 3:126 120 B2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 2000:1000 gain -18 fade q 0.001 0.05 0.04 pad 0.084
level -7
