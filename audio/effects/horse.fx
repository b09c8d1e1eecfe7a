# The stable horse: hooves gallop off under a whinny.
layer gallop gm 2:123 120 C6 : gain -3
layer whinny synth 0.9 sawtooth 900:1300 gain -12 bandpass 1500 1q tremolo 14 60 bend 0.3,-600,0.5 fade q 0.05 0.9 0.4
level -3
