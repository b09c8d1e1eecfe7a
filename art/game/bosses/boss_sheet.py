# Helpers of the Deadly Cactus's and the Postman's art scripts beside it: a sheet that lays its parts
# out and can pose them into one picture, and movies written keyframe by keyframe or from poses. The
# style, the layout and the portrait writer are the art tools' (sheet_kit). Units are points; turns are degrees.
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools'))
from sheet_kit import document, pack, rot, write_portrait  # noqa: E402,F401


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
        cells = [(left + w, self.row_height) for _, _, _, w, left in self.parts]
        spots, y = pack(cells, self.width, start=(200, 450))
        out = []
        for (pid, cls, inner, w, left), (x, y_row) in zip(self.parts, spots):
            c = f' class="{cls}"' if cls else ''
            out.append(f'<g id="{pid}" transform="translate({x + left} {y_row})"{c}>{inner}</g>')
        for pid, inner, w, hh in extra_parts:
            out.append(f'<g id="{pid}" transform="translate(200 {y})">{inner}</g>')
            y += hh
        with open(path, "w") as f:
            f.write(document(self.width, y + 200, self.comment, out))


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
