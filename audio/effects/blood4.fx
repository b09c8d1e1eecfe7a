# Splat 4 of 7: green goo bursting from a zombie, wet and short.
layer squelch synth 0.3 brownnoise gain -6 bandpass 180 1.5q tremolo 18 70 bend 0.005,-400,0.240 fade q 0.002 0.3 0.24
layer smack gm 3:126 120 F2 : gain -8 lowpass 2500
layer drip synth 0.05 sine 720:360 gain -18 fade q 0.001 0.05 0.04 pad 0.21
level -7
