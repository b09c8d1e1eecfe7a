# The results count up: one quick coin-like blip per step.
layer blip synth 0.05 sine 1760 sine 2640 remix - gain -10 fade q 0.0005 0.05 0.045
layer tick synth 0.008 whitenoise gain -14 highpass 3000 fade q 0.0003 0.008 0.007
level -14
