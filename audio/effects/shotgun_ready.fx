# Shotgun ready: the pump racks back and slams forward.
layer back synth 0.09 pinknoise gain -10 sinc 1200-3500 fade q 0.01 0.09 0.04
layer clack1 synth 0.03 whitenoise gain -6 bandpass 1400 3q fade q 0.0005 0.03 0.028 pad 0.08
layer fwd synth 0.08 pinknoise gain -10 sinc 900-2800 fade q 0.01 0.08 0.04 pad 0.17
layer clack2 synth 0.04 whitenoise gain -4 bandpass 1000 3q fade q 0.0005 0.04 0.035 pad 0.25
layer thud synth 0.06 sine 180:90 gain -12 fade q 0.001 0.06 0.05 pad 0.25
level -6
