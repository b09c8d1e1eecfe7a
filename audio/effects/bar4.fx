# Barman 4 of 4: the barman's gibberish, a gruff mutter of made-up words.
layer talk voice en-us+m1 50 160 mundo-gurra-bim : gain -6 rate 44100 speed 0.95 lowpass 3800 overdrive 3
level -6
