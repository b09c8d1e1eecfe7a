#!/usr/bin/env bash
# The road's pieces join without a visible seam: starts a run at each screen shape, takes a picture a
# few frames in, before anything walks onto the road, and fails on a thin darker line that runs down
# the road band at one x. Usage: road_seams.sh DRIVER
set -euo pipefail
driver=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for size in 1024x768 1920x1080 2520x1080; do
    cat > "$work/seams.drive" <<DRIVE
until window cover 600
set tutorial.first true
set countPlay 4
switch game
wait 20
shot $work/road.png
DRIVE
    "$driver" --size "$size" --save-dir "$work" "$work/seams.drive" > /dev/null
    python3 - "$work/road.png" "$size" <<'PY' || status=1
import struct, sys, zlib

def rows(path):
    # An 8-bit RGBA or RGB PNG, not interlaced, as rows of grey levels.
    data = open(path, 'rb').read()
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        chunk = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack('>IIBB', chunk[:10])
        elif kind == b'IDAT':
            idat += chunk
        pos += 12 + length
    assert depth == 8 and colour in (2, 6), 'an 8-bit RGB or RGBA picture'
    bpp = 4 if colour == 6 else 3
    raw, stride, prev, out = zlib.decompress(idat), width * bpp, bytearray(width * bpp), []
    for y in range(height):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        out.append([sum(line[x * bpp:x * bpp + 3]) // 3 for x in range(width)])
        prev = line
    return width, height, out

path, size = sys.argv[1], sys.argv[2]
width, height, grey = rows(path)
scale = min(width / 960, height / 640)
road_top = 250 + (height / scale - 640)  # the road band's top, in stage points
band = [int((road_top + dy) * scale) for dy in range(60, 320, 8)]
for x in range(1, width - 2):
    dips = sum(1 for y in band if min(grey[y][x - 1], grey[y][x + 2]) - min(grey[y][x], grey[y][x + 1]) >= 4)
    if dips > 0.6 * len(band):
        sys.exit(f'{size}: a seam runs down the road at x {x} px')
print(f'{size}: no seam')
PY
done
exit $status
