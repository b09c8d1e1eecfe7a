#!/usr/bin/env python3
"""The boss intro at each shape of screen, for a small, a tall, a long and a wide boss: the boss stands
whole on the screen and clear of the skull badge with the kill count, and its name lies along the middle
of its ribbon. Usage: boss_intro_look.py DRIVER"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, stage_size, trees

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
        for code, boss in FIGHTS.items():
            out = play(driver, script(code, boss), "--size", size)
            where = f"boss {boss} at {size}"
            if failure(where, out):
                faults.append(failure(where, out))
                continue
            faults += check(where, trees(out.stdout)[-1], *stage_size(size))
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
