# A purchase: coins counted onto the bar, then a satisfied chime.
layer c1 synth 0.06 sine 3136 gain -12 fade q 0.0005 0.06 0.055
layer c2 synth 0.06 sine 3520 gain -12 fade q 0.0005 0.06 0.055 pad 0.07
layer c3 synth 0.06 sine 3951 gain -12 fade q 0.0005 0.06 0.055 pad 0.14
layer chime gm 0:9 200 z z c2 g2 : gain -6
level -8
