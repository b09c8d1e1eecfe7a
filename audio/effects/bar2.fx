# Barman 2 of 4: the barman's gibberish, a gruff mutter of made-up words.
layer talk voice en-us+m7 35 190 hrum-bah-dee-lo : gain -6 rate 44100 speed 0.9 lowpass 3800 overdrive 3
level -6
