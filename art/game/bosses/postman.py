# Writes the Postman's art: art/game/bosses/postman.svg and postman.yaml, and its portrait
# in the saloon's windows sheet. Edit the shapes and poses here and run:
#   python3 art/game/bosses/postman.py art
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # nothing generated beside the art sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_sheet import *  # noqa: E402,F403

ART = sys.argv[1]

OUT = os.path.join(ART, "game", "bosses", "")
S = Sheet("The Postman: a lanky zombie letter carrier with a bulging mail bag who hurls parcels overhand, "
          "facing left; origin at the feet.", row_height=800)

BLUE, BLUE_D, SKIN, SKIN_D = "#3d5f9e", "#2c4677", "#9cc46a", "#7ea352"
BAG, BAG_D, PAPER, BRASS, RED = "#9c5c31", "#74401f", "#f6e7c1", "#ffc93c", "#c8402e"

S.part("pm_shadow", '<ellipse rx="130" ry="20" fill="#5a2a1a" opacity=".28" stroke="none"/>', cls="")
# A leg from the hip down 150 points, trouser and a big scuffed shoe pointing left.
S.part("pm_leg", f'<path d="M-19 0h40l-4 120-10-6-6 8-6-6-8 6z" fill="{BLUE_D}"/>'
       f'<path d="M-10 118q-34 2-46 18-2 10 8 12h60q6-14-2-30z" fill="#3a2010"/>'
       f'<path d="M-44 140h50" class="line" stroke="#6b4a2a" stroke-width="3"/>'
       f'<path d="M-8 40l14 4M-6 80l12-2" class="line" stroke="#24375f" stroke-width="3"/>'
       f'<path d="M6 124h-16v-10h16z" fill="{SKIN}" class="fine"/>'
       f'<path d="M-14 56h16v14h-16z" fill="#6a86bf" class="fine"/><path d="M-12 60l12 6" class="line"/>', w=200)
# The torso from the hip up 170 points: a blue jacket strained over a belly, brass buttons, a torn pocket.
S.part("pm_body", f'<g transform="scale(1.3 1)"><path d="M-46 0q-22-60-6-110 8-44 40-58h34q38 20 34 70 2 60-20 98z" fill="{BLUE}"/>'
       f'<path d="M-46 0q-30-40-22-86 20 24 16 86z" fill="{BLUE_D}" opacity=".6"/>'
       f'<path d="M-12-168q6 16 22 16 14 0 18-16" fill="{PAPER}" class="fine"/>'
       f'<path d="M-2-150l4 28 6-28" fill="{RED}" class="fine"/>'
       + "".join(f'<circle cx="{-20 + i * 2}" cy="{-118 + i * 34}" r="5" fill="{BRASS}" class="fine"/>' for i in range(4))
       + f'<path d="M-44-6h92v10h-92z" fill="#2b1510"/><rect x="-4" y="-8" width="14" height="12" fill="{BRASS}" class="fine"/>'
       f'<path d="M16-90h22v20h-22z" fill="{BLUE_D}"/><path d="M22-82l10 10" class="line"/>'
       f'<path d="M-30-40q10 14 4 30" class="line" stroke="#24375f" stroke-width="3"/>'
       f'<path d="M30-30q8 6 6 18" class="line" stroke="{SKIN_D}" stroke-width="5"/></g>', w=260)
# The bag, hung from its strap's buckle: letters and a parcel stick out.
S.part("pm_bag", f'<path d="M-4 0q-30 40-26 90" fill="none" stroke="{BAG_D}" stroke-width="10" stroke-linecap="round"/>'
       f'<path d="M-10-6h-14v10h14z" fill="{BRASS}" class="fine"/>'
       f'<path d="M-70 60q-4-16 14-20l70 4q12 2 12 18v50q-4 16-20 16h-66q-14-2-12-18z" fill="{BAG}"/>'
       f'<path d="M-62 50l6-26 30 6-4 24z" fill="{PAPER}" class="fine"/><path d="M-54 34l14 10 14-6" class="line"/>'
       f'<path d="M-26 46l8-30 26 4-6 28z" fill="#f2d9a6" class="fine"/><rect x="-6" y="22" width="8" height="8" fill="{RED}" class="fine"/>'
       f'<path d="M-70 58q40 16 90 0v20q-46 12-90-2z" fill="{BAG_D}"/>'
       f'<rect x="-30" y="70" width="16" height="12" rx="2" fill="{BRASS}" class="fine"/>', w=200)
def head(eyes, mouth):
    return (f'<g transform="scale(1.35)"><path d="M-40-10q-10-50 22-66 36-10 48 22 10 34-10 52-30 14-60-8z" fill="{SKIN}"/>'
            f'<path d="M-42 0q6 18 26 22 20 2 26-14" fill="{SKIN_D}" class="fine"/>'
            f'{eyes}{mouth}'
            f'<path d="M8-40l6 4M14-30l4 6" class="line" stroke="{SKIN_D}" stroke-width="3"/>'
            # the stamp stuck on his brow
            f'<rect x="-2" y="-62" width="16" height="14" fill="{PAPER}" stroke="{RED}" stroke-width="2" stroke-dasharray="3 2"/>'
            f'<circle cx="6" cy="-55" r="3" fill="{RED}" stroke="none"/>'
            # the peaked cap with its brass badge
            f'<path d="M-38-64q0-30 36-32 36 0 40 28z" fill="{BLUE_D}"/>'
            f'<path d="M-40-66q-26 0-34 10 18 6 36 2z" fill="#2b1510"/>'
            f'<path d="M-38-64h78v8h-78z" fill="{BLUE}"/>'
            f'<path d="M-8-88l8-8 8 8-8 8z" fill="{BRASS}" class="fine"/>'
            f'<path d="M30-28q14-4 14 10-2 10-14 8" fill="{SKIN}" class="fine"/></g>')
eyes_open = ('<ellipse cx="-22" cy="-36" rx="11" ry="13" fill="#fff6cf" class="fine"/>'
             '<circle cx="-26" cy="-34" r="4" fill="#2b1510" stroke="none"/>'
             '<ellipse cx="4" cy="-34" rx="8" ry="9" fill="#fff6cf" class="fine"/>'
             '<circle cx="1" cy="-33" r="3" fill="#2b1510" stroke="none"/>'
             '<path d="M-34-50l18 4M-4-46l14-2" class="line" stroke-width="4"/>')
eyes_mad = ('<ellipse cx="-22" cy="-36" rx="11" ry="12" fill="#fff6cf" class="fine"/>'
            '<circle cx="-25" cy="-35" r="5" fill="#c8402e" stroke="none"/><circle cx="-25" cy="-35" r="2.5" fill="#2b1510" stroke="none"/>'
            '<ellipse cx="4" cy="-34" rx="8" ry="8" fill="#fff6cf" class="fine"/>'
            '<circle cx="2" cy="-34" r="3" fill="#2b1510" stroke="none"/>'
            '<path d="M-36-54l22 10M-4-44l16-8" class="line" stroke-width="5"/>')
eyes_dead = '<path d="M-30-44l14 14M-30-30l14-14M-2-42l12 12M-2-30l12-12" class="line" stroke-width="4"/>'
mouth_sag = ('<path d="M-34-8q16 20 38 6l-4 16q-16 8-30-4z" fill="#5b1f2a" class="fine"/>'
             '<path d="M-26-4l3 6 3-6M-8-2l3 5 3-5" fill="#fff6cf" class="fine"/>')
mouth_yell = ('<path d="M-36-12q18 4 40-2 2 28-18 34-22-2-22-32z" fill="#5b1f2a" class="fine"/>'
              '<path d="M-28-10l3 7 3-7M-12-10l3 7 3-7" fill="#fff6cf" class="fine"/>'
              '<path d="M-24 12q10-8 18 2" fill="#c8402e" stroke="none"/>')
mouth_dead = ('<path d="M-34-6q18 10 36 0" class="line" stroke-width="4"/>'
              '<path d="M-20-4q-2 20 10 18 6-8 0-18z" fill="#e0607a" class="fine"/>')
S.part("pm_head", head(eyes_open, mouth_sag), w=200)
S.part("pm_head_yell", head(eyes_mad, mouth_yell), w=200)
S.part("pm_head_dead", head(eyes_dead, mouth_dead), w=200)
# Arms from the shoulder down 150 points; the hand at the tip.
ARM = 150
S.part("pm_arm_f", f'<path d="M-14 0q-6 60 0 120h24q6-60 4-120z" fill="{BLUE}"/>'
       f'<path d="M-12 112h26v14h-26z" fill="{BLUE_D}"/>'
       f'<path d="M-14 124q-8 16 0 30 14 10 26 0 8-14 0-30z" fill="{SKIN}"/>'
       f'<path d="M-10 150l-4 10M0 154l-2 12M10 150l2 10" class="line" stroke="{SKIN_D}" stroke-width="4"/>', w=160)
S.part("pm_arm_b", f'<path d="M-12 0q-6 60 0 120h22q6-60 4-120z" fill="{BLUE_D}"/>'
       f'<path d="M-12 124q-8 16 0 28 12 10 24 0 8-14 0-28z" fill="{SKIN_D}"/>', w=160)
# The parcel he throws: brown paper, string, a red stamp and an address label.
parcel = (f'<g transform="rotate(-8)"><rect x="-26" y="-20" width="52" height="40" rx="4" fill="#c89a5a"/>'
          f'<path d="M-26 0h52M0-20v40" stroke="#7a4a22" stroke-width="4" fill="none"/>'
          f'<path d="M-6-26q6 8 12 0M-6-26q-8 4 6 6 14-2 6-6" fill="none" stroke="#7a4a22" stroke-width="3"/>'
          f'<rect x="6" y="4" width="14" height="11" fill="{PAPER}" class="fine"/><rect x="-22" y="-16" width="12" height="10" '
          f'fill="{RED}" class="fine"/><path d="M8 8h10M8 12h7" class="line" stroke-width="1.5"/></g>')
S.part("pm_parcel", parcel, w=120)
S.part("pm_letter", f'<rect x="-22" y="-14" width="44" height="28" fill="{PAPER}"/><path d="M-22-14l22 16 22-16" fill="none" '
       f'class="line"/><rect x="10" y="-10" width="8" height="8" fill="{RED}" class="fine"/>', w=100)
S.part("pm_trail", '<path d="M30-14h46M36 0h60M30 14h46" stroke="#fff6cf" stroke-width="5" stroke-linecap="round" opacity=".8"/>',
       cls="", w=140)
S.part("pm_hit", '<rect x="-95" y="-440" width="200" height="440" fill="#f0f" opacity="0"/>', cls="", w=220)
S.part("pm_hit_txt", '<rect x="-4" y="-4" width="8" height="8" fill="#f0f" opacity="0"/>', cls="", w=60)

# ---------------- the rig ----------------
HIP = 150
BASE = dict(dx=0, dy=0, lean=0, lf=0, lb=0, ff=(0, 0), fb=(0, 0), af=0, ab=0, head="pm_head", hr=0, bag=0,
            parcel=False, alpha=1, spin=0)
LAYERS = ["shadow", "arm_b", "leg_b", "body", "bag", "leg_f", "head", "arm_f", "parcel", "hit", "hit_txt"]

def pose(**kw):
    p = dict(BASE); p.update(kw); return p

SHOULDER_F, SHOULDER_B, NECK, STRAP = (-30, -150), (32, -150), (2, -166), (-40, -140)

def place(p):
    H = (p["dx"], -HIP + p["dy"])
    def on_body(o):
        r = rot(o, p["lean"]); return [H[0] + r[0], H[1] + r[1]]
    sf = on_body(SHOULDER_F)
    tip = rot((0, ARM + 12), p["lean"] + p["af"])
    hand = [sf[0] + tip[0], sf[1] + tip[1]]
    f = {
        "shadow": {"ref": "pm_shadow", "loc": [p["dx"] * 0.6, 0], "alpha": p["alpha"]},
        "leg_b": {"ref": "pm_leg", "loc": [H[0] + 24 + p["fb"][0], H[1] + p["fb"][1]], "rotate": p["lb"]},
        "leg_f": {"ref": "pm_leg", "loc": [H[0] - 20 + p["ff"][0], H[1] + p["ff"][1]], "rotate": p["lf"]},
        "body": {"ref": "pm_body", "loc": list(H), "rotate": p["lean"]},
        "bag": {"ref": "pm_bag", "loc": on_body(STRAP), "rotate": p["lean"] + p["bag"]},
        "head": {"ref": p["head"], "loc": on_body(NECK), "rotate": p["lean"] + p["hr"]},
        "arm_f": {"ref": "pm_arm_f", "loc": sf, "rotate": p["lean"] + p["af"]},
        "arm_b": {"ref": "pm_arm_b", "loc": on_body(SHOULDER_B), "rotate": p["lean"] + p["ab"]},
        "hit": {"ref": "pm_hit"},
        "hit_txt": {"ref": "pm_hit_txt", "loc": [0, -470]},
    }
    if p["parcel"]:
        f["parcel"] = {"ref": "pm_parcel", "loc": hand, "rotate": p["spin"]}
    if p.get("hide_hit"):
        f["hit"] = {"visible": False}
    return f, hand

def fields(p): return place(p)[0]

seg = []
# stay 0..23: a slack-jawed sway, the bag swinging.
s0 = pose(af=4, ab=-4, bag=0)
s1 = pose(dy=3, lean=-2, af=10, ab=-10, bag=6, hr=-5)
seg += [(0, 12, s0, True, 0), (12, 12, s1, True, 0), (24, 1, s0, False, 0)]
# run 25..44: a shamble with big knees and a bouncing bag.
r0 = pose(lean=-6, lf=-28, lb=22, af=-24, ab=24, bag=10, hr=4)
r1 = pose(lean=-4, dy=-8, lf=0, lb=0, af=0, ab=0, bag=-6, hr=-4)
r2 = pose(lean=-6, lf=22, lb=-28, af=24, ab=-24, bag=12, hr=4)
seg += [(25, 5, r0, True, 0), (30, 5, r1, True, 0), (35, 5, r2, True, 0), (40, 4, r1, True, 0), (44, 1, r0, False, 0)]
# attack 45..: dig a parcel out of the bag, cock it behind his head, whip it over (fire1 at 63).
a_dig = pose(lean=-8, af=12, ab=10, bag=-10, head="pm_head", hr=10, parcel=True, spin=10)
a_cock = pose(lean=10, dy=4, lf=-8, lb=6, af=222, ab=-30, bag=10, head="pm_head_yell", hr=-12, parcel=True, spin=-60)
a_cock2 = pose(lean=14, dy=5, lf=-10, lb=8, af=232, ab=-38, bag=14, head="pm_head_yell", hr=-16, parcel=True, spin=-80)
# the release: the hand overhead in front at (-70, -480), where the parcel leaves
def solve():
    best = None
    for dy10 in range(-400, 1):
        for af10 in range(1500, 2000):
            p = pose(lean=-6, dy=dy10 / 10, af=af10 / 10)
            h = place(p)[1]
            e = (h[0] + 70) ** 2 + (h[1] + 480) ** 2
            if best is None or e < best[0]:
                best = (e, dy10 / 10, af10 / 10)
    return best[1], best[2]
RDY, RAF = solve()
a_rel = pose(lean=-6, dy=RDY, lf=-12, lb=10, af=RAF, ab=-10, bag=-10, head="pm_head_yell", hr=6, parcel=False)
a_fol = pose(lean=-16, dy=2, lf=-16, lb=14, af=80, ab=10, bag=-16, head="pm_head_yell", hr=10)
seg += [(45, 6, pose(), True, 0), (51, 6, a_dig, True, 0), (57, 4, a_cock, True, 0), (61, 2, a_cock2, True, 0.6),
        (63, 3, a_rel, True, 0), (66, 6, a_fol, True, 0), (72, 6, s0, True, 0), (78, 1, s0, False, 0)]
_, hand = place(a_rel)
# death 79..: he staggers, the bag bursts, and he keels over backwards.
d0 = pose(head="pm_head_dead", lean=8, af=-30, ab=30, bag=20)
d1 = pose(head="pm_head_dead", lean=-10, dx=-6, af=30, ab=-20, bag=-20)
d2 = pose(head="pm_head_dead", lean=60, dx=70, dy=90, lf=40, lb=60, af=120, ab=100, bag=80, hide_hit=True)
d3 = pose(head="pm_head_dead", lean=88, dx=120, dy=120, lf=80, lb=90, af=150, ab=130, bag=120, hide_hit=True)
seg += [(79, 4, d0, True, 0), (83, 4, d1, True, 0), (87, 6, d0, True, 0), (93, 10, d2, True, -0.6), (103, 4, d3, True, 0),
        (107, 1, d3, False, 0)]
def lerp(p0, p1, t):
    q = dict(p1)
    for k, v in p0.items():
        if isinstance(v, (int, float)) and not isinstance(v, bool):
            q[k] = v + (p1[k] - v) * t
        elif isinstance(v, tuple):
            q[k] = tuple(a + (b - a) * t for a, b in zip(v, p1[k]))
        else:
            q[k] = v if t < 0.5 else p1[k]
    q["parcel"] = p0["parcel"]
    q["head"] = p0["head"]
    return q
fine = []
for i, (index, duration, p, tweened, ease) in enumerate(seg):
    nxt = seg[i + 1][2] if i + 1 < len(seg) else None
    if tweened and nxt is not None and p["parcel"] and duration > 2:
        for f in range(0, duration, 2):
            fine.append((index + f, min(2, duration - f), lerp(p, nxt, f / duration), True, 0))
    else:
        fine.append((index, duration, p, tweened, ease))
tl = timeline(LAYERS, fine, fields)
pm = Movie("enemy34_mc", f"The Postman: stay, run (a shamble), attack (a parcel dug out of the bag and hurled "
           f"overhand; fire1 where it leaves the hand at ({hand[0]:.0f}, {hand[1]:.0f})) and death (letters burst "
           "out and he keels over).")
for n in LAYERS:
    pm.layer(n, tl[n])
# Letters bursting from the bag at his death.
rng = random.Random(6)
for i in range(6):
    end = (rng.uniform(-200, 260), rng.uniform(-420, -160))
    pm.layer(f"letter{i + 1}", [
        {"index": 0, "duration": 87, "visible": False, "tweened": False},
        {"index": 87, "duration": 12, "ref": "pm_letter", "loc": [-40, -120], "rotate": rng.uniform(-30, 30), "scale": 0.6,
         "tweened": True, "ease": -0.6},
        {"index": 99, "duration": 8, "ref": "pm_letter", "loc": [end[0], end[1]], "rotate": rng.uniform(-400, 400),
         "tweened": True},
        {"index": 107, "duration": 1, "ref": "pm_letter", "loc": [end[0] + 20, end[1] + 260], "rotate": rng.uniform(-90, 90),
         "tweened": False}])
pm.layer("labels", [
    {"index": 0, "duration": 24, "label": "stay"}, {"index": 24, "duration": 1, "label": "stay_stop"},
    {"index": 25, "duration": 19, "label": "run"}, {"index": 44, "duration": 1, "label": "run_stop"},
    {"index": 45, "duration": 18, "label": "attack"}, {"index": 63, "duration": 15, "label": "fire1"},
    {"index": 78, "duration": 1, "label": "attack_stop"}, {"index": 79, "duration": 29, "label": "death"}])

bullet = Movie("bullet_postman", "The Postman's parcel in flight, with its speed lines.")
bullet.layer("trail", [{"index": 0, "duration": 4, "ref": "pm_trail", "alpha": 0.9, "tweened": True},
                       {"index": 4, "duration": 4, "ref": "pm_trail", "alpha": 0.4, "tweened": True},
                       {"index": 8, "duration": 1, "ref": "pm_trail", "alpha": 0.9, "tweened": False}])
bullet.layer("parcel", [{"index": 0, "duration": 9, "ref": "pm_parcel", "scale": 1.2, "tweened": False}])


S.write(OUT + "postman.svg")
with open(OUT + "postman.yaml", "w") as f:
    f.write("\n".join(m.text() for m in (pm, bullet)))

def bust(p, scale, at):
    f = fields(p)
    g = []
    for n in ("arm_b", "body", "bag", "head", "arm_f"):
        k = f[n]
        loc = k.get("loc", [0, 0])
        g.append(S.use(k["ref"], loc[0], loc[1], k.get("rotate", 0)))
    return f'<g transform="translate({at[0]} {at[1]}) scale({scale})">' + "".join(g) + "</g>"
# Head and jacket down to the belt, which sits on the frame's bottom edge.
write_portrait(ART, "portrait_enemy34_mc", bust(pose(head="pm_head_yell", af=8, ab=-6), 0.7, (0, 190)))
