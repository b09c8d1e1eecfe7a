# Writes the Pianist's sheet and movie (pianist.svg, pianist.yaml): a lanky zombie in tails at an upright
# piano on castors who hammers five chords in one attack, each blowing the lid open and hurling what the
# piano holds. Run it after an edit:  python3 art/game/bosses/pianist.py art/game/bosses
# Origin on the road under the piano's back edge; he faces left, the piano before him. 30 frames a second.
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'generator'))
from runart import Sheet, kf, labels_layer, write_yaml, shadow
from sheet_kit import loop_phase, smooth  # noqa: E402

TAU = 2 * math.pi
STAY, RUN, ATTACK, DEATH = (0, 31), (31, 21), (52, 62), (114, 44)
WINDUP = 12
CHORDS = [ATTACK[0] + WINDUP + 9 * k for k in range(5)]
SEGMENTS = [STAY, RUN, ATTACK, DEATH]
TOTAL = DEATH[0] + DEATH[1]
# Where the n-th chord's throw leaves the piano (the code's start points), from the movie's origin.
THROWS = [(-190, -360), (-190, -360), (-21, -330), (-150, -290), (-130, -360)]

# The figure is drawn large and shown at this scale, so that his hat stays on screen at the top of the
# road; the bursts stay at the throws' start points.
SCALE = 0.82
UNSCALED = {'puff', 'note0', 'note1'}
WOOD, WOOD_D, BRASS, SUIT, SKIN = '#5a2e1a', '#3c1e10', '#ffc93c', '#2e2a3a', '#8fb85a'


def build():
    sh = Sheet('The Pianist: a zombie in tails, his upright piano on castors, its lid and the notes it blows. '
               'Origin under the piano.')
    sh.add('pn_shadow', shadow(230, 22), (-232, -24, 232, 24), cls='')
    sh.add('pn_piano', f'<path d="M-250-30v-250q0-20 20-20h220q14 0 14 14v256z" fill="{WOOD}"/>'
           f'<path d="M-226-270h190v110h-190z" fill="{WOOD_D}"/><path d="M-216-262h170v94h-170z" fill="#7a4428"/>'
           f'<path d="M-200-250q40 30 80 0t80 0" fill="none" stroke="{BRASS}" stroke-width="4"/>'
           f'<circle cx="-200" cy="-200" r="6" fill="{BRASS}" stroke-width="2"/><circle cx="-60" cy="-200" r="6" fill="{BRASS}" stroke-width="2"/>'
           f'<path d="M-240-140h236v16h-236z" fill="{WOOD_D}"/>'
           f'<path d="M-226-110h190v70h-190z" fill="{WOOD_D}"/><path d="M-180-100v50M-130-100v50M-80-100v50" stroke="#7a4428" stroke-width="6"/>'
           f'<path d="M-4-170h40v26h-40z" fill="#f6e7c1"/><path d="M4-170v18M12-170v18M20-170v18M28-170v18" stroke="#2b1510" stroke-width="4"/>'
           f'<path d="M-4-150h42v10h-42z" fill="{WOOD_D}"/>'
           f'<path d="M-150-230l-20 30M-100-250l10 40" stroke="#2b1510" stroke-width="2.5" opacity=".6"/>', (-256, -306, 44, 0))
    sh.add('pn_lid', f'<path d="M0 0h-236q-8 0-8-8v-6h244z" fill="{WOOD}"/><path d="M-200-8h150" stroke="{BRASS}" stroke-width="3"/>',
           (-248, -18, 4, 4))
    sh.add('pn_castor', '<circle r="14" fill="#2b1510"/><circle r="6" fill="#ffc93c" stroke-width="2"/><path d="M0-14v-14" stroke="#2b1510" stroke-width="6"/>',
           (-16, -30, 16, 16))
    sh.add('pn_stool', f'<path d="M-36-8q36-16 72 0v10h-72z" fill="#8c1f2a"/><path d="M-26 2l-6 70M26 2l6 70M-30 40h60" fill="none" stroke="{WOOD_D}" stroke-width="8"/>',
           (-42, -18, 42, 76))
    sh.add('pn_body', f'<path d="M-28 0q-14-70 0-120 36-16 66 4 8 56-6 116z" fill="{SUIT}"/>'
           f'<path d="M-4-116l14 40 14-40z" fill="#f6e7c1"/><path d="M4-108l6 6 6-6-6-6z" fill="#c8402e" stroke-width="2"/>'
           f'<path d="M-10-120q-10 50 6 110M30-116q10 50 2 110" fill="none" stroke="#4a4560" stroke-width="4"/>'
           f'<circle cx="14" cy="-60" r="3" fill="{BRASS}" stroke="none"/><circle cx="14" cy="-40" r="3" fill="{BRASS}" stroke="none"/>', (-44, -130, 50, 6))
    sh.add('pn_tails', f'<path d="M0 0q40 10 56 70-20-8-30 4-14-40-30-50z" fill="{SUIT}"/><path d="M8 8q24 20 34 56" fill="none" stroke="#4a4560" stroke-width="3"/>',
           (-4, -4, 60, 80))
    face = (f'<path d="M-40-10q-10-60 34-70 44-4 50 40 4 44-34 52-40 4-50-22z" fill="{SKIN}"/>'
            f'<path d="M-44-50q-14-30 8-40-6-18 16-16 6-20 28-8 20-8 24 14 20 2 12 24" fill="#e8e8e0"/>')
    eyes = ('<circle cx="-22" cy="-36" r="12" fill="#fff6cf"/><circle cx="-26" cy="-35" r="5" fill="#2b1510" stroke="none"/>'
            '<circle cx="6" cy="-38" r="14" fill="none" stroke="#ffc93c" stroke-width="3"/><circle cx="6" cy="-38" r="10" fill="#fff6cf"/>'
            '<circle cx="3" cy="-37" r="4" fill="#2b1510" stroke="none"/><path d="M20-30q8 20 2 40" fill="none" stroke="#ffc93c" stroke-width="2"/>')
    sh.add('pn_head', face + eyes + '<path d="M-30-6q14 8 30 0" fill="none" stroke="#2b1510" stroke-width="4"/>'
           '<path d="M-34-54l20 6M-4-58l20 2" stroke="#2b1510" stroke-width="5" stroke-linecap="round"/>', (-60, -96, 50, 16))
    sh.add('pn_head_shout', face + eyes.replace('r="5"', 'r="3"') + '<ellipse cx="-14" cy="-2" rx="16" ry="14" fill="#4a1a12"/>'
           '<path d="M-26-8h24" stroke="#fff6cf" stroke-width="4"/>'
           '<path d="M-36-62l22 12M-2-62l20 6" stroke="#2b1510" stroke-width="5" stroke-linecap="round"/>', (-60, -96, 50, 20))
    sh.add('pn_head_dead', face + '<path d="M-30-44l14 14m0-14l-14 14M-2-46l14 14m0-14l-14 14" stroke="#2b1510" stroke-width="4"/>'
           '<path d="M-30-4q14-8 30 0" fill="none" stroke="#2b1510" stroke-width="4"/><path d="M-20-4q-2 16 8 16t6-16z" fill="#e0707a" stroke-width="2"/>',
           (-60, -96, 50, 20))
    sh.add('pn_hat', '<path d="M-36 0h72v-8h-72z" fill="#1e1a26"/><path d="M-24-8l-4-66h56l-4 66z" fill="#1e1a26"/>'
           '<path d="M-26-22h52" stroke="#8c1f2a" stroke-width="8"/>', (-40, -80, 40, 4))
    for name, col in (('pn_arm', SUIT), ('pn_arm_far', '#221f2c')):
        # Shoulder at (0, 0), the arm hangs forward; the hand (fingers splayed) is at (-70, 70).
        sh.add(name, f'<path d="M0-8q-40 20-60 64l14 10q20-40 54-56z" fill="{col}"/>'
               f'<path d="M-62 54l-8 14 6 6q8-6 10-14z" fill="#f6e7c1"/>'
               f'<path d="M-70 64q-14 6-16 16M-64 70q-8 10-6 18M-58 72q-2 10 4 16" fill="none" stroke="{SKIN}" stroke-width="6" stroke-linecap="round"/>',
               (-92, -16, 12, 92))
    for name, col in (('pn_leg', SUIT), ('pn_leg_far', '#221f2c')):
        # Hip at (0, 0): thigh forward, shin down to the pedal; long bony zombie legs.
        sh.add(name, f'<path d="M8-10q-50 0-70 6l2 18q40-4 70-6z" fill="{col}"/>'
               f'<path d="M-64-2q-6 60 0 120h16q-4-60 0-118z" fill="{col}"/>'
               f'<path d="M-70 116h34q8 0 8 10h-50q0-10 8-10z" fill="#1e1a26"/>', (-80, -14, 14, 130))
    sh.add('pn_note', f'<path d="M0 0q-14 0-14-10t14-10q4 0 6 2v-40l22 8v8l-16-6v40q0 8-12 8z" fill="{BRASS}"/>', (-18, -56, 32, 4))
    sh.add('pn_note2', f'<path d="M0 0q-12 0-12-9t12-9 4 1v-38h30v38q0 8-12 8t-12-9 12-9l4 1v-22h-18v28q0 8-8 9z" fill="{BRASS}"/>',
           (-16, -52, 40, 4))
    sh.add('pn_puff', '<circle cx="-14" cy="0" r="20" fill="#f6e7c1"/><circle cx="12" cy="-6" r="16" fill="#f6e7c1"/>'
           '<circle cx="2" cy="10" r="14" fill="#f6e7c1"/>', (-36, -24, 30, 26))
    sh.box('pn_hit', -252, -430, 120, 0)
    sh.box('pn_hit_txt', -4, -4, 4, 4)
    return sh


# --- motion ---------------------------------------------------------------------------------------

def phase(f):
    return loop_phase(SEGMENTS, f)


def keyed(f, keys):
    if f <= keys[0][0]:
        return keys[0][1]
    for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
        if f0 <= f <= f1:
            u = smooth((f - f0) / (f1 - f0)) if f1 > f0 else 1
            return v0 + (v1 - v0) * u
    return keys[-1][1]


def rot(p, deg):
    a = math.radians(deg)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


HIP = (70, -168)
SHOULDER = (62, -286)
NECK = (70, -296)


def chord(f):
    """0..1: how far into the current chord's slam (1 at its fire frame), and which chord."""
    for k, c in enumerate(CHORDS):
        if c - 6 <= f < c + 3:
            return (1 - abs(f - c) / 6 if f <= c else 1 - (f - c) / 3), k
    return 0.0, -1


def pose_all(f):
    p = phase(f)
    out = {}
    lean, bob, arm, arm_far, head, hat, lid, face = 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 'pn_head'
    roll = 0.0
    if f < RUN[0]:
        bob = 3 * math.sin(TAU * p * 2)
        arm = 14 * math.sin(TAU * p * 4)
        arm_far = 14 * math.sin(TAU * p * 4 + 1.6)
        head = 6 * math.sin(TAU * p * 2)
        lean = 3 * math.sin(TAU * p)
    elif f < ATTACK[0]:
        bob = 5 * abs(math.sin(TAU * p * 2))
        lean = -6
        head = -4
        arm = -20 + 6 * math.sin(TAU * p * 2)
        arm_far = arm
        roll = 360 * p * 2
    elif f < DEATH[0]:
        if f < ATTACK[0] + WINDUP:
            u = smooth((f - ATTACK[0]) / WINDUP)
            arm = -110 * u
            arm_far = -120 * u
            lean = 8 * u
            head = -14 * u
            face = 'pn_head_shout' if u > 0.5 else 'pn_head'
        else:
            s, k = chord(f)
            # Between chords the hands hang high; each chord slams them onto the keys.
            arm = -100 + 110 * s
            arm_far = -110 + 120 * s
            lean = -8 * s + 4
            head = 12 * s - 6
            face = 'pn_head_shout'
            lid = 34 * s
            if f > CHORDS[-1] + 3:
                u = smooth((f - CHORDS[-1] - 3) / 8)
                arm, arm_far, lean, head, lid = -100 * (1 - u), -110 * (1 - u), 4 * (1 - u), -6 * (1 - u), 0
                face = 'pn_head'
        hat = -6 * chord(f)[0]
    else:
        t = f - DEATH[0]
        face = 'pn_head_dead'
        lean = keyed(f, [(DEATH[0], 0), (DEATH[0] + 6, -14), (DEATH[0] + 12, 30), (DEATH[0] + 18, 70), (DEATH[0] + 24, 96)])
        arm = keyed(f, [(DEATH[0], 0), (DEATH[0] + 8, -60), (DEATH[0] + 20, 90)])
        arm_far = arm + 20
        head = 20 * math.sin(t * 0.8) * max(0.0, 1 - t / 20)
        lid = keyed(f, [(DEATH[0], 0), (DEATH[0] + 4, 50), (DEATH[0] + 12, 0)])

    out['shadow'] = dict(ref='pn_shadow', loc=(0, 0))
    # The pianist: hip on the stool, the torso leans about the hip.
    dead = f >= DEATH[0]
    hip = HIP
    if dead:
        t = f - DEATH[0]
        u = smooth((t - 10) / 14)
        # The stool gives way: he drops back behind the piano.
        hip = (HIP[0] + 60 * u, HIP[1] + 120 * u)
    hx, hy = hip[0], hip[1] - bob

    def at(p_):
        q = rot((p_[0] - HIP[0], p_[1] - HIP[1]), lean)
        return hx + q[0], hy + q[1]
    stool_rot = 0 if not dead else keyed(f, [(DEATH[0] + 8, 0), (DEATH[0] + 20, 80)])
    stool_loc = (HIP[0] + 6, HIP[1] + 92 - 2) if not dead else (HIP[0] + 6 + 40 * smooth((f - DEATH[0] - 8) / 12), HIP[1] + 92 - 2 + 40 * smooth((f - DEATH[0] - 8) / 12))
    out['stool'] = dict(ref='pn_stool', loc=(stool_loc[0], stool_loc[1] - 70), rotate=stool_rot)
    legswing = 10 * math.sin(TAU * p * 2) if RUN[0] <= f < ATTACK[0] else 0
    if ATTACK[0] + WINDUP <= f < DEATH[0]:
        legswing = 12 * chord(f)[0]
    leg_rot = 0 if not dead else keyed(f, [(DEATH[0] + 10, 0), (DEATH[0] + 24, -150)])
    out['leg_far'] = dict(ref='pn_leg_far', loc=(hx + 14, hy - 4), rotate=leg_rot - legswing)
    out['tails'] = dict(ref='pn_tails', loc=(hx - 4, hy - 6), rotate=lean * 0.5 + (8 * math.sin(TAU * p * 2) if RUN[0] <= f < ATTACK[0] else 0))
    out['arm_far'] = dict(ref='pn_arm_far', loc=at((SHOULDER[0] + 14, SHOULDER[1] - 4)), rotate=lean + arm_far)
    out['body'] = dict(ref='pn_body', loc=at((HIP[0] - 4, HIP[1] + 4)), rotate=lean)
    nx, ny = at(NECK)
    out['head'] = dict(ref=face, loc=(nx, ny), rotate=lean + head)
    hp_ = rot((0, -84), lean + head)
    hat_loc = (nx + hp_[0] + 4, ny + hp_[1])
    hat_rot = lean + head - 8 + hat
    if dead:
        t = f - DEATH[0]
        u = smooth(t / 20)
        hat_loc = (hat_loc[0] + (-200 - hat_loc[0]) * u, hat_loc[1] + (-4 - hat_loc[1]) * u - 160 * math.sin(math.pi * u))
        hat_rot = hat_rot - 400 * u
    out['hat'] = dict(ref='pn_hat', loc=hat_loc, rotate=hat_rot)
    out['leg'] = dict(ref='pn_leg', loc=(hx, hy), rotate=leg_rot + legswing)
    # The piano stands in front of him; it rocks at each chord.
    rock = -2 * chord(f)[0] if not dead else keyed(f, [(DEATH[0], 0), (DEATH[0] + 6, 4), (DEATH[0] + 14, -1), (DEATH[0] + 20, 0)])
    out['castor_b'] = dict(ref='pn_castor', loc=(-40, -14), rotate=-roll)
    out['piano'] = dict(ref='pn_piano', loc=(0, 0), rotate=rock)
    out['castor_f'] = dict(ref='pn_castor', loc=(-220, -14), rotate=-roll)
    lx, ly = rot((-6, -300), rock)
    out['lid'] = dict(ref='pn_lid', loc=(lx, ly), rotate=rock + lid)
    out['arm'] = dict(ref='pn_arm', loc=at(SHOULDER), rotate=lean + arm)
    # Each chord bursts out of the piano at its throw's start point: a puff and two notes.
    s, k = chord(f)
    if k >= 0 and f >= CHORDS[k]:
        tx, ty = THROWS[k]
        u = (f - CHORDS[k]) / 6
        out['puff'] = dict(ref='pn_puff', loc=(tx, ty), scale=round(0.6 + 0.8 * u, 3), alpha=round(max(0.0, 1 - u), 3))
    else:
        out['puff'] = None
    for j in range(2):
        best = None
        for kk, c in enumerate(CHORDS):
            if c <= f < c + 14:
                best = (kk, c)
        if best is None or f >= DEATH[0]:
            out[f'note{j}'] = None
            continue
        kk, c = best
        u = (f - c) / 14
        tx, ty = THROWS[kk]
        dx = (-60 if j == 0 else 50) * u
        out[f'note{j}'] = dict(ref='pn_note' if j == 0 else 'pn_note2', loc=(tx + dx, ty - 90 * u), rotate=(-20 if j == 0 else 25) * u,
                              alpha=round(max(0.0, 1 - u * u), 3))
    return out


ORDER = ['shadow', 'stool', 'leg_far', 'tails', 'arm_far', 'body', 'head', 'hat', 'leg', 'castor_b', 'piano', 'castor_f',
         'lid', 'arm', 'puff', 'note0', 'note1']


def track(fn, step=2, scale=1.0):
    keys = []
    cache = {}

    def at(f):
        if f not in cache:
            cache[f] = fn(f)
        return cache[f]
    for s0, n in SEGMENTS:
        marks = sorted(set(list(range(s0, s0 + n, step)) + [s0 + n - 1] + [c for c in CHORDS if s0 <= c < s0 + n]
                           + [c - 1 for c in CHORDS if s0 <= c - 1 < s0 + n]))
        for j, f in enumerate(marks):
            end = marks[j + 1] if j + 1 < len(marks) else s0 + n
            pose = at(f)
            nxt = at(end) if end < s0 + n else None
            if pose is None:
                keys.append(kf(index=f, duration=end - f, visible=False, tweened=False))
                continue
            pose = dict(pose)
            ref = pose.pop('ref')
            x, y = pose.get('loc', (0, 0))
            pose['loc'] = (x * scale, y * scale)
            sc = pose.get('scale', 1)
            pose['scale'] = round(sc * scale, 3) if isinstance(sc, (int, float)) else [round(v * scale, 3) for v in sc]
            tw = nxt is not None and nxt.get('ref') == ref
            keys.append(kf(ref, index=f, duration=end - f, tweened=tw, **pose))
    return keys


def movie():
    cache = {}

    def at(f):
        if f not in cache:
            cache[f] = pose_all(f)
        return cache[f]
    out = [{'name': name, 'keyframes': track(lambda f, n=name: at(f)[n], scale=1.0 if name in UNSCALED else SCALE)}
           for name in ORDER]
    out.append({'name': 'hit', 'keyframes': [kf('pn_hit', index=0, duration=DEATH[0], scale=SCALE, tweened=False),
                                             kf(index=DEATH[0], duration=DEATH[1], visible=False, tweened=False)]})
    out.append({'name': 'hit_txt', 'keyframes': [kf('pn_hit_txt', index=0, duration=TOTAL, loc=(-60 * SCALE, -470 * SCALE), tweened=False)]})
    marks = [(STAY[0], 'stay'), (STAY[0] + STAY[1] - 1, 'stay_stop'), (RUN[0], 'run'), (RUN[0] + RUN[1] - 1, 'run_stop'),
             (ATTACK[0], 'attack')] + [(c, 'fire1') for c in CHORDS] + [(ATTACK[0] + ATTACK[1] - 1, 'attack_stop'), (DEATH[0], 'death')]
    out.append(labels_layer(marks, TOTAL))
    return {'layers': out}



if __name__ == '__main__':
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    sheet = build()
    sheet.write(f'{root}/pianist.svg')
    write_yaml(f'{root}/pianist.yaml', {'enemy38_mc': movie()},
               'The Pianist: stay (plays softly), run (the piano rolls), attack (five chords, fire1 at each, the '
               'lid bursts and a throw leaves the piano) and death (the stool gives way).')
