# Helpers of the Deadly Cactus's and the Postman's art scripts beside it: a sheet that lays its parts
# out and can pose them into one picture, movies written keyframe by keyframe or from poses, and the
# saloon's card portrait. Units are points; turns are degrees, clockwise on screen.
import math
import os
import re

STYLE = '''<style>
  .ink { stroke: #2b1510; stroke-width: 3.5; stroke-linejoin: round; stroke-linecap: round }
  .fine { stroke: #2b1510; stroke-width: 2; stroke-linejoin: round; stroke-linecap: round }
  .line { stroke: #2b1510; stroke-width: 2; stroke-linecap: round; fill: none }
  .cel { filter: url(#cel) }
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
    def __init__(self, comment, row_height=700, width=3600):
        self.comment = comment
        self.parts = []  # (id, cls, inner, w)
        self.extra = []
        self.width = width
        self.row_height = row_height

    def part(self, pid, inner, cls="ink cel", w=250, left=0):
        self.parts.append((pid, cls, inner, w, left))
        self.inner = {p[0]: (p[1], p[2]) for p in self.parts}

    def use(self, pid, x, y, rot=0, sx=1, sy=None):
        cls, inner = self.inner[pid]
        sy = sx if sy is None else sy
        c = f' class="{cls}"' if cls else ''
        return f'<g transform="translate({x:.1f} {y:.1f}) rotate({rot:.1f}) scale({sx:.3f} {sy:.3f})"{c}>{inner}</g>'

    def write(self, path, extra_parts=()):
        out = []
        x, y, h = 200, 450, self.row_height
        for pid, cls, inner, w, left in self.parts:
            if x + left + w > self.width:
                x, y = 200, y + h
            x += left
            c = f' class="{cls}"' if cls else ''
            out.append(f'<g id="{pid}" transform="translate({x} {y})"{c}>{inner}</g>')
            x += w
        y += h
        for pid, inner, w, hh in extra_parts:
            out.append(f'<g id="{pid}" transform="translate(200 {y})">{inner}</g>')
            y += hh
        total = y + 200
        with open(path, "w") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {self.width} {total}" '
                    f'width="{self.width}" height="{total}">\n<!-- {self.comment} -->\n')
            f.write(STYLE)
            f.write("\n".join(out))
            f.write("\n</svg>\n")


def fmt(v):
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s in ("-0", "") else s
    return str(v)


class Movie:
    """Keyframes by layer; each layer a list of dicts with index and duration."""
    def __init__(self, name, comment):
        self.name, self.comment = name, comment
        self.layers = []  # (name, [kf])

    def layer(self, name, kfs):
        self.layers.append((name, kfs))

    def text(self):
        lines = [f"# {self.comment}", f"{self.name}:", "  layers:"]
        for name, kfs in self.layers:
            lines.append(f"  - name: {name}")
            lines.append("    keyframes:")
            for k in kfs:
                parts = []
                for key in ("index", "duration", "ref", "loc", "scale", "rotate", "pivot", "alpha", "visible",
                            "ease", "tweened", "label"):
                    if key not in k:
                        continue
                    v = k[key]
                    if isinstance(v, (list, tuple)):
                        v = "[" + ", ".join(fmt(float(a)) for a in v) + "]"
                    elif isinstance(v, bool):
                        v = "true" if v else "false"
                    elif isinstance(v, float):
                        v = fmt(v)
                    parts.append(f"{key}: {v}")
                lines.append("    - {" + ", ".join(parts) + "}")
        return "\n".join(lines) + "\n"


def rot(p, deg):
    a = math.radians(deg)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def timeline(layer_names, segments, pose_fn):
    """segments: list of (index, duration, pose, tweened, ease). pose_fn(pose) -> {layer: kf fields}."""
    out = {n: [] for n in layer_names}
    for (index, duration, pose, tweened, ease) in segments:
        fields = pose_fn(pose)
        for n in layer_names:
            k = {"index": index, "duration": duration}
            k.update(fields.get(n, {"visible": False}))
            if "visible" in k and k["visible"] is False:
                k.pop("ref", None)
                k["tweened"] = False
            else:
                k["tweened"] = tweened
                if ease:
                    k["ease"] = ease
            out[n].append(k)
    # A picture does not drift towards where it is about to vanish.
    for kfs in out.values():
        for a, b in zip(kfs, kfs[1:]):
            if b.get("visible") is False:
                a["tweened"] = False
                a.pop("ease", None)
    return out


def set_portrait(art, mov, inner):
    """Replaces the inside of the group portrait_<mov> in the saloon's windows sheet."""
    path = os.path.join(art, "menu", "windows", "windows.svg")
    s = open(path).read()
    m = re.search(r'(<g id="portrait_%s" transform="[^"]*">\n)(.*?)(\n</g>\n)' % mov, s, re.S)
    if not m:
        raise SystemExit(f"{path}: no group portrait_{mov}")
    open(path, "w").write(s[:m.start(2)] + inner + s[m.end(2):])
