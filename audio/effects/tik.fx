# A small tick of a counter or a timer.
layer tick synth 0.012 whitenoise gain -8 bandpass 4200 6q fade q 0.0003 0.012 0.011
layer tone synth 0.04 sine 2400 gain -18 fade q 0.0005 0.04 0.038
level -16
