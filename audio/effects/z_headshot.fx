# A headshot: a hard knock on the skull, a splat and a little bell of praise.
layer knock synth 0.03 whitenoise gain -6 bandpass 1200 1.5q fade q 0.0005 0.03 0.028
layer splat synth 0.2 brownnoise gain -6 bandpass 350 1.5q bend 0.005,-600,0.15 fade q 0.002 0.2 0.16
layer ding gm 0:9 240 z g2 : gain -8
level -4
