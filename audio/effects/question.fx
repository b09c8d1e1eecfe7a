# A supply crate drifts in: a curious whistled "hm?" that rises.
layer whistle gm 0:78 160 G3/2 d/2 : gain -4
layer bump synth 0.05 sine 200:120 gain -12 fade q 0.001 0.05 0.045
level -8
