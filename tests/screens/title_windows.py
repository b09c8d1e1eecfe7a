#!/usr/bin/env python3
"""The title screen's windows at each shape of screen: the language grid's close button sits at the top
right corner of the grid's board, clear of the logo's letters under the board, and the about window's
buttons read at one text size. Usage: title_windows.py DRIVER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, trees

SCRIPT = """until window cover 900
wait 200
tap lang
wait 30
tree
tap close_lang_bt
wait 10
tap about
wait 30
tree
"""
# How far inside the board's corner the middle of the close button may lie, in points.
CORNER = 40


def check(size, grid, about):
    faults = []
    board = next(find(grid, "board"), None)
    close = next(find(grid, "close_lang_bt"), None)
    if not board or not close:
        return [f"{size}: the language grid has no board or no close button"]
    bx, by, bw, bh = board["bounds"]
    cx, cy = close["bounds"][0] + close["bounds"][2] / 2, close["bounds"][1] + close["bounds"][3] / 2
    if not (bx + bw - CORNER <= cx <= bx + bw and by <= cy <= by + CORNER):
        faults.append(f"{size}: the close button's middle ({cx:.0f}, {cy:.0f}) is not at the board's top right "
                      f"corner ({bx + bw:.0f}, {by:.0f})")
    sizes = set()
    for name in ("contact_bt", "privacy_bt", "concent_bt"):
        for button in find(about, name):
            sizes |= {round(n["fitted"], 2) for n in button.get("children", []) if "text" in n}
    if len(sizes) != 1:
        faults.append(f"{size}: the about window's buttons read at sizes {sorted(sizes)}")
    return faults


def main():
    driver, faults = sys.argv[1], []
    for size in ["1024x768", "1920x1080", "2520x1080"]:
        out = play(driver, SCRIPT, "--size", size)
        if failure(size, out):
            faults.append(failure(size, out))
            continue
        faults += check(size, *trees(out.stdout))
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
