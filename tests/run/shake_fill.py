#!/usr/bin/env python3
"""What a shake uncovers is scenery: while a blast or a broken crate moves the scene, still sky and sand
cover the whole stage under it at each shape of screen; while the scene stands still they are not
drawn, as the scene covers them. Usage: shake_fill.py DRIVER"""
import json
import subprocess
import sys
import tempfile

START = """until window cover 600
set tutorial.first true
set countPlay 4
switch game
wait 20
tree
autoplay 20000 run.shaken true
tree
"""


def find(node, name):
    if node.get("name") == name:
        yield node
    for c in node.get("children", []):
        yield from find(c, name)


def main():
    driver = sys.argv[1]
    faults = []
    for size in ["1024x768", "1920x1080", "2520x1080"]:
        w, h = map(int, size.split("x"))
        scale = min(w / 960, h / 640)
        stage_w, stage_h = w / scale, h / scale
        with tempfile.TemporaryDirectory() as save:
            out = subprocess.run([driver, "--size", size, "--save-dir", save], input=START, capture_output=True,
                                 text=True)
        if out.returncode != 0:
            faults.append(f"{size}: the driver failed: {out.stderr.strip()[-300:]}")
            continue
        trees = [json.loads(line)["tree"] for line in out.stdout.splitlines() if '"tree"' in line]
        still, shaken = trees[0], trees[-1]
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
