# Stinger, flight to the saloon: a banjo scrambles upward over a galloping woodblock.
layer banjo gm 0:105 180 G B d g b d' g'2 : gain -4
layer gallop gm drum 180 e/2 f/2 e e/2 f/2 e e/2 f/2 e e2 : gain -8
level -4
