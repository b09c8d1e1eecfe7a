# The shop's till: the cash drawer bangs open with a bell.
layer bell synth 0.6 sine 1568 sine 2350 remix - gain -8 fade q 0.0005 0.6 0.58
layer drawer synth 0.12 pinknoise gain -12 sinc 300-2000 fade q 0.01 0.12 0.06 pad 0.05
layer bang synth 0.04 whitenoise gain -8 bandpass 800 1q fade q 0.0005 0.04 0.035 pad 0.16
layer coins synth 0.2 sine 2794 sine 4186 remix - gain -16 fade q 0.0005 0.2 0.19 pad 0.2
level -7
