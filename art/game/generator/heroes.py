# The five playable gunslingers, their six guns and the horse.
import math

from runart import *

HEROES = {
    'player_mc': dict(pre='h1', shirt='#f1e3c3', poncho='#c8402e', pants='#3f5f8f', boot='#7a3f22', skin='#e9a870',
                      hair='#3b2118', hat='sheriff', wide=1.0, beard='moustache'),
    'player2_mc': dict(pre='h2', shirt='#5e8c4a', poncho='#6b3a24', pants='#4a3b2f', boot='#3b2118', skin='#d08a5a',
                       hair='#1e1410', hat='bowler', wide=1.22, beard='full'),
    'player3_mc': dict(pre='h3', shirt='#c9a36a', poncho='#3f6fa0', pants='#3f6fa0', boot='#5a3520', skin='#f0b88a',
                       hair='#e8e4dc', hat='miner', wide=0.95, beard='long'),
    'player4_mc': dict(pre='h4', shirt='#8e4fb8', poncho='#ffc93c', pants='#2f3f6a', boot='#7a3f22', skin='#f2b98d',
                       hair='#b5391e', hat='flat', wide=0.9, beard='none'),
    'player5_mc': dict(pre='h5', shirt='#f6e7c1', poncho='#2b2b3a', pants='#2b2b3a', boot='#1e1410', skin='#e6a476',
                       hair='#2b1510', hat='top', wide=1.0, beard='goatee'),
}

# Muzzle of each gun in the arm's space (the shoulder is the origin); frame i is weapon i.
MUZZLES = [(96, -16), (132, -14), (126, -10), (122, -22), (112, -18), (162, -16)]


def leg(c):
    return (f'<path d="M-11-4h23l-2 30h-19z" fill="{c["pants"]}"/>'
            f'<path d="M-11 22l10 4 12-4-1 17q17 1 18 13h-25l-2-4-2 4h-10z" fill="{c["boot"]}"/>'
            '<path d="M-12 42l-7-3 2 5-4 4 7-1z" fill="#ffc93c" class="fine"/>')


def torso(c):
    w = c['wide']
    s = f'<g transform="scale({w} 1)">'
    s += f'<path d="M-21-48h42l2 52h-46z" fill="{c["shirt"]}"/>'
    s += '<path d="M-24-10h48v11h-48z" fill="#5a2f1b"/><rect x="5" y="-12" width="14" height="15" rx="3" fill="#ffc93c" class="fine"/>'
    if c['pre'] == 'h1':
        s += f'<path d="M-17-56h33q13 10 15 27L-6-6l-36-14q5-26 25-36z" fill="{c["poncho"]}"/>'
        s += '<path d="M-37-28l31 12 33-21" stroke="#f6d9a0" stroke-width="5" fill="none" stroke-linecap="butt"/>'
        s += '<path d="M-4-40l4 8 8 1-6 6 2 8-8-4-7 4 2-8-6-6 8-1z" fill="#ffc93c" class="fine"/>'
    elif c['pre'] == 'h2':
        s += f'<path d="M-22-50h13l4 44h-19zM9-50h13l2 44h-19z" fill="{c["poncho"]}"/>'
        s += '<path d="M-30-20q-4 24 4 30l10-4z" fill="#5a2f1b"/>'
    elif c['pre'] == 'h3':
        s += f'<path d="M-18-34h36v38h-36z" fill="{c["poncho"]}"/><path d="M-14-34l-4-16m32 16l4-16" stroke="{c["poncho"]}" stroke-width="6"/>'
        s += '<circle cx="-10" cy="-26" r="3" fill="#ffc93c" class="fine"/><circle cx="10" cy="-26" r="3" fill="#ffc93c" class="fine"/>'
    elif c['pre'] == 'h4':
        s += f'<path d="M-22-8q-10 30-6 40h56q4-10-6-40z" fill="{c["poncho"]}"/>'
        s += '<path d="M-18-48q18 12 36 0" fill="none" stroke="#f6e7c1" stroke-width="5"/>'
    else:
        s += f'<path d="M-22-50h14l6 54h-22zM8-50h14l2 54h-22z" fill="{c["poncho"]}"/>'
        s += '<path d="M-8-50h16l-2 38h-12z" fill="#c8402e"/><path d="M0-46v30" class="line"/>'
    s += '</g>'
    return s


def head(c):
    s = f'<path d="M-27-44q-10 22-1 36l14-6z" fill="{c["hair"]}"/>'
    if c['pre'] == 'h4':
        s += f'<path d="M-28-46q-12 30-4 60 8 4 12-2-4-30 4-50z" fill="{c["hair"]}"/>'
    s += f'<path d="M-24-52h52q4 18 2 34Q28 2 6 2q-30 0-31-22z" fill="{c["skin"]}"/>'
    s += f'<ellipse cx="-22" cy="-26" rx="6" ry="8" fill="{c["skin"]}" class="fine"/>'
    s += '<path d="M-3-36l15 3q-1 7-8 6t-7-9zM18-33l11-4q1 9-5 10t-6-6z" fill="#fff" class="fine"/>'
    s += '<circle cx="7" cy="-31" r="2.6" fill="#2b1510" stroke="none"/><circle cx="25" cy="-31" r="2.4" fill="#2b1510" stroke="none"/>'
    s += '<path d="M-7-40l20 6M18-34l13-6" stroke-width="5"/>'
    b = c['beard']
    if b == 'moustache':
        s += f'<path d="M17-20C6-23-4-16-7-3 3-6 11-9 17-14 23-9 30-7 37-6 35-17 27-22 17-20z" fill="{c["hair"]}" class="fine"/>'
    elif b == 'full':
        s += f'<path d="M-18-20q4 30 24 30 26 0 26-30-10 8-24 6-14 2-26-6z" fill="{c["hair"]}" class="fine"/>'
        s += '<path d="M-14-24q20 10 44-4v10q-22 12-44 2z" fill="#c8402e" class="fine"/>'
    elif b == 'long':
        s += f'<path d="M-16-18q6 50 26 52 20-2 24-52-12 8-26 6-12 2-24-6z" fill="{c["hair"]}" class="fine"/>'
        s += '<path d="M-6-44h36v8h-36z" fill="#6ab0c8" class="fine"/>'
    elif b == 'goatee':
        s += f'<path d="M10-10q6 18 14 0z" fill="{c["hair"]}" class="fine"/><circle cx="25" cy="-31" r="7" fill="none" class="fine"/>'
    else:
        s += '<path d="M10-14q8 6 16 0" class="line"/><path d="M-2-44l8-6 6 6" fill="#ef8fa3" class="fine"/>'
    s += f'<path d="M15-30q13 4 10 10-4 3-11 0" fill="{c["skin"]}" class="fine"/>'
    return s


def hat(c):
    h = c['hat']
    if h == 'sheriff':
        return ('<path d="M-28-2q-3-30 9-37 9-3 18 3 10-7 19-3 11 8 10 37z" fill="#8a4f2a"/>'
                '<path d="M-28-13q28 6 56 0v11h-56z" fill="#3b2118"/>'
                '<path d="M-58-15Q-40 1 0-3q40 4 60-12Q56 12 0 9q-54 3-58-24z" fill="#9c5c31"/>'
                '<path d="M8-30l3 6 7 1-5 4 1 7-6-3-6 3 1-7-5-4 7-1z" fill="#ffc93c" class="fine"/>')
    if h == 'bowler':
        return ('<path d="M-26 0q-2-36 26-36T26 0z" fill="#2b2b3a"/><path d="M-26-8h52v6h-52z" fill="#c8402e"/>'
                '<path d="M-38 2q38-8 76 0-4 6-10 6h-56q-8 0-10-6z" fill="#3a3a4c"/>')
    if h == 'miner':
        return ('<path d="M-28 0q0-30 28-30T28 0z" fill="#d9a23a"/><path d="M-42 2q40-10 78 0-2 6-8 6h-62q-7 0-8-6z" fill="#c58a2a"/>'
                '<circle cx="20" cy="-16" r="9" fill="#fff6cf"/><path d="M-20-20q10-6 20 0" class="line"/>')
    if h == 'flat':
        return ('<path d="M-22 0v-22h44V0z" fill="#3b2118"/><path d="M-22-8h44v-5h-44z" fill="#ffc93c"/>'
                '<path d="M-56 0q56-10 112 0-4 8-12 8H-44q-8 0-12-8z" fill="#5a2f1b"/>'
                '<circle cx="-14" cy="-14" r="7" fill="#ef8fa3" class="fine"/>')
    return ('<path d="M-20 0l-2-62h44L20 0z" fill="#1e1e28"/><path d="M-21-14h42v-8h-42z" fill="#c8402e"/>'
            '<path d="M-40 2q40-10 80 0-4 7-10 7h-60q-7 0-10-7z" fill="#2b2b3a"/>')


def gun(i):
    if i == 0:
        return ('<path d="M46-20h48v9H70v6H46z" fill="#9aa7b0"/><rect x="53" y="-23" width="18" height="18" rx="4" fill="#c3ced4"/>'
                '<path d="M56-17h12m-12 6h12M46-20l-5-6M90-21v-3" class="line"/>')
    if i == 1:
        return ('<path d="M30-2l18-16h84v10H60l-14 16z" fill="#7a4a2a"/><path d="M52-22h80v5h-80zM52-15h80v5h-80z" fill="#5c6670"/>')
    if i == 2:
        return ('<path d="M40-24h60v18H40z" fill="#4a525a"/><circle cx="58" cy="2" r="13" fill="#3a4046"/>'
                '<path d="M100-20h28v4h-28zM100-14h28v4h-28z" fill="#8a949c"/><path d="M44-18h50" class="line"/>')
    if i == 3:
        return ('<path d="M-20-34h142v22H-20z" fill="#5d7f4a"/><path d="M112-38h14v30h-14z" fill="#3f5a32"/>'
                '<path d="M40-12v14h10v-14" fill="#3b2118"/><path d="M-10-30h120" stroke="#83a35d" stroke-width="3" fill="none"/>')
    if i == 4:
        return ('<path d="M40-22h52l20-10v28l-20-6H40z" fill="#b07a3a"/>'
                '<path d="M104-30q6-12 14-4l-2 6z" fill="#e0392f" class="fine"/><circle cx="108" cy="-20" r="8" fill="#fff"/>'
                '<circle cx="110" cy="-21" r="2" fill="#2b1510" stroke="none"/><path d="M115-18l7 2-7 3z" fill="#ffc93c" class="fine"/>')
    return ('<path d="M30-4l16-16h116v6H62l-14 18z" fill="#6b3a24"/><rect x="70" y="-34" width="40" height="10" rx="4" fill="#2b2b3a"/>'
            '<path d="M80-24v4m20-4v4" class="line"/>')


def arm(c, i):
    sleeve = c['shirt'] if c['pre'] not in ('h5',) else c['poncho']
    s = gun(i)
    s += f'<path d="M-6-9q20-2 42 2v15q-22 4-42 1-6-9 0-18z" fill="{sleeve}"/>'
    s += f'<rect x="33" y="-9" width="19" height="18" rx="8" fill="{c["skin"]}"/>'
    return s


def build(sheet, syms):
    sheet.add('hero_shadow', shadow(48, 11), (-50, -12, 50, 12), cls='')
    sheet.box('hero_hit_run', -30, -150, 40, 0)
    sheet.box('shoot_point', 0, 0, 4, 4)
    # The muzzle flash: a star of fire, a smaller one, a puff, then nothing.
    sheet.add('flash_big', '<path d="M0 0l18-18 2 11 22-9-9 12 27 3-27 6 10 12-23-9-2 11z" fill="#ff9a2e"/>'
              '<path d="M2 0l16-9 1 6 19 3-19 3-1 7z" fill="#fff6cf"/>', (-4, -22, 50, 22), cls='fine')
    sheet.add('flash_puff', '<circle cx="10" r="10" fill="#f6e7c1" opacity=".7"/><circle cx="24" cy="-6" r="7" fill="#f6e7c1" opacity=".5"/>',
              (-2, -16, 34, 12), cls='')
    syms['gun_flash_mc'] = {'layers': [
        {'name': 'fire', 'keyframes': [kf('flash_big', index=0, duration=1, scale=1.1, tweened=False),
                                       kf('flash_big', index=1, duration=1, scale=0.7, tweened=False),
                                       kf('flash_puff', index=2, duration=2, scale=0.8),
                                       kf('flash_puff', index=4, duration=1, scale=1.3, alpha=0, tweened=False),
                                       kf(index=5, duration=1)]}]}
    # The horse: a chestnut with a white blaze, galloping in ten frames.
    sheet.add('horse_body', '<path d="M-70-96q-6-24 22-30l80-2q30 2 34 26 2 26-20 34l-92 2q-22-4-24-30z" fill="#8a4f2a"/>'
              '<path d="M-64-90q30 6 58-2 14 18 0 26h-40q-18-6-18-24z" fill="#6b3a24" stroke="none"/>'
              '<path d="M-40-126l-10 30 100-2-6-28z" fill="#c8402e" stroke="none" opacity=".9"/>'
              '<path d="M-42-124h88" class="line"/>', (-76, -132, 70, -60))
    sheet.add('horse_leg', '<path d="M-7 0h14l-2 44h-10z" fill="#8a4f2a"/><path d="M-8 40h16l2 10h-20z" fill="#2b1510"/>',
              (-12, -4, 12, 54))
    sheet.add('horse_head', '<path d="M-10 0q4-36 26-54 16-10 30 0l22 24q6 10-4 14l-28-6-14 30z" fill="#8a4f2a"/>'
              '<path d="M36-50l10 22q2 6-4 6" fill="#f6e7c1"/><circle cx="40" cy="-42" r="3" fill="#2b1510" stroke="none"/>'
              '<path d="M10-50q-8-14 4-18 4 8 6 16z" fill="#8a4f2a"/><path d="M-6-6q8-30 24-46" stroke="#2b1510" stroke-width="7" fill="none"/>',
              (-14, -72, 72, 6))
    sheet.add('horse_tail', '<path d="M0 0q-30 0-34 36 14-10 20-8 4-16 14-28z" fill="#3b2118"/>', (-38, -4, 4, 40))
    layers = [('leg_b1', 'horse_leg'), ('leg_b2', 'horse_leg'), ('tail', 'horse_tail'), ('body', 'horse_body'),
              ('head', 'horse_head'), ('leg_f1', 'horse_leg'), ('leg_f2', 'horse_leg')]
    keys = []
    for f in range(10):
        a = math.sin(f / 10 * 2 * math.pi)
        b = math.cos(f / 10 * 2 * math.pi)
        keys.append((f, {
            'leg_b1': dict(loc=[-52, -70], rotate=35 * a), 'leg_b2': dict(loc=[-40, -70], rotate=-30 * a),
            'tail': dict(loc=[-70, -112], rotate=12 * b),
            'body': dict(loc=[0, 4 * b]), 'head': dict(loc=[40, -108 + 4 * b], rotate=-6 * a),
            'leg_f1': dict(loc=[40, -70], rotate=-35 * b), 'leg_f2': dict(loc=[52, -70], rotate=30 * b)}, True))
    syms['horse_mc'] = {'layers': animate(layers, keys, 10)}

    for sym, c in HEROES.items():
        p = c['pre']
        sheet.add(f'{p}_leg', leg(c), (-24, -6, 32, 56))
        sheet.add(f'{p}_torso', torso(c), (-44, -62, 44, 8))
        sheet.add(f'{p}_head', head(c), (-36, -58, 40, 40))
        sheet.add(f'{p}_hat', hat(c), (-60, -66, 62, 12))
        sheet.add(f'{p}_face_attack', '<path d="M-3-36l15 3q-1 5-8 4t-7-7zM18-33l11-4q1 6-5 7t-6-3z" fill="#fff" class="fine"/>'
                  '<path d="M-7-42l20 8M18-34l14-9" stroke-width="6"/><circle cx="7" cy="-32" r="2.2" fill="#2b1510" stroke="none"/>'
                  '<circle cx="25" cy="-32" r="2" fill="#2b1510" stroke="none"/>', (-12, -48, 36, -22), cls='ink')
        for i in range(6):
            sheet.add(f'{p}_arm{i}', arm(c, i), (-24, -42, 170, 20))
        sheet.add(f'{p}_leg_ride', f'<path d="M-10-6h22l10 30-20 4z" fill="{c["pants"]}"/><path d="M4 20l22-2 4 14h-26z" fill="{c["boot"]}"/>',
                  (-14, -10, 34, 38))
        # Head: the running face bobs ("go"), the shooting face squints ("attack").
        hk = []
        for f in range(16):
            hk.append((f, {'head': dict(loc=[0, 2 * math.sin(f / 16 * 2 * math.pi)]),
                           'hat': dict(loc=[1, -51 + 2.5 * math.sin(f / 16 * 2 * math.pi + 0.6)],
                                       rotate=-5 + 3 * math.sin(f / 16 * 2 * math.pi + 0.8)),
                           'face': dict(visible=False)}, f < 15))
        for f in range(16, 24):
            hk.append((f, {'head': dict(loc=[0, -1]), 'hat': dict(loc=[2, -55], rotate=-10),
                           'face': dict(visible=True, loc=[0, -1])}, f < 23))
        syms[f'{p}_head_mc'] = {'layers': animate([('head', f'{p}_head'), ('face', f'{p}_face_attack'), ('hat', f'{p}_hat')], hk, 24)
                                + [labels_layer([(0, 'go'), (15, 'go_stop'), (16, 'attack'), (23, 'attack_stop')], 24)]}
        # Body: still on frame 0; a strike throws it back from "start" to "end".
        bk = [(0, {'torso': dict(loc=[0, 0]), 'head': dict(loc=[4, -50])}, False)]
        for f, r in zip(range(1, 9), [-14, -18, -12, -6, 4, 2, 0, 0]):
            bk.append((f, {'torso': dict(loc=[-r / 3, 0], rotate=r), 'head': dict(loc=[4 + r / 2, -50], rotate=r * 1.4)}, f < 8))
        syms[f'{p}_body_mc'] = {'layers': animate([('torso', f'{p}_torso'), ('head', f'{p}_head_mc')], bk, 9)
                                + [labels_layer([(1, 'start'), (8, 'end')], 9)]}
        # Legs: a running stride and a planted stand.
        lk = []
        for f in range(12):
            a = math.sin(f / 12 * 2 * math.pi)
            lk.append((f, {'leg_b': dict(loc=[-6, 0], rotate=32 * a), 'leg_f': dict(loc=[6, 0], rotate=-32 * a)}, True))
        syms[f'{p}_legs_run'] = {'layers': animate([('leg_b', f'{p}_leg'), ('leg_f', f'{p}_leg')], lk, 12)}
        sk = []
        for f in range(30):
            a = math.sin(f / 30 * 2 * math.pi)
            sk.append((f, {'leg_b': dict(loc=[-8, 0], rotate=10 + a), 'leg_f': dict(loc=[8, -1], rotate=-12 - a)}, True))
        syms[f'{p}_legs_stay'] = {'layers': animate([('leg_b', f'{p}_leg'), ('leg_f', f'{p}_leg')], sk, 30)}
        syms[f'{p}_gun_mc'] = {'layers': [
            {'name': 'arm', 'keyframes': [kf(f'{p}_arm{i}', index=i, tweened=False) for i in range(6)]},
            {'name': 'gun_items', 'keyframes': [kf('gun_flash_mc', index=i, loc=list(MUZZLES[i]), tweened=False) for i in range(6)]},
            {'name': 'shoot_point', 'keyframes': [kf('shoot_point', index=i, loc=[MUZZLES[i][0], MUZZLES[i][1] - 2], tweened=False)
                                                  for i in range(6)]}]}
        # The hero: one frame per pose; the nested movies carry the motion.
        poses = ['go', 'stay', 'horse', 'fall', 'hit_head', 'hit_hand', 'hit_leg', 'back']
        legs_of = {'go': f'{p}_legs_run', 'back': f'{p}_legs_run', 'horse': f'{p}_leg_ride'}
        hl = []
        for i, pose in enumerate(poses):
            d = {}
            ride = pose == 'horse'
            fall = pose == 'fall'
            d['shadow'] = dict(scale=[1.9, 1.3] if ride else ([1.6, 1] if fall else 1))
            d['horse'] = dict(visible=ride, loc=[-10, 0])
            d['legs'] = dict(ref=legs_of.get(pose, f'{p}_legs_stay'),
                             loc=[-4, -108] if ride else ([-62, -18] if fall else [0, -52]),
                             rotate=-86 if fall else (0 if pose != 'hit_leg' else 8))
            brot = {'go': 3, 'stay': 0, 'horse': 0, 'fall': -84, 'hit_head': -8, 'hit_hand': 5, 'hit_leg': 4, 'back': 3}[pose]
            d['Layer 5'] = dict(loc=[0, -110] if ride else ([-10, -16] if fall else [0, -52]), rotate=brot)
            d['Layer 4'] = dict(loc=[6, -146] if ride else ([-30, -26] if fall else [6, -88]), visible=not fall)
            d['hit_run'] = dict()
            hl.append((i, d, False))
        syms[sym] = {'layers': animate([('shadow', 'hero_shadow'), ('horse', 'horse_mc'), ('legs', f'{p}_legs_stay'),
                                        ('Layer 5', f'{p}_body_mc'), ('Layer 4', f'{p}_gun_mc'), ('hit_run', 'hero_hit_run')],
                                       hl, len(poses))
                     + [labels_layer([(i, n) for i, n in enumerate(poses)], len(poses))]}
