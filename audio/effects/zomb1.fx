# Zombie groan 1 of 3: a throaty moan from a rotten chest.
layer groan voice en-us+croak 5 80 [[V::3:::]] : gain -8 rate 44100 speed 0.7 tremolo 24 50 overdrive 14 lowpass 2500
layer rasp synth 0.9 brownnoise gain -26 bandpass 700 1q tremolo 24 80 fade q 0.1 0.9 0.5
level -6
