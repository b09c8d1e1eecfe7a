# Splat 1 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.18 brownnoise gain -6 bandpass 300 1.5q tremolo 30 70 bend 0.005,-700,0.144 fade q 0.002 0.18 0.144
layer smack gm 3:126 120 C2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 1200:600 gain -18 fade q 0.001 0.05 0.04 pad 0.126
level -7
