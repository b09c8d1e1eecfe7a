# Damage from afar: a short two-note brass stab, "ta-ta", low and sharp.
layer stab gm 0:61 200 [E,B,]/2 z/2 [F,C]2 : gain -4
layer hit synth 0.05 sine 160:80 gain -10 fade q 0.001 0.05 0.045
level -5
