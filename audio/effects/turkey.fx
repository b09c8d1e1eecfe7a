# The turkey's gobble: a fast warbling chatter.
layer gobble voice en-us+f2 90 260 [[g@bl@g@bl@g@bl@]] : gain -6 rate 44100 speed 1.3 tremolo 22 80 bandpass 1500 0.7q overdrive 8
layer warble synth 0.55 sawtooth 700:550 gain -20 bandpass 1300 2q tremolo 22 95 fade q 0.02 0.55 0.2
level -5
