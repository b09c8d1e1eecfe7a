# A coin pops out and bounces: a bright ping and two smaller bounces.
layer ping1 synth 0.25 sine 2637 sine 3951 remix - gain -8 fade q 0.0005 0.25 0.24
layer ping2 synth 0.14 sine 2637 sine 3951 remix - gain -14 fade q 0.0005 0.14 0.13 pad 0.11
layer ping3 synth 0.08 sine 2637 sine 3951 remix - gain -20 fade q 0.0005 0.08 0.075 pad 0.18
layer clink synth 0.01 whitenoise gain -14 highpass 4000 fade q 0.0003 0.01 0.009
level -9
