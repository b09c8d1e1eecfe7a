# Shared helpers of the art generator: sheets of parts (SVG) and symbol files (YAML).
import os
import re
import sys

import yaml

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from sheet_kit import document, pack  # noqa: E402


# Transparent boxes (hit boxes, tap areas, markers): their keyframes are written at alpha 0, so that the
# game measures and touches them but never draws them.
BOXES = set()


class Sheet:
    """Parts laid out in rows; each part is drawn around its joint inside `box` (x0, y0, x1, y1)."""

    def __init__(self, comment, defs=''):
        self.comment = comment
        self.defs = defs
        self.parts = []
        self.ids = set()

    def add(self, pid, body, box, cls='ink cel', density=None, frame=None):
        """`density` 1 bakes a large, soft backdrop at one pixel a point; `frame` ("T R B L") bakes a
        board with a plain inside as its frame and a coarse inside."""
        assert pid not in self.ids, pid
        self.ids.add(pid)
        self.parts.append((pid, body, box, cls, (density, frame)))
        return pid

    def box(self, pid, x0, y0, x1, y1):
        """A transparent hit box that fits the figure."""
        BOXES.add(pid)
        return self.add(pid, f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}" fill="#f0f" opacity="0"/>',
                        (x0, y0, x1, y1), cls='')

    def write(self, path, width=2400):
        pad = 24
        cells = [(x1 - x0 + 2 * pad, y1 - y0 + 2 * pad) for _, _, (x0, y0, x1, y1), _, _ in self.parts]
        spots, total_h = pack(cells, width)
        out = []
        for (pid, body, (x0, y0, _, _), cls, (density, frame)), (x, y) in zip(self.parts, spots):
            tx, ty = x + pad - x0, y + pad - y0
            c = f' class="{cls}"' if cls else ''
            if density:
                c += f' data-density="{density}"'
            a = f' data-frame="{frame}"' if frame else ''
            out.append(f'<g id="{pid}"{a} transform="translate({tx:g} {ty:g})"{c}>{body}</g>')
        maxw = max((x + w for (x, _), (w, _) in zip(spots, cells)), default=0)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w') as f:
            f.write(document(f'{maxw:g}', f'{total_h:g}', self.comment, out, self.defs))


def kf(ref=None, index=None, duration=1, loc=None, rotate=None, scale=None, alpha=None, visible=None,
       tweened=None, label=None, pivot=None, ease=None):
    d = {}
    if index is not None:
        d['index'] = index
    d['duration'] = duration
    if ref:
        d['ref'] = ref
    if loc is not None:
        d['loc'] = [round(loc[0], 2), round(loc[1], 2)]
    if rotate:
        d['rotate'] = round(rotate, 2)
    if scale is not None and scale != 1 and scale != [1, 1]:
        d['scale'] = scale if isinstance(scale, (int, float)) else [round(scale[0], 3), round(scale[1], 3)]
    if pivot is not None:
        d['pivot'] = pivot
    if alpha is not None and alpha != 1:
        d['alpha'] = round(alpha, 3)
    if visible is not None and not visible:
        d['visible'] = False
    if tweened is not None:
        d['tweened'] = tweened
    if label:
        d['label'] = label
    if ease:
        d['ease'] = ease
    return d


def labels_layer(marks, total):
    """marks: [(frame, label)]; an empty layer that carries the frame labels."""
    marks = sorted(marks)
    k = []
    if marks[0][0] > 0:
        k.append(kf(index=0, duration=marks[0][0]))
    for i, (f, lab) in enumerate(marks):
        end = marks[i + 1][0] if i + 1 < len(marks) else total
        k.append(kf(index=f, duration=max(1, end - f), label=lab))
    return {'name': 'labels', 'keyframes': k}


def animate(layers, keys, total):
    """layers: [(name, ref)], keys: [(frame, {name: pose}, tweened_to_next)]; pose = dict of keyframe fields
    (and `ref`). Layers missing from a key keep their last pose."""
    result = []
    for name, ref in layers:
        frames = []
        pose = {}
        for i, (f, poses, tw) in enumerate(keys):
            if name in poses:
                pose = dict(pose)
                pose.update(poses[name])
            end = keys[i + 1][0] if i + 1 < len(keys) else total
            p = dict(pose)
            r = p.pop('ref', ref)
            frames.append(kf(r, index=f, duration=max(1, end - f), tweened=tw, **p))
        result.append({'name': name, 'keyframes': frames})
    return result


def hide_boxes(movie):
    for layer in movie.get('layers', []):
        for k in layer.get('keyframes', []):
            if k.get('ref') in BOXES:
                k['alpha'] = 0


def write_yaml(path, symbols, comment):
    for movie in symbols.values():
        hide_boxes(movie)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as f:
        f.write(f'# {comment}\n')
        for name, movie in symbols.items():
            f.write(yaml.safe_dump({name: movie}, default_flow_style=None, sort_keys=False, width=140))
            f.write('\n')


def shadow(rx=46, ry=10):
    return f'<ellipse rx="{rx}" ry="{ry}" fill="#5a2a1a" opacity=".28" stroke="none"/>'


def replace_group(text, pid, inner, path):
    """The SVG text with the inside of the top group `pid` replaced: the way a generator writes its
    pictures into a hand-drawn sheet. Nested groups are counted, so the group may span any lines."""
    start = text.find(f'<g id="{pid}"')
    if start < 0:
        raise SystemExit(f'{path}: no group {pid}')
    head_end = text.index('>', start) + 1
    depth = 1
    for m in re.compile(r'<g[\s>]|</g>').finditer(text, head_end):
        depth += -1 if m.group() == '</g>' else 1
        if depth == 0:
            return text[:head_end] + '\n' + inner + '\n' + text[m.start():]
    raise SystemExit(f'{path}: group {pid} is not closed')
