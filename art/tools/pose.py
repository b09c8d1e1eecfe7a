"""Prints a movie's first frame as one SVG group, composed from the parts of its sheet: the way to draw
a boss's portrait (or any still of a character) from the very parts it fights with.

    python3 art/tools/pose.py SHEET.svg SYMBOLS.yaml MOVIE [LABEL]

The group's (0, 0) is the movie's origin; parts keep their classes, so the sheet's styles and `cel`
filter must be in the sheet the group is pasted into. Only keyframe loc, rotate, scale and alpha are
read; layers without a picture on that frame are left out.
"""
import re
import sys
import xml.etree.ElementTree as ET

import yaml

SVG = '{http://www.w3.org/2000/svg}'


def parts_of(sheet_path):
    root = ET.parse(sheet_path).getroot()
    parts = {}
    for g in root.findall(f'{SVG}g'):
        if g.get('id'):
            parts[g.get('id')] = g
    return parts


def frame_of(movie, label):
    if label is None:
        return 0
    for layer in movie['layers']:
        for k in layer['keyframes']:
            if k.get('label') == label:
                return k.get('index', 0)
    sys.exit(f'no label "{label}"')


def keyframe_at(layer, frame):
    at = None
    for k in layer['keyframes']:
        if k.get('index', 0) <= frame:
            at = k
    return at


def inner(g):
    text = ''.join(ET.tostring(c, encoding='unicode') for c in g)
    return re.sub(r'\s?xmlns(:\w+)?="[^"]*"', '', re.sub(r'ns0:', '', text))


def main():
    sheet, symbols, movie_name = sys.argv[1:4]
    label = sys.argv[4] if len(sys.argv) > 4 else None
    parts = parts_of(sheet)
    movie = yaml.safe_load(open(symbols))[movie_name]
    frame = frame_of(movie, label)
    out = []
    for layer in movie['layers']:
        k = keyframe_at(layer, frame)
        if not k or not k.get('ref') or k.get('visible') is False or k['ref'] not in parts:
            continue
        g = parts[k['ref']]
        if g.find(f'.//{SVG}rect[@opacity="0"]') is not None and len(list(g)) == 1:
            continue  # a hit box
        x, y = k.get('loc', [0, 0])
        s = k.get('scale', 1)
        sx, sy = (s, s) if not isinstance(s, list) else s
        t = f'translate({x:g} {y:g}) rotate({k.get("rotate", 0):g}) scale({sx:g} {sy:g})'
        cls = f' class="{g.get("class")}"' if g.get('class') else ''
        alpha = f' opacity="{k["alpha"]:g}"' if 'alpha' in k and k['alpha'] != 1 else ''
        out.append(f'<g transform="{t}"{cls}{alpha}>{inner(g)}</g>')
    print(f'<g>{"".join(out)}</g>')


main()
