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


# Where the hint stands: the game puts the hint's origin 50 right of and 120 below the screen's lower
# right corner. His waist is 105 left of that corner and 18 above it, so the rag arm at the end of its
# wave keeps 15 clear of the right edge and the waistcoat ends just above the bottom edge.
BUST = (-155, -138)
# His mouth in the head's frame, and where the bubble's tail ends: just short of his cheek, at his mouth's
# height, so that it points straight at the mouth.
MOUTH = (0, -16)
TAIL_TIP = (MOUTH[0] - 78, MOUTH[1] - 8)
# The bubble, in its own frame: the body holds the game's text field (270 by 140 at (-315, -200)) with
# a margin; the tail leaves its right side and ends at (40, -76).
BUBBLE_TIP = (40, -76)
BUBBLE_AT = (TAIL_TIP[0] - BUBBLE_TIP[0], TAIL_TIP[1] - BUBBLE_TIP[1])
PAPER = '#f6e7c1'


def bubble(sheet, syms):
    """The speech bubble: body and tail are parts of their own, the tail laid over the body's edge."""
    sheet.add('bubble_pic', f'<rect x="-338" y="-224" width="316" height="188" rx="20" fill="{PAPER}"/>', (-342, -228, -18, -32))
    (tx, ty) = BUBBLE_TIP
    sides = f'M-22-100Q8-86 {tx} {ty}Q6-66-22-64'
    sheet.add('bubble_tail', f'<path d="{sides}H-34V-100z" fill="{PAPER}"/>'
              f'<path d="{sides}" fill="none" stroke="#2b1510" stroke-width="3.5" stroke-linejoin="round" stroke-linecap="round"/>',
              (-36, -104, tx + 4, -60), cls='')
    syms['bubles_mc'] = {'layers': [{'name': 'back', 'keyframes': [kf('bubble_pic')]},
                                    {'name': 'tail', 'keyframes': [kf('bubble_tail')]},
                                    {'name': 'close_bt', 'keyframes': [kf('close_bt', loc=[-40, -220])]}]}


# The rag hand's wave, frame and turn: it swings in front of him, never out past his shoulder.
RAG_WAVE = ((0, 4), (10, -8), (20, 6), (30, -6))


def bust(head):
    """His bust, waist at the origin: he breathes and nods, and his rag hand waves at the road."""
    return {'layers': [
        {'name': 'body', 'keyframes': [kf('barman_body', index=0, duration=20, ease=0.5), kf('barman_body', index=20, duration=20, scale=[1.01, 1.03], ease=0.5),
                                       kf('barman_body', index=40)]},
        {'name': 'arm_glass', 'keyframes': [kf('barman_arm_glass', index=0, duration=20, loc=list(SHOULDERS[0]), ease=0.5),
                                            kf('barman_arm_glass', index=20, duration=20, loc=[-52, -80], rotate=-4, ease=0.5),
                                            kf('barman_arm_glass', index=40, loc=list(SHOULDERS[0]))]},
        {'name': 'arm_rag', 'keyframes': [kf('barman_arm_rag', index=f, duration=10, loc=list(SHOULDERS[1]), rotate=r, ease=0.5)
                                          for f, r in RAG_WAVE] + [kf('barman_arm_rag', index=40, loc=list(SHOULDERS[1]), rotate=RAG_WAVE[0][1])]},
        {'name': 'head', 'keyframes': [kf(head, index=0, duration=20, loc=list(NECK), ease=0.5),
                                       kf(head, index=20, duration=20, loc=[0, -91], rotate=3, ease=0.5),
                                       kf(head, index=40, loc=list(NECK))]},
        {'name': 'bowtie', 'keyframes': [kf('barman_bowtie', index=0, duration=20, loc=[0, -82], ease=0.5),
                                         kf('barman_bowtie', index=20, duration=20, loc=[0, -84], rotate=-5, ease=0.5),
                                         kf('barman_bowtie', index=40, loc=[0, -82])]}]}


def build(sheet, syms):
    """The run's hints: the barman's bust rising at the lower right, talking, his bubble beside his face.
    "instructions_mc" holds "barman", whose "head" holds "bubles" on frame 1 (the game writes the hint
    into it); "task_mc" holds his talking bust and, on frame 1, "bubles" in the same place."""
    p = parts()
    for pid, box in BOXES_OF.items():
        sheet.add(pid, p[pid], box, cls='')
    bubble(sheet, syms)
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
        {'name': 'bubles', 'keyframes': [kf(index=0), kf('bubles_mc', index=1, loc=list(BUBBLE_AT))]}]}
    syms['barman_mc'] = bust('barman_head_mc')
    syms['barman_talk_mc'] = bust('barman_face_talk_mc')
    syms['instructions_mc'] = {'layers': [{'name': 'barman', 'keyframes': [kf('barman_mc', loc=list(BUST))]}]}
    bubble_at = [BUST[0] + NECK[0] + BUBBLE_AT[0], BUST[1] + NECK[1] + BUBBLE_AT[1]]
    syms['task_mc'] = {'layers': [
        {'name': 'barman', 'keyframes': [kf('barman_talk_mc', index=0, duration=2, loc=list(BUST))]},
        {'name': 'bubles', 'keyframes': [kf(index=0, duration=1), kf('bubles_mc', index=1, duration=1, loc=bubble_at)]}]}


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
