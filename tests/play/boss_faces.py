#!/usr/bin/env python3
"""Every boss fight at 4:3, 16:9 and 21:9: the boss's face stays below the boss life bar and on screen.

Usage: boss_faces.py DRIVER SCRIPT...  Each SCRIPT is a boss fight; its lines up to the boss's arrival
set the fight up, then the bot plays on and the visible tree is read every few seconds."""
import os
import sys
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, trees

SIZES = ["1024x768", "1920x1080", "2520x1080"]
# The middle of the face lies below this line of the screen, clear of the life bar above it.
FACE_LINE = 110
FACE_LAYERS = ["face", "rider_head", "head"]
LOOKS = 6


def fight(script):
    lines = []
    for line in open(script):
        lines.append(line)
        if line.startswith("until run.boss.id"):
            break
    lines.append("wait 420\n")
    for _ in range(LOOKS):
        lines += ["autoplay 240\n", "tree\n"]
    return "".join(lines)


def run(driver, script, size):
    first = open(script).readline()
    extra = first[2:].split() if first.startswith("#!") else []
    out = play(driver, fight(script), "--size", size, *extra)
    where = f"{os.path.basename(script)} at {size}"
    if failure(where, out):
        return [failure(where, out)]
    faults, seen = [], 0
    for tree in trees(out.stdout):
        for boss in find(tree, "boss"):
            layers = {c["name"]: c["bounds"] for c in boss.get("children", [])}
            face = next((layers[n] for n in FACE_LAYERS if n in layers), None)
            if face is None or face[2] == 0:
                continue
            seen += 1
            middle = face[1] + face[3] / 2
            if middle < FACE_LINE:
                faults.append(f"{where}: the face's middle is at y {middle:.0f}, above {FACE_LINE}")
    if seen == 0:
        faults.append(f"{where}: no boss with a face was seen")
    return faults


def main():
    driver, scripts = sys.argv[1], sys.argv[2:]
    jobs = [(s, size) for s in scripts for size in SIZES]
    with ThreadPoolExecutor(max_workers=2) as pool:
        faults = [f for result in pool.map(lambda j: run(driver, *j), jobs) for f in result]
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
