# Revolver reload: the gate opens, five rounds drop into the cylinder, the cylinder clicks shut.
layer gate synth 0.03 square 1900:1200 gain -14 bandpass 2500 2q fade q 0.001 0.03 0.02
layer r1 synth 0.025 sine 3300 gain -12 fade q 0.0005 0.025 0.022 pad 0.12
layer r2 synth 0.025 sine 3150 gain -12 fade q 0.0005 0.025 0.022 pad 0.22
layer r3 synth 0.025 sine 3400 gain -12 fade q 0.0005 0.025 0.022 pad 0.31
layer r4 synth 0.025 sine 3250 gain -12 fade q 0.0005 0.025 0.022 pad 0.40
layer r5 synth 0.025 sine 3350 gain -12 fade q 0.0005 0.025 0.022 pad 0.48
layer tick gm drum 120 ^d : gain -10 highpass 1500 pad 0.12
layer shut synth 0.05 whitenoise gain -10 bandpass 1800 3q fade q 0.0005 0.05 0.045 pad 0.6
level -8
