# The shared rig of the boss generators beside it: bones posed by turns (forward kinematics), two-bone arms
# that reach a point (inverse kinematics), and writers of the baker's sheet (SVG) and symbol file (YAML).
# Units are points; turns are degrees, clockwise on screen.
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from sheet_kit import add, document, fmt, hidden_line, key_line, labels_lines, pack, rot, sub, write_portrait  # noqa: E402,F401


class Sheet:
    def __init__(self, comment):
        self.comment = comment
        self.parts = []  # (id, content, cls, cell size)

    def add(self, pid, content, cls='ink cel', cell=(440, 520), at=None):
        self.parts.append((pid, content, cls, cell, at))

    def content(self, pid):
        for p in self.parts:
            if p[0] == pid:
                return p[1], p[2]
        raise KeyError(pid)

    def svg(self, width=4400):
        spots, bottom = pack([cell for _, _, _, cell, _ in self.parts], width)
        out = []
        for (pid, content, cls, (cw, ch), at), (x, y) in zip(self.parts, spots):
            jx, jy = (x + cw / 2, y + ch * 0.7) if at is None else (x + at[0], y + at[1])
            c = f' class="{cls}"' if cls else ''
            out.append(f'<g id="{pid}" transform="translate({fmt(jx)} {fmt(jy)})"{c}>{content}</g>')
        return document(width, int(bottom), self.comment, out)


class Bone:
    def __init__(self, name, parent, offset, ref=None, length=0):
        self.name, self.parent, self.offset, self.ref, self.length = name, parent, offset, ref, length


class Rig:
    """Bones in draw order (bottom first). A pose maps a bone to a dict: r (local turn), dx, dy (offset
    nudge), x, y (a root bone's place, outright), s, sx, sy (own scale, not inherited), a (alpha), v (shown),
    ref (the part shown); the key 'root' turns and shifts the whole figure (r, pivot, dx, dy)."""

    def __init__(self, scale=1.0):
        self.bones = []
        self.by = {}
        self.scale = scale

    def bone(self, name, parent, offset=(0, 0), ref=None, length=0):
        b = Bone(name, parent, offset, ref, length)
        self.bones.append(b)
        self.by[name] = b
        return b

    def solve(self, pose):
        """World transforms (unscaled) of every bone: {name: (pos, rot)}."""
        world = {}
        root = pose.get('root', {})
        rpiv = root.get('pivot', (0, 0))
        rr = root.get('r', 0)
        rpos = (root.get('dx', 0), root.get('dy', 0))

        def place(b):
            if b.name in world:
                return world[b.name]
            p = pose.get(b.name, {})
            if b.parent is None:
                pos = (b.offset[0] + p.get('dx', 0), b.offset[1] + p.get('dy', 0))
                r = p.get('r', 0)
                if 'x' in p:
                    pos = (p['x'], p['y'])
                else:
                    pos = add(rpiv, rot(sub(pos, rpiv), rr))
                    pos = add(pos, rpos)
                    r += rr
            else:
                ppos, prot = place(self.by[b.parent])
                off = (b.offset[0] + p.get('dx', 0), b.offset[1] + p.get('dy', 0))
                pos = add(ppos, rot(off, prot))
                r = prot + p.get('r', 0)
            world[b.name] = (pos, r)
            return world[b.name]

        for b in self.bones:
            place(b)
        return world

    def frame(self, pose):
        w = self.solve(pose)
        out = {}
        for b in self.bones:
            p = pose.get(b.name, {})
            pos, r = w[b.name]
            s = self.scale * p.get('s', 1)
            out[b.name] = dict(loc=(pos[0] * self.scale, pos[1] * self.scale), r=r,
                               sx=s * p.get('sx', 1), sy=s * p.get('sy', 1),
                               a=p.get('a', 1), v=p.get('v', True), ref=p.get('ref', b.ref))
        return out


def ik(shoulder, target, a, b, bend=1):
    """Turns (degrees) of a two-bone limb whose rest direction is +y, reaching target."""
    d = math.dist(shoulder, target)
    d = max(min(d, a + b - 0.01), abs(a - b) + 0.01)
    base = math.atan2(target[1] - shoulder[1], target[0] - shoulder[0])
    off = math.acos((a * a + d * d - b * b) / (2 * a * d))
    up = base + bend * off
    elbow = (shoulder[0] + a * math.cos(up), shoulder[1] + a * math.sin(up))
    fore = math.atan2(target[1] - elbow[1], target[0] - elbow[0])
    return math.degrees(up) - 90, math.degrees(fore) - math.degrees(up)


def merge(base, over):
    out = {k: dict(v) for k, v in base.items()}
    for k, v in over.items():
        out.setdefault(k, {}).update(v)
    return out


def movie_yaml(name, rig, segments, comment=''):
    """segments: list of (label, [(frame_offset, pose), ...], length, fire labels {label: offset}). Returns
    the YAML text and the frame count. A segment's last key holds until the segment's end."""
    layers = {b.name: [] for b in rig.bones}
    labels = []
    start = 0
    for label, keys, length, fires in segments:
        labels.append((start, label))
        for fl, off in fires.items():
            labels.append((start + off, fl))
        # "death" plays once to the last frame and has no stop label.
        if label != 'death':
            labels.append((start + length - 1, label + '_stop'))
        frames = [rig.frame(p) for _, p in keys]
        offs = [o for o, _ in keys]
        for i, (o, fr) in enumerate(zip(offs, frames)):
            end = offs[i + 1] if i + 1 < len(offs) else length
            for b in rig.bones:
                layers[b.name].append((start + o, end - o, fr[b.name], i + 1 < len(offs)))
        start += length
    total = start
    out = [f'# {comment}' if comment else '', f'{name}:', '  layers:']
    for b in rig.bones:
        out.append(f'  - name: {b.name}')
        out.append('    keyframes:')
        seq = layers[b.name]
        for i, (idx, dur, f, tw) in enumerate(seq):
            if i + 1 < len(seq) and not (seq[i + 1][2]['v'] and seq[i + 1][2]['ref']):
                tw = False
            if not f['v'] or f['ref'] is None:
                out.append(hidden_line(idx, dur))
                continue
            out.append(key_line(idx, dur, f['ref'], f['loc'], f['r'], f['sx'], f['sy'], f['a'], tw))
    out += labels_lines(labels, total)
    return '\n'.join(x for x in out if x != '') + '\n', total


def bust(sheet, rig, pose, layers, centre, scale):
    """The inner SVG of a head-and-shoulders portrait: `layers` of the pose, `centre` (movie points)
    moved to (0, 0) and scaled."""
    fr = rig.frame(pose)
    gs = []
    for b in rig.bones:
        if b.name not in layers:
            continue
        f = fr[b.name]
        if not f['v'] or f['ref'] is None:
            continue
        content, cls = sheet.content(f['ref'])
        c = f' class="{cls}"' if cls else ''
        gs.append(f'<g transform="translate({fmt(f["loc"][0] - centre[0])} {fmt(f["loc"][1] - centre[1])}) rotate({fmt(f["r"])}) '
                  f'scale({round(f["sx"], 3)} {round(f["sy"], 3)})"{c}>{content}</g>')
    return f'<g transform="scale({scale})">' + ''.join(gs) + '</g>'
