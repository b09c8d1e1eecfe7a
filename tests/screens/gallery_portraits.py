#!/usr/bin/env python3
"""Every boss's portrait on the trophy gallery's cards lies whole inside the card's picture frame and stands
on its bottom edge, and so does the portrait on the boss card of the artefact window, for each of the cards
it steps through, at each shape of screen. No portrait is cut by a window of its own: fitted by what it
shows, such a cut's straight edges would stand inside the frame. Usage: gallery_portraits.py DRIVER"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from drive_tree import failure, find, play, trees

# The picture frame of a card, in the card's points from the poster's top middle.
FRAME = (-140, 120, 140, 340)
FLOOR = 338.5  # the inner edge of the frame's bottom line
INK = 1.75  # the poster's outline reaches this far out of its edges
SLACK = 1
# A player past the saloon's first steps, with nothing to greet him on entry.
VETERAN = """until window cover 900
set tutorial.mm true
set tutorial.shop true
set tutorial.mini true
set tutorial.mmachiv true
set tutorial.feb2019hero true
set tutorial.first true
set countPlay 4
set tutorial.lastBonusDayTime 1767225600000
"""
SCRIPT = VETERAN + """switch menu
wait 10
switch aciv
wait 300
tree
"""

BOSS_CARDS = VETERAN + """set allBoss.2.card 1
set allBoss.2.death true
set allBoss.5.card 1
set allBoss.5.death true
switch menu
wait 90
tap play
wait 30
tree
tap arrow_bt_left
wait 10
tree
"""


def boss_card_faults(size, answered):
    faults = []
    for n, tree in enumerate(answered):
        card = next(find(tree, "artefact"), None)
        if not card:
            faults.append(f"{size}: no boss card")
            continue
        parts = {c["name"]: c["bounds"] for c in card.get("children", [])}
        up, down, enemy = parts.get("up"), parts.get("down"), parts.get("enemy")
        if not (up and down and enemy):
            faults.append(f"{size}: the boss card lacks its picture or its portrait")
            continue
        x, y, w, h = enemy
        bust = next(find(card, "portrait"), None)
        if bust and abs(bust["bounds"][1] + bust["bounds"][3] - (down[1] + down[3])) > SLACK:
            faults.append(f"{size}: boss card {n + 1}'s portrait ends at {bust['bounds'][1] + bust['bounds'][3]:.0f}, "
                          f"not on its picture's bottom edge {down[1] + down[3]:.0f}")
        if x < up[0] - SLACK or y < up[1] - SLACK or x + w > up[0] + up[2] + SLACK or y + h > down[1] + down[3] + SLACK:
            faults.append(f"{size}: boss card {n + 1}'s portrait [{x:.0f}, {y:.0f}, {x + w:.0f}, {y + h:.0f}] leaves "
                          f"its picture [{up[0]:.0f}, {up[1]:.0f}, {up[0] + up[2]:.0f}, {down[1] + down[3]:.0f}]")
    return faults


def clipped_portraits():
    """The gallery's portraits whose art clips them to a window of their own."""
    art = os.path.join(os.path.dirname(__file__), "..", "..", "art", "menu")
    used = set(re.findall(r"ref: (portrait_enemy\w+)", open(os.path.join(art, "aciv", "aciv.yaml")).read()))
    sheet = open(os.path.join(art, "windows", "windows.svg")).read()
    groups = re.findall(r'<g id="(portrait_\w+)"[^>]*>(.*?)\n</g>', sheet, re.S)
    return sorted(pid for pid, body in groups if pid in used and "clip-path" in body)


def main():
    driver = sys.argv[1]
    faults = [f"{pid} is cut by a clip of its own" for pid in clipped_portraits()]
    for size in ["1024x768", "1920x1080", "2520x1080"]:
        out = play(driver, SCRIPT, "--size", size)
        if failure(size, out):
            faults.append(failure(size, out))
            continue
        cards = list(find(trees(out.stdout)[-1], "achiv_tab_mc"))
        if len(cards) != 11:
            faults.append(f"{size}: {len(cards)} cards, not 11")
        for card in cards:
            poster = next(find(card, "poster"))
            # The poster reaches 170 points left of the card's origin and its shadow 180 right.
            left, top = poster["bounds"][0] + 170 + INK, poster["bounds"][1] + INK
            name = next((t["text"] for t in card_texts(card)), "?")
            for p in find(card, "portrait"):
                x, y, w, h = p["bounds"]
                fx0, fy0, fx1, fy1 = left + FRAME[0], top + FRAME[1], left + FRAME[2], top + FRAME[3]
                if x < fx0 - SLACK or y < fy0 - SLACK or x + w > fx1 + SLACK or y + h > fy1 + SLACK:
                    faults.append(f"{size}: {name}'s portrait [{x:.0f}, {y:.0f}, {x + w:.0f}, {y + h:.0f}] leaves its "
                                  f"frame [{fx0:.0f}, {fy0:.0f}, {fx1:.0f}, {fy1:.0f}]")
                if abs(y + h - top - FLOOR) > SLACK:
                    faults.append(f"{size}: {name}'s portrait ends at {y + h:.0f}, not on its frame's bottom edge "
                                  f"{top + FLOOR:.0f}")
        out = play(driver, BOSS_CARDS, "--size", size)
        if failure(size, out):
            faults.append(failure(size, out))
            continue
        faults += boss_card_faults(size, trees(out.stdout))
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
