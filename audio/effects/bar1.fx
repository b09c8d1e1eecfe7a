# Barman 1 of 4: the barman's gibberish, a gruff mutter of made-up words.
layer talk voice en-us+m2 60 175 ba-la-dubba-rum : gain -6 rate 44100 speed 1.0 lowpass 3800 overdrive 3
level -6
