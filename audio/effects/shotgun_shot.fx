# Shotgun: a wide, boomy blast with a spray of pellets; lower and longer than the revolver.
layer blast synth 0.09 pinknoise gain -6 lowpass 3800 fade q 0.001 0.09 0.08
layer body gm 0:127 120 G,2 : gain -2 lowpass 3500
layer boom synth 0.3 sine 90:38 gain -5 overdrive 6 fade q 0.001 0.3 0.28
layer spray synth 0.18 whitenoise gain -22 highpass 4500 tremolo 60 80 pad 0.02 fade q 0.005 0.2 0.15
layer tail synth 0.8 brownnoise gain -18 lowpass 700 fade q 0.02 0.8 0.75 reverb 60
mix highpass 35 gain -10 compand 0.0002,0.03 -70,-70,-36,-15,-20,-9,-10,-5,0,-3 0 -90 0.001
level -1
