# The sheep boss bleats: a trembling nasal "baa".
layer baa voice en-us+f3 80 110 [[b'E:::]] : gain -6 rate 44100 tremolo 9 70 speed 1.2 overdrive 5 bandpass 1400 0.8q
layer nose synth 0.8 sawtooth 520:470 gain -20 bandpass 1200 2q tremolo 9 80 fade q 0.05 0.8 0.3 pad 0.04
level -5
