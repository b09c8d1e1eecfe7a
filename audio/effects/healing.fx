# A health pack: a warm rising arpeggio with a shimmer.
layer arp gm 0:11 300 C E G c e : gain -4
layer shimmer synth 0.6 sine 1046:2093 gain -22 tremolo 18 60 fade q 0.05 0.6 0.3
level -7
