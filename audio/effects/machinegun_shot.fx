# Machine gun: one tight, short round; it fires many times a second, so it must not ring.
layer crack synth 0.012 whitenoise gain -12 highpass 3000 fade q 0.0005 0.012 0.01
layer body gm 1:127 240 C : gain 3 lowpass 5000 trim 0 0.11 fade q 0 0.11 0.06
layer knock synth 0.06 square 220:110 gain -18 lowpass 1500 fade q 0.001 0.06 0.055
mix highpass 70 gain -10 compand 0.0002,0.03 -70,-70,-36,-15,-20,-9,-10,-5,0,-3 0 -90 0.001
level -3
