# Writes The Ant's sheet and movie (the_ant.svg, the_ant.yaml): a rotting queen ant with a crooked
# crown that lays eggs full of small zombies from her abdomen and flings rolling pins with her front
# claws. Run it after an edit:  python3 art/game/bosses/the_ant.py art/game/bosses
# Origin on the road behind her waist, where she stands at the screen's right edge; she faces left, her
# claw flings at (-312, -160) and her eggs hatch at (100, 0). 30 frames a second.
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'generator'))
from runart import Sheet, kf, labels_layer, write_yaml, shadow
from sheet_kit import loop_phase, smooth, ease_in  # noqa: E402

TAU = 2 * math.pi
STAY, RUN, ATTACK, ATTACK2, DEATH = (0, 31), (31, 21), (52, 36), (88, 36), (124, 40)
FIRE1, FIRE2 = 70, 106
SEGMENTS = [STAY, RUN, ATTACK, ATTACK2, DEATH]
TOTAL = DEATH[0] + DEATH[1]

# The figure's place left of the movie's origin; the egg is not moved, it lies where the zombies hatch.
SHIFT_X = -100
UNSHIFTED = {'egg', 'goo'}
SHELL, SHELL_D, ROT, BONE = '#8a3f2c', '#5e2a1e', '#8fb85a', '#f5e6b8'


def build():
    sh = Sheet("The Ant: a zombie queen ant, her legs, crown, egg and the claws that hold the rolling pin. "
               "Origin under her middle legs.")
    sh.add('ant_shadow', shadow(230, 24), (-232, -26, 232, 26), cls='')
    # Abdomen, drawn around the waist joint; it hangs back and to the right.
    sh.add('ant_gaster', f'<path d="M0 0q40-70 140-60 90 14 90 90 0 70-90 80-110 6-140-110z" fill="{SHELL}"/>'
           f'<path d="M58-52q-20 60 8 112M110-60q-22 70 4 128M164-50q-16 62 4 116" fill="none" stroke="{SHELL_D}" stroke-width="7" stroke-linecap="round"/>'
           f'<path d="M150-20q30-6 40 20 0 26-30 28-28-6-24-30z" fill="{ROT}"/><path d="M160-8h20M164 6h14" stroke="#2b1510" stroke-width="3"/>'
           f'<path d="M80 46l10 14m8-16l10 14m8-16l10 14M74 56l60-14" fill="none" stroke="#2b1510" stroke-width="3"/>'
           f'<path d="M30-46q40-20 90-14" fill="none" stroke="#c8705a" stroke-width="6" stroke-linecap="round"/>', (-6, -80, 240, 100))
    sh.add('ant_thorax', f'<path d="M-70 0q-6-40 34-56 46-12 76 10 22 26 6 54-40 24-116-8z" fill="{SHELL}"/>'
           f'<path d="M-40-40q30-14 60 0" fill="none" stroke="#c8705a" stroke-width="6" stroke-linecap="round"/>'
           f'<path d="M-10 6q20 8 40-6" fill="none" stroke="{SHELL_D}" stroke-width="5"/>'
           f'<path d="M-60-8l-4 10m14-8l-2 10" stroke="#2b1510" stroke-width="3"/>', (-80, -66, 50, 20))
    head = (f'<path d="M0 0q-10-56-70-60-60 0-70 50 0 40 44 56 60 14 96-46z" fill="{SHELL}"/>'
            f'<path d="M-50-54q30-8 50 14" fill="none" stroke="#c8705a" stroke-width="6" stroke-linecap="round"/>')
    eye = ('<circle cx="-84" cy="-24" r="20" fill="#fff6cf"/><circle cx="-90" cy="-22" r="9" fill="#2b1510" stroke="none"/>'
           '<circle cx="-93" cy="-25" r="3" fill="#fff6cf" stroke="none"/>')
    stitched = '<path d="M-40-30l16 14m0-14l-16 14" stroke="#2b1510" stroke-width="4"/>'
    jaw = '<path d="M-118 10q-30 4-46 26 24-2 40-14z" fill="{0}"/><path d="M-108 24q-18 18-40 20 18 8 42-8z" fill="{0}"/>'.format(SHELL_D)
    jaw_open = ('<path d="M-118 4q-40-14-60 6 26 4 52 10z" fill="{0}"/><path d="M-112 28q-30 28-58 26 22 14 56-10z" fill="{0}"/>'
                '<path d="M-130 14q-14 4-18 12 14 2 22-4z" fill="#4a1a12"/>').format(SHELL_D)
    teeth = '<path d="M-126 22l6 6 4-6 6 6 4-6" fill="none" stroke="#fff6cf" stroke-width="3"/>'
    sh.add('ant_head', head + eye + stitched + jaw + teeth, (-170, -70, 8, 56))
    sh.add('ant_head_open', head + eye.replace('r="9"', 'r="6"') + stitched + jaw_open +
           '<path d="M-110-48l-34 14" stroke="#2b1510" stroke-width="7" stroke-linecap="round"/>', (-185, -70, 8, 60))
    sh.add('ant_head_dead', head + '<path d="M-96-34l20 20m0-20l-20 20" stroke="#2b1510" stroke-width="5"/>' + stitched + jaw +
           '<path d="M-128 22q-10 24 4 30 12-2 8-26z" fill="#e0707a" stroke-width="2.5"/>', (-170, -70, 8, 60))
    sh.add('ant_crown', '<path d="M-30 0l-6-36 16 16 10-26 10 26 16-16-6 36z" fill="#ffc93c"/>'
           '<circle cx="0" cy="-10" r="5" fill="#c8402e" stroke-width="2"/><circle cx="-20" cy="-6" r="3" fill="#7fc4d4" stroke-width="1.5"/>',
           (-40, -46, 40, 6))
    sh.add('ant_antenna', f'<path d="M0 0q-10-50 -40-70 -20-10 -36 0" fill="none" stroke="#2b1510" stroke-width="9" stroke-linecap="round"/>'
           f'<path d="M0 0q-10-50 -40-70 -20-10 -36 0" fill="none" stroke="{SHELL}" stroke-width="4" stroke-linecap="round"/>'
           f'<circle cx="-78" cy="2" r="8" fill="{SHELL_D}"/>', (-90, -80, 10, 14))
    for name, col in (('ant_leg', SHELL), ('ant_leg_far', SHELL_D)):
        # A leg from its hip: thigh forward and down, shin to the ground; (0, 0) is the hip.
        sh.add(name, f'<path d="M-6 0q-30 30-40 80l10 4q14-44 42-76z" fill="{col}"/>'
               f'<path d="M-44 78q-6 40 6 76l10-2q-6-36 2-72z" fill="{col}"/>'
               f'<path d="M-38 154l-14 6" stroke="#2b1510" stroke-width="5" stroke-linecap="round"/>', (-60, -10, 12, 166))
        sh.add(name + '_bone', f'<path d="M-6 0q-30 30-40 80l10 4q14-44 42-76z" fill="{col}"/>'
               f'<path d="M-40 80q-6 40 6 74" fill="none" stroke="{BONE}" stroke-width="9" stroke-linecap="round"/>'
               f'<circle cx="-40" cy="80" r="8" fill="{BONE}"/><path d="M-38 154l-14 6" stroke="#2b1510" stroke-width="5"/>', (-60, -10, 12, 166))
    # The front claws: a two-joint arm from the shoulder, pointing forward; the grip is at (-120, 0).
    for name, col in (('ant_arm', SHELL), ('ant_arm_far', SHELL_D)):
        sh.add(name, f'<path d="M0-6q-50-8-70-2l2 14q28-2 68 4z" fill="{col}"/>'
               f'<path d="M-66-4q-30 0-50 4l2 10q24 0 48 0z" fill="{col}"/>'
               f'<path d="M-114-2q-14-10-18 2 8 2 8 6-6 6-2 10 10 0 14-12z" fill="{col}"/>', (-136, -16, 6, 18))
    sh.add('ant_egg', '<path d="M0 0q-30 0-30-34 0-40 30-40t30 40q0 34-30 34z" fill="#f6e7c1"/>'
           f'<path d="M-12-50q8 6 18 0" fill="none" stroke="{ROT}" stroke-width="5"/>'
           f'<circle cx="8" cy="-24" r="6" fill="{ROT}" stroke="none"/>', (-34, -78, 34, 4))
    sh.add('ant_egg_open', '<path d="M-30-30q0 30 30 30t30-30l-10 8-10-10-10 10-10-10-10 10z" fill="#f6e7c1"/>'
           '<path d="M-40-60l-10-14 16 4zM30-64l14-12-4 18z" fill="#f6e7c1"/>'
           f'<path d="M-20-20q20 10 40 0" fill="none" stroke="{ROT}" stroke-width="4"/>', (-52, -80, 48, 4))
    sh.add('ant_goo', f'<ellipse rx="34" ry="8" fill="{ROT}" opacity=".85"/>', (-36, -10, 36, 10), cls='')
    sh.box('ant_hit', -250, -290, 220, 0)
    sh.box('ant_hit_txt', -4, -4, 4, 4)
    return sh


# --- motion ---------------------------------------------------------------------------------------

def phase(f):
    return loop_phase(SEGMENTS, f)


def keyed(f, keys):
    """Linear-smooth interpolation of (frame, value) pairs."""
    if f <= keys[0][0]:
        return keys[0][1]
    for (f0, v0), (f1, v1) in zip(keys, keys[1:]):
        if f0 <= f <= f1:
            u = smooth((f - f0) / (f1 - f0)) if f1 > f0 else 1
            if isinstance(v0, tuple):
                return tuple(a + (b - a) * u for a, b in zip(v0, v1))
            return v0 + (v1 - v0) * u
    return keys[-1][1]


def rot(p, deg, about=(0, 0)):
    a = math.radians(deg)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


THORAX = (-40, -150)
WAIST = (10, -162)
NECK = (-100, -176)
SHOULDER = (-92, -168)
HIPS = [(-96, -142), (-44, -134), (4, -140)]


def body(f):
    """The body's lift, tilt (degrees, about the thorax), and the pose of each part relative to it."""
    lift, tilt, gaster, head, jaw, arm, arm_far, fwd = 0.0, 0.0, 0.0, 0.0, 'ant_head', -20.0, -10.0, 0.0
    p = phase(f)
    if f < RUN[0]:
        lift = 4 * math.sin(TAU * p)
        gaster = 4 * math.sin(TAU * p + 1)
        head = 3 * math.sin(TAU * p + 2)
    elif f < ATTACK[0]:
        lift = 6 * abs(math.sin(TAU * p * 2))
        tilt = 2 * math.sin(TAU * p * 2)
        gaster = 6 * math.sin(TAU * p * 2 + 1)
        fwd = -6
    elif f < ATTACK2[0]:
        # The abdomen swings up (wind-up), then plunges to the road and lays at fire1.
        gaster = keyed(f, [(ATTACK[0], 0), (ATTACK[0] + 12, -30), (FIRE1 - 2, -30), (FIRE1, 26), (FIRE1 + 6, 20), (ATTACK[0] + ATTACK[1] - 1, 0)])
        tilt = keyed(f, [(ATTACK[0], 0), (ATTACK[0] + 12, 5), (FIRE1, -6), (ATTACK[0] + ATTACK[1] - 1, 0)])
        head = keyed(f, [(ATTACK[0], 0), (ATTACK[0] + 12, -10), (FIRE1, 8), (ATTACK[0] + ATTACK[1] - 1, 0)])
        jaw = 'ant_head_open' if ATTACK[0] + 8 <= f < FIRE1 + 8 else 'ant_head'
    elif f < DEATH[0]:
        # Rears up with the pin over her head, then flings it forward at fire2.
        tilt = keyed(f, [(ATTACK2[0], 0), (ATTACK2[0] + 14, 14), (FIRE2 - 2, 16), (FIRE2 + 2, -8), (ATTACK2[0] + ATTACK2[1] - 1, 0)])
        lift = keyed(f, [(ATTACK2[0], 0), (ATTACK2[0] + 14, 10), (FIRE2, 0), (ATTACK2[0] + ATTACK2[1] - 1, 0)])
        arm = keyed(f, [(ATTACK2[0], -20), (ATTACK2[0] + 14, 110), (FIRE2 - 3, 125), (FIRE2, -6), (FIRE2 + 6, -30), (ATTACK2[0] + ATTACK2[1] - 1, -20)])
        arm_far = arm * 0.6 - 10
        head = keyed(f, [(ATTACK2[0], 0), (ATTACK2[0] + 14, -12), (FIRE2, 10), (ATTACK2[0] + ATTACK2[1] - 1, 0)])
        jaw = 'ant_head_open' if FIRE2 - 4 <= f < FIRE2 + 10 else 'ant_head'
    else:
        t = f - DEATH[0]
        tilt = keyed(f, [(DEATH[0], 0), (DEATH[0] + 6, 12), (DEATH[0] + 16, 176), (DEATH[0] + 22, 168), (DEATH[0] + 26, 180)])
        lift = keyed(f, [(DEATH[0], 0), (DEATH[0] + 8, 40), (DEATH[0] + 16, -30), (DEATH[0] + 22, -20), (DEATH[0] + 26, -36)])
        jaw = 'ant_head_dead'
        head = 10 * math.sin(t * 0.7) * max(0.0, 1 - t / 30)
        gaster = 8 * math.sin(t * 0.5) * max(0.0, 1 - t / 30)
    return dict(lift=lift, tilt=tilt, gaster=gaster, head=head, jaw=jaw, arm=arm, arm_far=arm_far, fwd=fwd)


def place(b, p, extra=0.0):
    """A point of the body in movie space, after lift and tilt about the thorax."""
    q = rot(p, b['tilt'], THORAX)
    return (q[0] + b['fwd'], q[1] - b['lift']), b['tilt'] + extra


def leg_pose(i, far, f, b):
    """Legs: an alternating tripod gait when running, steps at the attacks, curled up and twitching at
    the death."""
    hip = HIPS[i]
    if far:
        hip = (hip[0] + 26, hip[1] - 6)
    (x, y), r = place(b, hip)
    swing = 0.0
    p = phase(f)
    side = (i + (1 if far else 0)) % 2
    if RUN[0] <= f < ATTACK[0]:
        swing = 22 * math.sin(TAU * p * 2 + math.pi * side)
    elif f < RUN[0]:
        swing = 3 * math.sin(TAU * p + i)
    elif f >= DEATH[0]:
        t = f - DEATH[0]
        curl = smooth(t / 14) * 50 + 12 * math.sin(t * 1.7 + i) * max(0.0, 1 - t / 36)
        swing = curl * (1 if side else -1) * 0.5 + curl
    splay = (-30, 2, 34)[i]
    # Legs are planted: a tilt of the body should not tip them, except at the death.
    turn = (swing + splay) if f < DEATH[0] else (r + swing + splay)
    ref = ('ant_leg_far' if far else 'ant_leg') + ('_bone' if (i == 2 and not far) else '')
    return dict(ref=ref, loc=(x, y), rotate=turn)


def arm_pose(far, f, b):
    sh = SHOULDER if not far else (SHOULDER[0] + 20, SHOULDER[1] - 10)
    (x, y), r = place(b, sh)
    a = b['arm_far'] if far else b['arm']
    idle = 4 * math.sin(TAU * phase(f) + (1 if far else 0)) if f < ATTACK[0] else 0
    if f >= DEATH[0]:
        t = f - DEATH[0]
        a = -20 + smooth(t / 14) * 80 + 10 * math.sin(t * 1.5) * max(0.0, 1 - t / 36)
    return dict(ref='ant_arm_far' if far else 'ant_arm', loc=(x, y), rotate=r + a + idle)


def grip(f, b):
    """Where the near claw's grip is (the arm's (-120, 0) turned with it)."""
    pose = arm_pose(False, f, b)
    g = rot((-120, 0), pose['rotate'])
    return (pose['loc'][0] + g[0], pose['loc'][1] + g[1]), pose['rotate']


def pin_pose(f, b):
    # The rolling pin is in her claw from the wind-up until it leaves at fire2.
    if not (ATTACK2[0] <= f < FIRE2):
        return None
    (x, y), r = grip(f, b)
    return dict(ref='bullet_woman_pic', loc=(x, y), rotate=r + 90, scale=1.4)


def egg_pose(f, b):
    # The egg comes out at the abdomen's tip on the road at fire1 and bursts a moment later.
    if not (FIRE1 - 1 <= f < FIRE1 + 14):
        return None
    if f < FIRE1 + 6:
        u = smooth((f - FIRE1 + 1) / 4)
        return dict(ref='ant_egg', loc=(100, -4), scale=[round(0.6 + 0.4 * u, 3), round(0.5 + 0.5 * u, 3)])
    return dict(ref='ant_egg_open', loc=(100, -2), alpha=round(1 - smooth((f - FIRE1 - 8) / 6), 3))


def track(fn, step=2, shift=0):
    keys = []
    cache = {}

    def at(f):
        if f not in cache:
            cache[f] = fn(f)
        return cache[f]
    for s0, n in SEGMENTS:
        marks = sorted(set(list(range(s0, s0 + n, step)) + [s0 + n - 1]))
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
            pose['loc'] = (x + shift, y)
            tw = nxt is not None and nxt.get('ref') == ref
            keys.append(kf(ref, index=f, duration=end - f, tweened=tw, **pose))
    return keys


def poses(f):
    b = body(f)
    out = {}
    out['shadow'] = dict(ref='ant_shadow', loc=(0, 0), scale=[round(1 - b['lift'] / 300, 3), 1])
    for i in range(3):
        out[f'leg_far{i}'] = leg_pose(i, True, f, b)
    out['arm_far'] = arm_pose(True, f, b)
    (x, y), r = place(b, WAIST)
    out['gaster'] = dict(ref='ant_gaster', loc=(x, y), rotate=r + b['gaster'])
    (x, y), r = place(b, THORAX)
    out['thorax'] = dict(ref='ant_thorax', loc=(x + 20, y + 6), rotate=r)
    (x, y), r = place(b, (NECK[0] + 20, NECK[1] - 30))
    out['antenna_far'] = dict(ref='ant_antenna', loc=(x, y), rotate=r + b['head'] + 10 + 8 * math.sin(f * 0.4))
    (x, y), r = place(b, NECK)
    out['head'] = dict(ref=b['jaw'], loc=(x, y), rotate=r + b['head'])
    hp = rot((-60, -56), r + b['head'])
    out['crown'] = dict(ref='ant_crown', loc=(x + hp[0], y + hp[1]), rotate=r + b['head'] - 14)
    if f >= DEATH[0]:
        # The crown rolls off and settles on the road ahead of her.
        t = f - DEATH[0]
        u = smooth((t - 4) / 18)
        cx, cy = x + hp[0], y + hp[1]
        out['crown'] = dict(ref='ant_crown', loc=(cx + (-270 - cx) * u, cy + (-4 - cy) * u - 60 * math.sin(math.pi * u)),
                            rotate=-14 - 300 * u)
    ap = rot((-40, -50), r + b['head'])
    out['antenna'] = dict(ref='ant_antenna', loc=(x + ap[0], y + ap[1]), rotate=r + b['head'] - 6 * math.sin(f * 0.5))
    for i in range(3):
        out[f'leg{i}'] = leg_pose(i, False, f, b)
    out['egg'] = egg_pose(f, b)
    out['goo'] = dict(ref='ant_goo', loc=(100, 0), alpha=round(1 - smooth((f - FIRE1 - 4) / 16), 3)) if FIRE1 <= f < FIRE1 + 18 else None
    out['pin'] = pin_pose(f, b)
    out['arm'] = arm_pose(False, f, b)
    return out


ORDER = ['shadow', 'leg_far0', 'leg_far1', 'leg_far2', 'arm_far', 'goo', 'gaster', 'egg', 'thorax', 'antenna_far', 'head',
         'crown', 'antenna', 'leg0', 'leg1', 'leg2', 'arm', 'pin']


def movie():
    cache = {}

    def at(f):
        if f not in cache:
            cache[f] = poses(f)
        return cache[f]
    out = [{'name': name, 'keyframes': track(lambda f, n=name: at(f)[n], shift=0 if name in UNSHIFTED else SHIFT_X)}
           for name in ORDER]
    out.append({'name': 'hit', 'keyframes': [kf('ant_hit', index=0, duration=DEATH[0], loc=(SHIFT_X, 0), tweened=False),
                                             kf(index=DEATH[0], duration=DEATH[1], visible=False, tweened=False)]})
    out.append({'name': 'hit_txt', 'keyframes': [kf('ant_hit_txt', index=0, duration=TOTAL, loc=(SHIFT_X - 40, -330), tweened=False)]})
    marks = [(STAY[0], 'stay'), (STAY[0] + STAY[1] - 1, 'stay_stop'), (RUN[0], 'run'), (RUN[0] + RUN[1] - 1, 'run_stop'),
             (ATTACK[0], 'attack'), (FIRE1, 'fire1'), (ATTACK[0] + ATTACK[1] - 1, 'attack_stop'),
             (ATTACK2[0], 'attack2'), (FIRE2, 'fire2'), (ATTACK2[0] + ATTACK2[1] - 1, 'attack2_stop'), (DEATH[0], 'death')]
    out.append(labels_layer(marks, TOTAL))
    return {'layers': out}



if __name__ == '__main__':
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    sheet = build()
    sheet.write(f'{root}/the_ant.svg')
    write_yaml(f'{root}/the_ant.yaml', {'enemy45_mc': movie()},
               'The Ant: stay, run, attack (lays an egg of small zombies at fire1), attack2 (flings a rolling pin '
               'at fire2) and death (on her back, legs up).')
