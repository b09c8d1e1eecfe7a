# A pop-up opens: two bright bell tones asking for attention.
layer d1 gm 0:14 240 e2 : gain -4
layer d2 gm 0:14 240 z b2 : gain -6
level -10
