# A boss falls: a roar that sinks into a thud, then a short victory call on the trumpet.
layer roar voice en-us+croak 5 70 [[A::::r]] : gain -8 rate 44100 speed 0.55 overdrive 16 lowpass 2000 trim 0 1.0 fade q 0.01 1.0 0.5
layer thud gm 3:127 120 z/2 G,2 : gain -8
layer call gm 0:56 150 z2 G c e g2 : gain -5
level -3
