# Stinger, out of ammunition: a trombone that droops in four sad steps.
layer trombone gm 0:57 110 B,2 _B,2 A,2 _A,6 : gain -4
layer drum gm drum 110 z6 C,,2 : gain -8
level -4
