"""A small procedural rig for the boss sheets: parts on a sheet, bones with parents, and poses sampled
per frame into the keyframes of a symbol file."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
from sheet_kit import document, fmt, hidden_line, key_line, labels_lines, pack, smooth  # noqa: E402


class Sheet:
    def __init__(self, comment, width=4000, row_h=700):
        self.comment, self.width, self.row_h = comment, width, row_h
        self.parts = []  # (id, svg, cls, box w, box h, dy)

    def add(self, pid, svg, cls='ink cel', w=400, h=500, joint=(0.5, 0.75)):
        self.parts.append((pid, svg, cls, w, h, joint))

    def write(self, path):
        spots, bottom = pack([(w, h) for _, _, _, w, h, _ in self.parts], self.width)
        out = []
        for (pid, svg, cls, w, h, joint), (x, y) in zip(self.parts, spots):
            c = f' class="{cls}"' if cls else ''
            out.append(f'<g id="{pid}" transform="translate({x + int(w * joint[0])} {y + int(h * joint[1])})"{c}>{svg}</g>')
        with open(path, 'w') as f:
            f.write(document(self.width, bottom, self.comment, out))


def lerp(a, b, t):
    return a + (b - a) * t


def keys(t, pts):
    """Piecewise-smooth interpolation through [(t, value), ...]."""
    if t <= pts[0][0]:
        return pts[0][1]
    for (t0, v0), (t1, v1) in zip(pts, pts[1:]):
        if t <= t1:
            u = smooth((t - t0) / (t1 - t0)) if t1 > t0 else 1
            return lerp(v0, v1, u)
    return pts[-1][1]


class Bone:
    def __init__(self, name, ref, parent=None, at=(0, 0), layer=True):
        self.name, self.ref, self.parent, self.at, self.layer = name, ref, parent, at, layer


class Rig:
    """Bones in draw order (bottom first). pose(frame) -> {bone: dict(r, dx, dy, sx, sy, a, vis, ref)}"""

    def __init__(self, bones):
        self.bones = bones
        self.by = {b.name: b for b in bones}

    def world(self, pose):
        res = {}

        def get(name):
            if name in res:
                return res[name]
            b = self.by[name]
            p = pose.get(name, {})
            lx, ly = b.at[0] + p.get('dx', 0), b.at[1] + p.get('dy', 0)
            r = p.get('r', 0)
            if b.parent:
                px, py, pr, pvis, pa = get(b.parent)
                rad = math.radians(pr)
                x = px + lx * math.cos(rad) - ly * math.sin(rad)
                y = py + lx * math.sin(rad) + ly * math.cos(rad)
                rr = pr + r
                vis = pvis and p.get('vis', True)
                a = pa * p.get('a', 1)
            else:
                x, y, rr, vis, a = lx, ly, r, p.get('vis', True), p.get('a', 1)
            res[name] = (x, y, rr, vis, a)
            return res[name]

        for b in self.bones:
            get(b.name)
        return res


def segment_keys(segments, pose_fn, step=2):
    """Keyframes every `step` frames of each (start, end) segment and at its end, and a pose function
    that cuts the tween into each segment's first frame."""
    sample = []
    for start, end in segments:
        sample += list(range(start, end, step)) + [end]
    cuts = {start for start, _ in segments}

    def cut_pose(f):
        p = pose_fn(f)
        if f in cuts:
            p['_cut'] = True
        return p

    return sample, cut_pose


def movie_yaml(name, rig, frames, pose_fn, labels, sample, comment=None):
    """frames: total count; sample: set of frame indexes that become keyframes (must hold 0);
    segments end with a non-tweened key at the frame before a new segment."""
    sample = sorted(set(sample) | {0})
    poses = {f: pose_fn(f) for f in sample}
    worlds = {f: rig.world(poses[f]) for f in sample}
    lines = []
    if comment:
        lines.append(f'# {comment}')
    lines.append(f'{name}:')
    lines.append('  layers:')
    for b in rig.bones:
        if not b.layer:
            continue
        lines.append(f'  - name: {b.name}')
        lines.append('    keyframes:')
        prev = None
        for i, f in enumerate(sample):
            end = sample[i + 1] if i + 1 < len(sample) else frames
            x, y, r, vis, a = worlds[f][b.name]
            p = poses[f].get(b.name, {})
            tw = p.get('tw', True) and i + 1 < len(sample) and not poses[sample[i + 1]].get('_cut', False)
            if tw:
                nxt = sample[i + 1]
                # a hidden key has no place to move towards
                tw = worlds[nxt][b.name][3] and poses[nxt].get(b.name, {}).get('ref', b.ref) is not None
            ref = p.get('ref', b.ref)
            if not vis or ref is None:
                if prev and prev[0] == 'hidden':
                    lines[prev[2]] = lines[prev[2]].replace(f'duration: {prev[3]},', f'duration: {prev[3] + end - f},', 1)
                    prev[3] += end - f
                    continue
                lines.append(hidden_line(f, end - f))
                prev = ['hidden', False, len(lines) - 1, end - f]
                continue
            values = dict(ref=ref, loc=(x, y), r=r, sx=p.get('sx', 1), sy=p.get('sy', 1), alpha=a, skew=p.get('ky'))
            body = key_line(0, 0, **values)
            if prev and prev[0] == body:
                # the same values as the key before: that key lasts longer
                lines[prev[2]] = lines[prev[2]].replace(f'duration: {prev[3]},', f'duration: {prev[3] + end - f},', 1)
                prev[3] += end - f
                if not tw:
                    lines[prev[2]] = lines[prev[2]].replace('tweened: true', 'tweened: false')
                continue
            lines.append(key_line(f, end - f, tweened=tw, **values))
            prev = [body, tw, len(lines) - 1, end - f]
    lines += labels_lines([(f, lab) for lab, f in labels.items()], frames)
    return '\n'.join(lines) + '\n'


def compose(rig, parts, pose, scale=1.5, at=(740, 720)):
    """A still of the rig in `pose`, as one SVG group (for portraits)."""
    w = rig.world(pose)
    out = [f'<g transform="translate({at[0]} {at[1]}) scale({scale})">']
    for b in rig.bones:
        if not b.layer or b.name.startswith('hit'):
            continue
        x, y, r, vis, a = w[b.name]
        p = pose.get(b.name, {})
        ref = p.get('ref', b.ref)
        if not vis or ref is None or ref not in parts:
            continue
        svg, cls = parts[ref]
        sx, sy = p.get('sx', 1), p.get('sy', 1)
        c = f' class="{cls}"' if cls else ''
        op = f' opacity="{a}"' if a < 1 else ''
        out.append(f'<g transform="translate({fmt(x)} {fmt(y)}) rotate({fmt(r)}) scale({sx} {sy})"{c}{op}>{svg}</g>')
    out.append('</g>')
    return ''.join(out)
