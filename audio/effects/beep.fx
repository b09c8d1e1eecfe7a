# Weapon selector closes: a wooden knock with a short falling chirp.
layer knock gm drum 120 f : gain -6
layer chirp synth 0.07 sine 1500:900 gain -14 fade q 0.002 0.07 0.05
level -12
