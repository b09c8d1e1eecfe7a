# Minigame, a wrong target shot: a buzzing low "uh-uh" of two falling tones.
layer uh1 synth 0.16 square 220 gain -14 lowpass 1500 fade q 0.005 0.16 0.04
layer uh2 synth 0.26 square 165 gain -14 lowpass 1200 tremolo 12 30 fade q 0.005 0.26 0.08 pad 0.2
layer thud synth 0.06 sine 120:70 gain -12 fade q 0.001 0.06 0.05
level -6
