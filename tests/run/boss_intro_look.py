#!/usr/bin/env python3
"""The boss intro at each shape of screen, for a small, a tall, a long and a wide boss: the boss stands
whole on the screen and clear of the skull badge with the kill count, and its name lies along the middle
of its ribbon. Usage: boss_intro_look.py DRIVER"""
import json
import math
import subprocess
import sys
import tempfile

# Runs past so many bosses, and the boss then met: the Turkey Rider, El Zombo, the Zombie Train, Big Dude.
FIGHTS = {0: 7, 3: 4, 4: 5, 10: 0}
RIBBON_TURN = math.radians(-9.7)
# How far the name's middle may lie from the ribbon's middle line, in points.
OFF_MIDDLE = 20


def script(code, boss):
    start = "switch game" if code == 0 else f"switch game {code}"
    return f"""until window cover 600
set tutorial.first true
set countPlay 4
{start}
skip 50000
until run.boss.id {boss} 3000
until run.pause true 3000
wait 60
tree
"""


def find(node, name):
    if node.get("name") == name:
        yield node
    for c in node.get("children", []):
        yield from find(c, name)


def middle(b):
    return b[0] + b[2] / 2, b[1] + b[3] / 2


def check(where, tree, stage_w, stage_h):
    intro = next(find(tree, "intro"), None)
    if not intro:
        return [f"{where}: no intro"]
    parts = {n: next(find(intro, n), None) for n in ("portrait", "kills", "band", "boss_name")}
    missing = [n for n, p in parts.items() if p is None]
    if missing:
        return [f"{where}: the intro shows no {', '.join(missing)}"]
    faults = []
    x, y, w, h = parts["portrait"]["bounds"]
    if x < 0 or y < 0 or x + w > stage_w or y + h > stage_h:
        faults.append(f"{where}: the boss [{x:.0f}, {y:.0f}, {x + w:.0f}, {y + h:.0f}] leaves the screen "
                      f"{stage_w:.0f} by {stage_h:.0f}")
    kx, ky, kw, kh = parts["kills"]["bounds"]
    if x < kx + kw and kx < x + w and y < ky + kh and ky < y + h:
        faults.append(f"{where}: the boss overlaps the skull badge")
    bx, by = middle(parts["band"]["bounds"])
    nx, ny = middle(parts["boss_name"]["bounds"])
    off = (ny - by) * math.cos(RIBBON_TURN) - (nx - bx) * math.sin(RIBBON_TURN)
    if abs(off) > OFF_MIDDLE:
        faults.append(f"{where}: the name lies {off:.0f} points off the ribbon's middle")
    return faults


def main():
    driver, faults = sys.argv[1], []
    for size in ["1024x768", "1920x1080", "2520x1080"]:
        w, h = map(int, size.split("x"))
        scale = min(w / 960, h / 640)
        for code, boss in FIGHTS.items():
            with tempfile.TemporaryDirectory() as save:
                out = subprocess.run([driver, "--size", size, "--save-dir", save], input=script(code, boss),
                                     capture_output=True, text=True)
            where = f"boss {boss} at {size}"
            if out.returncode != 0:
                faults.append(f"{where}: the driver failed: {out.stderr.strip()[-300:]}")
                continue
            tree = json.loads(out.stdout.strip().splitlines()[-1])["tree"]
            faults += check(where, tree, w / scale, h / scale)
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
