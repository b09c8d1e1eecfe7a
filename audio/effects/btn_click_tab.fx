# A tab of the shop or gallery: a lighter double tap, like turning a card.
layer tap1 gm drum 120 f : gain -8 trim 0 0.1
layer tap2 synth 0.012 whitenoise gain -10 bandpass 2600 3q fade q 0.0003 0.012 0.011 pad 0.06
layer flip synth 0.08 pinknoise gain -20 sinc 1500-5000 fade q 0.01 0.08 0.05
level -15
