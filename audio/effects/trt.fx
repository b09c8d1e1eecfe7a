# Weapon selector opens: a ratchet of quick clicks rolling out.
layer ratchet synth 0.03 whitenoise gain -8 bandpass 3000 5q fade q 0.0003 0.03 0.02 repeat 5
layer body synth 0.18 square 25 gain -24 bandpass 1200 2q fade q 0.001 0.18 0.1
level -12
