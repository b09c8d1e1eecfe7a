# The road's scenery: far strips, road back, road, foreground, the saloon, the end house and the sign.
# A strip's pieces join in any order, so every skyline, rail and edge leaves a piece at the height it
# enters the next one.
from runart import *

DAY = dict(sky1='#3f8f9f', sky2='#f3cf8e', sky3='#f7a65c', mesa='#e0936a', mesa2='#c9775d', ground='#cf8450',
           sand1='#ecbd74', sand2='#cf8f4b', cactus='#5d7f4a', cactus2='#83a35d', wood='#9a5f38', wood2='#824b2c', sun=True)
MOON = dict(sky1='#0f1a33', sky2='#2a3a66', sky3='#4a4a7a', mesa='#3a3a66', mesa2='#2a2a52', ground='#34345a',
            sand1='#5a5a86', sand2='#3c3c66', cactus='#2a4a4a', cactus2='#3a5a5a', wood='#4a3a4a', wood2='#3a2a3a', sun=False)


def far(c, variant, sm):
    # 1600 by 520 points, of which the top 170 never show on any stage: the picture starts below them.
    w, h, top = 1600, 520, 170
    gid = f'g{variant}{"s" if sm else ""}'
    s = (f'<defs><linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{c["sky1"]}"/><stop offset=".55" stop-color="{c["sky2"]}"/>'
         f'<stop offset="1" stop-color="{c["sky3"]}"/></linearGradient>'
         f'<clipPath id="c{gid}"><rect y="{top}" width="{w}" height="{h - top}"/></clipPath></defs><g clip-path="url(#c{gid})">')
    s += f'<rect y="{top}" width="{w}" height="{h - top}" fill="url(#{gid})"/>'
    if c['sun']:
        s += '<circle cx="1100" cy="250" r="70" fill="#fffbe0" opacity=".9"/><circle cx="1100" cy="250" r="115" fill="#ffe29a" opacity=".25"/>'
    else:
        s += '<circle cx="1100" cy="240" r="55" fill="#f6f1d0"/><circle cx="1080" cy="230" r="11" fill="#d8d2b0"/>'
        for i in range(40):
            x, y = (i * 397) % 1590 + 5, top + (i * 131) % 200
            s += f'<circle cx="{x}" cy="{y}" r="{1 + i % 3}" fill="#fff" opacity=".7"/>'
    clouds = '<path d="M0 0q10-20 34-14 14-22 44-8 26-4 34 14 26-2 34 8z" fill="#fff1d2" opacity=".7"/>'
    for x, y in ((200, 230), (760, 205), (1250, 240)) if variant == 1 else ((500, 225), (1100, 200)):
        s += f'<g transform="translate({x} {y}) scale({1.1 if variant == 1 else 1.3})">{clouds}</g>'
    if variant == 1:
        mesas = 'M0 420l60-22 18-70h90l12 60 80 22 160-8 30-50h50l10-40h40l16 84 130 24 200-12 30-60 16-44h110l18 66 80 36 140 10 180-20 130 24V520H0z'
    else:
        mesas = 'M0 420l120-30 30-90h120l20 70 100 30 200-20 40-80h70l30 100 160 30 180-40 50-100h130l30 90 110 40 180-10 30 10V520H0z'
    s += f'<path d="{mesas}" fill="{c["mesa"]}"/>'
    s += f'<path d="M0 440q200-24 400-6t400 2 400 4 400 0v96H0z" fill="{c["ground"]}"/>'
    s += f'<path d="M0 470q200-12 400-2t400-2 400 4 400 0v60H0z" fill="{c["sand2"]}"/></g>'
    return s, (0, 0, w, h)


def fills(c):
    # Flat colours behind the shaking scene, stretched over whatever a blast uncovers: the sky's colour at
    # the far strip's top edge, and the road's sand at its foot.
    return [(f'<rect width="64" height="64" fill="{c["sky1"]}"/>', (0, 0, 64, 64)),
            (f'<rect width="64" height="64" fill="{c["sand2"]}"/>', (0, 0, 64, 64))]


def road_back(c, sm):
    s = ''
    for x in (60, 300):
        s += (f'<g transform="translate({x} 120) scale(.9)"><path d="M0 0v-84M0-32q-24 2-23-30M0-44q22 2 21-26" stroke="{c["cactus"]}" '
              f'stroke-width="16" fill="none" stroke-linecap="round"/><path d="M-3-4v-80" stroke="{c["cactus2"]}" stroke-width="4"/></g>')
    s += (f'<path d="M0 82q260-4 520 0M0 99q260-2 520 0" stroke="{c["wood"]}" stroke-width="7"/>'
          f'<path d="M130 120l-2-56M250 120l2-54M400 120l3-58M500 120l-2-50" stroke="{c["wood2"]}" stroke-width="11" stroke-linecap="round"/>')
    s += f'<path d="M0 118h520v4H0z" fill="{c["sand2"]}" opacity=".01"/>'
    return s, (0, 20, 520, 122)


def road(c, sm, n):
    s = (f'<defs><linearGradient id="rs{n}{int(sm)}" x2="0" y2="1"><stop stop-color="{c["sand1"]}"/><stop offset="1" stop-color="{c["sand2"]}"/>'
         f'</linearGradient></defs><path d="M0 6q130-8 260 0t260 0V440H0z" fill="url(#rs{n}{int(sm)})"/>')
    s += f'<path d="M0 100q260-14 520 0M0 250q260 14 520 0" stroke="{c["sand2"]}" stroke-width="13" fill="none" opacity=".35" stroke-dasharray="190 26 70 18"/>'
    for x, y in ((60, 60), (300, 200), (420, 330), (160, 380)):
        s += (f'<g transform="translate({x} {y})"><ellipse rx="9" ry="4" fill="{c["sand2"]}"/><ellipse cx="15" cy="3" rx="4" ry="2" fill="{c["sand2"]}"/></g>')
    s += f'<path d="M200 20l-10-15 9 8 1-17 4 16 9-10-6 18z" fill="#a77a3a" opacity="{0.5 if sm else 1}"/>'
    return s, (0, 0, 520, 440)


def front(c, i):
    col = '#6b3a24' if c['sun'] else '#241a30'
    bumps = [
        'M0 100q60-40 130-30 60-30 120 0 80-20 140 10 70-10 130 20z',
        'M0 100q90-10 180-20l20-60 24 50 20-70 18 66 30-40-6 60q100 10 234 14z',
        'M0 100q120-30 260-20 130-20 260 20z',
        'M0 100q40-50 110-40l30-50 24 40q60-10 110 10 100 0 246 40z',
        'M0 100q200-20 330-40 40-40 90-30 50 10 100 70z',
    ][i]
    return f'<path d="{bumps}" fill="{col}"/>', (0, 0, 520, 100)


def window(x, y, w, h):
    """A lit window with green shutters and a sill; (x, y) its top left."""
    return (f'<path d="M{x - 16} {y}h16v{h}h-16zM{x + w} {y}h16v{h}h-16z" fill="#5d7f4a" class="fine"/>'
            f'<path d="M{x} {y}h{w}v{h}h-{w}z" fill="#ffe29a"/><path d="M{x} {y + h / 2}h{w}v{h / 2}h-{w}z" fill="#ffc93c" opacity=".45" stroke="none"/>'
            f'<path d="M{x + w / 2} {y}v{h}M{x} {y + h / 2}h{w}" stroke="#6b3a24" stroke-width="5"/>'
            f'<path d="M{x - 8} {y + h}h{w + 16}v14h-{w + 16}z" fill="#9c5c31" class="fine"/>')


def saloon():
    """The saloon's street front, which the hero leaves at a run's start and runs back to: clapboard walls
    under a false front with the name, a balcony on posts over the boardwalk, lit windows. The swing doors
    hang in the doorway at x 275 (200 to 350); the boardwalk at y 300 is the road's level."""
    boards = ''.join(f'<path d="M0 {y}h520v20H0z" fill="{"#a8653a" if i % 2 else "#9c5c31"}" stroke="none"/>'
                     for i, y in enumerate(range(-60, 300, 20)))
    seams = ''.join(f'<path d="M2 {y}h516" stroke="#6b3a24" stroke-width="2" opacity=".45"/>' for y in range(-40, 300, 20))
    posts = ''.join(f'<path d="M{x} 84h14v216h-14z" fill="#7a4426"/>' for x in (14, 186, 350, 492))
    rail = ''.join(f'<path d="M{x} 36v34" stroke="#6b3a24" stroke-width="6"/>' for x in range(-4, 530, 22))
    s = ('<ellipse cx="260" cy="316" rx="300" ry="14" fill="#5a2a1a" opacity=".28" stroke="none"/>'
         '<g class="ink cel">'
         # the false front and its sign
         '<path d="M20-120h480v70H20z" fill="#8a4f2a"/><path d="M10-134h500v16H10z" fill="#6b3a24"/>'
         '<path d="M60-112h400v54H60z" fill="#f3dfb0"/>'
         '<text x="260" y="-70" font-size="40" text-anchor="middle" fill="#8e2a1f" stroke="none">SALOON</text>'
         f'<path d="M0-60h520v360H0z" fill="#9c5c31"/>{boards}{seams}<path d="M0-60h520v360H0z" fill="none"/>'
         # the upper floor: two windows behind the balcony rail
         + window(60, -36, 80, 60) + window(380, -36, 80, 60) +
         '<path d="M226-40h68v76h-68z" fill="#7a4426"/><path d="M234-32h52v30h-52z" fill="#ffe29a" class="fine"/><path d="M260-32v30" class="line"/>'
         '<path d="M234 6h22v24h-22zM264 6h22v24h-22z" fill="#8a4f2a" class="fine"/>'
         # the balcony: rail and floor over the boardwalk, and its posts
         f'{rail}<path d="M-14 26h548v10h-548z" fill="#8a4f2a"/><path d="M-20 70h560v16h-560z" fill="#6b3a24"/>{posts}'
         # the ground floor: the doorway and two big lit windows
         '<path d="M200 120h150v180H200z" fill="#3b2118"/><path d="M190 108h170v14H190z" fill="#6b3a24"/>'
         + window(52, 130, 110, 100) + window(388, 130, 110, 100) +
         '<path d="M-30 298h580v20h-580z" fill="#6b3a24"/><path d="M-20 304h560" stroke="#9c5c31" stroke-width="3"/>'
         '</g>')
    return s, (-44, -144, 564, 334)


def house():
    """The hero's new home at the road's end: a clapboard house with a porch, lit windows and a smoking
    chimney. Its doorway is where the saloon's swing doors hang (x 150 to 260); the porch boards at y 220
    are the road's level."""
    boards = ''.join(f'<path d="M0 {y}h400v22H0z" fill="{"#c58a48" if i % 2 else "#b87c3c"}" stroke="none"/>'
                     for i, y in enumerate(range(-110, 220, 22)))
    seams = ''.join(f'<path d="M2 {y}h396" stroke="#7a4a2a" stroke-width="2" opacity=".45"/>' for y in range(-88, 220, 22))

    def roof_half(y):  # half the gable's width at height y
        return (228 + y) * 226 / 124

    shingles = ''.join(f'<path d="M{200 - roof_half(y):.0f} {y}H{200 + roof_half(y):.0f}" stroke="#5a2a1a" stroke-width="2.5" opacity=".5"/>'
                       for y in (-130, -156, -182, -206))

    flowers = ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="{c}" class="fine"/>' for x, y, c in
                      ((48, 152, '#c8402e'), (66, 148, '#b25be0'), (84, 152, '#ffc93c'), (100, 148, '#c8402e'),
                       (300, 148, '#b25be0'), (318, 152, '#c8402e'), (336, 148, '#ffc93c'), (354, 152, '#b25be0')))
    # Low enough that the whole roof shows on the widest stage, whose top is 240 points above the doorway.
    s = ('<ellipse cx="200" cy="234" rx="250" ry="16" fill="#5a2a1a" opacity=".28" stroke="none"/>'
         '<g class="ink cel">'
         # the chimney behind the roof
         '<path d="M296-226h44v90h-44z" fill="#a04a32"/><path d="M290-236h56v14h-56z" fill="#6b3a24"/>'
         '<path d="M300-206h16M322-206h14M306-188h18M296-170h14M318-170h18" stroke="#6b2a1a" stroke-width="2.5"/>'
         f'<path d="M0-110h400V220H0z" fill="#b87c3c"/>{boards}{seams}<path d="M0-110h400V220H0z" fill="none"/>'
         # the gable and its round window
         '<path d="M-26-100l226-132 226 132-12 10-214-126-214 126z" fill="#6b3a24"/>'
         f'<path d="M-12-104l212-124 212 124z" fill="#8e4a2c"/>{shingles}'
         '<circle cx="200" cy="-150" r="24" fill="#ffe29a"/><path d="M200-174v48M176-150h48" stroke="#6b3a24" stroke-width="5"/>'
         # the sign, the porch on two white posts, the doorway and the windows with their flower boxes
         '<path d="M126-90l158 0 4 40-166 0z" fill="#f3dfb0"/><path d="M160-90v-12M250-90v-12" class="line"/>'
         '<text x="205" y="-61" font-size="26" text-anchor="middle" fill="#6b3a24" stroke="none">THE END</text>'
         '<path d="M150 50h110v170H150z" fill="#3b2118"/><path d="M140 40h130v14H140z" fill="#6b3a24"/>'
         '<path d="M142 54h10v166h-10zM258 54h10v166h-10z" fill="#6b3a24"/>'
         + window(40, 70, 64, 80) + window(296, 70, 64, 80) + flowers +
         '<path d="M108 222V2h12v220zM290 222V2h12v220z" fill="#f3dfb0"/>'
         '<path d="M88 2l24-30h186l24 30z" fill="#8e4a2c"/><path d="M84 0h242v12H84z" fill="#6b3a24"/>'
         # porch boards and a step, level with the road
         '<path d="M-30 218h460v18h-460z" fill="#6b3a24"/><path d="M140 226h130v10H140z" fill="#9c5c31" class="fine"/>'
         '</g>')
    return s, (-44, -244, 454, 254)


def build(sheet, syms):
    for n in (1, 2):
        body, box = far(DAY, n, False)
        sheet.add(f'bg{n}_mc', body, box, cls='', density=1)
    body, box = far(MOON, 1, True)
    sheet.add('bg1_mc_sm', body, box, cls='', density=1)
    for sm, c, suf in ((False, DAY, ''), (True, MOON, '_sm')):
        (sky, sky_box), (sand, sand_box) = fills(c)
        sheet.add(f'sky_fill{suf}', sky, sky_box, cls='', density=1)
        sheet.add(f'sand_fill{suf}', sand, sand_box, cls='', density=1)
        b, bx = road_back(c, sm)
        sheet.add(f'road_back_mc{suf}', b, bx, cls='')
        b, bx = road(c, sm, 0)
        sheet.add(f'road_mc{suf}', b, bx, cls='')
    for i in range(5):
        b, bx = front(DAY, i)
        sheet.add(f'firstPlan{i + 1}_mc', b, bx, cls='')
    b, bx = saloon()
    sheet.add('saloon_building', b, bx, cls='')
    b, bx = house()
    sheet.add('house_building', b, bx, cls='')
    sheet.add('swing_door', '<path d="M-70-150h66v120h-66zM4-150h66v120H4z" fill="#c9a36a"/><path d="M-60-140h46v30h-46zM14-140h46v30H14z" fill="#9c5c31" class="fine"/>',
              (-74, -154, 74, -26))
    sheet.add('swing_half', '<path d="M0-150h66v120H0z" fill="#c9a36a"/><path d="M10-140h46v30H10z" fill="#9c5c31" class="fine"/>', (-4, -154, 70, -26))
    door = []
    for f, sx in enumerate([1, 0.6, 0.2, -0.2, -0.5, -0.3, 0.1, 0.5, 0.8, 1]):
        door.append(f)
    syms['saloon_door_mc'] = {'layers': [
        {'name': 'l', 'keyframes': [kf('swing_half', index=f, loc=[-70, 0], scale=[max(0.05, abs(s)), 1]) for f, s in
                                    enumerate([1, 0.6, 0.2, 0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1])]},
        {'name': 'r', 'keyframes': [kf('swing_half', index=f, loc=[70, 0], scale=[-max(0.05, abs(s)), 1]) for f, s in
                                    enumerate([1, 0.6, 0.2, 0.1, 0.2, 0.4, 0.6, 0.8, 0.9, 1])]}]}
    syms['saloon_front_mc'] = {'layers': [{'name': 'building', 'keyframes': [kf('saloon_building')]},
                                          {'name': 'door', 'keyframes': [kf('saloon_door_mc', loc=[275, 300])]}]}
    syms['house_front'] = {'layers': [{'name': 'building', 'keyframes': [kf('house_building')]},
                                      {'name': 'door', 'keyframes': [kf('saloon_door_mc', loc=[205, 220], scale=0.8)]}]}
    sheet.add('sign_post', '<path d="M-6 0v-120h12V0z" fill="#7a4a2a"/><path d="M-78-152l152 16-2 44-152-16z" fill="#c9a36a"/>'
              '<path d="M-70-142l140 15" class="line" opacity=".4"/>', (-80, -170, 80, 4))
    syms['sign_mc'] = {'layers': [{'name': 'post', 'keyframes': [kf('sign_post')]}]}
