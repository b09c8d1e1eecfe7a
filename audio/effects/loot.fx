# A loot bag opens in the saloon: a jingle of several coins.
layer j1 synth 0.3 sine 2349 sine 3520 remix - gain -10 fade q 0.0005 0.3 0.29
layer j2 synth 0.25 sine 2794 sine 4186 remix - gain -12 fade q 0.0005 0.25 0.24 pad 0.05
layer j3 synth 0.25 sine 3136 sine 4699 remix - gain -12 fade q 0.0005 0.25 0.24 pad 0.09
layer j4 synth 0.3 sine 2637 sine 3951 remix - gain -12 fade q 0.0005 0.3 0.29 pad 0.15
layer rustle synth 0.25 pinknoise gain -22 highpass 3000 tremolo 30 80 fade q 0.01 0.25 0.15
level -8
