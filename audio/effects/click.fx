# A button: a dry wooden tap with a soft tick on top.
layer tap gm drum 120 e : gain -6 trim 0 0.12
layer tick synth 0.01 whitenoise gain -10 bandpass 3500 3q fade q 0.0003 0.01 0.009
level -14
