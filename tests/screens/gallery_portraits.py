#!/usr/bin/env python3
"""Every boss's portrait on the trophy gallery's cards lies whole inside the card's picture frame, at each
shape of screen. Usage: gallery_portraits.py DRIVER"""
import json
import subprocess
import sys
import tempfile

# The picture frame of a card, in the card's points from the poster's top middle.
FRAME = (-140, 120, 140, 340)
SLACK = 1
SCRIPT = """until window cover 900
set tutorial.mm true
set tutorial.shop true
set tutorial.mini true
set tutorial.mmachiv true
set tutorial.feb2019hero true
set tutorial.first true
set countPlay 4
set tutorial.lastBonusDayTime 1767225600000
switch menu
wait 10
switch aciv
wait 300
tree
"""


def find(node, name):
    if node.get("name") == name:
        yield node
    for c in node.get("children", []):
        yield from find(c, name)


def main():
    driver, faults = sys.argv[1], []
    for size in ["1024x768", "1920x1080", "2520x1080"]:
        with tempfile.TemporaryDirectory() as save:
            out = subprocess.run([driver, "--size", size, "--save-dir", save], input=SCRIPT, capture_output=True,
                                 text=True)
        if out.returncode != 0:
            faults.append(f"{size}: the driver failed: {out.stderr.strip()[-300:]}")
            continue
        tree = json.loads(out.stdout.strip().splitlines()[-1])["tree"]
        cards = list(find(tree, "achiv_tab_mc"))
        if len(cards) != 11:
            faults.append(f"{size}: {len(cards)} cards, not 11")
        for card in cards:
            poster = next(find(card, "poster"))
            # The poster reaches 170 points left of the card's origin and its shadow 180 right.
            left, top = poster["bounds"][0] + 170, poster["bounds"][1]
            name = next((t["text"] for t in card_texts(card)), "?")
            for p in find(card, "portrait"):
                x, y, w, h = p["bounds"]
                fx0, fy0, fx1, fy1 = left + FRAME[0], top + FRAME[1], left + FRAME[2], top + FRAME[3]
                if x < fx0 - SLACK or y < fy0 - SLACK or x + w > fx1 + SLACK or y + h > fy1 + SLACK:
                    faults.append(f"{size}: {name}'s portrait [{x:.0f}, {y:.0f}, {x + w:.0f}, {y + h:.0f}] leaves its "
                                  f"frame [{fx0:.0f}, {fy0:.0f}, {fx1:.0f}, {fy1:.0f}]")
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


def card_texts(node):
    if "text" in node:
        yield node
    for c in node.get("children", []):
        yield from card_texts(c)


if __name__ == "__main__":
    main()
