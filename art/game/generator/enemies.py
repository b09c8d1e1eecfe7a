# The thirty enemy movies: townsfolk, miners and throwers on two legs, animals, small critters and flyers.
import math

from runart import *

# Timeline shared by every enemy (30 frames a second).
STAY, STAY_STOP, RUN, RUN_STOP, ATTACK, FIRE1, ATTACK_STOP, DEATH, DEATH_STOP = 0, 11, 12, 27, 28, 38, 45, 46, 63
TOTAL = 64


def span(a, b, step):
    """Key frames from a to b, every `step`, b included."""
    r = list(range(a, b, step))
    return r + [b]
MARKS = [(STAY, 'stay'), (STAY_STOP, 'stay_stop'), (RUN, 'run'), (RUN_STOP, 'run_stop'), (ATTACK, 'attack'),
         (FIRE1, 'fire1'), (ATTACK_STOP, 'attack_stop'), (DEATH, 'death'), (DEATH_STOP, 'death_stop')]

GREEN = ['#8fb85a', '#7aa84e', '#a0c46a', '#86b07a', '#9cb85a', '#7fae6a']

# Bipeds: build (sx, sy), colours, body style, hat and prop. The prop is what a thrower throws.
BIPEDS = {
    1: dict(s=(1, 1), skin=0, shirt='#c9b48a', pants='#5d4a78', body='rag', hat=None, prop=None),
    2: dict(s=(1.18, 0.94), skin=1, shirt='#c8402e', pants='#3f5f8f', body='fat', hat='bowler', prop=None),
    3: dict(s=(0.9, 1.12), skin=2, shirt='#4d6a70', pants='#3b2118', body='thin', hat='cowboy', prop=None),
    4: dict(s=(0.95, 1), skin=3, shirt='#b25be0', pants='#6b3a24', body='dress', hat='bonnet', prop=None),
    5: dict(s=(1.05, 1.02), skin=4, shirt='#6ab0c8', pants='#3f6fa0', body='overalls', hat='miner', prop='pick'),
    6: dict(s=(1, 0.96), skin=5, shirt='#f6e7c1', pants='#2b2b3a', body='vest', hat='straw', prop=None),
    8: dict(s=(1.08, 1.05), skin=1, shirt='#9c5c31', pants='#3f5f8f', body='overalls', hat='straw', prop='fork'),
    9: dict(s=(1, 1.06), skin=3, shirt='#2b2b3a', pants='#3b2118', body='vest', hat='cowboy', prop='pistol'),
    10: dict(s=(1.05, 1), skin=2, shirt='#c9b48a', pants='#5d4a78', body='rag', hat='headless', prop='head'),
    11: dict(s=(1.4, 1.18), skin=0, shirt='#6b3a24', pants='#2b2b3a', body='fat', hat='bandana', prop=None),
    16: dict(s=(1, 1.02), skin=4, shirt='#e0936a', pants='#3b2118', body='vest', hat='sombrero', prop='banjo'),
    20: dict(s=(0.92, 1.08), skin=5, shirt='#ffc93c', pants='#5a2f1b', body='thin', hat='bowler', prop=None),
    21: dict(s=(1.1, 1.0), skin=3, shirt='#ef8fa3', pants='#6b3a24', body='dress', hat='bonnet', prop='pin'),
    22: dict(s=(1, 1.05), skin=0, shirt='#83a35d', pants='#5a2f1b', body='overalls', hat='straw', prop='falx'),
    43: dict(s=(1.12, 1.1), skin=2, shirt='#2b2b3a', pants='#2b2b3a', body='coat', hat='top', prop=None),
}


def zleg(c):
    return (f'<path d="M-6 20H7v33h-24q-6 0-3-6 5-5 14-5z" fill="{c["skin"]}"/>'
            f'<path d="M-10-4h20l1 32-5-5-4 7-5-7-6 5z" fill="{c["pants"]}"/>')


def zarm(c):
    return (f'<path d="M-20-5l-26-1q-12-4-22 3-3 5 1 14l5-6 2 9 5-8 4 7 4-8 27 1z" fill="{c["skin"]}"/>'
            f'<path d="M6-9q6 9 0 18l-30 1 4-6-7-4 6-3-4-6z" fill="{c["shirt"]}"/>')


def zbody(c):
    b = c['body']
    sh, pa = c['shirt'], c['pants']
    if b == 'fat':
        return (f'<path d="M-34-56q34-16 58 6 14 28 2 52l-10-4-8 6-10-5-10 6-10-5-10 4q-16-30-2-60z" fill="{sh}"/>'
                f'<path d="M-20-30q10 12 30 0" class="line"/><circle cx="-8" cy="-22" r="3" fill="#2b1510" stroke="none"/>')
    if b == 'thin':
        return (f'<path d="M-16-58q20-8 32 6 4 26 0 52l-6-4-6 6-6-5-6 5-6-4q-6-28-2-56z" fill="{sh}"/>'
                f'<path d="M-4-56l4 16 4-16" fill="#c8402e" class="fine"/>')
    if b == 'dress':
        return (f'<path d="M-20-58q22-10 38 4l2 24 14 36H-36l14-36z" fill="{sh}"/>'
                f'<path d="M-30-6q30 8 60 0" stroke="#f6e7c1" stroke-width="4" fill="none"/>'
                f'<path d="M-10-58q10 8 20 0" class="line"/>')
    if b == 'overalls':
        return (f'<path d="M-24-54q26-12 42 6 6 22 2 48l-8-5-7 7-8-6-8 6-8-6q2-28-5-50z" fill="{sh}"/>'
                f'<path d="M-18-36h32v36h-32z" fill="{pa}"/><path d="M-16-36l-2-18m30 18l2-18" stroke="{pa}" stroke-width="5"/>')
    if b == 'vest':
        return (f'<path d="M-24-54q26-12 42 6 6 22 2 48l-8-5-7 7-8-6-8 6-8-6q2-28-5-50z" fill="#f1e3c3"/>'
                f'<path d="M-24-54q10-4 16 0l-4 52-8-2zM8-52q8 0 10 4 6 22 2 46l-12-2z" fill="{sh}"/>')
    if b == 'coat':
        return (f'<path d="M-24-58q30-12 46 6 8 30 4 62l-10-5-8 7-9-6-9 6-10-6q-6-32-4-64z" fill="{sh}"/>'
                f'<path d="M-2-56l-2 30 6 0 2-30" fill="#f6e7c1" class="fine"/>')
    return (f'<path d="M-26-52q28-14 44 8 8 20 3 50l-8-6-6 8-8-7-8 6-8-7q3-28-9-52z" fill="{sh}"/>'
            f'<path d="M-3-55q16 2 22 13 6 18 3 40l-15-5q3-26-10-48z" fill="#4d6a70"/>'
            f'<path d="M-16-30q9-5 14 2 2 11-8 13-8-4-6-15z" fill="#5b1f2a" class="fine"/>')


def zhead(c, brain=True):
    s = (f'<path d="M-27-16l3 20q14 7 30-1l8-18z" fill="#5b1f2a"/>'
         f'<path d="M-28 0q16 4 32-3l8-14 6 4Q14 10-8 12q-18 1-20-12z" fill="{c["skin"]}"/>'
         '<path d="M-21 1l2-7 5 8m7-1l2-6 4 5" fill="#f6ecd2" class="fine"/>'
         f'<path d="M-34-40q0-28 30-28t32 28q0 22-16 26l-43 0q-5-10-3-26z" fill="{c["skin"]}"/>'
         '<path d="M-27-14v7h7v-7m6 0v9h7v-9" fill="#f6ecd2" class="fine"/>')
    if brain:
        s += '<path d="M4-66q6-10 14-4 10-1 9 9 7 7-1 14l-7-6-6 2-2-8z" fill="#ef8fa3" class="fine"/>'
    s += ('<circle cx="-28" cy="-38" r="8.5" fill="#fff6cf" class="fine"/><circle cx="-7" cy="-37" r="12" fill="#fff6cf" class="fine"/>'
          '<circle cx="-31" cy="-37" r="2.2" fill="#2b1510" stroke="none"/><circle cx="-11" cy="-39" r="2.8" fill="#2b1510" stroke="none"/>')
    return s


def zhat(kind):
    return {
        'bowler': '<path d="M-26 0q-2-34 26-34T26 0z" fill="#3a3a4c"/><path d="M-36 2q36-8 72 0-4 6-10 6h-52q-7 0-10-6z" fill="#2b2b3a"/>',
        'cowboy': '<path d="M-24-2q-3-28 9-34 9-3 16 3 9-6 17-3 10 7 9 34z" fill="#6b3a24"/>'
                  '<path d="M-52-14Q-36 1 0-3q36 4 54-11Q50 10 0 8q-48 3-52-22z" fill="#8a4f2a"/>',
        'bonnet': '<path d="M-30 6q-4-40 30-42 34 2 30 42-10-18-30-18t-30 18z" fill="#f6e7c1"/><path d="M-30 6l-6 14m66-14l6 14" class="line"/>',
        'miner': '<path d="M-28 0q0-28 28-28T28 0z" fill="#d9a23a"/><path d="M-42 2q40-10 78 0-2 6-8 6h-62q-7 0-8-6z" fill="#c58a2a"/>'
                 '<circle cx="-24" cy="-16" r="9" fill="#fff6cf"/>',
        'straw': '<path d="M-22 0q0-22 22-22T22 0z" fill="#e8c25a"/><path d="M-50 2q50-12 100 0-6 8-14 8h-72q-8 0-14-8z" fill="#d9a23a"/>'
                 '<path d="M-20-4h40" stroke="#c8402e" stroke-width="5"/>',
        'bandana': '<path d="M-30 0q0-24 30-26 30 2 30 26z" fill="#c8402e"/><path d="M28-6l16-8-4 16z" fill="#c8402e"/>'
                   '<circle cx="-10" cy="-12" r="3" fill="#f6e7c1" stroke="none"/><circle cx="10" cy="-10" r="3" fill="#f6e7c1" stroke="none"/>',
        'sombrero': '<path d="M-18 0q0-36 18-38 18 2 18 38z" fill="#ffc93c"/><path d="M-64 2q64-16 128 0-10 10-20 10H-44q-10 0-20-10z" fill="#e0936a"/>'
                    '<path d="M-18-8h36" stroke="#c8402e" stroke-width="5"/>',
        'top': '<path d="M-18 0l-2-54h40L18 0z" fill="#1e1e28"/><path d="M-36 2q36-8 72 0-4 6-10 6h-52q-7 0-10-6z" fill="#2b2b3a"/>',
        'headless': '<path d="M-14 0q14-8 28 0" stroke="#5b1f2a" stroke-width="8" fill="none"/>',
    }[kind]


PROPS = {  # drawn in the front hand's space (the hand is at about (-60, 4) of the arm)
    'pick': ('<path d="M-60 20l6-70" stroke="#7a4a2a" stroke-width="7"/><path d="M-84-46q28-18 58 0l-4 6q-24-10-50 0z" fill="#8a949c"/>',
             (-90, -60, -40, 28)),
    'fork': ('<path d="M-60 40l-8-110" stroke="#7a4a2a" stroke-width="6"/><path d="M-84-70l4-30m12 28l0-32m12 30l4-30M-84-70q18 8 32 0" '
             'stroke="#8a949c" stroke-width="5" fill="none"/>', (-92, -106, -44, 46)),
    'pistol': ('<path d="M-64-4h-30v-8h30l6 16h-8z" fill="#5c6670"/>', (-100, -18, -52, 16)),
    'head': ('<g transform="translate(-64 -12) scale(.6)"><path d="M-34-40q0-28 30-28t32 28q0 22-16 26l-43 0q-5-10-3-26z" fill="#a0c46a"/>'
             '<circle cx="-20" cy="-38" r="8" fill="#fff6cf" class="fine"/><circle cx="-22" cy="-37" r="2.2" fill="#2b1510" stroke="none"/>'
             '<path d="M-24-16h24" class="line"/></g>', (-90, -60, -40, 6)),
    'banjo': ('<circle cx="-70" cy="6" r="16" fill="#f6e7c1"/><path d="M-58-4l40-30" stroke="#7a4a2a" stroke-width="6"/>',
              (-90, -40, -14, 26)),
    'pin': ('<path d="M-82 0h40" stroke="#c9a36a" stroke-width="12"/><path d="M-90 0h8m40 0h8" stroke="#7a4a2a" stroke-width="6"/>',
            (-96, -10, -30, 10)),
    'falx': ('<path d="M-62 20l2-40" stroke="#7a4a2a" stroke-width="6"/><path d="M-60-20q-30-20-46 6 20-14 40 2z" fill="#c3ced4"/>',
             (-108, -40, -54, 24)),
}


def armor(sheet):
    """Three armour looks: a plank shield, a pot with a tin plate, a saloon door."""
    sheet.add('armor_plank', '<path d="M-44-62h30v64h-30z" fill="#9c5c31"/><path d="M-44-40h30M-44-18h30" class="line"/>'
              '<circle cx="-38" cy="-52" r="2" fill="#2b1510"/><circle cx="-20" cy="-8" r="2" fill="#2b1510"/>', (-48, -66, -10, 6))
    sheet.add('armor_pot', '<path d="M-30-120q0-24 26-24t26 24z" fill="#8a949c"/><path d="M-34-120h60" stroke="#5c6670" stroke-width="5"/>'
              '<path d="M-26-54h40v40h-40z" fill="#c3ced4"/><path d="M-20-44h28" class="line"/>', (-38, -148, 30, -10))
    sheet.add('armor_door', '<path d="M-52-70h36v74h-36z" fill="#b07a3a"/><path d="M-48-62h28v22h-28zM-48-30h28v26h-28z" fill="#9c5c31" class="fine"/>',
              (-56, -74, -12, 8))
    return {'layers': [{'name': 'look', 'keyframes': [kf(index=0, tweened=False), kf('armor_plank', index=1, tweened=False),
                                                     kf('armor_pot', index=2, tweened=False), kf('armor_door', index=3, tweened=False)]}]}


def biped_keys(s, has_prop):
    sx, sy = s

    def P(x, y):
        return [x * sx, y * sy]
    base = dict(leg_b=(P(8, -52), -22), leg_f=(P(-6, -52), 14), arm_b=(P(-14, -96), 12), body=(P(0, -50), -6),
                head=(P(-20, -108), -9), hat=(P(-30, -160), -12), arm_f=(P(2, -90), -8))
    sc = [sx, sy]

    def pose(mod=None, **extra):
        d = {}
        for k, (loc, rot) in base.items():
            d[k] = dict(loc=list(loc), rotate=rot, scale=sc)
        for k, (dx, dy, dr) in (mod or {}).items():
            d[k]['loc'] = [d[k]['loc'][0] + dx * sx, d[k]['loc'][1] + dy * sy]
            d[k]['rotate'] += dr
        d['prop'] = dict(d['arm_f'])
        d.update(extra)
        return d
    keys = []
    for f in span(STAY, STAY_STOP, 3):
        a = math.sin((f - STAY) / 11 * 2 * math.pi)
        keys.append((f, pose({'arm_f': (0, 2 * a, 6 * a), 'arm_b': (0, 2 * a, -5 * a), 'head': (a, 1.5 * a, 4 * a),
                              'body': (0, 0, 2 * a), 'hat': (a, 1.5 * a, 6 * a)}), f < STAY_STOP))
    for f in span(RUN, RUN_STOP, 2):
        a = math.sin((f - RUN) / 15 * 2 * math.pi)
        b = abs(math.cos((f - RUN) / 15 * 2 * math.pi))
        keys.append((f, pose({'leg_b': (0, 0, 34 * a), 'leg_f': (0, 0, -34 * a), 'body': (-3, -4 * b, -4),
                              'head': (-6, -5 * b, -6 + 5 * a), 'hat': (-8, -6 * b, -8 + 8 * a), 'arm_f': (-4, -4 * b, 8 * a),
                              'arm_b': (-4, -4 * b, -8 * a)}), f < RUN_STOP))
    for f, (dx, rot, vis) in zip(range(ATTACK, ATTACK_STOP + 1),
                                 [(4, 20, 1), (8, 45, 1), (12, 70, 1), (14, 95, 1), (15, 115, 1), (16, 125, 1), (16, 130, 1),
                                  (14, 120, 1), (8, 60, 1), (-8, -30, 1), (-14, -45, 0), (-12, -40, 0), (-8, -30, 0), (-4, -20, 0),
                                  (-2, -12, 0), (0, -6, 0), (0, -2, 0), (0, 0, 0)]):
        d = pose({'arm_f': (dx, -6, rot), 'body': (dx / 3, 0, rot / 14), 'head': (dx / 2, 0, rot / 10), 'hat': (dx / 2, 0, rot / 8)})
        d['prop']['visible'] = bool(vis) and has_prop
        keys.append((f, d, f < ATTACK_STOP))
    for i, f in ((f - DEATH, f) for f in span(DEATH, DEATH_STOP, 2)):
        t = min(1, i / 10)
        fall = t * t
        d = pose({'body': (26 * fall, 36 * fall, 70 * fall), 'leg_b': (20 * fall, 40 * fall, 60 * fall),
                  'leg_f': (22 * fall, 40 * fall, 80 * fall), 'arm_b': (50 * fall, 70 * fall, 100 * fall),
                  'arm_f': (56 * fall, 80 * fall, 130 * fall), 'head': (70 * fall, 92 * fall, 90 * fall),
                  'hat': (60 * t + 30 * fall, -60 * t + 140 * fall, 200 * t)})
        d['prop'] = dict(d['arm_f'])
        d['hat']['alpha'] = 1 - max(0, (i - 10) / 8)
        keys.append((f, d, f < DEATH_STOP))
    return keys


def biped(sheet, n, c):
    c = dict(c)
    c['skin'] = GREEN[c['skin']]
    sx, sy = c['s']
    pre = f'z{n}'
    sheet.add(f'{pre}_leg', zleg(c), (-22, -6, 12, 56))
    sheet.add(f'{pre}_arm', zarm(c), (-74, -14, 12, 16))
    sheet.add(f'{pre}_body', zbody(c), (-40, -62, 36, 10))
    sheet.add(f'{pre}_head', zhead(c, brain=c['hat'] in (None, 'headless') or n % 2 == 1), (-38, -72, 36, 16))
    hat = c['hat']
    if hat:
        sheet.add(f'{pre}_hat', zhat(hat), (-66, -60, 66, 22))
    prop = c['prop']
    if prop:
        body, box = PROPS[prop]
        sheet.add(f'{pre}_prop', body, box)
    sheet.box(f'{pre}_hit', -44 * sx, -150 * sy, 34 * sx, 0)
    sheet.box(f'{pre}_hit_head', -58 * sx, -180 * sy, 10 * sx, -118 * sy)
    sheet.box(f'{pre}_hp', 0, 0, 4, 4)
    layers = [('shadow', 'enemy_shadow'), ('arm_b', f'{pre}_arm'), ('leg_b', f'{pre}_leg'), ('leg_f', f'{pre}_leg'),
              ('body', f'{pre}_body'), ('head', f'{pre}_head')]
    if hat:
        layers.append(('hat', f'{pre}_hat'))
    layers.append(('arm_f', f'{pre}_arm'))
    if prop:
        layers.append(('prop', f'{pre}_prop'))
    keys = biped_keys(c['s'], bool(prop))
    for _, d, _ in keys:
        d['shadow'] = dict(scale=[sx, 1])
    out = animate(layers, keys, TOTAL)
    if n <= 6:
        out.append({'name': 'armor', 'keyframes': [kf('enemy_armor_mc', loc=[0, 0], scale=[sx, sy], duration=TOTAL)]})
    out += [{'name': 'hp', 'keyframes': [kf(f'{pre}_hp', loc=[-40, -205 * sy], duration=TOTAL)]},
            {'name': 'hit', 'keyframes': [kf(f"{pre}_hit", duration=TOTAL)]},
            {'name': 'hit_head', 'keyframes': [kf(f"{pre}_hit_head", duration=TOTAL)]},
            labels_layer(MARKS, TOTAL)]
    return {'layers': out}


# Four-legged and small ones: body, head, legs and tail, all drawn facing left.
BEASTS = {
    7: dict(name='dog', size=1.0, body='#8a6a4a', spot='#5a3b2a', head='dog', h=60),
    19: dict(name='sheep', size=1.1, body='#f6efe0', spot='#cfc6b4', head='sheep', h=64),
    44: dict(name='boar', size=1.25, body='#6b4a3a', spot='#3b2a20', head='boar', h=66),
    12: dict(name='rat', size=0.55, body='#8a8478', spot='#5a544a', head='rat', h=34),
    13: dict(name='hen', size=0.6, body='#f6efe0', spot='#c8402e', head='hen', h=40),
    15: dict(name='lizard', size=0.6, body='#7aa84e', spot='#4d6a38', head='lizard', h=28),
    18: dict(name='hand', size=0.6, body='#8fb85a', spot='#5d4a78', head='hand', h=30),
    '14_attack': dict(name='dillo', size=0.75, body='#b8946a', spot='#7a5a3a', head='dillo', h=44),
}


def beast_parts(sheet, key, c):
    pre = f'b{key}'
    col, spot = c['body'], c['spot']
    hd = c['head']
    if hd == 'sheep':
        body = f'<path d="M-50-20q-4-30 20-34 10-16 30-6 24-8 34 10 22 6 12 34-8 20-30 14-20 10-38 0-26 4-28-18z" fill="{col}"/>'
    elif hd == 'hen':
        body = (f'<path d="M-30-20q0-30 30-30 30 0 36 24 4 24-20 30h-30q-18-4-16-24z" fill="{col}"/>'
                f'<path d="M24-38q18-16 24 4-10-2-20 10z" fill="{col}"/>')
    elif hd == 'hand':
        body = (f'<path d="M-40-6q0-20 30-22h30q16 2 16 22z" fill="{col}"/><path d="M16-28h24v22h-24z" fill="{spot}"/>'
                f'<path d="M40-26l8 4-8 4z" fill="#c8402e"/>')
    elif hd == 'dillo':
        body = (f'<path d="M-44-10q0-40 44-40t44 40z" fill="{col}"/><path d="M-26-44v34m18-40v40m18-40v40m18-34v34" class="line"/>'
                '<path d="M-6-50h12v-18h-12z" fill="#c8402e"/><path d="M0-68q4-10 12-10" class="line"/>'
                '<circle cx="12" cy="-80" r="4" fill="#ffc93c" class="fine"/>')
    elif hd == 'lizard':
        body = f'<path d="M-40-14q10-16 40-14t60 10q-20 4-60 12-30 4-40-8z" fill="{col}"/>'
    else:
        body = (f'<path d="M-52-24q0-28 30-30h48q26 2 28 28 0 22-24 24h-54q-28-2-28-22z" fill="{col}"/>'
                f'<path d="M-10-50q10 8 20 0" fill="{spot}"/>')
    heads = {
        'dog': f'<path d="M0-10q-6-24 14-30l26-4q12 4 8 16l-20 18q-16 8-28 0z" fill="{col}" transform="scale(-1 1)"/>'
               f'<path d="M-14-36l-6-20 14 10z" fill="{spot}"/><circle cx="-22" cy="-22" r="4" fill="#fff6cf" class="fine"/>'
               '<path d="M-44-8l6 4 4-4 4 4" fill="#f6ecd2" class="fine"/>',
        'sheep': f'<ellipse cx="-18" cy="-18" rx="20" ry="16" fill="#3b3a36"/><circle cx="-26" cy="-22" r="5" fill="#fff6cf" class="fine"/>'
                 f'<path d="M-4-34q12-8 14 6-8 0-14-6z" fill="{col}"/>',
        'boar': f'<path d="M0-2q-8-34 10-40l-40 6q-18 10-12 28z" fill="{col}"/><path d="M-38-8q-10-4-6-12l10 4z" fill="#f6ecd2"/>'
                f'<circle cx="-20" cy="-26" r="4" fill="#e0392f" class="fine"/><path d="M-6-40l-4-14 12 8z" fill="{spot}"/>',
        'rat': f'<path d="M0-4q-4-20 10-24l-36 10q-6 8 2 14z" fill="{col}"/><circle cx="-12" cy="-18" r="3" fill="#e0392f" stroke="none"/>'
               f'<circle cx="0" cy="-28" r="7" fill="#ef8fa3" class="fine"/>',
        'hen': f'<circle cx="-8" cy="-20" r="12" fill="{col}"/><path d="M-18-24l-12 4 12 4z" fill="#ffc93c" class="fine"/>'
               '<path d="M-10-32q2-10 8-2 4-8 8 2" fill="#c8402e" class="fine"/><circle cx="-12" cy="-22" r="3" fill="#2b1510" stroke="none"/>',
        'lizard': f'<path d="M0-4l-30-4q-8-6 0-12l30-2z" fill="{col}"/><circle cx="-16" cy="-16" r="4" fill="#ffc93c" class="fine"/>',
        'hand': '<path d="M0-6l-20-4v-8l20 2zM0-14l-22-8 2-6 20 6z" fill="#8fb85a"/>',
        'dillo': f'<path d="M0-6q-10-24-30-14-6 10 4 16z" fill="{col}"/><circle cx="-16" cy="-14" r="3" fill="#2b1510" stroke="none"/>'
                 '<path d="M-6-22l-2-10 8 6z" fill="#7a5a3a"/>',
    }
    sheet.add(f'{pre}_body', body, (-60, -86 if hd == 'dillo' else -64, 60, 6))
    sheet.add(f'{pre}_head', heads[hd], (-50, -60, 14, 4))
    sheet.add(f'{pre}_leg', f'<path d="M-5 0h10l-1 24h-8z" fill="{spot}"/><path d="M-6 22h12v5h-12z" fill="#2b1510"/>', (-8, -4, 8, 30))
    sheet.add(f'{pre}_tail', f'<path d="M0 0q20-6 26-24-2 14-24 30z" fill="{spot}"/>', (-4, -28, 30, 8))


def beast(sheet, key, c):
    pre = f'b{key}'
    beast_parts(sheet, key, c)
    s = c['size']
    h = c['h']
    sheet.box(f'{pre}_hit', -60 * s, -(h + 26) * s, 60 * s, 0)
    sheet.box(f'{pre}_hit_head', -70 * s, -(h + 30) * s, -26 * s, -(h - 20) * s)
    sheet.box(f'{pre}_hp', 0, 0, 4, 4)
    legs_y = -26
    layers = [('shadow', 'enemy_shadow'), ('tail', f'{pre}_tail'), ('leg1', f'{pre}_leg'), ('leg2', f'{pre}_leg'),
              ('body', f'{pre}_body'), ('head', f'{pre}_head'), ('leg3', f'{pre}_leg'), ('leg4', f'{pre}_leg')]
    sc = [s, s]

    def pose(a=0.0, b=0.0, lift=0.0, rot=0.0, drop=0.0, spin=0.0):
        return {'shadow': dict(scale=[s, 0.8]),
                'tail': dict(loc=[50 * s, (-40 + drop) * s], rotate=20 * b + spin, scale=sc),
                'leg1': dict(loc=[30 * s, (legs_y + drop) * s], rotate=30 * a + spin, scale=sc),
                'leg2': dict(loc=[-30 * s, (legs_y + drop) * s], rotate=-30 * a + spin, scale=sc),
                'body': dict(loc=[0, (-lift + drop) * s], rotate=rot + spin, scale=sc),
                'head': dict(loc=[-44 * s, (-30 - lift * 1.5 + drop) * s], rotate=rot * 1.5 + 6 * b + spin, scale=sc),
                'leg3': dict(loc=[22 * s, (legs_y + drop) * s], rotate=-30 * a + spin, scale=sc),
                'leg4': dict(loc=[-22 * s, (legs_y + drop) * s], rotate=30 * a + spin, scale=sc)}
    keys = []
    for f in span(STAY, STAY_STOP, 3):
        b = math.sin((f - STAY) / 11 * 2 * math.pi)
        keys.append((f, pose(b=b, lift=1.5 * b), f < STAY_STOP))
    for f in span(RUN, RUN_STOP, 2):
        a = math.sin((f - RUN) / 15 * 4 * math.pi)
        keys.append((f, pose(a=a, b=a, lift=4 * abs(a)), f < RUN_STOP))
    for f in span(ATTACK, ATTACK_STOP, 3):
        b = math.sin((f - ATTACK) / 17 * math.pi)
        keys.append((f, pose(b=b, lift=10 * b, rot=-10 * b), f < ATTACK_STOP))
    for i, f in ((f - DEATH, f) for f in span(DEATH, DEATH_STOP, 2)):
        t = min(1, i / 8)
        d = pose(lift=-10 * t, drop=10 * t, spin=0)
        for k in ('leg1', 'leg2', 'leg3', 'leg4'):
            d[k]['rotate'] = 90 * t
        d['body']['rotate'] = 180 * t
        d['body']['loc'][1] -= 40 * s * t
        d['head']['rotate'] = 160 * t
        keys.append((f, d, f < DEATH_STOP))
    out = animate(layers, keys, TOTAL)
    out += [{'name': 'hp', 'keyframes': [kf(f'{pre}_hp', loc=[-40, -(h + 50) * s], duration=TOTAL)]},
            {'name': 'hit', 'keyframes': [kf(f"{pre}_hit", duration=TOTAL)]},
            {'name': 'hit_head', 'keyframes': [kf(f"{pre}_hit_head", duration=TOTAL)]},
            labels_layer(MARKS, TOTAL)]
    return {'layers': out}


FLYERS = {
    23: dict(kind='cloud', col='#8a94a8', size=1.0), 24: dict(kind='cloud', col='#6f6a8a', size=1.15),
    25: dict(kind='vulture', col='#5a3b2a', size=1.0), 26: dict(kind='witch', col='#b25be0', size=1.0),
    27: dict(kind='crow', col='#2b2b3a', size=0.9), 28: dict(kind='owl', col='#9c7a5a', size=1.0),
    29: dict(kind='rocket', col='#c8402e', size=1.1),
}


def flyer_parts(sheet, key, c):
    pre = f'f{key}'
    col = c['col']
    k = c['kind']
    if k == 'cloud':
        body = (f'<path d="M-60 0q-20-30 10-40 6-30 40-22 20-20 44 0 34-4 30 30 24 20-6 36z" fill="{col}"/>'
                '<circle cx="-24" cy="-24" r="9" fill="#fff6cf" class="fine"/><circle cx="2" cy="-26" r="11" fill="#fff6cf" class="fine"/>'
                '<circle cx="-26" cy="-23" r="3" fill="#2b1510" stroke="none"/><circle cx="-1" cy="-25" r="3.5" fill="#2b1510" stroke="none"/>'
                '<path d="M-30-6q14 8 30 0" class="line"/><path d="M-10 4l-8 22 12-10 0 18" stroke="#ffc93c" stroke-width="4" fill="none"/>')
        wing = '<path d="M0 0q-10-6-4-14 10 2 4 14z" fill="#a8b0c0"/>'
    elif k == 'rocket':
        body = ('<path d="M-70-6h90l20 6-20 6h-90z" fill="#c8402e"/><path d="M20-6l24 6-24 6z" fill="#ffc93c"/>'
                '<path d="M-70-6l-14-10v32l14-10z" fill="#8a949c"/>'
                '<path d="M-20-8q-4-40 18-44 20 4 14 44z" fill="#8fb85a"/><circle cx="-10" cy="-38" r="7" fill="#fff6cf" class="fine"/>'
                '<circle cx="-13" cy="-38" r="2.5" fill="#2b1510" stroke="none"/>'
                '<path d="M-14-50q10-16 24 0z" fill="#6b3a24"/><path d="M-34-56q34-8 50 0" stroke="#6b3a24" stroke-width="5" fill="none"/>')
        wing = '<path d="M0 0l30-10 10 10-30 8z" fill="#ff9a2e"/>'
    elif k == 'witch':
        body = ('<path d="M-60 10h110" stroke="#7a4a2a" stroke-width="6"/><path d="M50 2l26 8-26 8z" fill="#e8c25a"/>'
                f'<path d="M-20 8q-6-40 16-46 22 6 16 46z" fill="{col}"/><circle cx="-6" cy="-46" r="14" fill="#8fb85a"/>'
                '<circle cx="-12" cy="-48" r="5" fill="#fff6cf" class="fine"/><circle cx="-14" cy="-48" r="2" fill="#2b1510" stroke="none"/>'
                '<path d="M-24-58l18-34 16 34z" fill="#2b2b3a"/><path d="M-34-58h52" stroke="#2b2b3a" stroke-width="6"/>')
        wing = '<path d="M0 0l-20 6 2 8z" fill="#2b2b3a"/>'
    else:
        light = {'vulture': '#e0c0a0', 'crow': '#4a4a5a', 'owl': '#e8d2a8'}[k]
        body = (f'<path d="M-30-10q0-26 30-28 30 2 30 26 0 20-30 22-30-2-30-20z" fill="{col}"/>'
                f'<path d="M-18-12q18 14 36 0" fill="{light}" class="fine"/>'
                f'<circle cx="-30" cy="-36" r="16" fill="{col}"/><path d="M-44-36l-14 6 12 4z" fill="#ffc93c" class="fine"/>'
                '<circle cx="-32" cy="-40" r="5" fill="#fff6cf" class="fine"/><circle cx="-34" cy="-40" r="2" fill="#2b1510" stroke="none"/>')
        if k == 'vulture':
            body += '<path d="M-20-28q10 6 20 0" stroke="#ef8fa3" stroke-width="6" fill="none"/>'
        if k == 'owl':
            body += '<circle cx="-22" cy="-40" r="5" fill="#fff6cf" class="fine"/><path d="M-40-52l4 8m8-10l0 9" class="line"/>'
        wing = f'<path d="M0 0q30-40 70-30-20 10-30 30-20 4-40 0z" fill="{col}"/>'
    sheet.add(f'{pre}_body', body, (-90, -96, 80, 30))
    sheet.add(f'{pre}_wing', wing, (-24, -46, 74, 20))


def flyer(sheet, key, c):
    pre = f'f{key}'
    flyer_parts(sheet, key, c)
    s = c['size']
    sheet.box(f'{pre}_hit', -60 * s, -70 * s, 50 * s, 20 * s)
    sheet.box(f'{pre}_hit_head', -56 * s, -64 * s, -10 * s, -20 * s)
    sheet.box(f'{pre}_hp', 0, 0, 4, 4)
    layers = [('wing_b', f'{pre}_wing'), ('body', f'{pre}_body'), ('wing_f', f'{pre}_wing')]
    sc = [s, s]
    keys = []

    def pose(a, bob, rot=0.0, drop=0.0, spin=0.0):
        return {'wing_b': dict(loc=[4 * s, (-30 + bob + drop) * s], rotate=-30 * a + spin, scale=[s, s * 0.9]),
                'body': dict(loc=[0, (bob + drop) * s], rotate=rot + spin, scale=sc),
                'wing_f': dict(loc=[0, (-26 + bob + drop) * s], rotate=40 * a + spin, scale=sc)}
    for f in span(STAY, STAY_STOP, 3):
        a = math.sin((f - STAY) / 11 * 2 * math.pi)
        keys.append((f, pose(a, 4 * a), f < STAY_STOP))
    for f in span(RUN, RUN_STOP, 2):
        a = math.sin((f - RUN) / 15 * 4 * math.pi)
        keys.append((f, pose(a, 4 * a), f < RUN_STOP))
    for f in span(ATTACK, ATTACK_STOP, 2):
        a = math.sin((f - ATTACK) / 17 * 4 * math.pi)
        keys.append((f, pose(a, 4 * a, rot=-20 * math.sin((f - ATTACK) / 17 * math.pi)), f < ATTACK_STOP))
    for i, f in ((f - DEATH, f) for f in span(DEATH, DEATH_STOP, 2)):
        t = i / 17
        keys.append((f, pose(0.3, 0, drop=120 * t * t, spin=200 * t), f < DEATH_STOP))
    out = animate(layers, keys, TOTAL)
    out.insert(0, {'name': 'shadow', 'keyframes': [kf('enemy_shadow', scale=[s * 0.7, 0.6], loc=[0, 120], alpha=0.5, duration=TOTAL)]})
    out += [{'name': 'hp', 'keyframes': [kf(f'{pre}_hp', loc=[-40, -100 * s], duration=TOTAL)]},
            {'name': 'hit', 'keyframes': [kf(f"{pre}_hit", duration=TOTAL)]},
            {'name': 'hit_head', 'keyframes': [kf(f"{pre}_hit_head", duration=TOTAL)]},
            labels_layer(MARKS, TOTAL)]
    return {'layers': out}


def build(sheets, syms):
    a, b, f = sheets
    a.add('enemy_shadow', shadow(44, 10), (-46, -12, 46, 12), cls='')
    syms['enemy_armor_mc'] = armor(a)
    for n, c in BIPEDS.items():
        syms[f'enemy{n}_mc'] = biped(a, n, c)
    for key, c in BEASTS.items():
        syms[f'enemy{key}_mc'] = beast(b, key, c)
    for key, c in FLYERS.items():
        syms[f'enemy{key}_mc'] = flyer(f, key, c)
