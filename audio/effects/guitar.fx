# A boss strums his guitar: a fierce downward flamenco strum.
layer strum gm 0:25 240 [E,A,DGBe]4 : gain -2
layer rasgueado gm 0:25 480 z [E,A,DG]/2 [E,A,DGB]/2 : gain -6
level -4
