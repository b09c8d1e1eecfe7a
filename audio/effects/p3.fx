# Blow 3 of 6: the hit that lands on the hero, a body thud under the grunt.
layer punch gm 3:126 120 G,2 : gain -4 pitch 300
layer thud synth 0.12 sine 220:60 gain -1 fade q 0.001 0.12 0.1
layer slap synth 0.02 whitenoise gain -12 bandpass 1800 1q fade q 0.0005 0.02 0.018
mix gain -12 compand 0.0002,0.03 -70,-70,-36,-15,-20,-9,-10,-5,0,-3 0 -90 0.001
level -8
