# The train boss: the locomotive chugs and its whistle screams.
layer chug gm 6:125 120 C4 : gain -3
layer whistle synth 1.1 sawtooth 740 sawtooth 932 remix - gain -14 bandpass 1100 1q tremolo 6 20 fade q 0.06 1.1 0.4
level -3
