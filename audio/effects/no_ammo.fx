# Empty gun: the hammer falls on nothing, a dry double click.
layer click1 synth 0.015 whitenoise gain -6 bandpass 2600 5q fade q 0.0003 0.015 0.013
layer click2 synth 0.02 whitenoise gain -8 bandpass 1800 5q fade q 0.0003 0.02 0.018 pad 0.11
layer spring synth 0.07 sine 2100:1700 gain -22 fade q 0.001 0.07 0.06
level -10
