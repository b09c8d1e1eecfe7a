# Writes the Twister's sheet and movie (twister.svg, twister.yaml): a dust devil with a grumpy face that
# keeps bottles and road junk spinning around it, sucks more bottles up and hurls them. Run it after an
# edit:  python3 art/game/bosses/twister.py art/game/bosses
# Origin on the road, right of the funnel's tip: the Twister stays where it stopped at the screen's right
# edge, so the whole figure stands left of it. It faces left. 30 frames a second.
import math, os, sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'generator'))
from runart import Sheet, kf, labels_layer, write_yaml, shadow
from sheet_kit import loop_phase, smooth, ease_in, ease_out  # noqa: E402

TAU = 2 * math.pi

# Timeline: (label, first frame, frames). Loop segments end on a frame equal to their first.
STAY, RUN, ATTACK, DEATH = (0, 31), (31, 21), (52, 40), (92, 44)
FIRE = 78
TOTAL = DEATH[0] + DEATH[1]
SEGMENTS = [STAY, RUN, ATTACK, DEATH]

SAND, DUST, DARK, LIGHT = '#e2b06c', '#c89256', '#a86e3c', '#f6dc9e'
BANDS = 6
# The whole figure's place left of the movie's origin, in points.
SHIFT_X = -110


def band_y(i):
    return -40 - i * 58


def band_rx(i):
    return 40 + i * 29


def band_ry(i):
    return 20 + i * 6


def ellipse_arc(rx, ry, a0, a1, n=8):
    pts = [(rx * math.cos(a0 + (a1 - a0) * k / n), ry * math.sin(a0 + (a1 - a0) * k / n)) for k in range(n + 1)]
    return 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts)


def band_body(i, k):
    """One ring of the swirl: a thick front ribbon and a thin back edge, its streaks `k` thirds along."""
    rx, ry = band_rx(i), band_ry(i)
    shift = -k * TAU / 9
    inner = ry * 0.3
    pts = [(rx * math.cos(a), ry * math.sin(a)) for a in [math.pi - math.pi * j / 14 for j in range(15)]]
    pts += [(rx * 0.94 * math.cos(a), -inner + ry * 0.62 * math.sin(a)) for a in [math.pi * j / 14 for j in range(15)]]
    ribbon = 'M' + ' L'.join(f'{x:.1f} {y:.1f}' for x, y in pts) + 'z'
    out = [f'<path d="{ellipse_arc(rx * 0.97, ry * 0.8, math.pi, TAU, 12)}" fill="none" stroke="{DUST}" '
           f'stroke-width="{5 + i:.0f}" stroke-linecap="round"/>',
           f'<path d="{ribbon}" fill="{SAND}"/>']
    for j in range(3):
        a = (0.3 + shift + j * TAU / 3) % TAU
        if a > math.pi - 0.7:
            a -= math.pi - 0.4
        out.append(f'<path d="{ellipse_arc(rx * 0.9, ry * 0.55, a, a + 0.8)}" fill="none" stroke="{LIGHT}" '
                   f'stroke-width="{3 + i * 0.7:.1f}" stroke-linecap="round"/>')
        out.append(f'<path d="{ellipse_arc(rx * 0.82, ry * 0.3, a + 0.5, a + 1.1)}" fill="none" stroke="{DARK}" '
                   f'stroke-width="{2 + i * 0.4:.1f}" stroke-linecap="round"/>')
    # Wisps that trail off the ring's ends.
    out.append(f'<path d="M{-rx:.1f} 0q-16 -10 -30 2 12-2 16 8" fill="none" stroke="{DARK}" stroke-width="4" '
               f'stroke-linecap="round"/>')
    out.append(f'<path d="M{rx:.1f} 2q18 6 26 -10 -10 4 -16 -2" fill="none" stroke="{DARK}" stroke-width="4" '
               f'stroke-linecap="round"/>')
    return ''.join(out)


FUNNEL = (f'<path d="M-22 0Q-70 -90 -60 -160Q-90 -240 -160 -300Q-196 -350 -200 -372Q0 -410 200 -372Q190 -340 150 -300'
          f'Q80 -230 96 -160Q70 -80 22 0Q0 12 -22 0z" fill="{DUST}" opacity=".92"/>'
          f'<path d="M-10 -20Q-40 -160 -110 -300M14 -40Q-4 -180 -30 -330M30 -30Q60 -170 120 -310" fill="none" '
          f'stroke="{DARK}" stroke-width="5" stroke-linecap="round" opacity=".7"/>')

EYES = ('<ellipse cx="-40" cy="-6" rx="23" ry="27" fill="#fff6cf"/><ellipse cx="24" cy="-10" rx="19" ry="23" fill="#fff6cf"/>')
FACES = {
    'tw_face': EYES + '<circle cx="-48" cy="-2" r="9" fill="#2b1510" stroke="none"/>'
    '<circle cx="16" cy="-6" r="8" fill="#2b1510" stroke="none"/>'
    '<path d="M-70-42l46 18M48-44l-38 20" stroke="#5a2a14" stroke-width="11" stroke-linecap="round"/>'
    '<path d="M-66 40q40 34 96 -6 -10 26 -48 34 -34 2 -48 -28z" fill="#4a1a12"/>'
    '<path d="M-58 44l10 10 10-4 10 8 10-6 10 4 8-8" fill="#fff6cf" stroke-width="2"/>',
    'tw_face_suck': '<path d="M-62-6q22-14 42 0M8-10q18-12 34 0" fill="none" stroke="#2b1510" stroke-width="6"/>'
    '<path d="M-70-34l44 16M46-38l-36 18" stroke="#5a2a14" stroke-width="11" stroke-linecap="round"/>'
    f'<circle cx="-76" cy="34" r="26" fill="{SAND}"/><circle cx="48" cy="30" r="22" fill="{SAND}"/>'
    '<ellipse cx="-18" cy="40" rx="13" ry="15" fill="#4a1a12"/>'
    '<path d="M-62 60q-10 4 -18 0M26 56q8 4 16 0" fill="none" stroke="#2b1510" stroke-width="3"/>',
    'tw_face_blow': '<ellipse cx="-40" cy="-10" rx="26" ry="31" fill="#fff6cf"/><ellipse cx="26" cy="-14" rx="21" ry="26" fill="#fff6cf"/>'
    '<circle cx="-46" cy="-10" r="7" fill="#2b1510" stroke="none"/><circle cx="20" cy="-14" r="6" fill="#2b1510" stroke="none"/>'
    '<path d="M-72-56l42 4M50-60l-34 8" stroke="#5a2a14" stroke-width="11" stroke-linecap="round"/>'
    '<ellipse cx="-26" cy="48" rx="44" ry="32" fill="#4a1a12"/>'
    '<path d="M-56 64q28 -18 56 2 -28 20 -56 -2z" fill="#c8402e" stroke-width="2"/>',
    'tw_face_dizzy': EYES + '<path d="M-40-6m-14 0a14 14 0 1 1 14 14a9 9 0 1 1 -9 -9a4 4 0 1 1 4 4" fill="none" '
    'stroke="#2b1510" stroke-width="3.5"/><path d="M24-10m-11 0a11 11 0 1 1 11 11a7 7 0 1 1 -7 -7a3 3 0 1 1 3 3" '
    'fill="none" stroke="#2b1510" stroke-width="3"/>'
    '<path d="M-66 44q12 -12 24 0t24 0 24 0 20 -2" fill="none" stroke="#2b1510" stroke-width="6"/>'
    '<path d="M-30 46q-4 30 12 30t12 -28z" fill="#e0707a" stroke-width="2.5"/>',
}

BOTTLES = {
    1: ('#5c9a3c', '#e8d9a8', 'whisky'), 2: ('#8a4a20', '#f6e7c1', 'beer'), 3: ('#7fc4d4', '#f6e7c1', 'gin'),
    4: ('#a3243a', '#ffc93c', 'wine'), 6: ('#d8c9a4', '#c8402e', 'jug'),
}


def bottle_body(n):
    glass, label, kind = BOTTLES[n]
    if kind == 'jug':
        return (f'<path d="M-10-56h20v10q22 8 24 34v44q0 22 -24 22h-20q-24 0 -24 -22v-44q2 -26 24 -34z" fill="{glass}"/>'
                f'<path d="M14-34q22 -6 22 14 0 18 -20 18" fill="none" stroke="#2b1510" stroke-width="6"/>'
                f'<rect x="-12" y="-64" width="24" height="10" rx="3" fill="#9c5c31"/>'
                f'<text x="-2" y="18" font-size="22" text-anchor="middle" fill="{label}" stroke="#2b1510" stroke-width="1.5">XXX</text>')
    neck = 14 if kind == 'wine' else 10
    return (f'<path d="M-{neck / 2:g}-56h{neck:g}v22q16 8 16 26v58q0 8 -8 8h-{32 - 0:g}q-8 0 -8 -8v-58q0 -18 16 -26z" '
            f'fill="{glass}"/>'
            f'<rect x="-16" y="-4" width="32" height="28" rx="3" fill="{label}" stroke-width="2"/>'
            f'<path d="M-8 6h16M-8 14h10" stroke="#2b1510" stroke-width="2.5"/>'
            f'<rect x="-{neck / 2 + 1:g}" y="-62" width="{neck + 2:g}" height="9" rx="2" fill="#9c5c31" stroke-width="2"/>'
            f'<path d="M-11-22v40" stroke="#fff6cf" stroke-width="4" opacity=".55" stroke-linecap="round"/>')


DEBRIS = {
    'tw_weed': '<circle r="26" fill="#c08a4a" opacity=".35"/><path d="M-22-8q14-24 38-6 10 18-8 30-22 8-30-12-4-20 20-22'
    ' 18 4 12 22M-14 16q-10-22 8-30 24-6 26 16M-24 2q18 4 38-12" fill="none" stroke="#8a5a2a" stroke-width="4"/>',
    'tw_plank': '<path d="M-44-9l88-6 2 16-88 6z" fill="#9c5c31"/><path d="M-30-4l60-4" stroke="#6e3c1c" stroke-width="2.5"/>'
    '<circle cx="-36" cy="-2" r="3" fill="#c3ced4" stroke-width="1.5"/><circle cx="36" cy="-6" r="3" fill="#c3ced4" stroke-width="1.5"/>',
    'tw_hat': '<path d="M-40 8q40 14 80 0-6 10-40 12-34-2-40-12z" fill="#7a4a2a"/>'
    '<path d="M-22 8q-4-30 10-34 12 6 12 6 0 0 12-6 14 4 10 34z" fill="#8c5630"/><path d="M-22 2h44" stroke="#c8402e" stroke-width="5"/>',
    'tw_chicken': '<path d="M-18 0q-4-24 16-30 8-16 20-8 4 6-2 12 10 2 12 14 8 0 12 8-8 4-14 0-2 16-22 18-18 0-22-14z" fill="#fff6cf"/>'
    '<path d="M14-40q4-8 10-4 -2-8 6-6" fill="#c8402e" stroke-width="2"/><path d="M24-34l10 2-8 5z" fill="#ffc93c" stroke-width="2"/>'
    '<circle cx="18" cy="-34" r="3" fill="#2b1510" stroke="none"/><path d="M-6-8q-10-18 6-22" fill="none" stroke="#2b1510" stroke-width="3"/>'
    '<path d="M-4 20v10m8-10v10" stroke="#ffc93c" stroke-width="4"/>',
}


def build():
    sh = Sheet('The Twister: a dust devil with a face, the junk and bottles it spins, and its five bottles. '
               'Origin at the funnel tip.')
    sh.add('tw_shadow', shadow(130, 20), (-132, -22, 132, 22), cls='')
    sh.add('tw_dust', f'<path d="M-120 0q-4-18 18-20 8-16 30-10 14-14 34-6 20-16 44-2 18-10 36 2 22-6 30 10 '
           f'26 2 22 26z" fill="{LIGHT}"/><path d="M-90-6q40-14 80-6M10-10q40-10 84 2" fill="none" stroke="{DUST}" '
           f'stroke-width="4" stroke-linecap="round"/>', (-130, -50, 130, 8))
    sh.add('tw_funnel', FUNNEL, (-206, -414, 206, 16))
    for i in range(BANDS):
        for k in range(3):
            rx, ry = band_rx(i), band_ry(i)
            sh.add(f'tw_band{i}_{k}', band_body(i, k), (-rx - 30, -ry - 12, rx + 30, ry + 12))
    for name, body in FACES.items():
        sh.add(name, body, (-110, -80, 80, 90))
    for name, body in DEBRIS.items():
        sh.add(name, body, (-50, -50, 50, 40))
    for n in BOTTLES:
        sh.add(f'tw_bottle{n}', bottle_body(n), (-40, -70, 40, 50))
    sh.add('tw_gust', f'<path d="M0-30q-60-20-120 0M0 0q-80-6-160 10M0 30q-60 14-110 36" fill="none" stroke="{LIGHT}" '
           f'stroke-width="10" stroke-linecap="round"/><path d="M-20-24q-40-10-80 2M-20 6q-50 0-100 10" fill="none" '
           f'stroke="#fff6cf" stroke-width="4" stroke-linecap="round"/>', (-170, -60, 10, 80), cls='')
    sh.add('tw_pile', f'<path d="M-110 0q20-50 60-44 30-34 70-4 36-6 50 48z" fill="{SAND}"/>'
           f'<path d="M-60-30q20-10 40 0M20-28q20-8 36 6" fill="none" stroke="{DARK}" stroke-width="4"/>', (-120, -90, 120, 10))
    sh.box('tw_hit_txt', -4, -4, 4, 4)
    return sh


# --- motion ---------------------------------------------------------------------------------------

def phase(f):
    return loop_phase(SEGMENTS, f)


def lean(f):
    """Turn of the whole funnel about its tip, degrees; and its sway in x at the top."""
    if f < ATTACK[0]:
        return 4 * math.sin(TAU * phase(f))
    if f < DEATH[0]:
        if f <= FIRE:
            return 9 * smooth((f - ATTACK[0]) / (FIRE - ATTACK[0] - 4))
        if f <= FIRE + 5:
            return 9 - 21 * ease_out((f - FIRE) / 5)
        return -12 + 12 * smooth((f - FIRE - 5) / (ATTACK[0] + ATTACK[1] - 1 - FIRE - 5))
    t = f - DEATH[0]
    return 10 * math.sin(t * 0.9) * max(0.0, 1 - t / 16)


def place(x, y, rot, f):
    a = math.radians(lean(f))
    c, s = math.cos(a), math.sin(a)
    return (x * c - y * s, x * s + y * c), rot + lean(f)


def spin_rate(f):
    # Frames a swirl picture lasts: it spins twice as fast while it attacks.
    return 1 if f >= ATTACK[0] else 2


def band_pose(i, f):
    y = band_y(i)
    bend = -16 * math.sin(i / (BANDS - 1) * math.pi)
    sway = bend + (9 * math.sin(TAU * phase(f) - i * 0.7) if f < DEATH[0] else 0)
    sx = 1 + 0.05 * math.sin(TAU * phase(f) * 2 + i)
    if ATTACK[0] <= f < DEATH[0]:
        if f <= FIRE:
            sx *= 1 + 0.12 * smooth((f - ATTACK[0]) / 24) * (i / 5)
        else:
            sx *= 1 + (0.3 * (i / 5) + 0.08) * max(0.0, 1 - (f - FIRE) / 10)
    k = (f // spin_rate(f)) % 3
    ref = f'tw_band{i}_{k}'
    if f >= DEATH[0]:
        t = f - DEATH[0]
        if t < 10:
            sx *= 1 + 0.15 * smooth(t / 10)
            (x, yy), rot = place(sway + 12 * math.sin(t * 1.1 + i), y, 0, f)
            return dict(ref=ref, loc=(x, yy), rotate=rot, scale=[round(sx, 3), 1])
        u = smooth((t - 10) / 16)
        side = -1 if i % 2 == 0 else 1
        x = side * (70 + i * 34) * u
        yy = y - 40 * u + (i * 10) * u
        return dict(ref=f'tw_band{i}_{(t // 3) % 3}', loc=(x, yy), rotate=side * 35 * u,
                    scale=[round(1.15 + 0.5 * u, 3), round(1 - 0.3 * u, 3)], alpha=max(0.0, 1 - u))
    (x, yy), rot = place(sway, y, 0, f)
    return dict(ref=ref, loc=(x, yy), rotate=rot, scale=[round(sx, 3), 1])


def funnel_pose(f):
    if f >= DEATH[0]:
        t = f - DEATH[0]
        u = smooth((t - 8) / 16)
        (x, y), rot = place(0, 0, 0, f)
        return dict(loc=(x, y), rotate=rot, scale=[round(1 + 0.4 * u, 3), round(max(0.05, 1 - 0.9 * u), 3)],
                    alpha=max(0.0, 1 - u))
    sx = 1 + 0.04 * math.sin(TAU * phase(f) * 2)
    if ATTACK[0] <= f < DEATH[0] and f > FIRE:
        sx += 0.15 * max(0.0, 1 - (f - FIRE) / 10)
    (x, y), rot = place(0, 0, 0, f)
    return dict(loc=(x, y), rotate=rot, scale=[round(sx, 3), 1])


FACE_Y = -224


def face_pose(f):
    bob = 4 * math.sin(TAU * phase(f) * 2) if f < DEATH[0] else 0
    if f < ATTACK[0]:
        ref = 'tw_face'
    elif f < DEATH[0]:
        ref = 'tw_face_suck' if f < FIRE - 1 else ('tw_face_blow' if f < FIRE + 8 else 'tw_face')
    else:
        ref = 'tw_face_dizzy'
    if f >= DEATH[0]:
        t = f - DEATH[0]
        if t < 12:
            (x, y), rot = place(0, FACE_Y, 0, f)
            return dict(ref=ref, loc=(x, y), rotate=rot + 20 * math.sin(t * 1.3))
        # Drops onto the pile and bounces once.
        u = (t - 12) / 14
        if u < 1:
            y = FACE_Y + (-50 - FACE_Y) * ease_in(u)
        else:
            v = (t - 26) / 8
            y = -50 - 30 * math.sin(math.pi * min(1.0, v)) if v < 1 else -50
        return dict(ref=ref, loc=(-10, y), rotate=-12 + 8 * math.sin(t * 0.4), scale=0.85)
    (x, y), rot = place(-20, FACE_Y + bob, 0, f)
    sc = 1.2
    if ATTACK[0] <= f < DEATH[0]:
        sc = 1.2 + 0.1 * smooth((f - ATTACK[0]) / 24) if f < FIRE else 1.36 - 0.16 * smooth((f - FIRE) / 10)
    return dict(ref=ref, loc=(x, y), rotate=rot, scale=round(sc, 3))


# Things that spin in the funnel: (layer, ref, height, radius, phase offset, spin in degrees a turn).
ORBITS = [
    ('weed', 'tw_weed', -70, 80, 0.1, 360),
    ('hat', 'tw_hat', -130, 104, 0.55, 200),
    ('bottle_a', 'tw_bottle1', -190, 136, 0.3, 300),
    ('plank', 'tw_plank', -262, 160, 0.8, 420),
    ('chicken', 'tw_chicken', -318, 186, 0.05, 120),
    ('bottle_b', 'tw_bottle4', -336, 196, 0.62, 300),
]
# Where each falls at the death (x on the road, final turn).
LANDINGS = {'weed': (-150, 0), 'hat': (120, -14), 'bottle_a': (-70, 90), 'plank': (70, 8), 'chicken': (170, 0),
            'bottle_b': (-190, -80)}


def orbit_angle(f, off):
    if f < ATTACK[0]:
        return TAU * (phase(f) + off)
    if f < DEATH[0]:
        # Faster while it sucks in, one and a half turns over the attack, then back to the loop's phase.
        return TAU * (off + 1.5 * smooth((f - ATTACK[0]) / (ATTACK[1] - 1)))
    return TAU * (off + 0.25 * (f - DEATH[0]) / 10)


def orbit_pose(item, f):
    name, ref, h, r, off, turn = item
    a = orbit_angle(f, off)
    x, y = -r * math.cos(a), h + 0.22 * r * math.sin(a)
    depth = 0.5 + 0.5 * math.sin(a)
    sc = 0.78 + 0.22 * depth
    al = 0.55 + 0.45 * depth
    rot = -turn * (a / TAU)
    if name.startswith('bottle') and ATTACK[0] <= f < DEATH[0]:
        # The two bottles it carries are the first thrown: gone at the fire label, back 8 frames later.
        if FIRE <= f < FIRE + 4:
            u = (f - FIRE) / 4
            return dict(ref=ref, loc=(x - 160 * u, y - 40 * u), rotate=rot, scale=sc, alpha=1 - u)
        if FIRE + 4 <= f < FIRE + 8:
            return None
        if FIRE + 8 <= f:
            al *= smooth((f - FIRE - 8) / 4)
    if f >= DEATH[0]:
        t = f - DEATH[0]
        if t >= 8:
            lx, lr = LANDINGS[name]
            a8 = orbit_angle(DEATH[0] + 8, off)
            x0, y0 = -r * math.cos(a8), h + 0.22 * r * math.sin(a8)
            u = min(1.0, (t - 8) / (10 + (h / -60)))
            xx = x0 + (lx - x0) * u
            yy = y0 + (0 - y0) * ease_in(u)
            if u >= 1:
                v = (t - 8 - (10 + h / -60)) / 6
                yy = -18 * math.sin(math.pi * v) if v < 1 else 0
            return dict(ref=ref, loc=(xx, yy - 12), rotate=lr if u >= 1 else rot, scale=1)
    return dict(ref=ref, loc=(x, y), rotate=rot, scale=round(sc, 3), alpha=round(al, 3))


# Bottles sucked up from the road during the wind-up: (layer, ref, ground x, top x, top y, delay).
SUCKED = [('suck1', 'tw_bottle2', -170, -90, -300, 0), ('suck2', 'tw_bottle3', 130, 60, -260, 4),
          ('suck3', 'tw_bottle6', -40, -20, -340, 8)]


def sucked_pose(item, f):
    name, ref, gx, tx, ty, delay = item
    start = ATTACK[0] + delay
    if not (start <= f < FIRE + 4):
        return None
    if f < FIRE:
        u = (f - start) / (FIRE - start)
        e = smooth(u)
        swirl = 50 * math.sin(TAU * u * 1.5) * (1 - e)
        return dict(ref=ref, loc=(gx + (tx - gx) * e + swirl, -10 + (ty + 10) * e), rotate=-540 * e,
                    scale=round(0.5 + 0.5 * e, 3), alpha=round(min(1.0, u * 4), 3))
    u = (f - FIRE) / 4
    return dict(ref=ref, loc=(tx - 180 * u, ty - 60 * u), rotate=-600 - 90 * u, scale=1, alpha=round(1 - u, 3))


def gust_pose(f):
    if not (FIRE <= f < FIRE + 9):
        return None
    u = (f - FIRE) / 8
    return dict(ref='tw_gust', loc=(-70 - 120 * u, FACE_Y + 40), scale=round(0.6 + 0.7 * u, 3), alpha=round(1 - u, 3))


def dust_pose(f):
    if f >= DEATH[0]:
        t = f - DEATH[0]
        u = smooth(t / 24)
        return dict(ref='tw_dust', loc=(0, 0), scale=[round(1 + 1.4 * u, 3), round(1 + 0.6 * u, 3)],
                    alpha=round(max(0.0, 1 - u), 3))
    p = phase(f)
    return dict(ref='tw_dust', loc=(3 * math.sin(TAU * p * 2), 0), scale=[round(1 + 0.1 * math.sin(TAU * p * 2), 3), 1])


def pile_pose(f):
    if f < DEATH[0] + 14:
        return None
    return dict(ref='tw_pile', loc=(0, 0), alpha=round(smooth((f - DEATH[0] - 14) / 8), 3))


def track(fn, step=2):
    """Keyframes of one layer: fn(frame) gives a pose (with `ref`) or None; sampled every `step` frames
    of each segment and on its first and last frame, tweened between samples of one picture."""
    keys = []
    for s0, n in SEGMENTS:
        marks = sorted(set(list(range(s0, s0 + n, step)) + [s0 + n - 1]))
        for j, f in enumerate(marks):
            end = marks[j + 1] if j + 1 < len(marks) else s0 + n
            pose = fn(f)
            nxt = fn(end) if end < s0 + n else None
            if pose is None:
                keys.append(kf(index=f, duration=end - f, visible=False, tweened=False))
                continue
            pose = dict(pose)
            ref = pose.pop('ref')
            x, y = pose.get('loc', (0, 0))
            pose['loc'] = (x + SHIFT_X, y)
            tw = nxt is not None and nxt.get('ref') == ref
            keys.append(kf(ref, index=f, duration=end - f, tweened=tw, **pose))
    return keys


def movie():
    layers = [('shadow', lambda f: dict(ref='tw_shadow', loc=(0, 0),
                                        scale=[round(1 + 0.08 * math.sin(TAU * phase(f) * 2), 3), 1]
                                        if f < DEATH[0] else 1, alpha=1 if f < DEATH[0] + 10 else 0.6))]
    layers.append(('funnel', lambda f: dict(ref='tw_funnel', **funnel_pose(f))))
    back = [o for o in ORBITS]
    for item in back[:3]:
        layers.append((item[0], lambda f, s=item: orbit_pose(s, f)))
    for i in range(BANDS):
        layers.append((f'band{i}', lambda f, i=i: band_pose(i, f), 1))
    layers.append(('dust', dust_pose))
    layers.append(('pile', pile_pose))
    for item in SUCKED:
        layers.append((item[0], lambda f, s=item: sucked_pose(s, f)))
    layers.append(('face', face_pose))
    for item in back[3:]:
        layers.append((item[0], lambda f, s=item: orbit_pose(s, f)))
    layers.append(('gust', gust_pose))
    out = [{'name': l[0], 'keyframes': track(*l[1:])} for l in layers]
    out.append({'name': 'hit_txt', 'keyframes': [kf('tw_hit_txt', index=0, duration=TOTAL, loc=(SHIFT_X, -400), tweened=False)]})
    marks = [(STAY[0], 'stay'), (STAY[0] + STAY[1] - 1, 'stay_stop'), (RUN[0], 'run'), (RUN[0] + RUN[1] - 1, 'run_stop'),
             (ATTACK[0], 'attack'), (FIRE, 'fire1'), (ATTACK[0] + ATTACK[1] - 1, 'attack_stop'), (DEATH[0], 'death')]
    out.append(labels_layer(marks, TOTAL))
    return {'layers': out}



def bottle_movies():
    return {f'bottle{n}_1': {'layers': [{'name': 'bottle', 'keyframes': [kf(f'tw_bottle{n}', tweened=False)]}]}
            for n in BOTTLES}


if __name__ == '__main__':
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    sheet = build()
    sheet.write(f'{root}/twister.svg')
    symbols = {'enemy41_mc': movie()}
    symbols.update(bottle_movies())
    write_yaml(f'{root}/twister.yaml', symbols,
               'The Twister: stay and run (spinning in place), attack (sucks bottles up, hurls them at fire1), '
               'death (blows apart); its bottles.')
