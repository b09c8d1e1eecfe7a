#!/usr/bin/env python3
"""The barman's hint bubbles at the start of a run, at each shape of screen: while the bubble stands, the
barman and his bubble lie whole on the screen, the bubble's tail points at his mouth, and the text keeps
inside the bubble at a size that reads. Usage: hint_look.py DRIVER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, stage_size, trees

SIZES = ["1024x768", "1920x1080", "2520x1080", "960x640", "2436x1125"]
# A run of the first few shows the barman's hint; a later run with a task open shows the task.
HINTS = {
    "the run hint": "set countPlay 1\n",
    "the task hint": "set countPlay 4\nset tutorial.lastTaskDayTime 1767225600000\n"
    'set heroObject.currentTask {"id":"killgun","num":30,"progress":12,"completed":false,"rewarded":false,'
    '"reward":9,"ingame":true,"taskType":"simple","gun":"machingun"}\n',
}
STEP = 5
# The bubble rises for 24 frames and starts to fall 210 frames after it was asked for: the frames between
# show it standing, through several turns of his wave and nod.
SETTLED, FALLS = 30, 200
# How far short of his mouth the tail may end, in points, and the smallest letters that read.
REACH = 100
SMALLEST = 18


def script(setup):
    return ("until window cover 600\nset tutorial.first true\n" + setup + "switch game\n"
            + f"wait {STEP}\ntree\n" * (400 // STEP))


def box(node):
    x, y, w, h = node["bounds"]
    return x, y, x + w, y + h


def leaves(node, but=None):
    """The pictures and texts below `node`, less those below a node named `but`."""
    kids = node.get("children", [])
    if not kids:
        yield node
    for c in kids:
        if but is None or c.get("name") != but:
            yield from leaves(c, but)


def check(tree, stage_w, stage_h):
    hint = next(find(tree, "tutor"), None)
    faults = []
    for leaf in leaves(hint):
        x0, y0, x1, y1 = box(leaf)
        if x0 < -1 or y0 < -1 or x1 > stage_w + 1 or y1 > stage_h + 1:
            faults.append(f"{leaf.get('name') or 'the text'} [{x0:.0f}, {y0:.0f}, {x1:.0f}, {y1:.0f}] leaves "
                          f"the screen {stage_w:.0f} by {stage_h:.0f}")
    parts = {n: next(find(hint, n), None) for n in ("barman", "mouth", "back", "tail")}
    missing = [n for n, p in parts.items() if p is None]
    if missing:
        return faults + [f"the hint shows no {', '.join(missing)}"]
    # The tail leaves the bubble towards him: the mouth lies ahead of its tip and at its height.
    tx0, ty0, tx1, ty1 = box(parts["tail"])
    mx0, my0, mx1, my1 = box(parts["mouth"])
    mx, my = (mx0 + mx1) / 2, (my0 + my1) / 2
    if not (0 < mx - tx1 <= REACH and ty0 - 10 <= my <= ty1 + 25):
        faults.append(f"the tail [{tx0:.0f}, {ty0:.0f}, {tx1:.0f}, {ty1:.0f}] does not point at the mouth "
                      f"({mx:.0f}, {my:.0f})")
    # The body of the bubble, less its ink, holds the glyphs.
    bx0, by0, bx1, by1 = box(parts["back"])
    for text in (n for n in leaves(hint) if n.get("text")):
        x0, y0, x1, y1 = box(text)
        w, h = text["textSize"]
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        if cx - w / 2 < bx0 + 6 or cx + w / 2 > bx1 - 6 or cy - h / 2 < by0 + 6 or cy + h / 2 > by1 - 6:
            faults.append(f"the text {w:.0f} by {h:.0f} around ({cx:.0f}, {cy:.0f}) reaches out of the bubble "
                          f"[{bx0:.0f}, {by0:.0f}, {bx1:.0f}, {by1:.0f}]")
        if text["fitted"] < SMALLEST:
            faults.append(f"the text is cut down to {text['fitted']:.0f} points")
        if any(box(p)[0] < cx + w / 2 and cx - w / 2 < box(p)[2] and box(p)[1] < cy + h / 2 and cy - h / 2 < box(p)[3]
               for p in leaves(parts["barman"], "bubles")):
            faults.append("the barman covers the text")
    return faults


def main():
    driver, faults = sys.argv[1], []
    for size in SIZES:
        for hint, setup in HINTS.items():
            where = f"{hint} at {size}"
            out = play(driver, script(setup), "--size", size, "--seed", "3")
            if failure(where, out):
                faults.append(failure(where, out))
                continue
            shown = [t for t in trees(out.stdout) if next(find(t, "tutor"), None)]
            standing = shown[SETTLED // STEP:FALLS // STEP]
            if len(standing) < (FALLS - SETTLED) // STEP:
                faults.append(f"{where}: the hint stood for {len(shown) * STEP} frames only")
            seen = set()
            for tree in standing:
                for f in check(tree, *stage_size(size)):
                    # A fault that lasts through the wave is told once.
                    key = f.split(" [")[0].split(" (")[0]
                    if key not in seen:
                        seen.add(key)
                        faults.append(f"{where}: {f}")
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
