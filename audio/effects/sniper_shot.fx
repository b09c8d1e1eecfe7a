# Sniper rifle: a needle-sharp supersonic crack and a long echo off the mesa.
layer crack synth 0.008 whitenoise gain -10 highpass 5000 fade q 0.0003 0.008 0.007
layer snap synth 0.04 sine 2600:900 gain -10 fade q 0.0005 0.04 0.035
layer body gm 0:127 120 E2 : gain 4 lowpass 7000
layer echo synth 0.25 brownnoise gain -18 lowpass 900 fade q 0.002 0.25 0.22 pad 0.03 echo 0.5 0.6 180 0.45 420 0.3 700 0.18
mix highpass 50 gain -10 compand 0.0002,0.03 -70,-70,-36,-15,-20,-9,-10,-5,0,-3 0 -90 0.001
level -1
