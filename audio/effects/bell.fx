# A boss rings the church bell.
layer bell gm 8:14 90 C,4 : gain -4 fade q 0 3.5 1.5
level -3
