# Revolver ready: the cylinder spins with a purr and the hammer cocks.
layer spin synth 0.22 square 60 gain -20 bandpass 2200 4q tremolo 45 90 fade q 0.005 0.22 0.1
layer cock1 synth 0.02 whitenoise gain -8 bandpass 3000 4q fade q 0.0005 0.02 0.018 pad 0.24
layer cock2 synth 0.03 whitenoise gain -6 bandpass 1700 4q fade q 0.0005 0.03 0.028 pad 0.3
level -8
