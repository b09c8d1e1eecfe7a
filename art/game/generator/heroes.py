# The five playable gunslingers, their six guns and the horse. Each hero is a build of its own: legs from
# the hip joint down to the sole, a torso around the waist, a head around the neck (its hat sits at
# (1, -51) of the neck, where the interface's small heads put it too), and a gun arm around the shoulder.
# The upper body is one nested movie ("head" in the body), so that its walk bob stays in step with the
# legs: both start over whenever the hero breaks into a run.
import math
import os

from runart import *

HEROES = {
    # The sheriff: the middle build, a wide hat with a star, a poncho and a moustache; an easy stride.
    'player_mc': dict(pre='h1', skin='#e9a870', hip=52, neck=(4, -50), shoulder=(6, -88), hand=(44, 0),
                      stride=12, swing=30, bob=3, sway=0),
    # The Steam-BOT: a copper boiler on piston legs, a tin head with portholes and a smoking stack; stiff steps.
    'player2_mc': dict(pre='h2', skin='#b0b8bf', hip=46, neck=(2, -60), shoulder=(8, -92), hand=(46, 0),
                       stride=10, swing=18, bob=4, sway=2),
    # John the Rock: a huge chest on thick legs, a small square head with a headband; a heavy stomp.
    'player3_mc': dict(pre='h3', skin='#c98a5a', hip=58, neck=(6, -70), shoulder=(10, -104), hand=(54, 2),
                       stride=16, swing=26, bob=5, sway=3),
    # Dolores: tall and lean, long legs in riding boots, a flat hat and a flying red ponytail; long strides.
    'player4_mc': dict(pre='h4', skin='#f2b98d', hip=64, neck=(3, -52), shoulder=(5, -106), hand=(44, 0),
                       stride=12, swing=38, bob=4, sway=0),
    # Mrs. Robinson: short and round, a long dress over stubby boots, her hen nesting in her bun; a waddle.
    'player5_mc': dict(pre='h5', skin='#f0b48a', hip=28, neck=(3, -46), shoulder=(5, -66), hand=(36, 1),
                       stride=14, swing=22, bob=2.5, sway=5),
}

# Where each hero's muzzle lies in the sheriff's arm (hand at (44, 0)); frame i is weapon i. A hero whose
# hand lies elsewhere carries the same gun moved with it.
MUZZLES = [(96, -16), (132, -14), (126, -10), (122, -22), (112, -18), (162, -16)]
# How hard each gun kicks, in degrees of the arm.
KICK = [9, 15, 4, 11, 7, 13]
# The bazooka's reload: (frame of the shot's replay, how deep the next rocket still sits in the tube).
RELOAD = [(15, 16), (19, -2), (21, 0), (23, 0)]
# The gun each hero holds in the shop's portraits.
SIGNATURE = {'player_mc': 0, 'player5_mc': 4, 'player4_mc': 1, 'player2_mc': 2, 'player3_mc': 3}


def rot(pt, deg):
    a = math.radians(deg)
    return (pt[0] * math.cos(a) - pt[1] * math.sin(a), pt[0] * math.sin(a) + pt[1] * math.cos(a))


def muzzle(c, i):
    return (MUZZLES[i][0] + c['hand'][0] - 44, MUZZLES[i][1] + c['hand'][1])


# ---- legs, from the hip joint down to the sole ----

def leg(c):
    p = c['pre']
    if p == 'h1':
        return ('<path d="M-11-4h23l-2 30h-19z" fill="#3f5f8f"/>'
                '<path d="M-11 22l10 4 12-4-1 17q17 1 18 13h-25l-2-4-2 4h-10z" fill="#7a3f22"/>'
                '<path d="M-12 42l-7-3 2 5-4 4 7-1z" fill="#ffc93c" class="fine"/>')
    if p == 'h5':  # dark stockings and lace-up boots; the dress hides the rest
        return ('<path d="M-8-6h16l-1 20h-14z" fill="#3b3346"/>'
                '<path d="M-8 10h14l1 8q13 1 14 10h-30z" fill="#2b1510"/><path d="M-4 14h6m-6 4h6" class="line" style="stroke:#8a7a6a"/>')
    if p == 'h4':  # riding trousers and tall boots with a spur
        return ('<path d="M-9-4h19l-2 34h-15z" fill="#5a3a2a"/>'
                '<path d="M-9 26q8 3 17 0l1 26q15 1 16 12h-34z" fill="#b07a3a"/><path d="M-9 30q9 3 18 0" class="line"/>'
                '<path d="M-10 58l-9-2 3 4-4 4 9-2z" fill="#ffc93c" class="fine"/>')
    if p == 'h2':  # a piston: steel thigh, copper knee, sliding shin and a clamp foot
        return ('<rect x="-9" y="-6" width="18" height="24" rx="5" fill="#8a949c"/>'
                '<rect x="-6" y="18" width="12" height="18" fill="#c3ced4"/><path d="M-6 24h12m-12 6h12" class="line"/>'
                '<circle cy="18" r="8" fill="#c87a3a"/><circle cy="18" r="2.5" fill="#ffc93c" stroke="none"/>'
                '<path d="M-13 34h26q8 0 9 8v4h-38v-4q0-8 3-8z" fill="#c87a3a"/><path d="M-10 40h28" class="line"/>')
    # John: thick cargo trousers with a pocket and heavy black boots
    return ('<path d="M-15-6h30l-3 38h-24z" fill="#6b7040"/><path d="M-13 8h11v12h-11z" fill="#5a5f34" class="fine"/>'
            '<path d="M-14 30h25l1 12q21 2 22 16h-49z" fill="#2b2b3a"/><path d="M-14 50h48" class="line" style="stroke:#6d7780"/>')


def leg_ride(c):
    """The leg astride the horse: thigh forward, shin down to a stirrup."""
    p = c['pre']
    if p == 'h5':
        return ('<path d="M-12-8q22-6 34 4l-2 16-30 0z" fill="#7c5aa6"/><path d="M10 10h12l2 12h-16z" fill="#3b3346"/>'
                '<path d="M6 20h18q10 0 10 8h-28z" fill="#2b1510"/>')
    pants, boot = {'h1': ('#3f5f8f', '#7a3f22'), 'h4': ('#5a3a2a', '#b07a3a'), 'h2': ('#8a949c', '#c87a3a'),
                   'h3': ('#6b7040', '#2b2b3a')}[p]
    w = 26 if p == 'h3' else (18 if p == 'h4' else 22)
    return (f'<path d="M-10-6h{w}l12 32-20 4z" fill="{pants}"/>'
            f'<path d="M4 22l{w}-2 4 16h-{w + 4}z" fill="{boot}"/>')


# ---- torsos, around the waist ----

def torso(c):
    p = c['pre']
    if p == 'h1':
        return ('<path d="M-21-48h42l2 52h-46z" fill="#f1e3c3"/>'
                '<path d="M-24-10h48v11h-48z" fill="#5a2f1b"/><rect x="5" y="-12" width="14" height="15" rx="3" fill="#ffc93c" class="fine"/>'
                '<path d="M-17-56h33q13 10 15 27L-6-6l-36-14q5-26 25-36z" fill="#c8402e"/>'
                '<path d="M-37-28l31 12 33-21" stroke="#f6d9a0" stroke-width="5" fill="none" stroke-linecap="butt"/>'
                '<path d="M-35-17l-2 7m10-4l-2 7m10-4l-1 7m9-4v7m12-10l2 6m6-11l3 6" class="line"/>')
    if p == 'h5':  # a bell of a dress, an apron, a knitted shawl and a cameo brooch
        return ('<path d="M-30-8q-12 16-18 24 4 5 48 5t48-5q-6-8-18-24z" fill="#7c5aa6"/>'
                '<path d="M-42 12q44 7 88 0" class="line"/>'
                '<path d="M-2-8h26q8 12 9 22-22 4-42 0 1-12 7-22z" fill="#f6e7c1"/><path d="M-8 11q4 4 8 0 4 4 8 0 4 4 8 0 4 4 8 0" class="line"/>'
                '<path d="M-28-42q28-12 58 0 8 18 4 36h-66q-4-18 4-36z" fill="#7c5aa6"/>'
                '<path d="M-32-40q32-18 64 0l-4 12q-10 10-28 14-18-4-28-14z" fill="#c8402e"/>'
                '<path d="M-30-30l-2 8m8-4l-1 8m8-5v8m8-8l1 8m8-9l2 8" class="line"/>'
                '<path d="M-26-8h52v6h-52z" fill="#5a3a6e"/>'
                '<ellipse cx="6" cy="-38" rx="6" ry="7" fill="#f6e7c1" class="fine"/><circle cx="6" cy="-38" r="2.6" fill="#b25be0" stroke="none"/>')
    if p == 'h4':  # a lean blouse, a fringed leather vest, a bandolier of shells, a neckerchief
        return ('<path d="M-15-50q-4 14-3 24 3 10 4 28h30q1-18 4-28 1-10-3-24z" fill="#f6e7c1"/>'
                '<path d="M-17-48l11-2 6 44h-17q-3-20 0-42zM6-50l11 2q3 22 0 42h-13z" fill="#8a4f2a"/>'
                '<path d="M-16-6l-1 7m5-7l-1 7m5-7v7m14-7l1 7m5-7l1 7" class="line"/>'
                '<path d="M-15-46l30 38" stroke="#5a2f1b" stroke-width="8" fill="none"/>'
                '<path d="M-9-38l4-3m2 10l4-3m2 10l4-3" stroke="#e0392f" stroke-width="4" fill="none"/>'
                '<path d="M-18-8h36v8h-36z" fill="#3b2118"/><rect x="-2" y="-10" width="12" height="12" rx="2" fill="#ffc93c" class="fine"/>'
                '<path d="M-13-52h26l-13 16z" fill="#c8402e"/>')
    if p == 'h2':  # a copper boiler with brass bands, a gauge, a glowing fire door and a stamped plate
        return ('<path d="M-24-62h44v6h-44z" fill="#6d7780"/>'
                '<rect x="-32" y="-58" width="62" height="62" rx="16" fill="#c87a3a"/>'
                '<path d="M-31-44h60M-31-6h60" stroke="#ffc93c" stroke-width="6" fill="none"/>'
                '<circle cx="-24" cy="-50" r="2.2" fill="#ffc93c" class="fine"/><circle cx="22" cy="-50" r="2.2" fill="#ffc93c" class="fine"/>'
                '<circle cx="-24" cy="-2" r="2.2" fill="#ffc93c" class="fine"/><circle cx="22" cy="-2" r="2.2" fill="#ffc93c" class="fine"/>'
                '<circle cx="10" cy="-30" r="11" fill="#f6e7c1" class="fine"/><path d="M10-30l6-6" stroke="#e0392f" stroke-width="2.5"/>'
                '<path d="M2-30h3m5-8v3m8 5h-3" class="line"/>'
                '<rect x="-22" y="-36" width="22" height="16" rx="4" fill="#ff9a2e" class="fine"/>'
                '<path d="M-17-34v12m6-12v12" stroke="#7a3f22" stroke-width="3"/>'
                '<rect x="-20" y="-18" width="28" height="9" rx="2" fill="#ffc93c" class="fine"/>'
                '<text x="-6" y="-11" font-size="8" text-anchor="middle" fill="#2b1510" stroke="none">E2-E4</text>'
                '<path d="M-32-26q-12 2-10 14" stroke="#6d7780" stroke-width="6" fill="none"/>')
    # John: a chest like a barrel, a vest that is too small, a belt of rockets and dog tags
    return ('<path d="M-42-64q42-16 88 0 6 30-14 46l-6 20h-48l-6-20q-20-16-14-46z" fill="#c98a5a"/>'
            '<path d="M-22-64q24 10 50 0l6 22q-4 22-10 44h-44q-6-22-10-44z" fill="#4a5a4a"/>'
            '<path d="M-36-62l58 58" stroke="#6b7040" stroke-width="11" fill="none"/>'
            '<path d="M-30-56l6-2 2 8-6 2zM-20-46l6-2 2 8-6 2zM-10-36l6-2 2 8-6 2zM0-26l6-2 2 8-6 2z" fill="#c8402e" class="fine"/>'
            '<path d="M-4-62q8 20 18 18" class="line" style="stroke:#8a949c"/><rect x="10" y="-48" width="8" height="11" rx="2" fill="#c3ced4" class="fine"/>'
            '<path d="M-26-8h54v10h-54z" fill="#3b2118"/><rect x="4" y="-10" width="16" height="14" rx="2" fill="#9aa7b0" class="fine"/>'
            '<path d="M-30-50q4 10 2 20M34-52q-4 10-2 20" class="line" style="stroke:#9a5f3a"/>')


# ---- heads, around the neck ----

def head(c):
    p = c['pre']
    if p == 'h1':
        return ('<path d="M-27-44q-10 22-1 36l14-6z" fill="#3b2118"/>'
                '<path d="M-24-52h52q4 18 2 34Q28 2 6 2q-30 0-31-22z" fill="#e9a870"/>'
                '<path d="M-14-16q18 5 42-3Q26 0 6 0q-18 0-20-16z" fill="#b98362" stroke="none"/>'
                '<ellipse cx="-22" cy="-26" rx="6" ry="8" fill="#e9a870" class="fine"/>'
                '<path d="M-3-36l15 3q-1 7-8 6t-7-9zM18-33l11-4q1 9-5 10t-6-6z" fill="#fff" class="fine"/>'
                '<circle cx="7" cy="-31" r="2.6" fill="#2b1510" stroke="none"/><circle cx="25" cy="-31" r="2.4" fill="#2b1510" stroke="none"/>'
                '<path d="M-7-40l20 6M18-34l13-6" stroke-width="5"/>'
                '<path d="M17-20C6-23-4-16-7-3 3-6 11-9 17-14 23-9 30-7 37-6 35-17 27-22 17-20z" fill="#3b2118" class="fine"/>'
                '<path d="M15-30q13 4 10 10-4 3-11 0" fill="#e2935f" class="fine"/>')
    if p == 'h5':  # a round face, grey hair with a bun, round spectacles, rosy cheeks
        return ('<path d="M-30-30q-6-28 26-32 30-2 34 22z" fill="#d8d4cc"/>'
                '<path d="M-28-40q-2-14 28-14 30 0 32 24 4 28-26 34-34 0-36-22z" fill="#f0b48a"/>'
                '<path d="M-30-34q4-22 30-22 22 0 30 14-18-6-30 2-10-10-30 6z" fill="#d8d4cc" class="fine"/>'
                '<ellipse cx="-22" cy="-22" rx="6" ry="8" fill="#f0b48a" class="fine"/><circle cx="-22" cy="-13" r="3" fill="#ffc93c" class="fine"/>'
                '<circle cx="20" cy="-14" r="6" fill="#ef8fa3" stroke="none" opacity=".8"/>'
                '<circle cx="6" cy="-26" r="7.5" fill="#fff" class="fine"/><circle cx="24" cy="-26" r="6.5" fill="#fff" class="fine"/>'
                '<path d="M13-27h4M-1-27l-10-3" class="line"/>'
                '<circle cx="8" cy="-26" r="2.4" fill="#2b1510" stroke="none"/><circle cx="25" cy="-26" r="2.2" fill="#2b1510" stroke="none"/>'
                '<path d="M0-36q6-4 12 0M20-35q4-3 8 0" class="line" style="stroke:#8a7a6a" stroke-width="3"/>'
                '<path d="M17-22q10 2 11 8-5 3-10 0" fill="#e2935f" class="fine"/>'
                '<path d="M6-8q8 5 16 0" class="line"/><path d="M2-4q-2 4 2 6m18-6q4 2 2 6" class="line" style="stroke:#c98a6a"/>')
    if p == 'h4':  # a long face, a red fringe, lashes, freckles and red lips
        return ('<path d="M-26-36q-8 30-2 40 10 2 16-4z" fill="#b5391e"/>'
                '<path d="M-22-50h46q4 16 0 30-4 20-20 22-24 0-26-20z" fill="#f2b98d"/>'
                '<path d="M-24-46q20-14 48 0-2 8-10 6-6-8-14-2-10-6-24 2z" fill="#b5391e" class="fine"/>'
                '<ellipse cx="-18" cy="-26" rx="5" ry="7" fill="#f2b98d" class="fine"/><circle cx="-18" cy="-18" r="2.6" fill="#ffc93c" class="fine"/>'
                '<path d="M0-34l13 3q-1 7-7 6t-6-9zM18-31l9-3q1 8-4 9t-5-6z" fill="#fff" class="fine"/>'
                '<circle cx="8" cy="-29" r="2.6" fill="#2b1510" stroke="none"/><circle cx="23" cy="-29" r="2.3" fill="#2b1510" stroke="none"/>'
                '<path d="M-1-34l-4-4m6 3l-2-5M26-35l3-4" class="line"/>'
                '<path d="M2-40q8-4 14 0M19-39q4-2 8 0" class="line" style="stroke-width:2.5"/>'
                '<path d="M19-28q9 3 7 10-3 2-8 0" fill="#e8a07a" class="fine"/>'
                '<path d="M10-10q7 4 14-1-6 6-14 1z" fill="#c8402e" class="fine"/>'
                '<path d="M4-18h.1M9-16h.1M28-16h.1" stroke="#b5391e" stroke-width="2.4" stroke-linecap="round"/>')
    if p == 'h2':  # a tin head on a bellows neck, porthole eyes, a grille mouth and an ear bolt
        return ('<path d="M-9-8h18v10h-18z" fill="#6d7780"/><path d="M-9-4h18" class="line"/>'
                '<rect x="-24" y="-52" width="50" height="46" rx="9" fill="#b0b8bf"/>'
                '<path d="M-24-40h50" class="line"/>'
                '<circle cx="-16" cy="-28" r="7" fill="#c87a3a" class="fine"/><circle cx="-16" cy="-28" r="2.5" fill="#ffc93c" stroke="none"/>'
                '<circle cx="4" cy="-26" r="10" fill="#ffc93c" class="fine"/><circle cx="4" cy="-26" r="6" fill="#fff6cf" class="fine"/>'
                '<circle cx="21" cy="-26" r="7" fill="#ffc93c" class="fine"/><circle cx="21" cy="-26" r="4" fill="#fff6cf" class="fine"/>'
                '<circle cx="6" cy="-26" r="2.4" fill="#2b1510" stroke="none"/><circle cx="22" cy="-26" r="2" fill="#2b1510" stroke="none"/>'
                '<rect x="4" y="-16" width="20" height="7" rx="2" fill="#2b2b3a" class="fine"/><path d="M9-16v7m5-7v7m5-7v7" stroke="#8a949c" stroke-width="1.5"/>'
                '<path d="M20-52v-8" class="line"/><circle cx="20" cy="-62" r="3.5" fill="#e0392f" class="fine"/>')
    # John: a thick neck, a square jaw with stubble, a flat top, a broken nose and a cigar
    return ('<g transform="scale(1.12)"><path d="M-14-10h28v14h-28z" fill="#c98a5a"/>'
            '<path d="M-18-44h36q6 16 4 28-2 12-18 16-20 0-24-12-2-16 2-32z" fill="#c98a5a"/>'
            '<path d="M-6-6q12 6 26-4l-2-8q-12 4-24 2z" fill="#8a5a3a" stroke="none" opacity=".45"/>'
            '<path d="M-20-44q0-10 20-10 18 0 20 8v4h-40z" fill="#2b1510"/>'
            '<ellipse cx="-16" cy="-26" rx="5" ry="7" fill="#c98a5a" class="fine"/>'
            '<path d="M2-32h10v4h-10zM16-32h6v4h-6z" fill="#fff" class="fine"/>'
            '<circle cx="8" cy="-30" r="2" fill="#2b1510" stroke="none"/><circle cx="20" cy="-30" r="1.8" fill="#2b1510" stroke="none"/>'
            '<path d="M0-37l14 2M16-35l8-2" stroke-width="5"/>'
            '<path d="M16-30l6 8-2 4h-6" fill="#b47650" class="fine"/>'
            '<path d="M10-12q6 2 12-1" class="line"/>'
            '<path d="M18-12l14 3-1 4-14-3z" fill="#8a4f2a" class="fine"/><circle cx="32" cy="-7" r="2.4" fill="#ff9a2e" stroke="none"/></g>')


def hat(c):
    """The hat, drawn so that it sits right when placed at (1, -51) of the neck."""
    p = c['pre']
    if p == 'h1':
        return ('<path d="M-28-2q-3-30 9-37 9-3 18 3 10-7 19-3 11 8 10 37z" fill="#8a4f2a"/>'
                '<path d="M-28-13q28 6 56 0v11h-56z" fill="#3b2118"/>'
                '<path d="M-58-15Q-40 1 0-3q40 4 60-12Q56 12 0 9q-54 3-58-24z" fill="#9c5c31"/>'
                '<path d="M8-30l3 6 7 1-5 4 1 7-6-3-6 3 1-7-5-4 7-1z" fill="#ffc93c" class="fine"/>')
    if p == 'h5':  # a grey bun with her hen sitting on it, and a hat pin
        return ('<g transform="translate(-4 2)"><circle cx="0" cy="-6" r="13" fill="#d8d4cc"/><path d="M-8-10q8-4 16 2" class="line"/>'
                '<path d="M-18-24l-12-16 8 3-1-9 11 12z" fill="#fff6ea"/>'
                '<path d="M-18-16q-2-22 20-22 18 0 22 16-2 12-22 12-18 0-20-6z" fill="#fff6ea"/>'
                '<path d="M-8-24q8 8 18 0" class="line"/>'
                '<circle cx="20" cy="-34" r="9" fill="#fff6ea"/>'
                '<path d="M14-42q1-7 6-4 2-6 6-2 5 2 0 7z" fill="#e0392f" class="fine"/>'
                '<path d="M28-36l8 3-8 3z" fill="#ffc93c" class="fine"/><path d="M26-30q2 6-2 7-2-4 2-7z" fill="#e0392f" class="fine"/>'
                '<circle cx="23" cy="-36" r="2" fill="#2b1510" stroke="none"/>'
                '<path d="M-26-4l30-10" stroke="#9aa7b0" stroke-width="2.5"/><circle cx="-27" cy="-4" r="3" fill="#b25be0" class="fine"/></g>')
    if p == 'h4':  # a flat-crowned hat, tilted, with a red band and a rose
        return ('<g transform="translate(2 8) rotate(-6)"><path d="M-22-2v-22q22-6 44 0v22z" fill="#2b2b3a"/>'
                '<path d="M-22-10q22-4 44 0v6q-22-4-44 0z" fill="#c8402e"/>'
                '<path d="M-58 0q58-10 116 0l-2 7q-56-9-112 0z" fill="#3a3a4c"/>'
                '<circle cx="-14" cy="-9" r="6" fill="#e0392f" class="fine"/><path d="M-16-10q2-3 4 0" class="line"/></g>')
    if p == 'h2':  # a smokestack with a flared crown and a brass band
        return ('<g transform="translate(-8 -1)"><path d="M-8 0l-3-30h20l-3 30z" fill="#4a525a"/>'
                '<path d="M-10-14h20v6h-20z" fill="#ffc93c" class="fine"/>'
                '<path d="M-15-28h30l-3-8h-24z" fill="#2b2b3a"/></g>')
    # John: a red headband around the flat top, its knot at the back
    return ('<g transform="translate(0 14) scale(1.12)"><path d="M-21-12q21-6 42 0v8q-21-6-42 0z" fill="#c8402e"/>'
            '<circle cx="-22" cy="-8" r="5" fill="#c8402e" class="fine"/></g>')


def tail(c):
    """What trails behind the head and lags the most: a ponytail or the headband's ends; joint at the root."""
    if c['pre'] == 'h4':
        return ('<path d="M0 0q-22 2-30 20-6 18-18 26 22 0 30-16 8-14 22-22z" fill="#b5391e"/>'
                '<path d="M-4 2q-14 4-20 16" class="line"/><circle r="5" fill="#ffc93c" class="fine"/>')
    return '<path d="M0 0l-24 4 6-8 10-2zM0 2l-20 14 2-8 12-8z" fill="#c8402e"/>'


TAIL_AT = {'h4': (-22, -40), 'h3': (-25, -46)}


def steam():
    return ('<circle r="9" fill="#f6f2ea" opacity=".85"/><circle cx="-8" cy="-8" r="7" fill="#f6f2ea" opacity=".7"/>'
            '<circle cx="6" cy="-10" r="6" fill="#f6f2ea" opacity=".6"/>')


def face_attack(c):
    """Narrowed eyes for the shooting face, laid over the head."""
    p = c['pre']
    if p == 'h1':
        return ('<path d="M-3-36l15 3q-1 5-8 4t-7-7zM18-33l11-4q1 6-5 7t-6-3z" fill="#fff" class="fine"/>'
                '<path d="M-7-42l20 8M18-34l14-9" stroke-width="6"/><circle cx="7" cy="-32" r="2.2" fill="#2b1510" stroke="none"/>'
                '<circle cx="25" cy="-32" r="2" fill="#2b1510" stroke="none"/>')
    if p == 'h5':
        return ('<path d="M-1-30h14M18-30h12" stroke-width="3"/><path d="M0-38l12 4M18-34l10-3" stroke-width="4" stroke="#8a7a6a"/>'
                '<path d="M8-10q6-4 12 0" class="line" style="stroke-width:3"/>')
    if p == 'h4':
        return ('<path d="M0-32l13 2q-2 4-7 3t-6-5zM18-30l9-2q0 5-4 5t-5-3z" fill="#fff" class="fine"/>'
                '<path d="M0-38l14 5M18-34l10-5" stroke-width="4"/>')
    if p == 'h2':
        return ('<circle cx="4" cy="-26" r="6" fill="#ff5a2e" class="fine"/><circle cx="21" cy="-26" r="4" fill="#ff5a2e" class="fine"/>'
                '<path d="M-6-38l18 6M14-34l14-6" stroke-width="5"/>')
    return ('<g transform="scale(1.12)"><path d="M2-31h10m4 0h6" stroke-width="3"/><path d="M0-38l14 4M16-34l8-4" stroke-width="6"/>'
            '<path d="M9-13q7-3 13 1" class="line" style="stroke-width:3"/></g>')


# ---- guns, in the sheriff's arm (shoulder at the origin, hand at (44, 0)) ----

def gun(i, loaded=True):
    """`loaded` draws the bazooka's rocket in its mouth; the run's arm leaves it out and shows it on a
    layer of its own, so that it goes with the shot and slides back in on the reload."""
    if i == 0:  # revolver
        return ('<path d="M44-12l-7 22q5 5 12 2l6-18z" fill="#7a3f22"/>'
                '<path d="M46-20h48v9H70v6H46z" fill="#9aa7b0"/><rect x="53" y="-23" width="18" height="18" rx="4" fill="#c3ced4"/>'
                '<path d="M56-17h12m-12 6h12M46-20l-5-6M90-21v-3" class="line"/>')
    if i == 1:  # double-barrelled shotgun, the stock under the forearm
        return ('<path d="M8 2q-4-12 8-15l34-6 4 13-32 10q-10 4-14-2z" fill="#8a4f2a"/>'
                '<rect x="48" y="-22" width="24" height="17" rx="3" fill="#6d7780"/>'
                '<path d="M72-22h60v7h-60zM72-15h60v7h-60z" fill="#9aa7b0"/><path d="M76-8h34l-4 7h-26z" fill="#8a4f2a"/>'
                '<path d="M52-16h14M128-22v14" class="line"/>')
    if i == 2:  # drum-fed machine gun with a finned barrel
        return ('<path d="M42-22l-24 4v13l24-3z" fill="#8a4f2a"/>'
                '<rect x="40" y="-26" width="58" height="18" rx="3" fill="#4a525a"/>'
                '<circle cx="62" cy="2" r="13" fill="#6d7780"/><circle cx="62" cy="2" r="4" fill="#c3ced4" class="fine"/>'
                '<rect x="94" y="-15" width="32" height="10" rx="2" fill="#8a949c"/><path d="M100-15v10m6-10v10m6-10v10m6-10v10" class="line"/>'
                '<path d="M46-20h44" stroke="#8a949c" stroke-width="2.5"/>')
    if i == 3:  # bazooka held at the chest and tipped up, clear of the face, a rocket's red nose at the mouth
        return ('<g transform="translate(-6 1) rotate(-8.3 -30 3)"><path d="M-38-16h10v32h-10z" fill="#3f5a32"/>'
                '<rect x="-30" y="-12" width="152" height="24" rx="5" fill="#5d7f4a"/>'
                '<path d="M120-16h10v32h-10z" fill="#3f5a32"/>'
                '<path d="M6-12v24m78-24v24" stroke="#ffc93c" stroke-width="5"/>'
                '<path d="M-26-6h142" stroke="#83a35d" stroke-width="3" fill="none"/>'
                '<path d="M64-12v-8h12v8z" fill="#3b2118"/>'
                + ('<path d="M130-6l9 6-9 6z" fill="#c8402e" class="fine"/>' if loaded else '') + '</g>')
    if i == 4:  # the chicken gun: a brass bell on a stock, a hen peeking out to be fired
        return ('<path d="M44-10l-8 18q5 5 12 2l6-14z" fill="#7a3f22"/>'
                '<path d="M40-22h46l4 14H40z" fill="#b07a3a"/>'
                '<path d="M84-24h10l18-10v32l-18-6H84z" fill="#ffc93c"/>'
                '<g transform="translate(-4 -2)"><path d="M100-28q-2-16 12-18 10 2 10 14l-8 6z" fill="#fff6ea" class="fine"/>'
                '<path d="M106-44q1-6 5-4 2-5 6-1 4 2 0 6z" fill="#e0392f" class="fine"/>'
                '<path d="M120-36l7 3-7 3z" fill="#ffc93c" class="fine"/><circle cx="115" cy="-37" r="1.8" fill="#2b1510" stroke="none"/></g>'
                '<path d="M50-15h30" class="line"/>')
    # sniper rifle with a scope
    return ('<path d="M6 0q-2-12 10-14l34-5 2 12-34 9q-10 3-12-2z" fill="#6b3a24"/>'
            '<rect x="48" y="-20" width="30" height="10" rx="2" fill="#4a525a"/>'
            '<rect x="78" y="-19" width="78" height="6" fill="#6d7780"/><rect x="154" y="-21" width="8" height="10" rx="2" fill="#4a525a"/>'
            '<rect x="54" y="-34" width="46" height="10" rx="4" fill="#2b2b3a"/><circle cx="98" cy="-29" r="3" fill="#8fd0e0" stroke="none"/>'
            '<path d="M64-24v4m22-4v4" class="line"/>')


def sleeve(c):
    p = c['pre']
    if p == 'h1':
        return '<path d="M-6-9q20-2 42 2v15q-22 4-42 1-6-9 0-18z" fill="#f1e3c3"/>'
    if p == 'h5':  # a puffed purple sleeve with a lace cuff
        return ('<path d="M-10-12q22-8 34 0l2 20q-18 6-36 2-8-12 0-22z" fill="#7c5aa6"/>'
                '<path d="M24-10l7-1 2 20-7 1z" fill="#fff" class="fine"/>')
    if p == 'h4':
        return ('<path d="M-5-8q22-2 40 1v13q-20 3-40 1-5-8 0-15z" fill="#f6e7c1"/>'
                '<path d="M28-7l7 1v12l-7 1z" fill="#8a4f2a" class="fine"/>')
    if p == 'h2':  # a steel shoulder ball, a bellows and a copper forearm
        return ('<circle r="11" fill="#8a949c"/><circle r="3" fill="#ffc93c" class="fine"/>'
                '<path d="M8-7h8v14h-8zM16-6h6v12h-6zM22-7h6v14h-6z" fill="#4a525a"/>'
                '<rect x="28" y="-8" width="14" height="16" rx="3" fill="#c87a3a"/>')
    # John: a bare arm with a bulging upper arm and a tattoo
    return ('<path d="M22-8l26-3 2 16-26 5z" fill="#c98a5a"/>'
            '<path d="M-12-16q22-12 36-4 8 8 4 20-20 10-38 4-10-10-2-20z" fill="#c98a5a"/>'
            '<path d="M4-8q4-4 8 0 4-4 8 0-8 10-8 10z" fill="#c8402e" class="fine"/>')


def hand(c):
    x, y = c['hand']
    p = c['pre']
    if p == 'h2':  # a three-fingered claw
        return (f'<g transform="translate({x} {y})"><path d="M-6-9h10l6 5-4 4 4 4-6 5h-10z" fill="#c3ced4"/>'
                f'<circle cx="-2" r="3" fill="#c87a3a" stroke="none"/></g>')
    if p == 'h4':  # a leather glove
        return f'<rect x="{x - 10}" y="{y - 9}" width="19" height="18" rx="7" fill="#8a4f2a"/>'
    if p == 'h3':  # a fingerless glove on a big fist
        return (f'<rect x="{x - 12}" y="{y - 11}" width="24" height="22" rx="8" fill="#2b2b3a"/>'
                f'<path d="M{x - 2} {y - 10}h12v8h-12z" fill="#c98a5a" class="fine"/>')
    return f'<rect x="{x - 11}" y="{y - 9}" width="19" height="18" rx="8" fill="{c["skin"]}"/>'


def arm(c, i, loaded=True):
    dx, dy = c['hand'][0] - 44, c['hand'][1]
    return f'<g transform="translate({dx} {dy})">{gun(i, loaded)}</g>{sleeve(c)}{hand(c)}'


def rocket(c):
    """The rocket's warhead in the bazooka's mouth, in the arm's frame; its tail hides in the tube."""
    dx, dy = c['hand'][0] - 44, c['hand'][1]
    return (f'<g transform="translate({dx} {dy})"><g transform="translate(-6 1) rotate(-8.3 -30 3)">'
            '<path d="M114-7h16l9 7-9 7h-16z" fill="#c8402e" class="fine"/><path d="M114-3h14" class="line"/></g></g>')


def bare_arm(c):
    """The arm without its gun, flung out in a fall."""
    return sleeve(c) + hand(c)


# ---- portraits ----

def bust(sym, scale=1.0):
    """The shop's portrait of a hero: the upper body from the run parts, the signature gun raised;
    origin at the middle of a picture about 124 by 150 points."""
    c = HEROES[sym]
    nx, ny = c['neck']
    h = -ny + 50 + 40  # waist to the top of the hat
    wide = c['pre'] in ('h1', 'h4')  # brims of a hundred and more points
    s = scale * min(1.0, 150 / (h + 10)) * (0.9 if wide else 1)
    clip = '' if c['pre'] != 'h5' else f'<clipPath id="bust_clip_{c["pre"]}"><rect x="-80" y="-200" width="160" height="200"/></clipPath>'
    tor = torso(c) if not clip else f'<g clip-path="url(#bust_clip_{c["pre"]})">{torso(c)}</g>'
    sx, sy = c['shoulder'][0] + 6, c['shoulder'][1] + c['hip'] + 16
    g = SIGNATURE[sym]
    raise_ = -34 if g != 3 else -20
    armg = f'<g transform="translate({sx} {sy}) rotate({raise_}) scale(.72)" class="ink cel">{arm(c, g)}</g>'
    body = (f'{clip}<g class="ink cel">{tor}</g>'
            f'<g transform="translate({nx} {ny})"><g class="ink cel">{head(c)}</g>'
            f'<g transform="translate(1 -51)" class="ink cel">{hat(c)}</g></g>{armg}')
    if c['pre'] in TAIL_AT:
        tx, ty = TAIL_AT[c['pre']]
        body = f'<g transform="translate({nx + tx} {ny + ty}) rotate(-20)" class="ink cel">{tail(c)}</g>' + body
    top = ny - 91
    return f'<g transform="scale({s:.3f}) translate({-2 if wide else -12} {-top / 2:g})">{body}</g>'


def write_busts(art_root):
    """Writes the shop's and the news window's portraits into the menu sheets, from the parts above."""
    shop = os.path.join(art_root, 'menu', 'shop', 'shop.svg')
    text = open(shop).read()
    for sym in HEROES:
        text = replace_group(text, f'bust_{sym}', bust(sym), shop)
    open(shop, 'w').write(text)
    win = os.path.join(art_root, 'menu', 'windows', 'windows.svg')
    text = open(win).read()
    text = replace_group(text, 'news_lady', bust('player5_mc', 1.3), win)
    open(win, 'w').write(text)


# ---- motion ----

def wave(f, n, lag=0.0):
    """The bob of a stride: 0 with the legs together, 1 at their widest, twice a cycle."""
    return math.sin(2 * math.pi * (f - lag) / n) ** 2


def build(sheet, syms):
    sheet.add('hero_shadow', shadow(48, 11), (-50, -12, 50, 12), cls='')
    sheet.box('hero_hit_run', -30, -150, 40, 0)
    sheet.box('shoot_point', 0, 0, 4, 4)
    # The muzzle flash: a star of fire, a smaller one, a puff, then nothing.
    sheet.add('flash_big', '<path d="M0 0l18-18 2 11 22-9-9 12 27 3-27 6 10 12-23-9-2 11z" fill="#ff9a2e"/>'
              '<path d="M2 0l16-9 1 6 19 3-19 3-1 7z" fill="#fff6cf"/>', (-4, -22, 50, 22), cls='fine')
    sheet.add('flash_puff', '<circle cx="10" r="10" fill="#f6e7c1" opacity=".7"/><circle cx="24" cy="-6" r="7" fill="#f6e7c1" opacity=".5"/>',
              (-2, -16, 34, 12), cls='')
    sheet.add('hero_steam', steam(), (-18, -20, 16, 12), cls='')
    syms['gun_flash_mc'] = {'layers': [
        {'name': 'fire', 'keyframes': [kf('flash_big', index=0, duration=1, scale=1.1, tweened=False),
                                       kf('flash_big', index=1, duration=1, scale=0.7, tweened=False),
                                       kf('flash_puff', index=2, duration=2, scale=0.8),
                                       kf('flash_puff', index=4, duration=1, scale=1.3, alpha=0, tweened=False),
                                       kf(index=5, duration=1)]}]}
    build_horse(sheet, syms)
    for sym, c in HEROES.items():
        build_hero(sheet, syms, sym, c)


def build_horse(sheet, syms):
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


def upper_body(sheet, syms, c):
    """The nested movie of the torso, head, hat and what trails them: "go" is one stride, in step with
    the legs, the head a frame behind the chest and the hat and tail further; "attack" rocks back from
    a shot and settles."""
    p = c['pre']
    nx, ny = c['neck']
    n = c['stride']
    has_tail = p in TAIL_AT
    robot = p == 'h2'
    layers = []
    if has_tail:
        layers.append(('tail', f'{p}_tail'))
    layers += [('torso', f'{p}_torso'), ('head', f'{p}_head'), ('face', f'{p}_face_attack'), ('hat', f'{p}_hat')]
    if robot:
        layers += [('steam1', 'hero_steam'), ('steam2', 'hero_steam')]

    def pose(t_bob, h_bob, hat_bob, lean, hat_rot, tail_rot, face, sway, f=0, total=1):
        d = {'torso': dict(loc=[0, t_bob], rotate=sway),
             'head': dict(loc=[nx + lean * 0.6, ny + h_bob], rotate=lean * 0.4 + sway * 1.4),
             'face': dict(loc=[nx + lean * 0.6, ny + h_bob], rotate=lean * 0.4 + sway * 1.4, visible=face),
             'hat': dict(loc=[nx + 1 + lean * 0.9, ny - 51 + hat_bob], rotate=hat_rot + sway * 1.6)}
        if has_tail:
            tx, ty = TAIL_AT[p]
            d['tail'] = dict(loc=[nx + tx + lean * 0.6, ny + ty + h_bob], rotate=tail_rot)
        if robot:
            # Two puffs rise from the stack in turn, grow and fade.
            for k, name in enumerate(('steam1', 'steam2')):
                q = ((f / total) + k * 0.5) % 1.0
                d[name] = dict(loc=[nx - 7 - 14 * q + lean, ny - 51 - 36 - 40 * q + hat_bob], scale=0.5 + 0.9 * q,
                               alpha=max(0.0, 1 - q) * 0.9)
        return d

    keys = []
    a = c['bob']
    for f in range(n):
        t = a * wave(f, n) - a / 2
        hb = a * wave(f, n, 1) - a / 2
        hat_b = a * 1.2 * wave(f, n, 2) - a / 2
        s = c['sway'] * math.sin(2 * math.pi * f / n)
        hat_r = -4 + 3 * math.sin(2 * math.pi * (f - 2) / n * 2)
        tail_r = -10 + 14 * math.sin(2 * math.pi * (f - 2) / n * 2)
        keys.append((f, pose(t, hb, hat_b, 0, hat_r, tail_r, False, s, f, n), f < n - 1))
    # The shot: the chest rocks back, the head follows a frame later and overshoots, the hat lags.
    rock = [(-4, -2, -1), (-6, -5, -3), (-3, -6, -6), (1, -2, -5), (1, 1, -1), (0, 1, 2), (0, 0, 1), (0, 0, 0)]
    for k, (lt, lh, lhat) in enumerate(rock):
        f = n + k
        keys.append((f, pose(lt * 0.3, lh * 0.3, lhat * 0.4, lh, -4 + lhat, -10 + 3 * lhat, True, lt * 0.6, f, n), k < 7))
    total = n + 8
    syms[f'{p}_head_mc'] = {'layers': animate(layers, keys, total)
                            + [labels_layer([(0, 'go'), (n - 1, 'go_stop'), (n, 'attack'), (n + 7, 'attack_stop')], total)]}


def build_hero(sheet, syms, sym, c):
    p = c['pre']
    hip = c['hip']
    sheet.add(f'{p}_leg', leg(c), (-26, -10, 44, hip + 8))
    sheet.add(f'{p}_torso', torso(c), (-54, -80, 60, 34))
    sheet.add(f'{p}_head', head(c), (-36, -70, 42, 12))
    sheet.add(f'{p}_hat', hat(c), (-62, -70, 64, 26))
    sheet.add(f'{p}_face_attack', face_attack(c), (-14, -48, 36, -4), cls='ink')
    if p in TAIL_AT:
        sheet.add(f'{p}_tail', tail(c), (-54, -12, 8, 50))
    sheet.add(f'{p}_leg_ride', leg_ride(c), (-16, -12, 40, 40))
    for i in range(6):
        sheet.add(f'{p}_arm{i}', arm(c, i, loaded=False), (-40, -52, 190, 26))
    sheet.add(f'{p}_rocket', rocket(c), (80, -40, 160, 10), cls='ink')
    sheet.add(f'{p}_arm_bare', bare_arm(c), (-24, -24, 70, 24))
    upper_body(sheet, syms, c)
    build_fall(syms, c)
    scene_pose(syms, sym, c)

    # Body: the upper body held on frame 0; a strike throws it back from "start" to "end".
    bk = [(0, {'head': dict(loc=[0, 0])}, False)]
    for f, r in zip(range(1, 9), [-14, -18, -12, -6, 4, 2, 0, 0]):
        bk.append((f, {'head': dict(loc=[-r / 3, 0], rotate=r)}, f < 8))
    syms[f'{p}_body_mc'] = {'layers': animate([('head', f'{p}_head_mc')], bk, 9)
                            + [labels_layer([(1, 'start'), (8, 'end')], 9)]}

    # Legs: one stride of the hero's own walk, and a planted stand that shifts its weight.
    n, sw = c['stride'], c['swing']
    lk = []
    for f in range(n):
        a = math.sin(f / n * 2 * math.pi)
        # The leg that swings forward clears the ground; the robot lifts his feet high.
        b = math.cos(f / n * 2 * math.pi)
        up = 6 if p == 'h2' else 3
        lk.append((f, {'leg_b': dict(loc=[-6, -up * max(0.0, -b)], rotate=sw * a),
                       'leg_f': dict(loc=[6, -up * max(0.0, b)], rotate=-sw * a)}, f < n - 1))
    syms[f'{p}_legs_run'] = {'layers': animate([('leg_b', f'{p}_leg'), ('leg_f', f'{p}_leg')], lk, n)}
    sk = []
    spread = 8 if p != 'h5' else 5
    for f in range(30):
        a = math.sin(f / 30 * 2 * math.pi)
        sk.append((f, {'leg_b': dict(loc=[-spread, 0], rotate=10 + 1.5 * a), 'leg_f': dict(loc=[spread, -1], rotate=-12 - 1.5 * a)},
                   f < 29))
    syms[f'{p}_legs_stay'] = {'layers': animate([('leg_b', f'{p}_leg'), ('leg_f', f'{p}_leg')], sk, 30)}

    # The gun arm: a frame a weapon. Its "gun_items" is that weapon's arm kicking once from frame 0 and
    # resting on its last frame; "shoot_point" stays at the muzzle of the arm at rest.
    for i in range(6):
        k = KICK[i]
        mx, my = muzzle(c, i)
        kk = [(0, -k, -k * 0.5, 'flash_big', 1.1), (1, -k * 0.8, -k * 0.4, 'flash_big', 0.7), (2, -k * 0.45, -k * 0.2, 'flash_puff', 0.8),
              (3, k * 0.15, 0, 'flash_puff', 1.2), (4, k * 0.05, 0, None, 1), (5, 0, 0, None, 1)]
        # The bazooka is reloaded before its cool-down ends: the next rocket slides out of the tube.
        total = RELOAD[-1][0] + 1 if i == 3 else 6
        arm_keys, fire_keys = [], []
        for f, r, back, pic, sc in kk:
            fx, fy = rot((mx, my), r)
            last = f == 5
            arm_keys.append(kf(f'{p}_arm{i}', index=f, duration=total - f if last else 1, loc=[back, 0], rotate=r, tweened=f < 5))
            fire_keys.append(kf(pic, index=f, loc=[fx + back, fy], rotate=r, scale=sc, alpha=0.6 if pic == 'flash_puff' else 1,
                                tweened=False) if pic else kf(index=f, duration=total - f if last else 1))
        layers = [{'name': 'arm', 'keyframes': arm_keys}, {'name': 'fire', 'keyframes': fire_keys}]
        if i == 3:
            # Gone with the shot; the tube's axis is turned 8.3 degrees up.
            ax, ay = math.cos(math.radians(-8.3)), math.sin(math.radians(-8.3))
            rk = [kf(index=0, duration=RELOAD[0][0])]
            for (f, d), nxt in zip(RELOAD, RELOAD[1:] + [(total, 0)]):
                rk.append(kf(f'{p}_rocket', index=f, duration=nxt[0] - f, loc=[-d * ax, -d * ay], tweened=nxt[0] < total))
            layers.insert(0, {'name': 'rocket', 'keyframes': rk})
        syms[f'{p}_kick{i}'] = {'layers': layers}
    syms[f'{p}_gun_mc'] = {'layers': [
        {'name': 'gun_items', 'keyframes': [kf(f'{p}_kick{i}', index=i, tweened=False) for i in range(6)]},
        {'name': 'shoot_point', 'keyframes': [kf('shoot_point', index=i, loc=[muzzle(c, i)[0], muzzle(c, i)[1] - 2], tweened=False)
                                              for i in range(6)]}]}

    # The hero: one frame per pose; the nested movies carry the motion.
    poses = ['go', 'stay', 'horse', 'fall', 'hit_head', 'hit_hand', 'hit_leg', 'back']
    legs_of = {'go': f'{p}_legs_run', 'back': f'{p}_legs_run', 'horse': f'{p}_leg_ride'}
    sx, sy = c['shoulder']
    # Astride, the rider sits back on the saddle so that the horse's head shows in front of him.
    seat, back = -116, -14
    # Lying on his back: the hip on the ground, the body to the left and the legs to the right, centred.
    reach = -c['neck'][1] + 60
    fx = (reach - hip) / 2
    hl = []
    for i, pose in enumerate(poses):
        d = {}
        ride = pose == 'horse'
        fall = pose == 'fall'
        d['shadow'] = dict(scale=[1.9, 1.3] if ride else ([1.8, 1] if fall else [1 + (0.25 if p in ('h3', 'h5') else 0), 1]))
        d['horse'] = dict(visible=ride, loc=[4, 0])
        d['legs'] = dict(ref=legs_of.get(pose, f'{p}_legs_stay'),
                         loc=[back - 4, seat + 4] if ride else ([fx, -14] if fall else [0, -hip]),
                         rotate=-86 if fall else (0 if pose != 'hit_leg' else 8))
        brot = {'go': 3, 'stay': 0, 'horse': 0, 'fall': -84, 'hit_head': -8, 'hit_hand': 5, 'hit_leg': 4, 'back': 3}[pose]
        d['Layer 5'] = dict(loc=[back, seat] if ride else ([fx - 4, -16] if fall else [0, -hip]), rotate=brot)
        d['Layer 4'] = dict(loc=[back + sx, seat + sy + hip] if ride else ([fx - 30, -26] if fall else [sx, sy]), visible=not fall)
        # The fall is a movie of its own, which starts over whenever the hero falls: the standing body
        # gives way to it.
        d['legs']['visible'] = not fall
        d['Layer 5']['visible'] = not fall
        d['fall'] = dict(ref=f'{p}_fall_mc' if fall else None)
        d['hit_run'] = dict()
        hl.append((i, d, False))
    syms[sym] = {'layers': animate([('shadow', 'hero_shadow'), ('horse', 'horse_mc'), ('legs', f'{p}_legs_stay'),
                                    ('Layer 5', f'{p}_body_mc'), ('Layer 4', f'{p}_gun_mc'), ('fall', None), ('hit_run', 'hero_hit_run')],
                                   hl, len(poses))
                 + [labels_layer([(i, n) for i, n in enumerate(poses)], len(poses))]}


# ---- the fall ----

# Frames the fallen hero lies still before his fall movie would start over; a death always hands over
# to its cut-scene long before.
FALL_HOLD = 1800


def stand_parts(c):
    """Where each part sits on the standing hero, in his frame (origin at the feet): (x, y, turn)."""
    hip = c['hip']
    nx, ny = c['neck']
    sx, sy = c['shoulder']
    spread = 8 if c['pre'] != 'h5' else 5
    d = {'leg_b': (-spread, -hip, 10), 'leg_f': (spread, -hip - 1, -12), 'torso': (0, -hip, 0),
         'head': (nx, -hip + ny, 0), 'hat': (nx + 1, -hip + ny - 51, -4), 'arm': (sx, sy, 0)}
    if c['pre'] in TAIL_AT:
        tx, ty = TAIL_AT[c['pre']]
        d['tail'] = (nx + tx, -hip + ny + ty, -10)
    return d


def build_fall(syms, c):
    """The death: a lurch forward, then the hero's feet fly out from under him and he goes over
    backwards about his hips, bounces once on his back and lies with a leg and his arm up. His hat (the
    robot's stack, the big man's headband) is knocked off at the lurch, spins away over his head and
    lands behind him with a wobble."""
    p = c['pre']
    hip = c['hip']
    nx, ny = c['neck']
    stand = stand_parts(c)
    lift = {'h5': 34, 'h3': 26, 'h2': 24}.get(p, 20)
    # The hips end where the lying body is centred on his shadow.
    upper = -ny + 55
    end_x = (upper - hip) / 2
    # Turn of the upper body about the hips, frame by frame: the lurch, the fall, the bounce.
    theta = [0, 4, 7, 8] + [8 - 98 * ((f - 3) / 8) ** 2 for f in range(4, 12)] + [-84, -88, -91, -90, -90, -90]
    head_lag = [0, -4, -6, -6, 2, 8, 12, 14, 14, 12, 8, 4, -22, -14, -4, -8, -8, -8]
    arm_swing = [0, 6, 10, 10, -10, -40, -70, -90, -100, -80, -50, -30, 30, 24, 10, 18, 20, 20]
    kick = [0, 0, 2, 4, 8, 14, 20, 26, 30, 34, 34, 30, 16, 22, 24, 24, 24, 24]
    tail_whip = [0, -6, -10, -8, 6, 16, 24, 28, 26, 18, 10, 4, -40, -24, -8, -14, -12, -12]
    n = len(theta)

    def body(f, part):
        th = theta[f]
        pr = min(1.0, max(0.0, -th / 90))
        bounce = -8 if f == 12 else 0
        crouch = 3 * min(f, 3) / 3 if f <= 3 else 0
        hx, hy = end_x * pr, -hip + (hip - lift) * pr + bounce + crouch
        x, y, r = stand[part]
        turn = th - (kick[f] if part.startswith('leg') else 0)
        rx, ry = rot((x, y + hip), turn)
        return [hx + rx, hy + ry], r + turn

    keys = []
    launch, land = 3, 14
    h_loc, h_rot = body(launch, 'hat')
    land_x = body(n - 1, 'head')[0][0] - 75
    land_y = -6
    for f in range(n):
        d = {}
        for part in ('leg_b', 'leg_f', 'torso', 'head', 'arm') + (('tail',) if 'tail' in stand and p != 'h3' else ()):
            loc, r = body(f, part)
            if part == 'head':
                r += head_lag[f]
            elif part == 'arm':
                r += arm_swing[f]
            elif part == 'leg_f':
                r -= kick[f] * 0.5
            elif part == 'leg_b':
                r += 10 * min(1.0, f / 11)
            elif part == 'tail':
                r += tail_whip[f]
            d[part] = dict(loc=loc, rotate=r)
        hl, hr = body(f, 'head')
        d['face'] = dict(loc=hl, rotate=hr + head_lag[f], visible=f >= 12)
        # The hat: on the head until the lurch knocks it off, then a spinning arc and a wobble.
        if f <= launch:
            loc, r = body(f, 'hat')
            r += head_lag[f]
        elif f < land:
            u = (f - launch) / (land - launch)
            loc = [h_loc[0] + (land_x - h_loc[0]) * u, h_loc[1] + (land_y - h_loc[1]) * u - 4 * 130 * u * (1 - u)]
            r = h_rot - 345 * u
        else:
            loc = [land_x, land_y - (10 if f == land + 1 else 0)]
            r = -360 + [-16, 8, -3, 0][min(3, f - land)]
        d['hat'] = dict(loc=loc, rotate=r)
        if p == 'h3':  # the headband's ends go with it, flapping
            tx, ty = TAIL_AT[p]
            ox, oy = rot((tx - 1, ty + 51), r)
            flap = 0 if f <= launch else 18 * math.sin(f * 1.6) * (1 if f < land + 2 else 0.3)
            d['tail'] = dict(loc=[loc[0] + ox, loc[1] + oy], rotate=r - 10 + flap)
        if p == 'h2':  # the boiler lets off its steam through the open neck
            for k, name in enumerate(('steam1', 'steam2')):
                q = max(0.0, min(1.0, (f - launch - 2 * k) / 8))
                sx0, sy0 = body(launch, 'head')[0]
                d[name] = dict(loc=[sx0 - 10 - 30 * q, sy0 - 60 - 50 * q], scale=0.6 + 1.4 * q, alpha=0.9 * (1 - q) if q > 0 else 0)
        keys.append((f, d, f < n - 1))
    layers = ([('tail', f'{p}_tail')] if 'tail' in stand else []) + [
        ('leg_b', f'{p}_leg'), ('leg_f', f'{p}_leg'), ('torso', f'{p}_torso'), ('head', f'{p}_head'),
        ('face', f'{p}_face_attack'), ('arm', f'{p}_arm_bare'), ('hat', f'{p}_hat')]
    if p == 'h2':
        layers += [('steam1', 'hero_steam'), ('steam2', 'hero_steam')]
    syms[f'{p}_fall_mc'] = {'layers': animate(layers, keys, n + FALL_HOLD)}


# ---- the cut-scenes' pose ----

def scene_pose(syms, sym, c):
    """The hero as the cut-scenes show him: planted on his shifting legs, his signature gun raised, his
    chest breathing, the head and hat a beat behind it. Origin at the feet."""
    p = c['pre']
    g = SIGNATURE[sym]
    stand = stand_parts(c)
    up = -10 if g == 3 else -20
    layers = [('legs', f'{p}_legs_stay')] + ([('tail', f'{p}_tail')] if 'tail' in stand else []) + [
        ('torso', f'{p}_torso'), ('head', f'{p}_head'), ('hat', f'{p}_hat')]
    if g == 3:
        layers.append(('rocket', f'{p}_rocket'))
    layers.append(('arm', f'{p}_arm{g}'))
    n = 30
    keys = []
    for f in range(n):
        a = math.sin(2 * math.pi * f / n)
        b = math.sin(2 * math.pi * (f - 3) / n)
        h = math.sin(2 * math.pi * (f - 6) / n)
        d = {'legs': dict(loc=[0, -c['hip']])}
        for part, lag in (('torso', a), ('head', b), ('hat', h), ('tail', h)):
            if part in stand:
                x, y, r = stand[part]
                d[part] = dict(loc=[x, y - 1.6 * lag], rotate=r + (2 * h if part != 'torso' else 0))
        x, y, r = stand['arm']
        d['arm'] = dict(loc=[x, y - 1.6 * a], rotate=up + 2 * b)
        if g == 3:
            d['rocket'] = d['arm']
        keys.append((f, d, f < n - 1))
    syms[f'scene_{sym}'] = {'layers': animate(layers, keys, n)}
