# A cloud of smoke bursts: a soft puff and a long hiss.
layer puff synth 0.1 brownnoise gain -6 lowpass 600 fade q 0.002 0.1 0.08
layer hiss synth 1.0 pinknoise gain -12 highpass 1500 fade q 0.02 1.0 0.8
level -6
