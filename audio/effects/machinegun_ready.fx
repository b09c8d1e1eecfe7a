# Machine gun ready: the belt feeds in with a rattle and the heavy bolt is pulled and released.
layer catch synth 0.02 whitenoise gain -6 bandpass 2200 3q fade q 0.0005 0.02 0.018
layer belt synth 0.25 square 30 gain -22 bandpass 2800 3q tremolo 38 95 fade q 0.005 0.25 0.05
layer pull synth 0.12 pinknoise gain -12 sinc 700-2500 fade q 0.02 0.12 0.05 pad 0.26
layer slam synth 0.05 whitenoise gain -4 bandpass 900 2q fade q 0.0005 0.05 0.045 pad 0.4
layer ring synth 0.2 sine 1250 gain -22 fade q 0.001 0.2 0.19 pad 0.4
level -6
