#!/usr/bin/env python3
"""What a shake uncovers is scenery: while a blast or a broken crate moves the scene, still sky and sand
cover the whole stage under it at each shape of screen; while the scene stands still they are not
drawn, as the scene covers them. Usage: shake_fill.py DRIVER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, stage_size, trees

START = """until window cover 600
set tutorial.first true
set countPlay 4
switch game
wait 20
tree
autoplay 20000 run.shaken true
tree
"""


def main():
    driver = sys.argv[1]
    faults = []
    for size in ["1024x768", "1920x1080", "2520x1080"]:
        stage_w, stage_h = stage_size(size)
        out = play(driver, START, "--size", size)
        if failure(size, out):
            faults.append(failure(size, out))
            continue
        answered = trees(out.stdout)
        still, shaken = answered[0], answered[-1]
        if next(find(still, "sky_fill"), None) or next(find(still, "sand_fill"), None):
            faults.append(f"{size}: the fills are drawn under a scene that stands still")
        sky = next(find(shaken, "sky_fill"), None)
        sand = next(find(shaken, "sand_fill"), None)
        if not sky or not sand:
            faults.append(f"{size}: nothing lies under the shaken scene")
            continue
        sx, sy, sw, sh = sky["bounds"]
        tx, ty, tw, th = sand["bounds"]
        left, right = max(sx, tx), min(sx + sw, tx + tw)
        if left > 0 or right < stage_w:
            faults.append(f"{size}: the fills span x {left:.0f} to {right:.0f} of a stage {stage_w:.0f} wide")
        if sy > 0 or ty + th < stage_h or sy + sh < ty:
            faults.append(f"{size}: the fills span y {sy:.0f} to {ty + th:.0f} of a stage {stage_h:.0f} high")
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
