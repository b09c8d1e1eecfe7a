# What every art generator shares: the house style that each sheet carries (ink classes and the `cel`
# filter), the row layout of parts on a sheet, the SVG document around them, the keyframe lines of a
# symbol file, the easing of a pose between keys, and the writer of a saloon card's portrait. Units are points; turns are degrees, clockwise
# on screen.
import math
import os

STYLE = """<style>
  .ink { stroke: #2b1510; stroke-width: 3.5; stroke-linejoin: round; stroke-linecap: round }
  .fine { stroke: #2b1510; stroke-width: 2; stroke-linejoin: round; stroke-linecap: round }
  .line { stroke: #2b1510; stroke-width: 2; stroke-linecap: round; fill: none }
  .cel { filter: url(#cel) }
  text { font-family: 'Roboto Slab'; font-weight: bold; paint-order: stroke; stroke-linejoin: round }
</style>"""

# Light from the upper left: a soft purple band on the lower right edge, a warm rim inside the upper left.
CEL = """<filter id="cel" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">
    <feOffset in="SourceAlpha" dx="-7" dy="-5" result="lit"/>
    <feComposite in="SourceAlpha" in2="lit" operator="out" result="band"/>
    <feFlood flood-color="#3a1030" flood-opacity=".28"/>
    <feComposite in2="band" operator="in" result="shade"/>
    <feOffset in="SourceAlpha" dx="-3" dy="-3" result="nw"/><feOffset in="SourceAlpha" dx="3" dy="-3" result="ne"/><feOffset in="SourceAlpha" dx="-3" dy="3" result="sw"/><feOffset in="SourceAlpha" dx="3" dy="3" result="se"/><feComposite in="nw" in2="ne" operator="in" result="north"/><feComposite in="sw" in2="se" operator="in" result="south"/><feComposite in="north" in2="south" operator="in" result="inside"/>
    <feOffset in="inside" dx="2" dy="3" result="unlit"/>
    <feComposite in="inside" in2="unlit" operator="out" result="edge"/>
    <feFlood flood-color="#fff3c4" flood-opacity=".45"/>
    <feComposite in2="edge" operator="in" result="rim"/>
    <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="rim"/></feMerge>
  </filter>"""


def document(width, height, comment, parts, defs=None):
    """The SVG text of a sheet: its size, a comment, the style, and `parts` (lines of part groups);
    `defs` adds the sheet's own shared shapes and gradients."""
    extra = [] if defs is None else [defs]
    lines = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" '
             f'width="{width}" height="{height}">', f'<!-- {comment} -->', STYLE,
             '<defs>', CEL, *extra, '</defs>', *parts, '</svg>']
    return '\n'.join(lines) + '\n'


def pack(cells, width, start=(0, 0)):
    """Lays cells (w, h) out in rows from `start`, opening a row when the next cell would pass `width`.
    Returns each cell's top left and the bottom of the last row."""
    x, y = start
    row_h = 0
    out = []
    for w, h in cells:
        if x + w > width and x > start[0]:
            x, y, row_h = start[0], y + row_h, 0
        out.append((x, y))
        x += w
        row_h = max(row_h, h)
    return out, y + row_h


def fmt(v):
    """A coordinate to a tenth of a point, without a trailing '.0'."""
    v = round(v, 1)
    return str(int(v)) if v == int(v) else str(v)


def rot(p, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def loop_phase(segments, f):
    """0..1 through the (start, length) segment that frame f lies in (its last frame equals its first)."""
    for start, length in segments:
        if start <= f < start + length:
            return (f - start) / (length - 1)
    raise ValueError(f)


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def ease_in(t):
    t = max(0.0, min(1.0, t))
    return t ** 3


def ease_out(t):
    t = max(0.0, min(1.0, t))
    return 1 - (1 - t) ** 3


def key_line(index, duration, ref, loc, r=0, sx=1, sy=1, alpha=1, tweened=False, skew=None):
    """One keyframe of a symbol file that shows `ref`; values at rest are left out."""
    bits = [f'index: {index}', f'duration: {duration}', f'ref: {ref}', f'loc: [{fmt(loc[0])}, {fmt(loc[1])}]']
    if abs(r) > 0.05:
        bits.append(f'rotate: {fmt(r)}')
    if abs(sx - 1) > 1e-3 or abs(sy - 1) > 1e-3:
        bits.append(f'scale: [{round(sx, 3)}, {round(sy, 3)}]')
    if skew is not None:
        bits.append(f'skew: [{round(skew, 3)}, {round(skew, 3)}]')
    if alpha < 0.999:
        bits.append(f'alpha: {round(max(alpha, 0), 2)}')
    bits.append(f'tweened: {"true" if tweened else "false"}')
    return '    - {' + ', '.join(bits) + '}'


def hidden_line(index, duration):
    return f'    - {{index: {index}, duration: {duration}, visible: false, tweened: false}}'


def labels_lines(marks, total):
    """The `labels` layer of a symbol file: marks are (frame, label); each lasts until the next."""
    marks = sorted(marks)
    out = ['  - name: labels', '    keyframes:']
    for i, (f, label) in enumerate(marks):
        end = marks[i + 1][0] if i + 1 < len(marks) else total
        out.append(f'    - {{index: {f}, duration: {end - f}, label: {label}}}')
    return out


def write_portrait(art_root, pid, inner):
    """Replaces the inside of the saloon card's portrait group `pid` in art/menu/windows/windows.svg."""
    path = os.path.join(art_root, 'menu', 'windows', 'windows.svg')
    text = open(path).read()
    start = text.find(f'<g id="{pid}"')
    if start < 0:
        raise SystemExit(f'{path}: no group {pid}')
    head_end = text.index('>', start) + 1
    end = text.index('\n</g>', head_end)
    open(path, 'w').write(text[:head_end] + '\n' + inner + text[end:])
