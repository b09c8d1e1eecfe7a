# Bazooka launch: a hollow thump, then the rocket's rising whoosh as it leaves.
layer thump synth 0.18 sine 110:45 gain -4 overdrive 8 fade q 0.001 0.18 0.16
layer puff synth 0.06 pinknoise gain -8 lowpass 2000 fade q 0.001 0.06 0.05
layer whoosh synth 0.7 pinknoise gain -10 sinc 600-3000 tremolo 24 30 fade q 0.06 0.7 0.4 pad 0.04
layer hiss synth 0.6 sine 900:1800 gain -26 fade q 0.05 0.6 0.4 pad 0.05
mix gain -10 compand 0.0002,0.03 -70,-70,-36,-15,-20,-9,-10,-5,0,-3 0 -90 0.001
level -2
