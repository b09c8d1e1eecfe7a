#!/usr/bin/env python3
"""The interface's pictures keep clear of each other at the three screen shapes that players hold: plays
each screen under the driver, reads the laid-out display tree and fails on every picture that covers,
leaves or crowds another where the player has to read it.

    interface_layout.py DRIVER
"""
import json
import os
import subprocess
import sys
import tempfile

SIZES = ['1024x768', '1920x1080', '2520x1080']

SAVE = {'savedObject': {
    'countPlay': 5,
    'tutorial': {'first': True, 'firstHand': True, 'secondHand': True, 'ingameHorse': True, 'mm': True, 'shop': True,
                 'mini': True, 'mmachiv': True, 'feb2019hero': True, 'rate': True,
                 'lastBonusDayTime': 1767225600000, 'lastTaskDayTime': 1767225600000},
    'heroObject': {'gem': 12, 'gold': 1450, 'ring': 35, 'revolver_bullet': 120, 'shootgun_bullet': 40, 'machingun_bullet': 250,
                   'bazooka_bullet': 12, 'chickengun_bullet': 15, 'sniper_bullet': 20}}}

START = 'until window cover 600\n'
SCENES = {
    # Half way to the first boss, with the weapon list open.
    'run': 'switch game\nwait 120\nskip 25000\nwait 30\ntap hit_selector\nwait 30\n',
    'saloon': 'switch menu\nwait 60\n',
    'shop': 'switch shop\nwait 60\n',
    'suit': 'switch shop\nwait 30\ntap suit_tab\nwait 30\n',
    # The hero has six rounds: the no-ammunition offer, once its buttons have come in.
    'offer': ''.join(f'set heroObject.{w}_bullet {6 if w == "revolver" else 0}\n'
                     for w in ('revolver', 'shootgun', 'machingun', 'bazooka', 'chickengun', 'sniper'))
             + 'switch game\nautoplay 4000 run.offer true\nwait 90\n',
}


class Tree:
    def __init__(self, root):
        self.nodes = []
        self._walk(root, '')

    def _walk(self, node, path):
        path = f'{path}/{node.get("name") or "_"}'
        self.nodes.append((path, node))
        for child in node.get('children', []):
            self._walk(child, path)

    def all(self, suffix):
        return [n for p, n in self.nodes if p.endswith('/' + suffix)]

    def one(self, suffix):
        found = self.all(suffix)
        if not found:
            raise LookupError(suffix)
        return found[0]

    def under(self, parent, name):
        return [c for c in parent.get('children', []) if c.get('name') == name]


def box(node):
    x, y, w, h = node['bounds']
    return x, y, x + w, y + h


def text_box(node, align='center'):
    """The glyphs' extent of a text field (its text centred in its box, or set at its left)."""
    x0, y0, x1, y1 = box(node)
    w = node['textSize'][0]
    left = x0 if align == 'left' else (x0 + x1 - w) / 2
    return left, y0, left + w, y1


def overlap(a, b, slack=1.0):
    return min(a[2], b[2]) - max(a[0], b[0]) > slack and min(a[3], b[3]) - max(a[1], b[1]) > slack


def inside(a, b, slack=1.0):
    return a[0] >= b[0] - slack and a[1] >= b[1] - slack and a[2] <= b[2] + slack and a[3] <= b[3] + slack


def check_run(t, faults):
    bar = t.one('lifebar_mc')
    coin, gem = box(t.one('lifebar_mc/icon_coin')), box(t.one('lifebar_mc/icon_gem'))
    sizes = [max(b[2] - b[0], b[3] - b[1]) for b in (coin, gem)]
    if max(sizes) > 1.2 * min(sizes):
        faults.append(f'the coin and the flask differ in size: {sizes[0]:.0f} and {sizes[1]:.0f} points')
    texts = {c['text']: c for c in bar['children'] if 'text' in c}
    for icon, value in ((coin, '1450'), (gem, '12')):
        digits = text_box(texts[value])
        if not 0 <= digits[0] - icon[2] <= 30:
            faults.append(f'{value} stands {digits[0] - icon[2]:.0f} points from the right edge of its icon')
    ring = text_box(texts['35/100'], 'left')
    backs = [box(n) for n in (t.all('lifebar_mc/plank') + t.all('lifebar_mc/ring_back'))]
    if not any(inside(ring, b, 2) for b in backs):
        faults.append('the ring counter stands outside the plank')
    panel = t.one('weaponSelector/weapon')
    count = text_box(t.under(panel, 'txt_bullet')[0])
    for pic in t.under(panel, 'icon'):
        if overlap(count, box(pic)):
            faults.append('the count covers the weapon panel\'s picture')
    handle = box(t.one('weaponSelector/arrow'))
    for i in range(1, 6):
        if overlap(box(t.one(f'weapon/bullets/bullet{i}')), handle):
            faults.append(f'bullet {i} of the clip lies under the selector handle')
    fill, hero, track = t.one('progress_menu_mc/fill'), t.one('progress_menu_mc/hero'), box(t.one('progress_menu_mc/track'))
    hero_x = (box(hero)[0] + box(hero)[2]) / 2
    if abs(box(fill)[2] - hero_x) > 6 or box(fill)[2] - box(fill)[0] < 0.3 * (track[2] - track[0]):
        faults.append(f'the road bar\'s fill ends at {box(fill)[2]:.0f}, the hero stands at {hero_x:.0f}')
    marks = [box(n) for n in t.all('progress_menu_mc/track') + t.all('progress_menu_mc/hero')]
    for slot in t.all('selector/wep/wep6') + t.all('selector/wep/wep5'):
        if any(overlap(box(slot), m) for m in marks):
            faults.append('the open weapon list covers the road bar')


def check_panel(t, faults):
    for icon, text in (('addGold', 'goldTxt'), ('addGem', 'gemTxt')):
        badge = box(t.one(f'centrSp/{icon}/plus'))
        if overlap(text_box(t.one(f'centrSp/{text}'), 'left'), badge):
            faults.append(f'the digits of {text} cover the "+" on their icon')


def check_shop(t, faults):
    for i in range(1, 7):
        tile = t.one(f'weapons/wep_tab{i}')
        back = box(t.under(tile, 'back')[0])
        # The parchment: inside the wooden edge and the shadow at the lower right.
        card = (back[0] + 12, back[1] + 12, back[2] - 18, back[3] - 20)
        for part in ('button_upgrade', 'button_ammo', 'coin1', 'coin2'):
            for n in t.under(tile, part):
                if not inside(box(n), card):
                    faults.append(f'tile {i}: {part} reaches out of the card')
        gun = box(t.under(tile, 'wep')[0])
        for star in t.all(f'wep_tab{i}/stars/star1') + t.all(f'wep_tab{i}/stars/star5'):
            if overlap(gun, box(star)):
                faults.append(f'tile {i}: the gun covers its stars')
    ads = box(t.one('shop_mc/Ads'))
    if overlap(ads, box(t.one('weapons/wep_tab1'))):
        faults.append('the video button covers the first tile')


def check_suit(t, faults):
    ads = box(t.one('shop_mc/Ads'))
    for n in ('suit/selected_nameTxt', 'suit/selector/player_mc', 'suit/detail'):
        if overlap(ads, box(t.one(n))):
            faults.append(f'the video button covers {n}')


def check_offer(t, faults):
    offer = t.one('rolik_mc')
    x0, y0, x1, y1 = box(t.under(offer, 'board')[0])
    parchment = (x0 + 16, y0 + 16, x1 - 16, y1 - 16)
    have = [c for c in offer['children'] if any('You have' in g.get('text', '') for g in c.get('children', []))]
    if not have or not inside(box(have[0]), parchment):
        faults.append('the "(You have N)" line stands outside the parchment')
    clock = box(t.under(offer, 'clock')[0])
    for b in t.under(offer, 'gem_bt') + t.under(offer, 'ads_bt'):
        if overlap(clock, box(b)):
            faults.append(f'the countdown dial covers {b["name"]}')


CHECKS = {'run': check_run, 'saloon': check_panel, 'shop': check_shop, 'suit': check_suit, 'offer': check_offer}


def main():
    driver = sys.argv[1]
    failed = False
    for size in SIZES:
        for scene, steps in SCENES.items():
            with tempfile.TemporaryDirectory() as save:
                with open(os.path.join(save, 'brasswick_save1false.json'), 'w') as f:
                    json.dump(SAVE, f)
                script = os.path.join(save, 'scene.drive')
                with open(script, 'w') as f:
                    f.write(START + steps + 'tree\n')
                out = subprocess.run([driver, '--size', size, '--seed', '3', '--save-dir', save, script],
                                     capture_output=True, text=True)
            if out.returncode != 0:
                print(f'{size} {scene}: the driver failed\n{out.stderr}')
                failed = True
                continue
            faults = []
            try:
                CHECKS[scene](Tree(json.loads(out.stdout.splitlines()[-1])['tree']), faults)
            except LookupError as e:
                faults.append(f'nothing named {e} on the screen')
            for fault in faults:
                print(f'{size} {scene}: {fault}')
            failed = failed or bool(faults)
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    main()
