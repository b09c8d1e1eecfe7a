"""A small procedural rig for the boss sheets: parts on a sheet, bones with parents, and poses sampled
per frame into the keyframes of a symbol file."""
import math

HEAD = '''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}">
<!-- {comment} -->
<style>
  .ink {{ stroke: #2b1510; stroke-width: 3.5; stroke-linejoin: round; stroke-linecap: round }}
  .fine {{ stroke: #2b1510; stroke-width: 2; stroke-linejoin: round; stroke-linecap: round }}
  .line {{ stroke: #2b1510; stroke-width: 2; stroke-linecap: round; fill: none }}
  .cel {{ filter: url(#cel) }}
  text {{ font-family: 'Roboto Slab'; font-weight: bold; paint-order: stroke; stroke-linejoin: round }}
</style>
<defs>
<filter id="cel" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">
    <feOffset in="SourceAlpha" dx="-7" dy="-5" result="lit"/>
    <feComposite in="SourceAlpha" in2="lit" operator="out" result="band"/>
    <feFlood flood-color="#3a1030" flood-opacity=".28"/>
    <feComposite in2="band" operator="in" result="shade"/>
    <feMorphology in="SourceAlpha" operator="erode" radius="3" result="inside"/>
    <feOffset in="inside" dx="2" dy="3" result="unlit"/>
    <feComposite in="inside" in2="unlit" operator="out" result="edge"/>
    <feFlood flood-color="#fff3c4" flood-opacity=".45"/>
    <feComposite in2="edge" operator="in" result="rim"/>
    <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="rim"/></feMerge>
  </filter>
</defs>
'''


class Sheet:
    def __init__(self, comment, width=4000, row_h=700):
        self.comment, self.width, self.row_h = comment, width, row_h
        self.parts = []  # (id, svg, cls, box w, box h, dy)

    def add(self, pid, svg, cls='ink cel', w=400, h=500, joint=(0.5, 0.75)):
        self.parts.append((pid, svg, cls, w, h, joint))

    def write(self, path):
        x, y, rowmax = 0, 0, 0
        out = []
        for pid, svg, cls, w, h, joint in self.parts:
            if x + w > self.width:
                x, y, rowmax = 0, y + rowmax, 0
            c = f' class="{cls}"' if cls else ''
            out.append(f'<g id="{pid}" transform="translate({x + int(w * joint[0])} {y + int(h * joint[1])})"{c}>{svg}</g>')
            x += w
            rowmax = max(rowmax, h)
        total = y + rowmax
        with open(path, 'w') as f:
            f.write(HEAD.format(w=self.width, h=total, comment=self.comment))
            f.write('\n'.join(out))
            f.write('\n</svg>\n')


def lerp(a, b, t):
    return a + (b - a) * t


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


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


def fmt(v):
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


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
                lines.append(f'    - {{index: {f}, duration: {end - f}, visible: false, tweened: false}}')
                prev = ['hidden', False, len(lines) - 1, end - f]
                continue
            items = [f'index: {f}', f'duration: {end - f}', f'ref: {ref}', f'loc: [{fmt(x)}, {fmt(y)}]']
            if abs(r) > 0.05:
                items.append(f'rotate: {fmt(r)}')
            sx, sy = p.get('sx', 1), p.get('sy', 1)
            if abs(sx - 1) > 0.001 or abs(sy - 1) > 0.001:
                items.append(f'scale: [{round(sx, 3)}, {round(sy, 3)}]')
            if 'ky' in p:
                items.append(f'skew: [{round(p["ky"], 3)}, {round(p["ky"], 3)}]')
            if a < 0.999:
                items.append(f'alpha: {round(max(a, 0), 2)}')
            body = ', '.join(items[2:])
            if prev and prev[0] == body:
                # the same values as the key before: that key lasts longer
                lines[prev[2]] = lines[prev[2]].replace(f'duration: {prev[3]},', f'duration: {prev[3] + end - f},', 1)
                prev[3] += end - f
                if not tw:
                    lines[prev[2]] = lines[prev[2]].replace('tweened: true', 'tweened: false')
                continue
            items.append(f'tweened: {"true" if tw else "false"}')
            lines.append('    - {' + ', '.join(items) + '}')
            prev = [body, tw, len(lines) - 1, end - f]
    lines.append('  - name: labels')
    lines.append('    keyframes:')
    ls = sorted(labels.items(), key=lambda kv: kv[1])
    for i, (lab, f) in enumerate(ls):
        end = ls[i + 1][1] if i + 1 < len(ls) else frames
        lines.append(f'    - {{index: {f}, duration: {end - f}, label: {lab}}}')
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
