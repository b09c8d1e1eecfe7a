# Hero hurt 6 of 6: a short gruff grunt from the gunslinger.
layer grunt voice en-us+m5 38 150 [[O:w]] : gain -6 rate 44100 speed 0.97 overdrive 6 lowpass 3500 trim 0 0.35 fade q 0.005 0.35 0.15
level -6
