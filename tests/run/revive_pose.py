#!/usr/bin/env python3
"""A revived hero stands up whole: after a gem revive in a boss fight his body ("Layer 5") is back on
the frame it shows in the run, not left on the last frame of his fall. Usage: revive_pose.py DRIVER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, trees

SCRIPT = """until window cover 600
set tutorial.first true
set countPlay 4
set heroObject.gem 50
switch game
skip 50000
until run.boss.id 7 3000
autoplay 400
tree
until run.offer true 9000
tap gem_bt
wait 60
tree
wait 120
tree
"""


def body_frame(tree):
    hero = next(find(tree, "hero"), None)
    body = next(find(hero, "Layer 5"), None) if hero else None
    return body["frame"] if body else None


def main():
    out = play(sys.argv[1], SCRIPT)
    fault = failure("revive", out)
    if not fault:
        before, *after = (body_frame(t) for t in trees(out.stdout))
        if before is None or before != 0:
            fault = f"the hero's body shows frame {before} before the fall, not frame 0"
        elif after != [before, before]:
            fault = f"after the revive the hero's body shows frames {after}, not {before}"
    if fault:
        print(fault)
    sys.exit(1 if fault else 0)


if __name__ == "__main__":
    main()
