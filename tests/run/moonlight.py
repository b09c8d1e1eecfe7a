#!/usr/bin/env python3
"""A special task is fought by moonlight: the hero and the enemies lie under the night's blue, which
a run by day leaves out. Usage: moonlight.py DRIVER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, play, trees

SPECIAL_TASK = """set tutorial.lastTaskDayTime 1767225600000
set heroObject.currentTask {"id":"special","num":0,"reward":[5,10,20],"boss":11}
switch game -2
"""
RUN = """until window cover 600
set tutorial.first true
set countPlay 4
{start}autoplay 900 run.enemies !0
tree
"""
MOONLIGHT = 0x8F9AD6


def lit(node, names, tinted=False):
    """(name, whether it lies under the moonlight) for every node of those names on the road; the
    interface's own pictures (the distance bar's hero) are left out."""
    if node.get("name") == "ui":
        return
    tinted = tinted or node.get("tint") == MOONLIGHT
    if node.get("name") in names:
        yield node["name"], tinted
    for c in node.get("children", []):
        yield from lit(c, names, tinted)


def main():
    faults = []
    for by_night, start in ((True, SPECIAL_TASK), (False, "switch game\n")):
        out = play(sys.argv[1], RUN.format(start=start), "--size", "1920x1080")
        where = "moonlit run" if by_night else "run by day"
        if failure(where, out):
            faults.append(failure(where, out))
            continue
        # An enemy's figure is its child "movie".
        found = list(lit(trees(out.stdout)[-1], {"hero", "movie"}))
        for name, what in (("hero", "the hero"), ("movie", "an enemy")):
            under = [t for n, t in found if n == name]
            if not under:
                faults.append(f"{where}: {what} is not on the road")
            elif any(t != by_night for t in under):
                faults.append(f"{where}: {what} is {'not ' if by_night else ''}drawn by moonlight")
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
