# The barman sets down a glass and grumbles a greeting.
layer glass synth 0.15 sine 2900 gain -14 fade q 0.0005 0.15 0.14
layer set synth 0.03 whitenoise gain -12 bandpass 900 1q fade q 0.0005 0.03 0.028
layer hmm voice en-us+m7 30 140 hmmm-yeah : gain -6 rate 44100 speed 0.85 lowpass 3000 pad 0.12
level -6
