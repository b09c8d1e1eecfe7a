# Stinger, the road ends: a slow trumpet cadence that settles on a major chord.
layer trumpet gm 0:56 84 A2 G F E D4 : gain -4
layer strings gm 0:48 84 [D,A,]4 [D,^F,A,]4 : gain -8
level -4
