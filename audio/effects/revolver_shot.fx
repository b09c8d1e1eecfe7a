# Revolver: a bright crack, the gunpowder body and a short room tail. The reference for every gun.
layer crack synth 0.025 whitenoise gain -12 highpass 2200 fade q 0.0005 0.025 0.022
layer body gm 0:127 120 C2 : gain 4 lowpass 6000
layer thump synth 0.16 sine 150:55 gain -2 fade q 0.001 0.12 0.11
layer tail synth 0.45 brownnoise gain -20 lowpass 1200 fade q 0.01 0.45 0.42 reverb 35
mix highpass 45 gain -10 compand 0.0002,0.03 -70,-70,-36,-15,-20,-9,-10,-5,0,-3 0 -90 0.001
level -2
