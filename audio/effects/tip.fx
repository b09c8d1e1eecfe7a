# The results give a tip: a small two-note ding.
layer ding gm 0:9 240 e/2 g : gain -5
level -12
