# A boss throws a bottle: a whoosh through the air and a glassy spin.
layer whoosh synth 0.35 pinknoise gain -10 sinc 500-2500 fade q 0.1 0.35 0.2 bend 0.05,500,0.25
layer spin synth 0.35 sine 2200 gain -20 tremolo 16 90 fade q 0.05 0.35 0.2
layer flick synth 0.02 whitenoise gain -12 bandpass 1500 1q fade q 0.0005 0.02 0.018
level -6
