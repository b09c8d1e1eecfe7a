# A weapon coming to hand: a leather slide and a crisp latch.
layer slide synth 0.15 pinknoise gain -14 sinc 400-1600 fade q 0.03 0.15 0.08
layer latch synth 0.025 whitenoise gain -6 bandpass 2400 3q fade q 0.0005 0.025 0.022 pad 0.15
level -8
