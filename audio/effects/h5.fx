# Hero hurt 5 of 6: a short gruff grunt from the gunslinger.
layer grunt voice en-us+m2 45 150 [[Vf]] : gain -6 rate 44100 speed 0.92 overdrive 6 lowpass 3500 trim 0 0.35 fade q 0.005 0.35 0.15
level -6
