# Barman 3 of 4: the barman's gibberish, a gruff mutter of made-up words.
layer talk voice en-us+m3 70 210 wabba-jong-ko : gain -6 rate 44100 speed 1.05 lowpass 3800 overdrive 3
level -6
