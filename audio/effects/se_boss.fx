# Stinger, a boss blocks the road: timpani and low brass on a dark chord, with a tolling bell.
layer brass gm 0:61 96 [D,F,A,]2 [D,F,A,]/2 z/2 [^C,E,A,]4 : gain -4
layer timp gm 0:47 96 D,,/4 D,,/4 D,,/4 D,,/4 D,,2 z A,,,4 : gain -4
layer bell gm 8:14 96 z4 D,4 : gain -10 fade q 0 4 1.5
level -3
