# Glass 4 of 4: a bottle bursts and its shards tinkle down.
layer burst synth 0.05 whitenoise gain -6 highpass 2500 fade q 0.0005 0.05 0.045
layer ring1 synth 0.7 sine 2500 gain -12 fade q 0.0005 0.7 0.68
layer ring2 synth 0.3 sine 3900 gain -14 fade q 0.0005 0.3 0.28 pad 0.03
layer ring3 synth 0.2 sine 5400 gain -16 fade q 0.0005 0.2 0.19 pad 0.07
layer shard1 synth 0.06 sine 4210 gain -16 fade q 0.0005 0.06 0.055 pad 0.16
layer shard2 synth 0.06 sine 5130 gain -18 fade q 0.0005 0.06 0.055 pad 0.24
layer shard3 synth 0.05 sine 3030 gain -20 fade q 0.0005 0.05 0.045 pad 0.33
layer crunch synth 0.12 whitenoise gain -22 highpass 5000 tremolo 90 90 fade q 0.001 0.12 0.1
level -5
