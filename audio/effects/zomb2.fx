# Zombie groan 2 of 3: a throaty moan from a rotten chest.
layer groan voice en-us+croak 3 70 [[A::r@:::]] : gain -8 rate 44100 speed 0.65 tremolo 18 50 overdrive 14 lowpass 2500
layer rasp synth 0.9 brownnoise gain -26 bandpass 700 1q tremolo 18 80 fade q 0.1 0.9 0.5
level -6
