# The hero's yee-haw as he takes the horse.
layer shout voice en-us+m3 95 90 [[j'i::_h'O::]] : gain -8 rate 44100 bend 0.05,700,0.3 0.3,-900,0.4
level -4
