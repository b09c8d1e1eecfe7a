# The saloon's barman outside the saloon: the run's hint bust and the bar game's barman are put together
# from the very parts of his saloon sheet (art/menu/saloon/barman.svg), so that all three are one man.
# His parts are drawn around their joints: the body at the waist (shoulders at (+-52, -78)), the head at
# the neck, 88 above the waist, the moustache 30 above the neck.
import os
import re
import xml.etree.ElementTree as ET

from runart import *

SVG = '{http://www.w3.org/2000/svg}'
SHEET = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'menu', 'saloon', 'barman.svg')
NECK = (0, -88)
SHOULDERS = ((-52, -78), (52, -78))


def parts():
    """The inside of each part group of the saloon sheet, by id; the body's clip travels with it."""
    root = ET.parse(SHEET).getroot()
    clip = root.find(f'{SVG}defs/{SVG}clipPath[@id="torso"]')
    out = {}
    for g in root.findall(f'{SVG}g'):
        if g.get('id', '').startswith('barman_'):
            text = ''.join(ET.tostring(c, encoding='unicode') for c in g)
            out[g.get('id')] = re.sub(r'\s?xmlns(:\w+)?="[^"]*"', '', text.replace('ns0:', ''))
    path = ET.tostring(clip[0], encoding='unicode').replace('ns0:', '')
    path = re.sub(r'\s?xmlns(:\w+)?="[^"]*"', '', path)
    out['barman_body'] = f'<clipPath id="barman_torso">{path}</clipPath>' + out['barman_body'].replace('url(#torso)', 'url(#barman_torso)')
    return out


BOXES_OF = {'barman_body': (-66, -96, 66, 18), 'barman_bowtie': (-28, -16, 28, 16), 'barman_head': (-68, -128, 68, 4),
            'barman_eyes': (-28, -72, 30, -48), 'barman_blink': (-26, -64, 26, -54), 'barman_mouth_shut': (-16, -24, 16, -12),
            'barman_mouth_open': (-20, -28, 20, -4), 'barman_mustache': (-68, -32, 68, 22),
            'barman_arm_glass': (-30, -14, 58, 64), 'barman_arm_rag': (-66, -14, 30, 62)}


def face(p, mouth):
    """The face as one picture: head, eyes, a mouth and the moustache in its place."""
    return p['barman_head'] + p['barman_eyes'] + p[mouth] + f'<g transform="translate(0 -30)">{p["barman_mustache"]}</g>'


def build(sheet, syms):
    """The run's hint: the barman's bust rising at the lower right, talking, the bubble at his cheek.
    "barman" holds "head", whose frame 1 holds "bubles" (the game writes the hint into it)."""
    p = parts()
    for pid, box in BOXES_OF.items():
        sheet.add(pid, p[pid], box, cls='')
    talk = [('barman_mouth_open', 0, -33, 2, 4), ('barman_mouth_shut', 4, -30, -1, 4), ('barman_mouth_open', 8, -34, -2, 5),
            ('barman_mouth_shut', 13, -30, 1, 3)]
    syms['barman_face_talk_mc'] = {'layers': [
        {'name': 'head', 'keyframes': [kf('barman_head', duration=16)]},
        {'name': 'mouth', 'keyframes': [kf(m, index=f, duration=d, tweened=False) for m, f, _, _, d in talk]},
        {'name': 'eyes', 'keyframes': [kf('barman_eyes', index=0, duration=12, tweened=False), kf('barman_blink', index=12, duration=4, tweened=False)]},
        {'name': 'mustache', 'keyframes': [kf('barman_mustache', index=f, duration=d, loc=[0, y], rotate=r) for _, f, y, r, d in talk]}]}
    syms['barman_face_idle_mc'] = {'layers': [
        {'name': 'head', 'keyframes': [kf('barman_head', duration=90)]},
        {'name': 'mouth', 'keyframes': [kf('barman_mouth_shut', duration=90)]},
        {'name': 'eyes', 'keyframes': [kf('barman_eyes', index=0, duration=78, tweened=False), kf('barman_blink', index=78, duration=4, tweened=False),
                                      kf('barman_eyes', index=82, duration=8, tweened=False)]},
        {'name': 'mustache', 'keyframes': [kf('barman_mustache', duration=90, loc=[0, -30])]}]}
    syms['barman_head_mc'] = {'layers': [
        {'name': 'face', 'keyframes': [kf('barman_face_idle_mc', index=0, tweened=False), kf('barman_face_talk_mc', index=1, tweened=False)]},
        {'name': 'bubles', 'keyframes': [kf(index=0), kf('bubles_mc', index=1, loc=[-40, -72])]}]}
    # He breathes and nods while he talks, and his rag hand waves at the road.
    syms['barman_mc'] = {'layers': [
        {'name': 'body', 'keyframes': [kf('barman_body', index=0, duration=20, ease=0.5), kf('barman_body', index=20, duration=20, scale=[1.01, 1.03], ease=0.5),
                                       kf('barman_body', index=40)]},
        {'name': 'arm_glass', 'keyframes': [kf('barman_arm_glass', index=0, duration=20, loc=list(SHOULDERS[0]), ease=0.5),
                                            kf('barman_arm_glass', index=20, duration=20, loc=[-52, -80], rotate=-4, ease=0.5),
                                            kf('barman_arm_glass', index=40, loc=list(SHOULDERS[0]))]},
        {'name': 'arm_rag', 'keyframes': [kf('barman_arm_rag', index=f, duration=10, loc=list(SHOULDERS[1]), rotate=r, ease=0.5)
                                          for f, r in ((0, 0), (10, -12), (20, 2), (30, -10))] + [kf('barman_arm_rag', index=40, loc=list(SHOULDERS[1]))]},
        {'name': 'head', 'keyframes': [kf('barman_head_mc', index=0, duration=20, loc=list(NECK), ease=0.5),
                                       kf('barman_head_mc', index=20, duration=20, loc=[0, -91], rotate=3, ease=0.5),
                                       kf('barman_head_mc', index=40, loc=list(NECK))]},
        {'name': 'bowtie', 'keyframes': [kf('barman_bowtie', index=0, duration=20, loc=[0, -82], ease=0.5),
                                         kf('barman_bowtie', index=20, duration=20, loc=[0, -84], rotate=-5, ease=0.5),
                                         kf('barman_bowtie', index=40, loc=[0, -82])]}]}
    syms['instructions_mc'] = {'layers': [{'name': 'barman', 'keyframes': [kf('barman_mc', loc=[-130, -128])]}]}


# The bar game draws him 1.45 times as large, his chin 260 above the counter's edge, which hides his waist.
BAR_SCALE = 1.45


def write_bar_game(art_root):
    """Writes the bar game's barman (body, and head shut and talking) into its sheet from the same parts."""
    p = parts()
    s = BAR_SCALE
    waist = -260 + 88 * s
    (lx, ly), (rx, ry) = SHOULDERS
    body = (f'<g class="ink cel"><path d="M-84 {waist - 10:g}h168l8 {-waist + 10:g}h-184z" fill="#f6e7c1"/></g>'
            f'<path d="M-60 {waist + 40:g}q60 14 120 0M-70 {waist + 90:g}q70 14 140 0" stroke="#e3c98f" stroke-width="4" fill="none"/>'
            f'<g transform="translate(0 {waist:g}) scale({s})">{p["barman_body"]}'
            f'<g transform="translate({lx} {ly})">{p["barman_arm_glass"]}</g><g transform="translate({rx} {ry})">{p["barman_arm_rag"]}</g>'
            f'<g transform="translate(0 -82)">{p["barman_bowtie"]}</g></g>')
    # The head's joint there is the middle of his face: the neck lies 70 below it.
    head = lambda mouth: f'<g transform="translate(0 70) scale({s})">{face(p, mouth)}</g>'
    path = os.path.join(art_root, 'minigame', 'bar', 'bar.svg')
    text = open(path).read()
    text = replace_group(text, 'mg_barman_body', body, path)
    text = replace_group(text, 'mg_barman_head', head('barman_mouth_shut'), path)
    text = replace_group(text, 'mg_barman_head_talk', head('barman_mouth_open'), path)
    open(path, 'w').write(text)
