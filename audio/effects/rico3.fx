# Ricochet 3 of 3: a bullet glancing off a hat, a skull or a boss's armour and whining away.
layer hit synth 0.01 whitenoise gain -6 bandpass 3500 3q fade q 0.0003 0.01 0.009
layer whine synth 0.7 sine 5200/700 gain -13 tremolo 90 60 overdrive 8 fade q 0.002 0.7 0.65 pad 0 0.3 reverb 40
level -4
