# Road props, loot, debris, projectiles and blasts.
import math

from runart import *
import guns

# The six guns as every screen draws them, about 70 points wide, facing right.
WEAPON_ICONS = [guns.picture(k, 70, 34, ink=2.6) for k in guns.KEYS]
HEALTH = '<rect x="-16" y="-16" width="32" height="32" rx="7" fill="#f6e7c1"/><path d="M-5-11h10v6h6v10h-6v6H-5v-6h-6V-5h6z" fill="#e0392f"/>'
# The three currencies, each one picture wherever it is shown: the star coin, the essence flask, the ring
# (the shop's and the top panel's sheets carry the same drawings).
COIN = '<circle r="16" fill="#ffc93c"/><path d="M0-10l3 6 7 1-5 5 1 7-6-4-6 4 1-7-5-5 7-1z" fill="#e08f1c" stroke="none"/>'
GEM = ('<path d="M-5-17h10v8q11 4 11 13 0 13-16 13T-16 4q0-9 11-13z" fill="#b25be0"/>'
       '<rect x="-7" y="-22" width="14" height="7" rx="2" fill="#9c5c31" class="fine"/><path d="M-8 2q2-6 6-6" stroke="#e8c8ff" stroke-width="3" fill="none"/>')
RING = ('<path d="M0-16a16 16 0 1 0 .01 0zM0-8.5a8.5 8.5 0 1 1-.01 0z" fill="#ffc93c" fill-rule="evenodd"/>'
        '<path d="M-9 8q-5-6-2-13" stroke="#fff3c4" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
        '<path d="M-7-17l7-9 7 9-7 6z" fill="#6ab0c8" class="fine"/><path d="M-2-19l2-3" stroke="#e6fbff" stroke-width="2" stroke-linecap="round"/>')


def loot(sheet, syms):
    sheet.add('coin_sp', COIN, (-18, -18, 18, 18))
    sheet.add('coin_face', COIN, (-18, -18, 18, 18))
    sheet.add('coin_edge', '<rect x="-5" y="-16" width="10" height="32" rx="4" fill="#e08f1c"/>', (-7, -18, 7, 18))
    sheet.box('coin_tap', -60, -60, 60, 60)
    sheet.add('gem_pic', GEM, (-18, -24, 18, 18))
    sheet.add('ring_pic', RING, (-18, -28, 18, 18))
    sheet.add('health_pic', HEALTH, (-18, -18, 18, 18))
    sheet.add('loot_shadow', shadow(16, 5), (-18, -6, 18, 6), cls='')
    # The spinning coin: face, narrowing, edge, widening.
    spin = []
    for f, sx in enumerate([1, 0.7, 0.3, 0.3, 0.7]):
        spin.append(kf('coin_face' if f not in (2, 3) else 'coin_edge', index=f * 3, duration=3, scale=[sx, 1], tweened=False))
    syms['coin_spin_mc'] = {'layers': [{'name': 'c', 'keyframes': spin}]}
    syms['coin_holder_mc'] = {'layers': [{'name': 'spin', 'keyframes': [kf('coin_spin_mc', loc=[0, -18])]},
                                         {'name': 'tap', 'keyframes': [kf('coin_tap', loc=[0, -18])]}]}
    syms['coin_mc'] = {'layers': [{'name': 'shadow', 'keyframes': [kf('loot_shadow')]},
                                  {'name': 'coin', 'keyframes': [kf('coin_holder_mc')]}]}
    for sym, child, pic in (('gem_mc', 'gem', 'gem_pic'), ('ring_mc', 'ring', 'ring_pic'), ('healthmc', 'health', 'health_pic')):
        bob = [kf(pic, index=0, duration=10, loc=[0, -20]), kf(pic, index=10, duration=10, loc=[0, -26], scale=1.08)]
        syms[f'{sym}_inner'] = {'layers': [{'name': 'p', 'keyframes': bob}]}
        syms[sym] = {'layers': [{'name': 'shadow', 'keyframes': [kf('loot_shadow')]},
                                {'name': child, 'keyframes': [kf(f'{sym}_inner')]}]}
    # The bonus weapon icon: a brass medal per weapon and one for health.
    for i, w in enumerate(WEAPON_ICONS + [HEALTH]):
        sheet.add(f'bweapon{i}', '<circle r="38" fill="#ffc93c"/><circle r="30" fill="#f6e7c1" class="fine"/>'
                  f'<g transform="scale(.8)">{w}</g>', (-42, -42, 42, 42))
    syms['b_weapon'] = {'layers': [{'name': 'icon', 'keyframes': [kf(f'bweapon{i}', index=i, tweened=False) for i in range(7)]}]}
    # The icons shown on crates, in their frame order.
    icons = [COIN, GEM] + WEAPON_ICONS + [HEALTH]
    for i, pic in enumerate(icons):
        sheet.add(f'crate_icon{i}', f'<g transform="scale(.8)">{pic}</g>', (-40, -26, 40, 26))
    syms['crate_icons_mc'] = {'layers': [{'name': 'icon', 'keyframes': [kf(f'crate_icon{i}', index=i, tweened=False) for i in range(9)]}]}


def props(sheet, syms):
    sheet.add('prop_shadow', shadow(40, 9), (-42, -11, 42, 11), cls='')
    looks = [('#b8402c', '#7d2a1e', 'TNT'), ('#5d7f4a', '#3f5a32', 'XXX'), ('#3f6fa0', '#2a4a70', 'OIL'),
             ('#b8402c', '#7d2a1e', 'TNT'), ('#9c5c31', '#6b3a24', 'BOOM'), ('#5d7f4a', '#3f5a32', 'XXX'), ('#3f6fa0', '#2a4a70', 'OIL')]
    sheet.box('barrel_hit', -32, -80, 32, 0)
    sheet.box('barrel_hit_run', -26, -40, 26, 0)
    sheet.add('fuse_spark', '<path d="M0-8l3 5 6-2-4 5 5 4-6 0-1 6-3-5-5 3 2-6-5-3 6-1z" fill="#ffc93c"/>', (-8, -10, 10, 10), cls='fine')
    for n, (c1, c2, word) in enumerate(looks, start=1):
        body = (f'<path d="M-27-72q-14 36 0 68 27 9 54 0 14-32 0-68z" fill="{c1}"/><ellipse cy="-72" rx="27" ry="8" fill="{c2}"/>'
                '<path d="M-32-57q32 9 64 0l1 7q-33 9-66 0zM-33-22q33 9 66 0l-2 7q-31 9-62 0z" fill="#6d7780" class="fine"/>'
                '<path d="M2-74q0-14 12-15" class="line"/>'
                f'<text y="-25" font-size="{19 if len(word) < 4 else 15}" text-anchor="middle" fill="#ffe9a8" stroke="none">{word}</text>')
        if n >= 4:  # the run back's barrels stand on a little cart so that they read as obstacles
            body = '<path d="M-40-6h80v8h-80z" fill="#6b3a24"/><circle cx="-26" cy="6" r="8" fill="#3b2118"/><circle cx="26" cy="6" r="8" fill="#3b2118"/>' + \
                   f'<g transform="translate(0 -6)">{body}</g>'
        sheet.add(f'barrel{n}', body, (-44, -96, 44, 16))
        spark = [kf('fuse_spark', index=0, duration=3, loc=[14, -92 if n >= 4 else -86], scale=0.8),
                 kf('fuse_spark', index=3, duration=3, loc=[14, -92 if n >= 4 else -86], scale=1.2, rotate=40)]
        syms[f'barrel{n}_mc'] = {'layers': [{'name': 'shadow', 'keyframes': [kf('prop_shadow', duration=6)]},
                                            {'name': 'body', 'keyframes': [kf(f'barrel{n}', duration=6)]},
                                            {'name': 'spark', 'keyframes': spark},
                                            {'name': 'hit', 'keyframes': [kf('barrel_hit', duration=6)]},
                                            {'name': 'hit_run', 'keyframes': [kf('barrel_hit_run', duration=6)]}]}
    # The loot crate: falls on frame 0, squashes on landing ("stay" to "stay_stop").
    sheet.add('crate', '<path d="M-34-64h68v64h-68z" fill="#b07a3a"/><path d="M-34-64l68 64M34-64l-68 64" stroke="#8a5a2a" stroke-width="8"/>'
              '<path d="M-34-64h68v64h-68z" fill="none"/><path d="M-34-44h68M-34-20h68" class="line"/>', (-38, -68, 38, 4))
    sheet.box('crate_hit', -36, -68, 36, 0)
    sq = [(1, 1), (1.12, 0.84), (0.94, 1.1), (1.04, 0.96), (1, 1), (1, 1), (1, 1), (1, 1)]
    syms['bonus1_mc'] = {'layers': [
        {'name': 'shadow', 'keyframes': [kf('prop_shadow', duration=9)]},
        {'name': 'box', 'keyframes': [kf('crate', index=0, duration=1, tweened=False)] +
         [kf('crate', index=i + 1, duration=1, scale=list(s)) for i, s in enumerate(sq)]},
        {'name': 'icons', 'keyframes': [kf('crate_icons_mc', index=0, duration=1, loc=[0, -34], tweened=False)] +
         [kf('crate_icons_mc', index=i + 1, duration=1, loc=[0, -34 * s[1]], scale=list(s)) for i, s in enumerate(sq)]},
        {'name': 'hit', 'keyframes': [kf('crate_hit', duration=9)]},
        labels_layer([(1, 'stay'), (8, 'stay_stop')], 9)]}
    # The horse stable by the road.
    # The shed faces the road: board walls lit from the upper left, a shingled gable with a hay loft, and the
    # stall's doors swung open so that the horse stands in the doorway.
    planks = ''.join(f'<path d="M{x}-190v190h26V-190z" fill="{"#a8653a" if i % 2 else "#9c5c31"}" stroke="none"/>'
                     for i, x in enumerate(range(-132, 100, 26)))
    seams = ''.join(f'<path d="M{x}-186v184" stroke="#6b3a24" stroke-width="2" opacity=".55"/>' for x in range(-106, 100, 26))
    knots = '<circle cx="-92" cy="-60" r="3" fill="#6b3a24" stroke="none"/><circle cx="68" cy="-120" r="3" fill="#6b3a24" stroke="none"/>'
    def roof_half(y):  # half the gable's width at height y
        return (258 + y) * 134 / 68

    shingles = ''.join(f'<path d="M{-16 - roof_half(y):.0f} {y}H{-16 + roof_half(y):.0f}" stroke="#5a2a1a" stroke-width="2" opacity=".5"/>'
                       for y in (-208, -226, -242))
    shed = (f'<path d="M-136-192h240V0h-240z" fill="#9c5c31"/>{planks}{seams}{knots}'
            '<path d="M-136-192h240V0h-240z" fill="none"/>'
            '<path d="M-136-10h240v12h-240z" fill="#6b3a24"/>'
            # the open stall: dark inside, a hay bale, the two doors swung out
            '<path d="M-104-150h104V0h-104z" fill="#3b2118"/><path d="M-104-150h104v16h-104z" fill="#2b1510" stroke="none"/>'
            '<path d="M-94-40h52v40h-52z" fill="#e8c060" class="fine"/><path d="M-94-26h52M-94-14h52" stroke="#b8903a" stroke-width="2"/>'
            '<path d="M-104-150l-30 10v140l30 0z" fill="#b87440" class="fine"/><path d="M-132-136l26 122M-106-146l-26 132" stroke="#7a4426" stroke-width="5"/>'
            '<path d="M0-150l30 10v140H0z" fill="#b87440" class="fine"/><path d="M2-146l26 132M28-136L2-14" stroke="#7a4426" stroke-width="5"/>'
            '<path d="M-112-156h120v12h-120z" fill="#7a4426"/>'
            # a horseshoe for luck over the stall
            '<path d="M-64-186v10q0 12 12 12t12-12v-10" fill="none" stroke="#2b1510" stroke-width="10"/>'
            '<path d="M-64-186v10q0 12 12 12t12-12v-10" fill="none" stroke="#c9ccd0" stroke-width="5"/>'
            # the gable: shingles, a dark eave, the hay loft under the peak
            '<path d="M-160-186l144-74 144 74-8 10-136-68-136 68z" fill="#7a3e26"/>'
            f'<path d="M-150-190l134-68 134 68z" fill="#8e4a2c"/>{shingles}'
            '<path d="M-40-214h48v30h-48z" fill="#3b2118" class="fine"/><path d="M-42-186q8-14 14-2 6-14 12 0 8-12 12 0 6-10 10 2z" fill="#e8c060" class="fine"/>'
            # a lantern on a hook beside the stall
            '<path d="M22-150h14v6" fill="none" class="line"/><path d="M30-144l-7 6v18h14v-18z" fill="#ffc93c" class="fine"/>'
            '<circle cx="30" cy="-128" r="16" fill="#ffe29a" opacity=".35" stroke="none"/>')
    sheet.add('stable_shed', f'<ellipse cx="-16" cy="2" rx="170" ry="14" fill="#5a2a1a" opacity=".28"/><g class="ink cel">{shed}</g>',
              (-186, -266, 154, 18), cls='')
    # The horse waits in the stall, facing the road: saddled, head up, one hind hoof cocked.
    # The horse waits in the stall, facing the road: saddled, head up, one hind hoof cocked.
    sheet.add('stable_horse', '<path d="M-4-64q22-6 30 12 6 18-2 40" fill="none" stroke="#5a2f1b" stroke-width="9"/>'
              '<path d="M-78-6l2-44h12l2 44zM-58-6l2-44h12l2 42zM-18-6l-2-44h12l4 44zM2-10l-4-40h12l6 34z" fill="#7a4426"/>'
              '<path d="M-82-6h18v8h-18zM-62-6h18v8h-18zM-22-6h18v8h-18zM-2-10l16-2 2 8-16 2z" fill="#3b2118"/>'
              '<path d="M-98-74l30-26-14-40-24 12z" fill="#8a4f2a"/>'
              '<path d="M-96-64q-4-30 26-34h58q24 2 26 26 0 24-22 30h-64q-22-2-24-22z" fill="#8a4f2a"/>'
              '<path d="M-80-84q30-6 64 0" stroke="#a8653a" stroke-width="6" fill="none" opacity=".8"/>'
              '<path d="M-64-98h34l4 30h-42z" fill="#c8402e" class="fine"/><path d="M-50-104q8-6 14 0v8h-14z" fill="#6b3a24" class="fine"/>'
              '<circle cx="-46" cy="-60" r="4" fill="#ffc93c" class="fine"/><path d="M-46-56v22" stroke="#6b3a24" stroke-width="3"/>'
              '<path d="M-84-138q-8-10-22-6l-24 30q-6 10 2 14l8 4q8 2 12-4l26-24z" fill="#8a4f2a"/>'
              '<path d="M-128-106q4 8 12 8" class="line"/><circle cx="-124" cy="-108" r="2" fill="#2b1510" stroke="none"/>'
              '<circle cx="-100" cy="-130" r="3.5" fill="#2b1510" stroke="none"/><path d="M-92-142l2-12 8 8z" fill="#7a4426" class="fine"/>'
              '<path d="M-86-144q10 18 10 30t12 20" fill="none" stroke="#3b2118" stroke-width="8"/>',
              (-136, -158, 36, 6))
    sheet.add('stable_manure', '<path d="M-20 0q0-12 10-12 2-10 10-8 10-2 10 8 10 2 10 12z" fill="#6b4a2a"/>'
              '<path d="M-6-26q4-6 0-10m10 10q4-6 0-10" stroke="#b8a060" stroke-width="2" fill="none"/>', (-22, -38, 22, 2))
    # The boards of the stable's sign; the code writes the sign's words on them tilted by about 6 degrees (a
    # text box of 130 by 34 points turned about its top left, at (-65, -17)), so each board leans with its words.
    # Two posts carry the board down to the road, 150 points below, and the price plate hangs between them.
    posts = ('<path d="M-70-4h12V150h-12zM58-4h12V150H58z" fill="#8a5a2a" class="ink"/>'
             '<ellipse cy="150" rx="84" ry="8" fill="#5a2a1a" opacity=".28" stroke="none"/>')
    grain = '<path d="M-74-8q40-4 80 2t68-2M-70 12q50 4 90-2t56 2" stroke="#c9a36a" stroke-width="2" fill="none"/>'
    nails = '<circle cx="-64" cy="0" r="3" fill="#6b3a24" stroke="none"/><circle cx="64" cy="0" r="3" fill="#6b3a24" stroke="none"/>'
    sheet.add('stable_board0', f'{posts}<g transform="translate(-2 7) rotate(6)" class="ink cel"><path d="M-86-24l172-2 2 50-174 2z" fill="#f3dfb0"/>'
              f'{grain}{nails}</g>', (-96, -40, 96, 162), cls='')
    sheet.add('stable_board1', f'{posts}<g transform="translate(1 -7) rotate(-6)" class="ink cel"><path d="M-88-25h156l24 25-24 25h-156z" fill="#ffd970"/>'
              f'<path d="M-76-10q40-4 80 2t56-2M-72 10q50 4 90-2t44 2" stroke="#e8a93a" stroke-width="2" fill="none"/>{nails}</g>',
              (-100, -48, 104, 162), cls='')
    syms['stable_arrow_mc'] = {'layers': [{'name': 'board', 'keyframes': [kf('stable_board0', index=0, tweened=False),
                                                                          kf('stable_board1', index=1, tweened=False)]}]}
    sheet.add('price_plate', '<rect x="-46" y="-22" width="92" height="44" rx="10" fill="#5d7f4a"/>', (-50, -26, 50, 26))
    sheet.add('price_coin', f'<g transform="scale(.7)">{COIN}</g>', (-14, -14, 14, 14))
    sheet.add('price_gem', f'<g transform="scale(.6)">{GEM}</g>', (-14, -16, 14, 12))
    syms['stable_coin_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('price_coin')]}]}
    syms['stable_gem_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('price_gem')]}]}
    syms['stable_bt_mc'] = {'layers': [{'name': 'plate', 'keyframes': [kf('price_plate')]},
                                       {'name': 'coin', 'keyframes': [kf('stable_coin_mc', loc=[-30, 0])]},
                                       {'name': 'gem', 'keyframes': [kf('stable_gem_mc', loc=[-30, 0])]}]}
    sheet.add('hand_pointer', '<path d="M0 0l-8-40q-2-10 6-10t8 10l2 22 4-4q8-2 10 4l2 2q8-2 10 4l2 4q8 0 8 8l-4 20q-2 10-14 10h-16q-8-2-10-10z" '
              'fill="#f2b98d"/><path d="M4-14l8 0m2 6h8" class="line"/>', (-14, -54, 38, 24))
    tap = [kf('hand_pointer', index=0, duration=8, loc=[0, 20]), kf('hand_pointer', index=8, duration=4, loc=[0, 0], scale=0.9),
           kf('hand_pointer', index=12, duration=8, loc=[0, 20])]
    syms['tutorial_hand_mc'] = {'layers': [{'name': 'hand', 'keyframes': tap}]}
    syms['stable_mc'] = {'layers': [
        {'name': 'shed', 'keyframes': [kf('stable_shed')]},
        {'name': 'horse', 'keyframes': [kf('stable_horse_mc', loc=[-20, 0])]},
        {'name': 'manure', 'keyframes': [kf('stable_manure_mc', loc=[-30, 0])]},
        {'name': 'arrow', 'keyframes': [kf('stable_arrow_mc', loc=[170, -150])]},
        {'name': 'bt', 'keyframes': [kf('stable_bt_mc', loc=[170, -30])]},
        {'name': 'tutorial', 'keyframes': [kf('tutorial_hand_mc', loc=[190, 10])]}]}
    syms['stable_manure_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('stable_manure')]}]}
    hk = []
    for f in range(20):
        hk.append(kf('stable_horse', index=f, rotate=1.5 * math.sin(f / 20 * 2 * math.pi), loc=[0, 0]))
    syms['stable_horse_mc'] = {'layers': [{'name': 'p', 'keyframes': hk}]}
    # Ground decals: cracks, footprints and road trash.
    cracks = ['M-40 0l20-6 10 8 24-10 26 6', 'M-30-6l18 4 4-10 20 8 16-4M-2-2l4 10', 'M-44 4l14-10 16 6 20-12 14 10 22-2',
              'M-30 0l10-12 12 6 8-8 14 10 16-4M0 0l-4 10']
    for n, d in enumerate(cracks, start=1):
        sheet.add(f'crack{n}', f'<ellipse rx="50" ry="14" fill="#3a2010" opacity=".25"/><path d="{d}" stroke="#5a3018" stroke-width="4" fill="none"/>',
                  (-52, -16, 52, 16), cls='')
        syms[f'crack{n}_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf(f'crack{n}')]}]}
    trash = [
        '<path d="M-20 0h40M-20-4a4 4 0 1 0 0 8M20-4a4 4 0 1 1 0 8" stroke="#f6ecd2" stroke-width="6" fill="none"/>',  # bone
        '<path d="M-14 0q-2-22 14-22t14 22z" fill="#f6ecd2"/><circle cx="-5" cy="-10" r="4" fill="#2b1510"/><circle cx="6" cy="-10" r="4" fill="#2b1510"/>',
        '<circle cy="-14" r="16" fill="none" stroke="#b08a50" stroke-width="3"/><path d="M-12-20l22 10M-10-6l20-16M0-30v30" stroke="#b08a50" stroke-width="2"/>',
        '<path d="M-22 0q2-16 16-18 14-4 24 6 6 6 4 12z" fill="#a08a70"/>',
        '<circle cy="-14" r="15" fill="none" stroke="#7a4a2a" stroke-width="5"/><path d="M0-29v30M-15-14h30" stroke="#7a4a2a" stroke-width="3"/>',
        '<path d="M-18-4h26l6-4h6v8h-6l-6-4" fill="#5d9f6a" opacity=".85"/>',
        '<path d="M-10 0q-6-20 10-20t10 20h-6q0-12-4-12t-4 12z" fill="#8a949c"/>',
    ]
    for n, t in enumerate(trash, start=1):
        sheet.add(f'obstacle{n}p', t, (-26, -34, 26, 6), cls='fine')
        syms[f'obstacle{n}'] = {'layers': [{'name': 'p', 'keyframes': [kf(f'obstacle{n}p')]}]}
    for n in range(1, 4):
        sheet.add(f'print_boot{n}', f'<path d="M-8-3q0-4 6-4h{6 + n}q4 0 4 4t-4 4h-{6 + n}q-6 0-6-4z" fill="#8a5a2a" opacity=".5"/>'
                  '<path d="M10-3h3" stroke="#8a5a2a" stroke-width="3" opacity=".5"/>', (-10, -8, 16, 8), cls='')
        syms[f'footprints_down_{n}'] = {'layers': [{'name': 'p', 'keyframes': [kf(f'print_boot{n}')]}]}
        sheet.add(f'print_paw{n}', f'<g fill="#8a5a2a" opacity=".5"><ellipse rx="5" ry="4"/><circle cx="-5" cy="-5" r="{1.5 + n * 0.3}"/>'
                  '<circle cx="0" cy="-7" r="1.8"/><circle cx="5" cy="-5" r="1.8"/></g>', (-8, -10, 8, 6), cls='')
        syms[f'footprints_up_{n}'] = {'layers': [{'name': 'p', 'keyframes': [kf(f'print_paw{n}', index=0, duration=4, scale=0.4, alpha=0),
                                                                          kf(f'print_paw{n}', index=4, duration=1)]}]}


def gore(sheet, syms):
    # Twenty gore parts of a zombie, each a still picture; 8 is a paw.
    G, D = '#8fb85a', '#5b1f2a'
    parts = [
        f'<path d="M-14-6l28-2 2 12-30 2z" fill="{G}"/>',  # 1 finger bundle
        f'<path d="M-18-8q18-10 36 0v14h-36z" fill="#c9b48a"/>',  # 2 rag
        f'<circle r="10" fill="#fff6cf"/><circle cx="-2" r="4" fill="#2b1510"/>',  # 3 eye
        f'<path d="M-20 0q10-14 20-4 10-10 20 4-10 10-20 4-10 6-20-4z" fill="#ef8fa3"/>',  # 4 brain bit
        f'<path d="M-16-4h32v8h-32z" fill="{G}"/><path d="M12-8l8 4-8 4" fill="{G}"/>',  # 5 arm bit
        f'<path d="M-8-12h16l-2 24h-12z" fill="#5d4a78"/>',  # 6 trouser bit
        f'<path d="M-10-10q12-6 20 4l-6 12q-12 2-14-16z" fill="{D}"/>',  # 7 meat
        f'<path d="M-12 0q0-10 12-10t12 10z" fill="#8a6a4a"/><path d="M-10 0v6m6-6v6m6-6v6m6-6v6" stroke="#5a3b2a" stroke-width="3"/>',  # 8 paw
        f'<path d="M-14 0h28M-14-4a4 4 0 1 0 0 8M14-4a4 4 0 1 1 0 8" stroke="#f6ecd2" stroke-width="5" fill="none"/>',  # 9 bone
        f'<path d="M-10-10h20v20h-20z" fill="{G}"/><path d="M-6-4l12 8" class="line"/>',  # 10 flesh
        f'<path d="M-12 6q0-18 12-18t12 18z" fill="#f6ecd2"/>',  # 11 tooth
        f'<path d="M-16 0q16-16 32 0-16 10-32 0z" fill="{D}"/>',  # 12 tongue
        f'<path d="M-14-4q14-10 28 4l-4 6q-12-6-24 0z" fill="{G}"/>',  # 13 ear
        f'<path d="M-12-8h24l-4 16h-16z" fill="#4d6a70"/>',  # 14 cloth
        f'<path d="M-16 4q0-16 16-16t16 16z" fill="#6b3a24"/>',  # 15 hat bit
        f'<circle r="9" fill="{G}"/><circle r="4" fill="{D}"/>',  # 16 knob
        f'<path d="M-18 0l10-8 8 6 10-8 8 10-10 6-8-4-8 6z" fill="{G}"/>',  # 17 strip
        f'<path d="M-8-14q16 0 16 14t-16 14z" fill="{D}"/>',  # 18 liver
        f'<path d="M-14-2h28v4h-28z" fill="#f6ecd2"/><circle cx="-14" r="4" fill="#f6ecd2"/>',  # 19 rib
        f'<path d="M-10-10l20 4-4 16-18-6z" fill="{G}"/><circle cx="0" cy="0" r="3" fill="{D}"/>',  # 20 chunk
    ]
    for n, p in enumerate(parts, start=1):
        sheet.add(f'detail{n}', p, (-22, -16, 22, 16), cls='fine')
    sheet.add('goo_splash', f'<path d="M-40 0q-10-30 20-30 10-24 30-4 30-6 24 24 14 20-20 20-20 10-34-2-24 6-20-8z" fill="#7fc23a"/>'
              '<circle cx="-44" cy="-30" r="6" fill="#7fc23a"/><circle cx="40" cy="-34" r="5" fill="#7fc23a"/>', (-52, -44, 50, 18), cls='fine')
    syms['enemy_clash_mc'] = {'layers': [{'name': 'p', 'keyframes': [
        kf('goo_splash', index=0, duration=3, scale=0.3), kf('goo_splash', index=3, duration=6, scale=1.1),
        kf('goo_splash', index=9, duration=3, scale=1.2, alpha=0, tweened=False), kf(index=12, duration=1)]}]}


def blast(sheet, pid, c1, c2, c3):
    sheet.add(pid, f'<path d="M0-60l14 30 34-18-12 32 36 8-32 14 22 28-34-8-6 34-20-28-22 26-4-34-34 6 22-26-30-16 34-8-10-32 30 16z" fill="{c1}"/>'
              f'<circle r="30" fill="{c2}"/><circle r="16" fill="{c3}"/>', (-60, -64, 64, 64), cls='fine')


def fx(sheet, syms):
    blast(sheet, 'blast_a', '#ff9a2e', '#ffc93c', '#fff6cf')
    blast(sheet, 'blast_b', '#e0392f', '#ff9a2e', '#ffe9a8')
    sheet.add('smoke_ball', '<circle r="30" fill="#cfc6b4"/><circle cx="-16" cy="-14" r="18" fill="#e8e0d0"/>', (-34, -34, 34, 34), cls='')
    sheet.add('feather_bit', '<path d="M-14 0q14-10 28 0-14 8-28 0z" fill="#f6efe0"/>', (-16, -8, 16, 8), cls='fine')

    def explosion(sym, big, smoke=3, tint='blast_a'):
        k = [kf(tint, index=0, duration=2, scale=0.3 * big), kf(tint, index=2, duration=4, scale=1.0 * big, rotate=20),
             kf('blast_b', index=6, duration=4, scale=1.2 * big, rotate=40, tweened=False),
             kf('smoke_ball', index=10, duration=6, scale=1.1 * big, loc=[0, -10]),
             kf('smoke_ball', index=16, duration=1, scale=1.5 * big, loc=[0, -30], alpha=0, tweened=False)]
        syms[sym] = {'layers': [{'name': 'fire', 'keyframes': k}]}
    for n, big in zip(range(1, 5), [1.0, 1.2, 0.9, 1.5]):
        explosion(f'explosion{n}mc', big)
    syms['explosion5_chiken_mc'] = {'layers': [
        {'name': 'fire', 'keyframes': [kf('blast_a', index=0, duration=2, scale=0.4), kf('blast_a', index=2, duration=6, scale=1.0),
                                       kf('smoke_ball', index=8, duration=6, scale=0.9), kf(index=14, duration=1)]},
        {'name': 'f1', 'keyframes': [kf('feather_bit', index=0, duration=14, loc=[0, 0]), kf('feather_bit', index=14, duration=1, loc=[-60, -60], rotate=200, alpha=0)]},
        {'name': 'f2', 'keyframes': [kf('feather_bit', index=0, duration=14, loc=[0, 0]), kf('feather_bit', index=14, duration=1, loc=[70, -40], rotate=-160, alpha=0)]},
        {'name': 'f3', 'keyframes': [kf('feather_bit', index=0, duration=14, loc=[0, 0]), kf('feather_bit', index=14, duration=1, loc=[10, -90], rotate=90, alpha=0)]}]}
    for sym, t in (('boom1_mc', 'blast_a'), ('boom3_mc', 'blast_b'), ('boom4_mc', 'blast_a')):
        s = 0.5 if sym != 'boom4_mc' else 0.7
        syms[sym] = {'layers': [{'name': 'p', 'keyframes': [kf(t, index=0, duration=3, scale=0.2 * s, loc=[0, -90] if sym != 'boom4_mc' else [0, 0]),
                                                           kf(t, index=3, duration=5, scale=s, loc=[0, -90] if sym != 'boom4_mc' else [0, 0], rotate=30),
                                                           kf(index=8, duration=1)]}]}
    sheet.add('stun_star', '<path d="M0-10l3 7 8 1-6 5 2 8-7-4-7 4 2-8-6-5 8-1z" fill="#ffc93c"/>', (-12, -12, 12, 12), cls='fine')
    stun = []
    for i in range(3):
        k = []
        for f in range(12):
            a = f / 12 * 2 * math.pi + i * 2.1
            k.append(kf('stun_star', index=f, loc=[24 * math.cos(a), 8 * math.sin(a)]))
        stun.append({'name': f's{i}', 'keyframes': k})
    syms['boom2_mc'] = {'layers': stun}
    syms['dimok'] = {'layers': [{'name': 'p', 'keyframes': [kf('smoke_ball', index=0, duration=8), kf('smoke_ball', index=8, duration=1, alpha=0.3)]}]}
    sheet.add('exit_flash', '<path d="M0-90q60 30 60 90T0 90z" fill="#e0392f" opacity=".6"/>', (-2, -92, 62, 92), cls='')
    syms['enemy_exit_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('exit_flash', index=0, duration=6, scale=[0.3, 1]),
                                                                    kf('exit_flash', index=6, duration=8, scale=[1.2, 1.1]),
                                                                    kf('exit_flash', index=14, duration=1, alpha=0, tweened=False)]}]}
    sheet.add('teleport_ring', '<ellipse rx="70" ry="20" fill="none" stroke="#b25be0" stroke-width="8"/>'
              '<ellipse rx="50" ry="14" fill="none" stroke="#e8c8ff" stroke-width="4"/>', (-76, -24, 76, 24), cls='')
    syms['teleport_animation_mc'] = {'layers': [
        {'name': 'r1', 'keyframes': [kf('teleport_ring', index=0, duration=20, loc=[0, 0], scale=0.3),
                                     kf('teleport_ring', index=20, duration=20, loc=[0, -180], scale=1.2, alpha=0)]},
        {'name': 'r2', 'keyframes': [kf(index=0, duration=8), kf('teleport_ring', index=8, duration=20, loc=[0, 0], scale=0.3),
                                     kf('teleport_ring', index=28, duration=12, loc=[0, -180], scale=1.2, alpha=0)]}]}
    # The hero's projectiles.
    sheet.add('shot_streak', '<path d="M-60 0l60-4 8 4-8 4z" fill="#fff6cf"/><path d="M-20 0l20-2 4 2-4 2z" fill="#ffc93c"/>', (-62, -6, 10, 6), cls='')
    sheet.add('mg_streak', '<path d="M-40 0l40-3 6 3-6 3z" fill="#ffe9a8"/>', (-42, -5, 8, 5), cls='')
    sheet.add('sniper_streak', '<path d="M-160 0l160-3 10 3-10 3z" fill="#fff6cf"/><path d="M-160 0h160" stroke="#6ab0c8" stroke-width="1.5"/>',
              (-162, -6, 12, 6), cls='')
    sheet.add('pellets', '<circle cx="0" r="4" fill="#5c6670"/><circle cx="-8" cy="-6" r="3" fill="#5c6670"/><circle cx="-8" cy="6" r="3" fill="#5c6670"/>'
              '<circle cx="-16" r="3" fill="#5c6670"/>', (-20, -10, 6, 10), cls='')
    sheet.add('rocket', '<path d="M-30-8h40l14 8-14 8h-40z" fill="#5d7f4a"/><path d="M10-8l14 8-14 8z" fill="#c8402e"/>'
              '<path d="M-30-8l-10-8v32l10-8z" fill="#3f5a32"/><path d="M-44-4q-10 4 0 8" fill="#ff9a2e" stroke="none"/>', (-48, -18, 26, 18))
    sheet.add('chick', '<ellipse rx="16" ry="13" fill="#fff6cf"/><circle cx="12" cy="-10" r="9" fill="#fff6cf"/><path d="M20-10l8 2-8 4z" fill="#ffc93c" class="fine"/>'
              '<path d="M8-20q2-8 8-2" fill="#e0392f" class="fine"/><circle cx="14" cy="-12" r="2" fill="#2b1510" stroke="none"/>'
              '<path d="M-6-6q-10-8-16 2 8 2 16 6z" fill="#f6e7c1" class="fine"/>', (-24, -24, 30, 16))
    syms['bullet1'] = {'layers': [{'name': 'p', 'keyframes': [kf('shot_streak', scale=1)]}]}
    syms['bullet3'] = {'layers': [{'name': 'p', 'keyframes': [kf('mg_streak')]}]}
    syms['bullet6'] = {'layers': [{'name': 'p', 'keyframes': [kf('sniper_streak')]}]}
    syms['bullet4'] = {'layers': [{'name': 'p', 'keyframes': [kf('rocket', rotate=-90)]}]}
    wing = [kf('chick', index=0, duration=3, scale=[1, 1]), kf('chick', index=3, duration=3, scale=[1, 0.85])]
    syms['bullet5'] = {'layers': [{'name': 'p', 'keyframes': wing}]}
    syms['bullet2'] = {'layers': [
        {'name': 'p', 'keyframes': [kf('pellets', index=0, duration=1, tweened=False),
                                    kf('blast_a', index=1, duration=3, scale=0.4), kf('blast_a', index=4, duration=4, scale=0.9, rotate=30),
                                    kf('smoke_ball', index=8, duration=3, scale=0.8, alpha=0.7), kf(index=11, duration=1)]},
        labels_layer([(1, 'start'), (11, 'end')], 12)]}
    # What enemies throw: each carries what it throws.
    thrown = {
        'bullet_forks': '<path d="M30 0h-40" stroke="#7a4a2a" stroke-width="5"/><path d="M-10-10v20M-10-10h-20m0 10h-20M-10 10h-20" stroke="#8a949c" stroke-width="4" fill="none"/>',
        'bullet_head': '<path d="M-20-10q0-18 20-18t20 18q0 14-10 16h-22q-8-6-8-16z" fill="#a0c46a"/><circle cx="-8" cy="-10" r="5" fill="#fff6cf" class="fine"/>'
                       '<circle cx="-9" cy="-10" r="2" fill="#2b1510" stroke="none"/><path d="M-12 2h16" class="line"/>',
        'bullet_falx': '<path d="M0 20l2-30" stroke="#7a4a2a" stroke-width="5"/><path d="M2-10q-30-20-46 6 20-14 40 2z" fill="#c3ced4"/>',
        'bullet_woman': '<path d="M-24 0h48" stroke="#c9a36a" stroke-width="11"/><path d="M-32 0h8m48 0h8" stroke="#7a4a2a" stroke-width="6"/>',
        'bullet_feather': '<path d="M-20 4q20-20 40-8-20 14-40 8z" fill="#e8d2a8"/><path d="M-20 4l40-8" class="line"/>',
        'bullet_raven': '<path d="M-16 0q0-12 16-12t16 12q-6 8-16 8t-16-8z" fill="#2b2b3a"/><path d="M-16-4l-10 2 10 4z" fill="#ffc93c" class="fine"/>'
                        '<path d="M0-8q10-16 24-10-8 4-12 12z" fill="#3a3a4c"/><circle cx="-10" cy="-4" r="2" fill="#fff"/>',
        'bullet_rocket': '<path d="M-24-7h34l12 7-12 7h-34z" fill="#c8402e"/><path d="M-24-7l-8-6v26l8-6z" fill="#ffc93c"/>',
        'bullet_bullet': '<path d="M-12-4h18l6 4-6 4h-18z" fill="#c58a2a"/>',
    }
    for sym, body in thrown.items():
        sheet.add(f'{sym}_pic', body, (-50, -32, 34, 24))
        syms[sym] = {'layers': [{'name': 'p', 'keyframes': [kf(f'{sym}_pic')]}]}
    # Particle pictures: a spark, a star and a dust puff (white, tinted by the effects).
    sheet.add('particle_spark', '<path d="M-10 0l10-3 10 3-10 3z" fill="#fff"/>', (-12, -4, 12, 4), cls='')
    sheet.add('particle_star', '<path d="M0-8l2 6 6 2-6 2-2 6-2-6-6-2 6-2z" fill="#fff"/>', (-9, -9, 9, 9), cls='')
    sheet.add('particle_dust', '<circle r="12" fill="#fff" opacity=".85"/>', (-13, -13, 13, 13), cls='')


def build(sheets, syms):
    loot_sheet, prop_sheet, fx_sheet = sheets
    loot(loot_sheet, syms)
    props(prop_sheet, syms)
    gore(prop_sheet, syms)
    fx(fx_sheet, syms)
