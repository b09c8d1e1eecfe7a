# Revolver: a bright crack, the gunpowder body and a short room tail. The reference for every gun.
layer crack synth 0.025 whitenoise gain -6 highpass 2200 fade q 0.0005 0.025 0.022
layer body gm 0:127 120 C2 : gain -2 lowpass 6000
layer thump synth 0.12 sine 140:55 gain -8 fade q 0.001 0.12 0.11
layer tail synth 0.45 brownnoise gain -20 lowpass 1200 fade q 0.01 0.45 0.42 reverb 35
mix highpass 45
level -2
