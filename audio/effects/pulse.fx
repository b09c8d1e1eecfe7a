# A boss charges a strange pulse: a throbbing, rising electric hum.
layer hum synth 0.9 square 110:220 gain -16 lowpass 1800 tremolo 11 90 fade q 0.05 0.9 0.2
layer zap synth 0.9 sine 880:1760 gain -20 tremolo 22 80 fade q 0.05 0.9 0.2
level -6
