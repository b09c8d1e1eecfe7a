# Explosion 3 of 3: a cracking front, the blast and a rumble that rolls away.
layer front synth 0.04 whitenoise gain -6 lowpass 6000 fade q 0.0005 0.04 0.035
layer blast gm 3:127 120 E2 : gain -4
layer rumble synth 1.3 brownnoise gain -6 lowpass 300 fade q 0.005 1.3 1.25
layer boom synth 0.4 sine 85:28 gain -6 overdrive 10 fade q 0.001 0.4 0.38
layer debris synth 1.2 pinknoise gain -24 highpass 2500 tremolo 17 90 pad 0.15 fade q 0.05 1.35 0.4
mix highpass 30
level -1
