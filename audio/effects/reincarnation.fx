# The hero is revived: a choir swells up under a rising shimmer and a bell.
layer strike gm 0:14 90 c2 : gain -6
layer choir gm 0:52 90 [CEGc]4 : gain -4
layer bell gm 0:14 90 z2 c'2 : gain -8
layer shimmer synth 1.4 sine 523:2093 gain -20 tremolo 9 50 fade q 0.3 1.4 0.6
level -4
