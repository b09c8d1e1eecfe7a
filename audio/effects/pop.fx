# A gem or a ring picked up: a round bubbly pop with a sparkle.
layer pop synth 0.07 sine 400:1400 gain -6 fade q 0.001 0.07 0.05
layer sparkle synth 0.2 sine 2093 sine 3136 remix - gain -16 fade q 0.001 0.2 0.19 pad 0.04
level -8
