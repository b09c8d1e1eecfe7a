#!/usr/bin/env python3
"""The bar game's countdown counts in the game's outlined numerals (a bitmap font), from "3" to "GO!!!".
Usage: countdown_look.py DRIVER"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, play, trees

SCRIPT = """until window cover 900
set tutorial.first true
set tutorial.mm true
set tutorial.shop true
set tutorial.mini true
set countPlay 3
switch menu
wait 60
tap minigame
until minigame.life 5 600
wait 40
tap close_bt
wait 60
tap play_bt
wait 10
tree
wait 100
tree
"""
OUTLINED = {"white_font_1", "white_font_4", "yellow_font_1", "orange_font_1", "red_font_1", "purple_font_1"}


def texts(node):
    if "text" in node:
        yield node
    for c in node.get("children", []):
        yield from texts(c)


def main():
    out = play(sys.argv[1], SCRIPT)
    if failure("the countdown", out):
        sys.exit(failure("the countdown", out))
    faults = []
    for tree, want in zip(trees(out.stdout), ["3", "GO!!!"]):
        shown = [t for t in texts(tree) if t["text"] == want]
        if not shown:
            faults.append(f'the countdown does not show "{want}"')
        for t in shown:
            if t.get("font") not in OUTLINED:
                faults.append(f'"{want}" is drawn in {t.get("font")}, not in an outlined numeral font')
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
