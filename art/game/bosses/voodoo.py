# Writes Voodoo's art: art/game/bosses/voodoo.svg and voodoo.yaml (his movie enemy14_mc), and his
# portrait in the saloon's windows sheet. Edit the shapes and poses here and run:
#   python3 art/game/bosses/voodoo.py art
import math
import os
import sys

sys.dont_write_bytecode = True  # nothing generated beside the art sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_rig import *  # noqa: E402,F403

ART = sys.argv[1]
OUT = os.path.join(ART, 'game', 'bosses')

SKIN = '#7f9a62'
SKIN_D = '#5f7a48'
PAINT = '#f6efe0'
COAT = '#2e2a3a'
COAT_L = '#4a4460'
PURPLE = '#b25be0'
RED = '#c8402e'
BRASS = '#ffc93c'
INK = '#2b1510'
WOOD = '#9c5c31'
WOOD_D = '#6b3a24'
SMOKE = '#8c7fa6'
SMOKE_L = '#c9bedc'
GLOW = '#c6ff6a'

sh = Sheet('Voodoo: a lanky priest in a tailcoat and top hat, skull-painted, with a skull staff and a doll, in his own smoke; facing left, origin at his feet.')
sh.add('vd_shadow', '<ellipse rx="130" ry="18" fill="#3a1a2a" opacity=".3"/>', cls='')
# Smoke puffs that drift round his feet.
sh.add('vd_smoke', f'<path d="M-50 10C-74 6-70-24-46-24-44-50-10-56 2-38 16-58 50-46 46-20 70-16 66 16 42 18 32 32 8 30-2 22-16 34-40 28z" fill="{SMOKE}" opacity=".85"/>'
       f'<path d="M-34-16q10-14 26-8M14-34q16-4 22 10" stroke="{SMOKE_L}" stroke-width="6" fill="none"/>', cls='fine', cell=(180, 120), at=(90, 70))
# A long leg in striped trousers, from the hip; the sole at y 150.
sh.add('vd_leg', f'<path d="M-12 0h24l-4 128h-16z" fill="{COAT_L}"/>'
       + ''.join(f'<path d="M{-9 + i * 4} 4l-2 122" stroke="{PURPLE}" stroke-width="2.5"/>' for i in range(5))
       + f'<path d="M-12 0h24l-4 128h-16z" fill="none"/>'
       f'<path d="M-10 124h16l2 18q-2 8-12 8h-38q-10-2-6-8 14-6 38-18z" fill="{INK}"/><path d="M-40 146q-8-6-4-12" stroke="{INK}" stroke-width="4" fill="none"/>',
       cell=(140, 220), at=(80, 20))
# The tails of his coat, from the small of his back.
sh.add('vd_tails', f'<path d="M-20 0C-16 50 0 110 10 150L26 132 40 156C44 100 36 40 26 0z" fill="{COAT}"/><path d="M4 10C8 60 16 110 24 140" stroke="{COAT_L}" stroke-width="3" fill="none"/>',
       cell=(120, 200), at=(50, 20))
# The chest, from the waist: an open tailcoat over a red vest, a sash and a necklace of bones.
sh.add('vd_torso', f'<path d="M-26 0C-30-40-34-90-28-124L24-126C32-90 30-40 24 0z" fill="{RED}"/>'
       f'<path d="M-14-10v-100" stroke="{BRASS}" stroke-width="0" />'
       + ''.join(f'<circle cx="-8" cy="{-20 - i * 24}" r="3.5" fill="{BRASS}" class="fine"/>' for i in range(4))
       + f'<path d="M-30 2C-38-40-40-96-32-128-20-120-16-80-14-40-12-20-16-6-18 2z" fill="{COAT}"/>'
       f'<path d="M10 2C14-40 14-100 10-128L28-128C38-90 36-40 30 2z" fill="{COAT}"/>'
       f'<path d="M-32-128l-12 18 18-2zM12-128l20 16 2-16z" fill="{COAT_L}"/>'
       f'<path d="M-30-40L30-56" stroke="{PURPLE}" stroke-width="10"/>'
       f'<path d="M-22-124Q0-96 22-124" stroke="{PAINT}" stroke-width="0" fill="none"/>'
       + ''.join(f'<path d="M{-20 + i * 8} {-118 + abs(i - 2.5) * -4 + 10:g}l2 10" stroke="{PAINT}" stroke-width="5" stroke-linecap="round"/>' for i in range(6)),
       cell=(200, 240), at=(100, 200))
def head(eyes, mouth, extra=''):
    return (f'<path d="M-8 0h16l-2-20h-14z" fill="{SKIN}"/>'
            f'<path d="M-34-44C-40-84-10-102 14-96 36-88 40-60 34-38 28-14 14 2-10 0-30-2-32-24-34-44z" fill="{SKIN}"/>'
            f'<path d="M-30-50C-34-80-10-96 12-92 30-86 34-64 30-46 26-30 14-20-6-22-24-24-28-36-30-50z" fill="{PAINT}"/>'
            f'<path d="M-24-4q4 18 8 22 4-8 4-20" fill="{INK}" class="fine"/>'
            + eyes + mouth +
            f'<path d="M-30-36l-4 10M30-40l4 10" stroke="{INK}" stroke-width="2"/>' + extra)
EYES = (f'<path d="M-30-62q8-10 18-2 0 10-10 10-8 0-8-8z" fill="{INK}"/><circle cx="-20" cy="-58" r="3" fill="#ffe26a" stroke="none"/>'
        f'<path d="M0-62q8-8 16 0 0 8-8 8-8 0-8-8z" fill="{INK}"/><circle cx="8" cy="-58" r="2.5" fill="#ffe26a" stroke="none"/>'
        f'<path d="M-18-44l4-6 3 6z" fill="{INK}"/>')
GRIN = (f'<path d="M-26-32q14 10 34 0-4 12-16 12-14 0-18-12z" fill="{INK}"/>'
        f'<path d="M-22-30v7M-16-29v8M-10-28v8M-4-28v8M2-29v8" stroke="{PAINT}" stroke-width="2"/><rect x="-14" y="-29" width="5" height="7" fill="{BRASS}" stroke="none"/>')
sh.add('vd_head', head(EYES, GRIN), cell=(180, 200), at=(90, 170))
GLOWEYES = (f'<path d="M-30-62q8-10 18-2 0 10-10 10-8 0-8-8z" fill="{INK}"/><circle cx="-20" cy="-58" r="6" fill="{GLOW}" stroke="none"/>'
            f'<path d="M0-62q8-8 16 0 0 8-8 8-8 0-8-8z" fill="{INK}"/><circle cx="8" cy="-58" r="5" fill="{GLOW}" stroke="none"/>'
            f'<path d="M-18-44l4-6 3 6z" fill="{INK}"/>')
CHANT = (f'<path d="M-24-34q12-4 28 0 0 20-14 20-14 0-14-20z" fill="{INK}"/><path d="M-20-20q8-6 16 0" stroke="#c04050" stroke-width="4" fill="none"/>'
         f'<rect x="-14" y="-34" width="5" height="6" fill="{BRASS}" stroke="none"/>')
sh.add('vd_head_glow', head(GLOWEYES, CHANT, f'<circle cx="-20" cy="-58" r="12" fill="{GLOW}" opacity=".35" stroke="none"/><circle cx="8" cy="-58" r="10" fill="{GLOW}" opacity=".35" stroke="none"/>'),
       cell=(180, 200), at=(90, 170))
sh.add('vd_head_dead', head(
    f'<path d="M-28-64l12 12M-16-64l-12 12M0-64l12 12M12-64l-12 12" stroke="{INK}" stroke-width="4"/>',
    f'<path d="M-24-30q14-6 30 0" stroke="{INK}" stroke-width="4" fill="none"/><path d="M-8-30q-2 14 6 14 6-4 2-14z" fill="#c04050" class="fine"/>'),
    cell=(180, 200), at=(90, 170))
# The top hat, from where it sits: battered, with a skull on the band and feathers stuck in it.
sh.add('vd_hat', f'<path d="M22-70C24-100 40-124 62-132 60-116 54-112 56-104 48-100 46-92 46-86 38-82 34-74 26-66z" fill="{RED}"/>'
       f'<path d="M24-72C40-96 60-106 86-104 80-94 74-94 74-86 66-86 62-80 60-74 50-74 42-70 30-64z" fill="#1f1b28"/>'
       f'<path d="M24-70Q40-110 60-128M28-68Q52-92 82-102" stroke="{BRASS}" stroke-width="2" fill="none"/>'
       f'<path d="M-30-4C-34-50-30-100-24-120L26-118C30-90 32-40 30-4z" fill="{COAT}"/>'
       f'<path d="M-24-116q26 8 50-2" stroke="{COAT_L}" stroke-width="4" fill="none"/>'
       f'<path d="M-31-26h62v-16h-62z" fill="{PURPLE}"/>'
       f'<path d="M-8-50c-8 0-10 10-6 14v4h12v-4c4-4 2-14-6-14z" fill="{PAINT}" class="fine"/><circle cx="-6" cy="-42" r="2" fill="{INK}" stroke="none"/><circle cx="-1" cy="-42" r="2" fill="{INK}" stroke="none"/>'
       f'<path d="M-58 0q58-12 116 0 0 8-58 8t-58-8z" fill="{COAT}"/>', cell=(180, 200), at=(80, 170))
# Skinny arms in coat sleeves: upper (elbow at y 70) and fore (hand at y 80) with long bony fingers.
sh.add('vd_upper', f'<path d="M-13-4h26l-3 78h-20z" fill="{COAT}"/><path d="M-4 8v56" stroke="{COAT_L}" stroke-width="3"/>', cell=(80, 120), at=(40, 20))
sh.add('vd_fore', f'<path d="M-11-4h22l-3 60h-16z" fill="{COAT}"/><path d="M-12 50h24v8h-24z" fill="{PAINT}"/>'
       f'<path d="M-8 58h16l2 14-4 20h-4l-1-14-3 16h-4l0-16-4 12h-4l2-18z" fill="{SKIN}"/>', cell=(80, 140), at=(40, 20))
# The staff, from his grip: a crooked stick with a skull, feathers and beads at the top.
sh.add('vd_staff', f'<path d="M-4 110L-6 20Q-10-40-2-120L8-120Q2-40 6 20L6 110z" fill="{WOOD}"/>'
       f'<path d="M-2-60q4 20 0 40" stroke="{WOOD_D}" stroke-width="3" fill="none"/>'
       f'<path d="M8-130l30-34 6 6-28 34zM6-126l38-8 0 8-36 8z" fill="{RED}"/><path d="M-4-126l-30-30 8-4 26 28z" fill="{BRASS}"/>'
       f'<path d="M-20-140c0-34 44-34 44 0v10l-6 10h-32l-6-10z" fill="{PAINT}"/>'
       f'<circle cx="-8" cy="-138" r="6" fill="{INK}" stroke="none"/><circle cx="10" cy="-138" r="6" fill="{INK}" stroke="none"/>'
       f'<path d="M-10-122v-6M-2-122v-6M6-122v-6" stroke="{INK}" stroke-width="2"/>'
       + ''.join(f'<circle cx="{-10 - i * 2}" cy="{-110 + i * 10}" r="4" fill="{c}" class="fine"/>' for i, c in enumerate((PURPLE, BRASS, RED, PURPLE))),
       cell=(160, 320), at=(80, 180))
# The doll in his other hand, with its pins.
sh.add('vd_doll', f'<path d="M-10-40c0-16 20-16 20 0 0 6-4 8-4 8h14v8h-14v22l8 20h-8l-6-14-6 14h-8l8-20v-22h-14v-8h14s-4-2-4-8z" fill="#d8b07a"/>'
       f'<path d="M-6-42l4 4m0-4l-4 4M2-42l4 4m0-4l-4 4" stroke="{INK}" stroke-width="1.6"/>'
       f'<path d="M2-14l14-16M-2-2l-16-12" stroke="#c0c6cc" stroke-width="2.5"/><circle cx="16" cy="-30" r="3" fill="{RED}"/><circle cx="-18" cy="-14" r="3" fill="{PURPLE}"/>',
       cls='fine cel', cell=(100, 100), at=(50, 70))
# The sign he draws on the road while he calls: it glows, turns and fades.
sh.add('vd_sigil', f'<g transform="scale(1 .32)"><circle r="120" fill="{PURPLE}" opacity=".25"/><circle r="110" fill="none" stroke="{GLOW}" stroke-width="8"/>'
       f'<circle r="80" fill="none" stroke="{GLOW}" stroke-width="4" stroke-dasharray="14 10"/>'
       + ''.join(f'<path d="M0 0L{110 * math.cos(math.radians(a)):.1f} {110 * math.sin(math.radians(a)):.1f}" stroke="{GLOW}" stroke-width="4"/>' for a in range(0, 360, 60))
       + ''.join(f'<circle cx="{95 * math.cos(math.radians(a + 30)):.1f}" cy="{95 * math.sin(math.radians(a + 30)):.1f}" r="8" fill="{GLOW}"/>' for a in range(0, 360, 60))
       + '</g>', cls='', cell=(280, 120), at=(140, 60))
sh.add('vd_spark', f'<path d="M0-40l8 30 30 10-30 8-8 32-8-32-30-8 30-10z" fill="{GLOW}"/><circle r="8" fill="#fff"/>', cls='fine', cell=(100, 100), at=(50, 50))
sh.add('vd_hit', '<rect x="-90" y="-395" width="180" height="395" fill="#f0f" opacity="0"/>', cls='', cell=(200, 380), at=(100, 370))
sh.add('vd_hit_txt', '<rect x="-4" y="-4" width="8" height="8" fill="#f0f" opacity="0"/>', cls='', cell=(40, 40), at=(20, 20))

S = 0.68
rg = Rig(scale=S)
rg.bone('shadow', None, (0, 0), 'vd_shadow')
rg.bone('smoke_b1', None, (0, 0), 'vd_smoke')
rg.bone('smoke_b2', None, (0, 0), 'vd_smoke')
rg.bone('upper_b', None, (0, 0), 'vd_upper')
rg.bone('fore_b', None, (0, 0), 'vd_fore')
rg.bone('doll', None, (0, 0), 'vd_doll')
rg.bone('waist', None, (0, -150), None)
rg.bone('tails', 'waist', (10, -6), 'vd_tails')
rg.bone('leg_b', 'waist', (10, 0), 'vd_leg')
rg.bone('leg_f', 'waist', (-10, 0), 'vd_leg')
rg.bone('torso', 'waist', (0, 0), 'vd_torso')
rg.bone('head', 'torso', (-2, -130), 'vd_head')
rg.bone('hat', None, (0, 0), 'vd_hat')
rg.bone('sigil', None, (0, 0), 'vd_sigil')
rg.bone('staff', None, (0, 0), 'vd_staff')
rg.bone('upper_f', None, (0, 0), 'vd_upper')
rg.bone('fore_f', None, (0, 0), 'vd_fore')
rg.bone('smoke_f1', None, (0, 0), 'vd_smoke')
rg.bone('smoke_f2', None, (0, 0), 'vd_smoke')
rg.bone('spark1', None, (0, 0), 'vd_spark')
rg.bone('spark2', None, (0, 0), 'vd_spark')
rg.bone('spark3', None, (0, 0), 'vd_spark')
rg.bone('hit', None, (0, 0), 'vd_hit')
rg.bone('hit_txt', None, (0, 0), 'vd_hit_txt')

UA, FA = 70, 80
SH_F, SH_B = (-22, -118), (18, -116)


def arm(w, side, ur, fr):
    tpos, trot = w['torso']
    s_ = add(tpos, rot(SH_F if side == 'f' else SH_B, trot))
    el = add(s_, rot((0, UA), ur))
    hand = add(el, rot((0, FA), ur + fr))
    return {f'upper_{side}': dict(x=s_[0], y=s_[1], r=ur), f'fore_{side}': dict(x=el[0], y=el[1], r=ur + fr)}, hand, ur + fr


def smoke(t, spread=1.0, rise=0.0, a=0.85):
    """Four drifting puffs; t in [0, 1) turns them once round."""
    out = {}
    for i, k in enumerate(('smoke_b1', 'smoke_b2', 'smoke_f1', 'smoke_f2')):
        ph = 2 * math.pi * (t + i / 4)
        out[k] = dict(x=(70 if i % 2 else -70) * spread + 24 * math.cos(ph), y=-10 - 14 * math.sin(ph) - rise * (1 + i % 2),
                      r=20 * math.sin(ph), s=(0.9 + 0.15 * math.sin(ph)) * spread, a=a)
    return out


def pose(waist_dy=0, waist_dx=0, lean=0, head='vd_head', head_r=0, legf_r=0, legb_r=0, tails_r=0, fa=(20, -40), ba=(-10, -30),
         staff_r=None, doll_r=0, t=0, spread=1.0, rise=0.0, smoke_a=0.72, sigil=None, sparks=None, root=None, hat_free=None, hat_r=0,
         hat_dy=0, extra=None):
    p = {'waist': dict(dx=waist_dx, dy=waist_dy), 'torso': dict(r=lean), 'head': dict(r=head_r, ref=head),
         'leg_f': dict(r=legf_r, sy=(150 - max(waist_dy, 0)) / 150), 'leg_b': dict(r=legb_r, sy=(150 - max(waist_dy, 0)) / 150),
         'tails': dict(r=tails_r)}
    if root:
        p['root'] = root
    w = rg.solve(p)
    hpos, hrot = w['head']
    hp, hr = hat_free if hat_free else (add(hpos, rot((0, -88 + hat_dy), hrot)), hrot + hat_r)
    p['hat'] = dict(x=hp[0], y=hp[1], r=hr)
    af, hand_f, frot = arm(w, 'f', *fa)
    ab, hand_b, brot = arm(w, 'b', *ba)
    p.update(af)
    p.update(ab)
    p['staff'] = dict(x=hand_f[0], y=hand_f[1], r=frot if staff_r is None else staff_r)
    p['doll'] = dict(x=hand_b[0], y=hand_b[1] + 6, r=brot + doll_r)
    p.update(smoke(t, spread, rise, smoke_a))
    p['sigil'] = sigil if sigil else dict(v=False)
    for i, k in enumerate(('spark1', 'spark2', 'spark3')):
        p[k] = sparks[i] if sparks else dict(v=False)
    p['hit'] = dict(x=0, y=0)
    p['hit_txt'] = dict(x=0, y=-420)
    p['shadow'] = dict(x=0, y=0)
    if extra:
        p.update(extra)
    return p


P = pose
stay = [(0, P(t=0, fa=(20, -40), ba=(-10, -30))), (6, P(t=0.25, waist_dy=2, head_r=-3, fa=(22, -44), ba=(-14, -24), tails_r=3, doll_r=8)),
        (12, P(t=0.5, waist_dy=3, head_r=-4, fa=(20, -40), ba=(-10, -30), tails_r=4)),
        (18, P(t=0.75, waist_dy=1, head_r=-2, fa=(18, -36), ba=(-14, -24), tails_r=2, doll_r=-8)), (23, P(t=1, fa=(20, -40), ba=(-10, -30)))]
run = [(0, P(t=0, legf_r=24, legb_r=-20, fa=(34, -40), ba=(-30, -20), tails_r=10, lean=-6, spread=1.1)),
       (4, P(t=0.25, legf_r=0, legb_r=0, waist_dy=-8, fa=(20, -40), ba=(-10, -30), tails_r=16, lean=-6, head_r=-4, spread=1.1)),
       (8, P(t=0.5, legf_r=-20, legb_r=24, fa=(6, -40), ba=(10, -30), tails_r=10, lean=-6, spread=1.1)),
       (12, P(t=0.75, legf_r=0, legb_r=0, waist_dy=-8, fa=(20, -40), ba=(-10, -30), tails_r=16, lean=-6, head_r=-4, spread=1.1)),
       (15, P(t=1, legf_r=24, legb_r=-20, fa=(34, -40), ba=(-30, -20), tails_r=10, lean=-6, spread=1.1))]
# attack: the squad. Staff raised high in both hands, eyes alight, a sign spreading on the road in
# front of him; at fire1 he drives the staff into it.
SIG = (-130, 16)
def sig(s, a=1, r=0):
    return dict(x=SIG[0], y=SIG[1], s=s * 1.3, a=a, r=0)
def sparks(k):
    return [dict(x=SIG[0] + dx * k, y=SIG[1] - 20 - dy * k, s=0.6 + 0.6 * k, a=1 - k * 0.8, r=k * 90) for dx, dy in ((-60, 60), (10, 110), (80, 50))]
attack = [(0, P(t=0)),
          (6, P(t=0.3, head='vd_head_glow', fa=(150, -20), ba=(-150, 10), staff_r=-6, lean=8, rise=30, spread=1.2, sigil=sig(0.3, 0.6))),
          (12, P(t=0.6, head='vd_head_glow', fa=(172, -16), ba=(-168, 10), staff_r=-4, lean=12, waist_dy=-6, rise=60, spread=1.3, sigil=sig(0.8, 1, 20))),
          (16, P(t=0.8, head='vd_head_glow', fa=(176, -12), ba=(-172, 14), staff_r=2, lean=14, waist_dy=-8, rise=70, spread=1.35, sigil=sig(1, 1, 40), head_r=6)),
          (19, P(t=0.95, head='vd_head_glow', fa=(60, -30), ba=(-40, -20), staff_r=0, lean=-18, waist_dy=14, legf_r=-10, rise=20, spread=1.4, sigil=sig(1.1, 1, 50),
                 hat_dy=-10, extra=dict(zip(('spark1', 'spark2', 'spark3'), sparks(0))))),
          (20, P(t=1.0, head='vd_head_glow', fa=(60, -30), ba=(-40, -20), staff_r=0, lean=-18, waist_dy=14, legf_r=-10, rise=20, spread=1.4, sigil=sig(1.1, 1, 55),
                 hat_dy=-6, extra=dict(zip(('spark1', 'spark2', 'spark3'), sparks(0.2))))),
          (28, P(t=1.3, head='vd_head', fa=(40, -40), ba=(-20, -30), staff_r=-4, lean=-8, waist_dy=6, rise=10, spread=1.2, sigil=sig(1.2, 0, 70),
                 extra=dict(zip(('spark1', 'spark2', 'spark3'), sparks(1))))),
          (35, P(t=1.6)), (39, P(t=2))]
# attack2: the wave. He throws his arms wide, leans back, rattles staff and doll, then points the
# staff up the road at fire2.
def shake(k):
    return dict(head='vd_head_glow', fa=(110 + k, -30), ba=(-120 - k, -10), lean=14, doll_r=30 * (1 if k > 0 else -1), staff_r=-20 + k,
                rise=80, spread=1.5, smoke_a=0.95, head_r=8)
attack2 = [(0, P(t=0)),
           (6, P(t=0.2, **dict(shake(0), rise=40))),
           (10, P(t=0.4, **shake(10))), (12, P(t=0.5, **shake(-10))), (14, P(t=0.6, **shake(10))), (16, P(t=0.7, **shake(-10))),
           (18, P(t=0.8, **shake(12))),
           (21, P(t=0.95, head='vd_head_glow', fa=(84, -6), ba=(-60, -20), staff_r=-84, lean=-22, waist_dx=-20, waist_dy=8, legf_r=-24, legb_r=16,
                  rise=30, spread=1.6, hat_dy=-12, hat_r=-10, extra={'spark1': dict(x=-330, y=-300, s=1.2, a=1), 'spark2': dict(x=-290, y=-260, s=0.7, a=1),
                                                                      'spark3': dict(x=-360, y=-250, s=0.8, a=1)})),
           (24, P(t=1.05, head='vd_head_glow', fa=(86, -4), ba=(-60, -20), staff_r=-86, lean=-24, waist_dx=-22, waist_dy=8, legf_r=-24, legb_r=16,
                  rise=20, spread=1.6, extra={'spark1': dict(x=-420, y=-320, s=1.6, a=0.4), 'spark2': dict(x=-380, y=-240, s=1, a=0.3),
                                              'spark3': dict(x=-460, y=-260, s=1.1, a=0.3)})),
           (30, P(t=1.3, fa=(40, -40), ba=(-20, -30), lean=-8, waist_dx=-8, legf_r=-8, spread=1.2,
                  extra={'spark1': dict(x=-500, y=-340, s=2, a=0), 'spark2': dict(x=-440, y=-240, s=1.2, a=0), 'spark3': dict(x=-540, y=-260, s=1.3, a=0)})),
           (37, P(t=1.6)), (41, P(t=2))]
# death: the smoke swells, he spins on his heel, the hat drops and he folds up into the cloud.
def dp(rr, dx, dy, **kw):
    return P(root=dict(r=rr, pivot=(-30, 0), dx=dx, dy=dy), head='vd_head_dead', **kw)
death = [(0, P(t=0, head='vd_head_dead', fa=(60, -60), ba=(-60, -40), lean=6, spread=1.3, rise=20)),
         (6, P(t=0.3, head='vd_head_dead', fa=(130, -40), ba=(-130, -30), lean=14, waist_dy=-10, spread=1.6, rise=60, staff_r=40, hat_free=((-10, -470), -30))),
         (12, dp(-20, 0, 0, t=0.6, fa=(150, -30), ba=(-150, -30), legf_r=30, legb_r=10, spread=1.9, rise=80, staff_r=-60, hat_free=((-70, -420), -120))),
         (18, dp(-60, -10, 0, t=0.9, fa=(160, -20), ba=(-170, -20), legf_r=60, legb_r=40, spread=2.1, rise=60, staff_r=-86, hat_free=((-150, -160), -220))),
         (22, dp(-88, -20, 20, t=1.1, fa=(170, -10), ba=(-170, -10), legf_r=80, legb_r=60, spread=2.2, rise=40, staff_r=-92, hat_free=((-190, -30), -270))),
         (25, dp(-84, -20, 16, t=1.25, fa=(168, -10), ba=(-168, -10), legf_r=70, legb_r=54, spread=2.0, rise=30, staff_r=-90, hat_free=((-196, -26), -272))),
         (30, dp(-88, -20, 20, t=1.5, fa=(170, -10), ba=(-170, -10), legf_r=80, legb_r=60, spread=1.8, rise=30, smoke_a=0.6, staff_r=-92, hat_free=((-198, -26), -270))),
         (40, dp(-88, -20, 20, t=2.0, fa=(170, -10), ba=(-170, -10), legf_r=80, legb_r=60, spread=1.6, rise=50, smoke_a=0.0, staff_r=-92, hat_free=((-198, -26), -270)))]
segments = [('stay', stay, 24, {}), ('run', run, 16, {}), ('attack', attack, 40, {'fire1': 20}),
            ('attack2', attack2, 42, {'fire2': 21}), ('death', death, 41, {})]
text, total = movie_yaml('enemy14_mc', rg, segments, comment='Voodoo: stay, run, attack (the sign on the road, the staff driven in at fire1), attack2 (arms wide, the staff pointed up the road at fire2) and death.')

open(os.path.join(OUT, 'voodoo.svg'), 'w').write(sh.svg())
open(os.path.join(OUT, 'voodoo.yaml'), 'w').write(text)
write_portrait(ART, 'portrait_enemy14_mc', bust(sh, rg, P(), {'upper_b', 'torso', 'head', 'hat', 'upper_f'}, (-2, -236), 1.05))
