# Writes Deadly Cactus's art: art/game/bosses/deadly_cactus.svg and deadly_cactus.yaml, and its portrait
# in the saloon's windows sheet. Edit the shapes and poses here and run:
#   python3 art/game/bosses/deadly_cactus.py art
import math
import os
import random
import sys

sys.dont_write_bytecode = True  # nothing generated beside the art sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_sheet import *  # noqa: E402,F403

ART = sys.argv[1]

OUT = os.path.join(ART, "game", "bosses", "")
S = Sheet("Deadly Cactus: a saguaro in a cracked clay pot that walks on its roots, facing left; origin at "
          "the feet. Its flowers grow in the road and its needles sweep the flower's row.")

GREEN, GREEN_D, GREEN_L, SPINE = "#4f9a4a", "#3b7a3a", "#7cc463", "#fff3c4"
POT, POT_D, ROOT = "#c8643a", "#9c4628", "#8a5a2a"
PINK, PINK_D, BRASS = "#ef6f93", "#c8406e", "#ffc93c"

def spines(points, s=7):
    d = "".join(f"M{x-s} {y-s*0.6}L{x} {y}L{x-s*0.2} {y-s}" for x, y in points)
    return f'<path d="{d}" stroke="{SPINE}" stroke-width="2.2" fill="none" stroke-linecap="round"/>'

# Parts, each drawn around its joint.
S.part("kc_shadow", '<ellipse rx="120" ry="20" fill="#5a2a1a" opacity=".28" stroke="none"/>', cls="")
S.part("kc_root", f'<path d="M-9 0q-6 14-4 26l-12 6 4 5 12-4 2 8h7l0-10 12 3 2-5-12-6q2-12 0-23z" fill="{ROOT}"/>'
       f'<path d="M-5 8q3 2 6 0M-6 16q3 2 6 0" class="line"/>')
S.part("kc_pot", f'<path d="M-56 0l-10-68h132l-10 68z" fill="{POT}"/>'
       f'<path d="M-74-66h148v-16h-148z" fill="{POT}"/>'
       f'<path d="M-48-8l-6-50" stroke="{POT_D}" stroke-width="6" fill="none" opacity=".5"/>'
       f'<path d="M20-82l-8 20 10 12-6 18 8 12M-30 0l4-14-8-10" class="line" stroke-width="3"/>'
       f'<path d="M-62-40q62 12 124 0" fill="none" stroke="{POT_D}" stroke-width="4"/>'
       f'<path d="M-20-40l6 8 6-8 6 8 6-8" fill="none" stroke="{POT_D}" stroke-width="3"/>')
trunk_spines = [(-46, -40), (-50, -100), (-48, -160), (-30, -230), (0, -250), (30, -228), (48, -150),
                (50, -80), (-14, -70), (16, -120), (-20, -150), (14, -40)]
S.part("kc_trunk", f'<path d="M-56 0l-4-190q0-72 60-72t60 72l-4 190z" fill="{GREEN}"/>'
       f'<path d="M-30-8l-2-186q2-40 18-56M30-8l2-186q-2-40-18-56M0-8v-240" fill="none" stroke="{GREEN_D}" '
       f'stroke-width="5" stroke-linecap="round"/>'
       f'<path d="M-46-20l-2-160" fill="none" stroke="{GREEN_L}" stroke-width="6" stroke-linecap="round" opacity=".6"/>'
       f'<path d="M24-60q10 6 18 0M-40-90q8 8 16 2" class="line" stroke-width="2.5"/>'
       f'<path d="M18-40l10 4M22-30l8-6" class="line" stroke="#2b1510" stroke-width="2"/>'
       + spines(trunk_spines), w=200)

def face(mouth, brows, eyes):
    return (f'<g transform="scale(1.3)">{eyes}{brows}'
            f'<path d="M-40 16q20-16 40-6 20-10 38 6-4 14-18 8-12-2-20-6-8 4-22 6-14 4-18-8z" fill="#e8e0c8"/>'
            f'<path d="M-34 14q-14 6-16 22M32 14q12 6 14 20" class="line" stroke-width="4" stroke="#e8e0c8"/>'
            f'{mouth}</g>')
eyes_open = ('<ellipse cx="-20" cy="-12" rx="14" ry="16" fill="#fff6cf" class="fine"/>'
             '<circle cx="-25" cy="-10" r="5" fill="#2b1510" stroke="none"/>'
             '<ellipse cx="16" cy="-10" rx="10" ry="12" fill="#fff6cf" class="fine"/>'
             '<circle cx="12" cy="-8" r="4" fill="#2b1510" stroke="none"/>')
eyes_mad = ('<ellipse cx="-20" cy="-10" rx="14" ry="14" fill="#fff6cf" class="fine"/>'
            '<circle cx="-24" cy="-8" r="6" fill="#c8402e" stroke="none"/><circle cx="-24" cy="-8" r="3" fill="#2b1510" stroke="none"/>'
            '<ellipse cx="16" cy="-8" rx="10" ry="10" fill="#fff6cf" class="fine"/>'
            '<circle cx="13" cy="-6" r="5" fill="#c8402e" stroke="none"/><circle cx="13" cy="-6" r="2.5" fill="#2b1510" stroke="none"/>')
eyes_dead = '<path d="M-30-22l20 20M-30-2l20-20M6-18l16 16M6-2l16-16" class="line" stroke-width="4"/>'
brows_calm = '<path d="M-38-34q16-12 32-2M4-30q12-8 24 0" class="line" stroke-width="6" stroke="#2b4a22"/>'
brows_mad = '<path d="M-40-38l34 14M4-22l26-14" class="line" stroke-width="7" stroke="#2b4a22"/>'
mouth_grin = ('<path d="M-30 30q26 18 52 0-4 16-26 18-22-2-26-18z" fill="#5b1f2a" class="fine"/>'
              '<path d="M-20 33l4 7 4-7M4 34l4 6 4-6" fill="#fff6cf" class="fine"/>')
mouth_roar = ('<path d="M-30 26q28-8 54 0 2 34-26 40-30-4-28-40z" fill="#5b1f2a" class="fine"/>'
              '<path d="M-22 27l5 10 5-10M0 27l5 9 5-9M-14 60l5-8 5 8" fill="#fff6cf" class="fine"/>'
              '<path d="M-14 52q12-8 20 2" fill="#c8402e" stroke="none"/>')
mouth_dead = ('<path d="M-26 34q24-8 48 2" class="line" stroke-width="4"/>'
              '<path d="M4 36q4 18 14 14 4-8-2-14z" fill="#e0607a" class="fine"/>')
S.part("kc_face", face(mouth_grin, brows_calm, eyes_open), cls="ink")
S.part("kc_face_roar", face(mouth_roar, brows_mad, eyes_mad), cls="ink")
S.part("kc_face_dead", face(mouth_dead, brows_calm, eyes_dead), cls="ink")

def bloom(r=1.0):
    petals = "".join(
        f'<path d="M0 0q{-14*r:.0f} {-26*r:.0f} 0 {-44*r:.0f} {14*r:.0f} 18 0 {44*r:.0f}z" fill="{PINK}" '
        f'transform="rotate({a})"/>' for a in range(0, 360, 60))
    return (f'<g transform="translate(0 -20)">{petals}<circle r="{13*r:.0f}" fill="{BRASS}"/>'
            f'<circle cx="-4" cy="-3" r="3" fill="#fff6cf" stroke="none"/></g>')
S.part("kc_bloom", bloom(), w=150)
S.part("kc_arm_f", f'<path d="M6 14q-40 4-58-6-16-10-16-40v-50q0-16 16-16t16 16v40q0 10 8 12 14 4 34 0z" fill="{GREEN}"/>'
       f'<path d="M-52-20v-52" stroke="{GREEN_D}" stroke-width="5" stroke-linecap="round" fill="none"/>'
       + spines([(-66, -40), (-66, -80), (-40, -96), (-36, -50), (-30, 6), (-10, 10)]))
S.part("kc_arm_b", f'<path d="M-6 14q40 4 58-6 16-10 16-40v-70q0-16-16-16t-16 16v60q0 10-8 12-14 4-34 0z" fill="{GREEN_D}"/>'
       + spines([(64, -50), (62, -100), (44, -110), (34, -40), (26, 6)]))
S.part("kc_spike", f'<path d="M-16 0l30-3v6z" fill="{SPINE}" class="fine"/>', cls="ink", w=80)
S.part("kc_hit", '<rect x="-85" y="-340" width="170" height="340" fill="#f0f" opacity="0"/>', cls="", w=220)
S.part("kc_hit_txt", '<rect x="-4" y="-4" width="8" height="8" fill="#f0f" opacity="0"/>', cls="", w=60)

# The needle strike: a volley down the flower's row (origin at the cactus, on the row's ground line).
S.part("kc_needle", '<path d="M30 0h90" stroke="#fff6cf" stroke-width="6" stroke-linecap="round" opacity=".5"/>'
       f'<path d="M-44 0l70-6 8 6-8 6z" fill="{SPINE}" class="fine"/><path d="M26-6l10 6-10 6z" fill="{GREEN}" class="fine"/>',
       cls="", w=220, left=60)
S.part("kc_row", '<rect x="-1500" y="0" width="1500" height="160" rx="40" fill="#c8402e" opacity=".2"/>'
       '<path d="M-1480 4h1440M-1480 156h1440" stroke="#fff3c4" stroke-width="4" stroke-dasharray="22 18" opacity=".8"/>',
       cls="", w=200, left=1500)
S.part("kc_burst", "".join(
        f'<path d="M0 0l-6-3 -52 3 52 3z" transform="rotate({a})" fill="{SPINE}" class="fine"/>'
        for a in (-50, -25, 0, 25, 50, 160, 200)) + '<circle r="14" fill="#fff6cf" opacity=".8" stroke="none"/>',
       cls="", w=160, left=60)
S.part("kc_puff", '<path d="M-30 10q-14-22 6-32 10-18 28-8 20-8 26 12 16 14-2 28-20 12-40 4-16 2-18-4z" '
       'fill="#f2d9a6" opacity=".85"/>', cls="fine", w=120)

# The flower: a mound, a sprout, a bud and a snapping bloom.
S.part("kc_fl_shadow", '<ellipse rx="54" ry="10" fill="#5a2a1a" opacity=".28" stroke="none"/>', cls="", w=140)
S.part("kc_fl_mound", '<path d="M-44 0q8-24 44-24t44 24z" fill="#b0773e"/><path d="M-24-10h6M8-14h8M20-6h5" class="line"/>'
       '<circle cx="-30" cy="-4" r="3" fill="#7a4a22" stroke="none"/><circle cx="28" cy="-3" r="4" fill="#7a4a22" stroke="none"/>',
       w=140)
S.part("kc_fl_sprout", f'<path d="M-3 0q-2-22 2-36h5q2 18 0 36z" fill="{GREEN}"/>'
       f'<path d="M1-30q-24-10-30 4 16 10 30-4zM2-34q20-16 30-2-14 12-30 2z" fill="{GREEN_L}"/>', w=120)
S.part("kc_fl_stem", f'<path d="M-4 0q-6-50 0-96h8q-6 46 4 96z" fill="{GREEN}"/>'
       f'<path d="M-2-40q-30-12-40 6 20 12 40-6zM2-62q26-16 38 2-18 14-38-2z" fill="{GREEN_L}"/>'
       + spines([(-6, -20), (6, -74)], 5), w=120)
S.part("kc_fl_bud", f'<path d="M0 0q-24-8-20-34 4-20 20-30 16 10 20 30 4 26-20 34z" fill="{PINK}"/>'
       f'<path d="M0 0q-8-26 0-62M0 0q-16-12-14-34M0 0q16-12 14-34" class="line" stroke="{PINK_D}" stroke-width="3"/>'
       f'<path d="M-14-4q14 10 28 0l-4 8h-20z" fill="{GREEN}"/>', w=100)
teeth = "".join(f'<path d="M{x}-2l4 10 4-10z" fill="#fff6cf" class="fine"/>' for x in range(-18, 18, 8))
S.part("kc_fl_bloom", ''.join(
        f'<path d="M0 0q-22-30 0-62 22 32 0 62z" fill="{PINK}" transform="rotate({a})"/>' for a in (-100, -50, 0, 50, 100))
       + f'<circle r="26" fill="{BRASS}"/><path d="M-20-2q20 22 40 0-4 18-20 18-16 0-20-18z" fill="#5b1f2a" class="fine"/>'
       + teeth + '<circle cx="-9" cy="-10" r="6" fill="#fff6cf" class="fine"/><circle cx="9" cy="-10" r="6" fill="#fff6cf" class="fine"/>'
       '<circle cx="-10" cy="-9" r="2.5" fill="#2b1510" stroke="none"/><circle cx="8" cy="-9" r="2.5" fill="#2b1510" stroke="none"/>'
       '<path d="M-18-20l10 5M18-20l-10 5" class="line" stroke-width="3"/>', w=160)
S.part("kc_fl_petal", f'<path d="M0 0q-10-14 0-28 10 14 0 28z" fill="{PINK}"/>', w=60)
S.part("kc_fl_wilt", f'<path d="M-4 0q-4-30 8-48 14-10 24 4l-6 4q-6-8-12-2-8 14-6 42z" fill="#8a8a3a"/>'
       f'<path d="M28-44q10 6 4 20-10 4-14-6z" fill="#a05070"/>', w=100)
S.part("kc_fl_hit", '<rect x="-48" y="-150" width="96" height="160" fill="#f0f" opacity="0"/>', cls="", w=140)
S.part("kc_fl_glow", f'<circle r="46" fill="{BRASS}" opacity=".35" stroke="none"/>', cls="", w=130)

# ---------------- the cactus's rig ----------------
# A pose: where the pot stands, how the body leans and squashes, the arms' turn, the face.
BASE = dict(dx=0, dy=0, lean=0, bend=0, sx=1, sy=1, af=0, ab=0, face="kc_face", bloom=0, rf=(0, 0, 0), rb=(0, 0, 0),
            shadow=1, alpha=1, spikes=0)
LAYERS = ["shadow", "root_b", "arm_b", "pot", "trunk", "face", "bloom", "root_f", "arm_f", "spikes", "hit", "hit_txt"]

def pose(**kw):
    p = dict(BASE); p.update(kw); return p

def place(p):
    P = (p["dx"], -22 + p["dy"])
    def on_pot(o):
        r = rot(o, p["lean"]); return (P[0] + r[0], P[1] + r[1])
    T = on_pot((0, -70))
    trot = p["lean"] + p["bend"]
    def on_trunk(o):
        r = rot((o[0] * p["sx"], o[1] * p["sy"]), trot); return (T[0] + r[0], T[1] + r[1])
    a = p["alpha"]
    f = {
        "shadow": {"ref": "kc_shadow", "loc": [p["dx"] * 0.5, 0], "scale": [p["shadow"], 1], "alpha": a},
        "root_b": {"ref": "kc_root", "loc": [26 + p["rb"][0], -24 + p["rb"][1]], "rotate": p["rb"][2], "alpha": a},
        "root_f": {"ref": "kc_root", "loc": [-26 + p["rf"][0], -24 + p["rf"][1]], "rotate": p["rf"][2], "alpha": a},
        "pot": {"ref": "kc_pot", "loc": list(P), "rotate": p["lean"], "alpha": a},
        "trunk": {"ref": "kc_trunk", "loc": list(T), "rotate": trot, "scale": [p["sx"], p["sy"]], "alpha": a},
        "face": {"ref": p["face"], "loc": list(on_trunk((-14, -178))), "rotate": trot, "alpha": a},
        "bloom": {"ref": "kc_bloom", "loc": list(on_trunk((10, -258))), "rotate": trot + p["bloom"], "alpha": a},
        "arm_f": {"ref": "kc_arm_f", "loc": list(on_trunk((-44, -110))), "rotate": trot + p["af"], "alpha": a},
        "arm_b": {"ref": "kc_arm_b", "loc": list(on_trunk((44, -140))), "rotate": trot + p["ab"], "alpha": a},
        "hit": {"ref": "kc_hit"},
        "hit_txt": {"ref": "kc_hit_txt", "loc": [0, -360]},
    }
    if p["spikes"]:
        sh = on_trunk((-44, -110))
        tip = rot((-52, -100), trot + p["af"])
        f["spikes"] = {"ref": "kc_burst", "loc": [sh[0] + tip[0], sh[1] + tip[1]], "rotate": trot + p["af"] + 90,
                       "scale": p["spikes"], "alpha": min(1, p["spikes"])}
    if p.get("bloom_loc"):
        f["bloom"] = {"ref": "kc_bloom", "loc": p["bloom_loc"], "rotate": p["bloom"], "alpha": p.get("bloom_alpha", 1)}
    if p.get("hide_hit"):
        f["hit"] = {"visible": False}
    return f

seg = []
# stay: 0..23 breathing, arms sway; stay_stop at 24.
stay = [pose(), pose(dy=-2, sy=1.03, sx=0.985, af=-5, ab=5, bloom=6), pose(dy=0, sy=1.0, af=2, ab=-3, bloom=-4)]
seg += [(0, 12, stay[0], True, 0), (12, 12, stay[1], True, 0), (24, 1, stay[0], False, 0)]
# run: 25..48 a waddle on the roots, lean and hop; run_stop at 48.
r0 = pose(lean=-5, dy=0, rf=(-6, 0, -25), rb=(6, -4, 20), af=-14, ab=14, bloom=8)
r1 = pose(lean=0, dy=-12, sy=1.04, sx=0.97, rf=(0, -6, 0), rb=(0, -6, 0), af=0, ab=0, bloom=-6, shadow=0.85)
r2 = pose(lean=5, dy=0, rf=(6, -4, 20), rb=(-6, 0, -25), af=12, ab=-12, bloom=-10)
seg += [(25, 6, r0, True, 0), (31, 6, r1, True, 0), (37, 6, r2, True, 0), (43, 5, r1, True, 0), (48, 1, r0, False, 0)]
# attack: 49..; wind-up 15 frames (lean back, swell, arms up, roar), fire1 at 64 (the slam), recover.
a_back = pose(lean=9, bend=4, dy=2, sx=1.1, sy=0.94, af=8, ab=30, face="kc_face_roar", bloom=-14, spikes=0.35)
a_back2 = pose(lean=12, bend=5, dy=2, sx=1.14, sy=0.92, af=12, ab=40, face="kc_face_roar", bloom=-18, spikes=0.55)
a_slam = pose(lean=-14, bend=-6, dy=4, sx=0.94, sy=1.08, af=-88, ab=-12, face="kc_face_roar", bloom=16, spikes=1.3,
              rf=(-4, 0, -10))
a_hold = pose(lean=-10, bend=-4, dy=2, sx=0.98, sy=1.03, af=-75, ab=-8, face="kc_face_roar", bloom=10, spikes=1.8)
seg += [(49, 9, pose(), True, -0.6), (58, 6, a_back, True, 0), (64, 3, a_back2, True, 0.8),
        (67, 4, a_slam, True, 0), (71, 10, a_hold, True, 0), (81, 1, pose(), False, 0)]
# death: 82..; shudder, then the cactus keels over and the bloom pops off (hidden after half a second).
d0 = pose(face="kc_face_dead", sx=1.05, sy=0.96, af=-20, ab=20)
d1 = pose(face="kc_face_dead", dx=4, sx=0.96, sy=1.04, af=10, ab=-10)
d2 = pose(face="kc_face_dead", lean=-30, dx=-10, dy=4, af=40, ab=-40, bloom_loc=[-120, -380], bloom=-90, hide_hit=True)
d3 = pose(face="kc_face_dead", lean=-75, dx=-30, dy=10, af=80, ab=-70, bloom_loc=[-210, -300], bloom=-200, hide_hit=True,
          shadow=1.4)
seg += [(82, 2, d0, True, 0), (84, 2, d1, True, 0), (86, 2, d0, True, 0), (88, 10, d2, True, -0.6), (98, 1, d3, False, 0)]

tl = timeline(LAYERS, seg, place)
# The layer positions of the first frame come from the pose; labels below.
cactus = Movie("enemy36_mc", "Deadly Cactus: stay, run (a waddle on its roots), attack (fire1 where its arms slam "
               "down and the needles leave) and death (it keels over).")
for n in LAYERS:
    cactus.layer(n, tl[n])
cactus.layer("labels", [
    {"index": 0, "duration": 24, "label": "stay"}, {"index": 24, "duration": 1, "label": "stay_stop"},
    {"index": 25, "duration": 23, "label": "run"}, {"index": 48, "duration": 1, "label": "run_stop"},
    {"index": 49, "duration": 18, "label": "attack"}, {"index": 67, "duration": 14, "label": "fire1"},
    {"index": 81, "duration": 1, "label": "attack_stop"}, {"index": 82, "duration": 17, "label": "death"}])

# The needle overlay: the row flashes on the ground, then a volley sweeps it.
needles = Movie("cactus_needle_attack2_mc", "The needle volley down a flower's row: the row glows during the "
                "wind-up, the needles leave at the cactus's slam and fly past the hero's column.")
needles.layer("row", [
    {"index": 0, "duration": 4, "ref": "kc_row", "loc": [-40, 0], "scale": [0.1, 1], "alpha": 0, "tweened": True},
    {"index": 4, "duration": 12, "ref": "kc_row", "loc": [-40, 0], "scale": [1, 1.2], "alpha": 1, "tweened": True},
    {"index": 16, "duration": 12, "ref": "kc_row", "loc": [-40, 0], "scale": [1, 1], "alpha": 0.8, "tweened": True},
    {"index": 28, "duration": 1, "ref": "kc_row", "loc": [-40, 0], "scale": [1, 0.6], "alpha": 0, "tweened": False}])
rng = random.Random(9)
for i in range(9):
    y = -70 + i * 16 + rng.uniform(-5, 5)
    start = 15 + (i % 3)
    x0 = -60 - rng.uniform(0, 40)
    kfs = [{"index": 0, "duration": start, "visible": False, "tweened": False},
           {"index": start, "duration": 5, "ref": "kc_needle", "loc": [x0, y], "scale": 1.3, "tweened": True},
           {"index": start + 5, "duration": 3, "ref": "kc_needle", "loc": [x0 - 1500, y + rng.uniform(-6, 6)],
            "scale": 1.3, "tweened": True},
           {"index": start + 8, "duration": 1, "ref": "kc_needle", "loc": [x0 - 1800, y], "scale": 1.3, "alpha": 0,
            "tweened": False}]
    if start + 9 < 34:
        kfs.append({"index": start + 9, "duration": 34 - start - 9, "visible": False, "tweened": False})
    needles.layer(f"needle{i + 1}", kfs)
needles.layer("puff", [
    {"index": 0, "duration": 16, "visible": False, "tweened": False},
    {"index": 16, "duration": 10, "ref": "kc_puff", "loc": [-60, -10], "scale": 0.6, "alpha": 1, "tweened": True},
    {"index": 26, "duration": 8, "ref": "kc_puff", "loc": [-110, -30], "scale": 1.6, "alpha": 0, "tweened": False}])


# The flower's loops: each stage sways on its own while the flower holds its frame.
def sway(name, comment, layers_at, frames=24, amp=6):
    m = Movie(name, comment)
    for lname, ref, loc, base_scale, lag in layers_at:
        kfs = []
        for i, (t, a) in enumerate([(0, -amp), (frames // 2, amp), (frames, -amp)]):
            k = {"index": t, "duration": frames // 2 if t < frames else 1, "ref": ref, "loc": loc,
                 "rotate": a * lag, "scale": base_scale, "tweened": t < frames}
            kfs.append(k)
        m.layer(lname, kfs)
    return m
sprout = sway("kc_fl_sprout_mc", "A sprout, rocking.", [("sprout", "kc_fl_sprout", [0, 0], 1, 1)], amp=8)
bud = Movie("kc_fl_bud_mc", "A stem with a swelling bud.")
bloomm = Movie("kc_fl_bloom_mc", "The ripe bloom: it sways, snaps and glows before it bursts.")
for m, head, glow in ((bud, "kc_fl_bud", False), (bloomm, "kc_fl_bloom", True)):
    frames = 20 if glow else 24
    amp = 5
    stem, top = [], []
    g = []
    for t, a, s in ((0, -amp, 1), (frames // 2, amp, 1.12 if glow else 1.05), (frames, -amp, 1)):
        last = t == frames
        dur = 1 if last else frames // 2
        tip = rot((0, -96), a)
        stem.append({"index": t, "duration": dur, "ref": "kc_fl_stem", "rotate": a, "tweened": not last})
        top.append({"index": t, "duration": dur, "ref": head, "loc": [tip[0], tip[1]], "rotate": a * 1.6, "scale": s,
                    "tweened": not last})
        g.append({"index": t, "duration": dur, "ref": "kc_fl_glow", "loc": [tip[0], tip[1] - (0 if glow else 30)],
                  "scale": 0.8 if s == 1 else 1.3, "alpha": 0.2 if s == 1 else 0.9, "tweened": not last})
    if glow:
        m.layer("glow", g)
    m.layer("stem", stem)
    m.layer("head", top)

flower = Movie("caatus_flower_mc", "A flower of the Deadly Cactus: it pops up (step1), grows a bud (step2), "
               "opens its snapping bloom (step3) and bursts (death) when it strikes.")
flower.layer("shadow", [
    {"index": 0, "duration": 4, "ref": "kc_fl_shadow", "loc": [0, 2], "scale": [0.3, 0.3], "tweened": True},
    {"index": 4, "duration": 51, "ref": "kc_fl_shadow", "loc": [0, 2], "scale": 1, "tweened": True},
    {"index": 55, "duration": 1, "ref": "kc_fl_shadow", "loc": [0, 2], "scale": [0.8, 0.8], "alpha": 0.6, "tweened": False}])
flower.layer("mound", [
    {"index": 0, "duration": 4, "ref": "kc_fl_mound", "scale": [0.3, 0.2], "tweened": True},
    {"index": 4, "duration": 3, "ref": "kc_fl_mound", "scale": [1.15, 1.2], "tweened": True},
    {"index": 7, "duration": 36, "ref": "kc_fl_mound", "scale": [1, 1], "tweened": True},
    {"index": 43, "duration": 12, "ref": "kc_fl_mound", "scale": [1, 1], "tweened": True},
    {"index": 55, "duration": 1, "ref": "kc_fl_mound", "scale": [1, 0.6], "alpha": 0.6, "tweened": False}])
flower.layer("plant", [
    {"index": 0, "duration": 3, "visible": False, "tweened": False},
    {"index": 3, "duration": 4, "ref": "kc_fl_sprout_mc", "loc": [0, -6], "scale": [0.4, 0.2], "tweened": True},
    {"index": 7, "duration": 3, "ref": "kc_fl_sprout_mc", "loc": [0, -10], "scale": [1.5, 1.8], "tweened": True},
    {"index": 10, "duration": 1, "ref": "kc_fl_sprout_mc", "loc": [0, -10], "scale": 1.4, "tweened": False},
    {"index": 11, "duration": 5, "ref": "kc_fl_bud_mc", "loc": [0, -10], "scale": [0.5, 0.3], "tweened": True},
    {"index": 16, "duration": 4, "ref": "kc_fl_bud_mc", "loc": [0, -10], "scale": [1.05, 1.15], "tweened": True},
    {"index": 20, "duration": 1, "ref": "kc_fl_bud_mc", "loc": [0, -10], "scale": 1, "tweened": False},
    {"index": 21, "duration": 5, "ref": "kc_fl_bloom_mc", "loc": [0, -10], "scale": [0.8, 0.9], "tweened": True},
    {"index": 26, "duration": 4, "ref": "kc_fl_bloom_mc", "loc": [0, -10], "scale": [1.2, 1.25], "tweened": True},
    {"index": 30, "duration": 1, "ref": "kc_fl_bloom_mc", "loc": [0, -10], "scale": 1.15, "tweened": False},
    # death from 31: it swells, bursts, and a wilted stem is left.
    {"index": 31, "duration": 4, "ref": "kc_fl_bloom_mc", "loc": [0, -10], "scale": 1.15, "tweened": True},
    {"index": 35, "duration": 3, "ref": "kc_fl_bloom_mc", "loc": [0, -10], "scale": [1.4, 1.2], "tweened": True},
    {"index": 38, "duration": 1, "ref": "kc_fl_bloom_mc", "loc": [0, -10], "scale": [0.6, 0.6], "alpha": 0, "tweened": False},
    {"index": 39, "duration": 4, "ref": "kc_fl_wilt", "loc": [0, -8], "scale": [1, 0.4], "tweened": True},
    {"index": 43, "duration": 12, "ref": "kc_fl_wilt", "loc": [0, -8], "scale": 1, "tweened": True},
    {"index": 55, "duration": 1, "ref": "kc_fl_wilt", "loc": [4, -4], "rotate": 12, "scale": [1, 0.8], "alpha": 0.8,
     "tweened": False}])
rng = random.Random(3)
for i in range(7):
    a = -150 + i * 50 + rng.uniform(-10, 10)
    d = rng.uniform(70, 110)
    end = (math.cos(math.radians(a)) * d, -120 + math.sin(math.radians(a)) * d + 60)
    flower.layer(f"petal{i + 1}", [
        {"index": 0, "duration": 38, "visible": False, "tweened": False},
        {"index": 38, "duration": 10, "ref": "kc_fl_petal", "loc": [0, -120], "rotate": a + 90, "tweened": True},
        {"index": 48, "duration": 7, "ref": "kc_fl_petal", "loc": [end[0], end[1]], "rotate": a + 270, "tweened": True},
        {"index": 55, "duration": 1, "ref": "kc_fl_petal", "loc": [end[0], end[1] + 30], "rotate": a + 300, "alpha": 0,
         "tweened": False}])
flower.layer("hit", [
    {"index": 0, "duration": 11, "ref": "kc_fl_hit", "scale": [1, 0.5], "tweened": False},
    {"index": 11, "duration": 10, "ref": "kc_fl_hit", "scale": [1, 1.05], "tweened": False},
    {"index": 21, "duration": 10, "ref": "kc_fl_hit", "scale": [1.25, 1.25], "tweened": False},
    {"index": 31, "duration": 25, "visible": False, "tweened": False}])
flower.layer("labels", [
    {"index": 0, "duration": 10, "label": "step1"}, {"index": 10, "duration": 1, "label": "step1_stop"},
    {"index": 11, "duration": 9, "label": "step2"}, {"index": 20, "duration": 1, "label": "step2_stop"},
    {"index": 21, "duration": 9, "label": "step3"}, {"index": 30, "duration": 1, "label": "step3_stop"},
    {"index": 31, "duration": 25, "label": "death"}])


S.write(OUT + "deadly_cactus.svg")
with open(OUT + "deadly_cactus.yaml", "w") as f:
    f.write("\n".join(m.text() for m in (cactus, needles, sprout, bud, bloomm, flower)))

# The saloon's card portrait: the roaring cactus down to its trunk's base.
def bust(p, scale, at, skip):
    f = place(p)
    g = []
    for n in LAYERS:
        k = f.get(n)
        if not k or n in skip or n.startswith("hit") or "ref" not in k:
            continue
        sc = k.get("scale", [1, 1])
        if not isinstance(sc, list): sc = [sc, sc]
        loc = k.get("loc", [0, 0])
        g.append(S.use(k["ref"], loc[0], loc[1], k.get("rotate", 0), sc[0], sc[1]))
    return f'<g transform="translate({at[0]} {at[1]}) scale({scale})">' + "".join(g) + "</g>"
# The trunk's base sits on the frame's bottom edge; pot, roots and shadow stay out of the picture.
write_portrait(ART, "portrait_enemy36_mc", bust(pose(face="kc_face_roar", af=-6, ab=6), 0.72, (4, 160), {"shadow", "root_b", "root_f", "pot", "spikes"}))
