# A results panel slides in: a soft wooden swish.
layer swish synth 0.3 pinknoise gain -10 sinc 400-2500 fade q 0.1 0.3 0.15 bend 0.02,600,0.2
layer stop synth 0.02 whitenoise gain -14 bandpass 700 1q fade q 0.0005 0.02 0.018 pad 0.28
level -12
