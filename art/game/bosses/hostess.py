# Writes Ms Hostess's art: art/game/bosses/hostess.svg and hostess.yaml (her movie enemy32_mc and her
# chair bullet_bigmama), and her portrait in the saloon's windows sheet. Edit the shapes and poses here
# and run:  python3 art/game/bosses/hostess.py art
import math
import os
import sys

sys.dont_write_bytecode = True  # nothing generated beside the art sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_rig import *  # noqa: E402,F403

ART = sys.argv[1]
OUT = os.path.join(ART, 'game', 'bosses')

SKIN = '#b9d38e'
SKIN_D = '#93b06a'
RED = '#c8402e'
RED_D = '#8e2a1f'
PURPLE = '#b25be0'
PURPLE_D = '#7e3aa6'
BRASS = '#ffc93c'
INK = '#2b1510'
PARCH = '#f6e7c1'
HAIR = '#d9662b'
HAIR_L = '#f08a45'
PINK = '#ef8fa3'
WOOD = '#9c5c31'
WOOD_D = '#6b3a24'

sh = Sheet('Ms Hostess: a big saloon hostess in a bustled skirt and a plumed hat, facing left; origin at her feet. Her chair is the projectile.')

sh.add('hs_shadow', '<ellipse rx="170" ry="22" fill="#5a2a1a" opacity=".28"/>', cls='')
# A striped stocking and a heeled boot, from the hip down; the sole at y 142.
sh.add('hs_leg', f'<path d="M-15 0h30l-4 112h-22z" fill="{PARCH}"/>'
       + ''.join(f'<path d="M{-14 + i * 0.5:g} {8 + i * 14}h{28 - i:g}v7h-{28 - i:g}z" fill="{RED}" stroke="none"/>' for i in range(7))
       + f'<path d="M-15 0h30l-4 112h-22z" fill="none"/>'
       + f'<path d="M-13 104h24v20q0 8 4 12l3 6h-12l-2-6h-8q-16 0-30 6-8 0-7-8 6-8 28-14z" fill="{INK}"/>'
       + f'<path d="M-12 116h20" stroke="{BRASS}" stroke-width="4"/>')
# The skirt, from the waist down: a frilled petticoat, the bustle at her back and a brass-trimmed hem.
hem = 'Q-125 140 -100 130Q-75 142 -50 131Q-25 143 0 132Q25 143 50 131Q75 142 100 130Q125 140 152 126'
sh.add('hs_skirt',
       f'<path d="M-150 120Q-150 146 -124 146Q-112 156 -96 146Q-82 158 -66 147Q-52 158 -36 148Q-20 158 -4 148Q12 158 28 148Q44 158 60 148Q76 158 92 147Q108 156 124 146Q154 146 154 118z" fill="{PARCH}"/>'
       f'<path d="M-34 0C-70 34-128 84-152 126{hem}C172 96 156 58 132 48C176 22 132-12 34 0z" fill="{RED}"/>'
       f'<path d="M-20 8Q-62 60-92 130M0 10Q-8 70-22 134M22 8Q40 70 44 134M44 8Q96 60 104 130M70 6Q130 30 150 110" stroke="{RED_D}" stroke-width="3" fill="none"/>'
       f'<path d="M-140 112Q-125 124 -100 116Q-75 128 -50 117Q-25 129 0 118Q25 129 50 117Q75 128 100 116Q125 124 146 110" stroke="{BRASS}" stroke-width="6" fill="none"/>'
       + ''.join(f'<circle cx="{x}" cy="{y}" r="3" fill="{INK}" stroke="none"/>' for x, y in ((-112, 118), (-62, 121), (-12, 122), (38, 121), (88, 120), (130, 114)))
       + f'<path d="M60 4C110 0 150 24 128 48" stroke="{BRASS}" stroke-width="5" fill="none"/>'
       f'<path d="M-40-4h80l-4 14h-72z" fill="{INK}"/>', cell=(440, 360), at=(220, 100))
# The bodice, from the waist up: a laced purple corset; shoulders at (-30, -116) and (24, -114), neck at (2, -128).
sh.add('hs_torso',
       f'<path d="M-62-116C-74-146-30-160 0-154L36-148C50-138 48-124 38-114C8-120-30-106-62-116z" fill="{SKIN}"/>'
       f'<path d="M-30-128q8 8 16 0" class="line"/>'
       f'<path d="M-38 0C-46-26-40-50-52-66C-80-80-74-120-40-120C-22-112 12-122 40-118C52-90 48-44 38 0z" fill="{PURPLE}"/>'
       f'<path d="M-64-110C-44-104-22-116 0-114 18-116 30-118 42-116" stroke="{BRASS}" stroke-width="6" fill="none"/>'
       f'<path d="M-26-96l14 12M-12-96l-14 12M-26-76l14 12M-12-76l-14 12M-24-56l12 12M-12-56l-12 12M-22-36l10 12M-12-36l-10 12" stroke="{INK}" stroke-width="2.5" fill="none"/>'
       f'<path d="M-40 0C-42-20-34-36-40-50M30-20Q26-60 34-100" stroke="{PURPLE_D}" stroke-width="3" fill="none"/>'
       f'<path d="M-42 -4h82" stroke="{BRASS}" stroke-width="5"/>'
       + ''.join(f'<circle cx="{-50 + i * 9}" cy="{-136 + (i - 4) ** 2 * 0.7:g}" r="4.6" fill="#fffaf0" class="fine"/>' for i in range(9)),
       cell=(300, 260), at=(150, 220))
# The head, from the neck up, looking left.
def face(eyes, mouth, extra=''):
    return (f'<path d="M-14 0h26l-2-22h-22z" fill="{SKIN}"/>'
            f'<path d="M-42-38C-52-80-24-98 6-94C40-90 48-56 38-30C30-8 8 0-14-2C-34-4-44-18-42-38z" fill="{SKIN}"/>'
            f'<path d="M-34-12Q-18 0 6-6" stroke="{SKIN_D}" stroke-width="3" fill="none"/>'
            f'<path d="M24-52q12-4 12 8t-10 10z" fill="{SKIN}" class="fine"/>'
            f'<circle cx="30" cy="-24" r="7" fill="none" stroke="{BRASS}" stroke-width="3.5"/><circle cx="30" cy="-17" r="3" fill="{BRASS}" stroke="none"/>'
            f'<circle cx="-12" cy="-36" r="8" fill="#ff6f86" opacity=".5" stroke="none"/>'
            f'<path d="M6-82l14 6M10-86l-2 12M16-84l-2 12" stroke="{INK}" stroke-width="2" fill="none"/>'
            f'<path d="M-40-52q-12 6-8 12 4 3 10-1" fill="{SKIN}" class="fine"/>'
            f'<circle cx="-36" cy="-34" r="2.2" fill="{INK}" stroke="none"/>' + eyes + mouth + extra)
def big(c):
    return f'<g transform="scale(1.32)">{c}</g>'


EYES_OPEN = (f'<path d="M-36-58q12-14 26 0-12 10-26 0z" fill="#fff6cf" class="fine"/><circle cx="-24" cy="-58" r="5.5" fill="#3f8f9f" stroke="none"/>'
             f'<circle cx="-24" cy="-58" r="2.6" fill="{INK}" stroke="none"/><circle cx="-22" cy="-60" r="1.4" fill="#fff" stroke="none"/><path d="M-38-61q14-15 30-2" stroke="{PURPLE}" stroke-width="4.5" fill="none"/>'
             f'<path d="M-34-62l-6-6M-28-65l-3-8M-21-66l0-8" stroke="{INK}" stroke-width="2"/>'
             f'<path d="M-4-60q8-8 16 0-8 6-16 0z" fill="#fff6cf" class="fine"/><circle cx="2" cy="-59" r="2.5" fill="{INK}" stroke="none"/>'
             f'<path d="M-6-62q10-10 20-1" stroke="{PURPLE}" stroke-width="3" fill="none"/>'
             f'<path d="M-38-74q12-8 26-4M-4-74q8-4 16 0" stroke="{INK}" stroke-width="2.5" fill="none"/>')
LIPS = f'<path d="M-36-26q6-6 10-2 4-4 10 2-8 8-20 0z" fill="#d0283c" class="fine"/>'
sh.add('hs_head', big(face(EYES_OPEN, LIPS)), cell=(260, 260), at=(130, 220))
sh.add('hs_head_puff', big(face(
    f'<path d="M-36-62l10 4-10 4M-4-64l-8 4 8 4" stroke="{INK}" stroke-width="3" fill="none"/>'
    f'<path d="M-38-74q12-2 24 4M-6-70q8-6 18-4" stroke="{INK}" stroke-width="2.5" fill="none"/>',
    f'<circle cx="-30" cy="-28" r="4" fill="#d0283c" class="fine"/>',
    f'<circle cx="-14" cy="-34" r="13" fill="#e0565e" opacity=".55" stroke="none"/><circle cx="16" cy="-34" r="10" fill="#e0565e" opacity=".45" stroke="none"/>'
    f'<path d="M30-74q6 8 0 12-6-4 0-12z" fill="#bfe6f0" class="fine"/>')), cell=(260, 260), at=(130, 220))
sh.add('hs_head_shout', big(face(
    f'<path d="M-34-58q10-12 22 0-10 10-22 0z" fill="#fff6cf" class="fine"/><circle cx="-24" cy="-57" r="2.5" fill="{INK}" stroke="none"/>'
    f'<path d="M-4-60q8-10 16 0-8 8-16 0z" fill="#fff6cf" class="fine"/><circle cx="2" cy="-59" r="2" fill="{INK}" stroke="none"/>'
    f'<path d="M-40-72l26 6M-6-64l18-8" stroke="{INK}" stroke-width="4" fill="none"/>',
    f'<path d="M-42-30q10-8 24-2 2 16-10 20-14 0-14-18z" fill="#5a1020" class="fine"/><path d="M-36-16q6-6 14-2-4 6-14 2z" fill="#e05870" stroke="none"/>'
    f'<path d="M-42-30q12-6 24-2" stroke="#d0283c" stroke-width="4" fill="none"/>')), cell=(260, 260), at=(130, 220))
sh.add('hs_head_dead', big(face(
    f'<path d="M-32-64l12 12M-20-64l-12 12M-6-66l10 10M4-66l-10 10" stroke="{INK}" stroke-width="3.5"/>',
    f'<path d="M-38-24q10 4 22-2" stroke="#d0283c" stroke-width="5" fill="none"/><path d="M-30-22q-2 14 6 16 6-2 2-14z" fill="#e05870" class="fine"/>')),
    cell=(260, 260), at=(130, 220))
# Her copper curls, behind the head, from the neck.
sh.add('hs_hair', '<g transform="scale(1.32)">' + f'<path d="M-30-70C-30-110 40-118 56-74C76-60 70-30 56-24C66-4 50 10 40 2C40 18 20 20 18 4C6-10 20-40 10-60z" fill="{HAIR}"/>'
       f'<path d="M20-90q20 0 26 20M44-50q12 4 8 18M30-30q8 8 2 20" stroke="{HAIR_L}" stroke-width="5" fill="none"/>'
       f'<circle cx="46" cy="12" r="9" fill="{HAIR}"/><circle cx="24" cy="18" r="8" fill="{HAIR}"/>'
       f'<path d="M-20-96C-30-130 30-140 40-100" fill="{HAIR}"/></g>', cell=(260, 260), at=(100, 220))
# The hat, from where it sits on her head: a wide tilted brim, a brass band and a brooch.
sh.add('hs_hat', f'<path d="M-44-4C-48-58 44-66 50-6z" fill="{PURPLE}"/>'
       f'<ellipse cx="0" cy="0" rx="96" ry="18" fill="{PURPLE_D}"/><path d="M-36-6Q2-18 40-8" stroke="{BRASS}" stroke-width="8" fill="none"/>'
       f'<circle cx="-18" cy="-12" r="8" fill="#6ad0c8" class="fine"/><circle cx="-20" cy="-14" r="3" fill="#fff" stroke="none"/>',
       cell=(240, 140), at=(120, 100))
# Ostrich plumes, from the quill up and back.
def plume(col, light):
    return (f'<path d="M0 0C6-30 30-74 84-100C92-90 86-78 76-74C88-66 80-54 68-52C78-42 68-32 56-32C62-20 50-12 40-14C42-2 26 2 20-4C14 4 4 6 0 0z" fill="{col}"/>'
            f'<path d="M2-2C20-40 46-74 80-94" stroke="{light}" stroke-width="3" fill="none"/>')
sh.add('hs_plume', plume(PINK, '#fff6ef'), cell=(160, 160), at=(30, 140))
sh.add('hs_plume2', plume(PARCH, '#ffffff'), cell=(160, 160), at=(30, 140))
# The arm: a puffed sleeve and the upper arm (elbow at y 72), the forearm with a lace glove (hand at y 84).
sh.add('hs_upper', f'<path d="M-16 20h32l-4 60h-24z" fill="{SKIN}"/>'
       f'<path d="M-26-6C-36 22-20 40 0 38 22 40 34 18 22-8 10-20-14-20-26-6z" fill="{PURPLE}"/>'
       f'<path d="M-24 28q24 10 46 0" stroke="{BRASS}" stroke-width="4" fill="none"/>', cell=(120, 160), at=(60, 30))
sh.add('hs_fore', f'<circle cy="0" r="13" fill="{SKIN}"/><path d="M-13 0h26l-4 52h-18z" fill="{SKIN}"/>'
       f'<path d="M-9 44h18l2 22q6 8 2 20-6 12-16 10-12-2-12-14 0-10 4-16z" fill="{INK}"/>'
       f'<path d="M-9 48h18M-9 54h18" stroke="#5a3a4a" stroke-width="2"/>', cell=(100, 160), at=(50, 20))
# A feather fan, from her grip.
sh.add('hs_fan', ''.join(f'<path d="M0 0L{-60 * math.sin(math.radians(a)) - 10:g} {-60 * math.cos(math.radians(a)):g}q10-8 16 2z" fill="{PINK if i % 2 else PURPLE}" class="fine"/>'
                         for i, a in enumerate(range(-70, 71, 20)))
       + f'<circle r="6" fill="{BRASS}" class="fine"/>', cls='ink', cell=(160, 120), at=(80, 90))
# The saloon chair she throws, centred; she grips it by the top of its back, (44, -62).
CHAIR = (f'<path d="M-40 6l-8 62h10l8-62zM28 6l10 62h10l-8-62z" fill="{WOOD_D}"/>'
         f'<path d="M-30 6l-4 60h10l4-60zM38 6l4 60h10l-6-60z" fill="{WOOD}"/>'
         f'<path d="M-34 40h72" stroke="{WOOD_D}" stroke-width="6"/>'
         f'<path d="M-50-4h100v12h-100z" fill="{WOOD}"/>'
         f'<path d="M34-70h12v66h-12z" fill="{WOOD}"/><path d="M24-70h8v66h-8z" fill="{WOOD_D}"/>'
         f'<path d="M20-72h30v10h-30zM22-44h26v8h-26zM22-24h26v8h-26z" fill="{WOOD}"/>')
sh.add('hs_chair', CHAIR, cell=(160, 200), at=(80, 100))
sh.add('hs_swoosh', f'<path d="M30-50q50 10 90 0M40 0q60 4 110 0M30 40q50-6 90 0" stroke="{PARCH}" stroke-width="6" fill="none" opacity=".8"/>',
       cls='', cell=(200, 140), at=(20, 70))
# A puff of her cloud.
sh.add('hs_cloud', '<path d="M-40 10C-62 8-62-22-40-24-40-46-10-52 0-36 12-54 44-44 40-20 62-16 60 14 38 16 30 30 8 28 0 20-12 32-36 26-40 10z" fill="#b9cc58"/>'
       '<path d="M-30-18q8-12 22-8M12-36q16-4 22 10" stroke="#e6f0a0" stroke-width="5" fill="none"/>', cls='fine cel', cell=(160, 120), at=(80, 70))
sh.add('hs_stink', '<path d="M0 0q-8-12 0-22t0-22M16 4q-8-12 0-22t0-22" stroke="#8fa040" stroke-width="4" fill="none"/>', cls='', cell=(80, 80), at=(30, 70))
sh.add('hs_hit', '<rect x="-120" y="-420" width="250" height="420" fill="#f0f" opacity="0"/>', cls='', cell=(280, 360), at=(140, 340))
sh.add('hs_hit_txt', '<rect x="-4" y="-4" width="8" height="8" fill="#f0f" opacity="0"/>', cls='', cell=(40, 40), at=(20, 20))

# The rig. Unscaled units; the movie shows her at S.
S = 0.68
rg = Rig(scale=S)
rg.bone('shadow', None, (0, 0), 'hs_shadow')
# The chair held up over her head is drawn behind her, the swung one in front.
rg.bone('chair_b', None, (0, 0), 'hs_chair')
rg.bone('hair', None, (0, 0), 'hs_hair')  # placed below from the head
rg.bone('waist', None, (0, -150), None)
rg.bone('upper_b', None, (0, 0), 'hs_upper')
rg.bone('fore_b', None, (0, 0), 'hs_fore')
rg.bone('fan', None, (0, 0), 'hs_fan')
rg.bone('leg_b', 'waist', (22, 8), 'hs_leg')
rg.bone('leg_f', 'waist', (-20, 8), 'hs_leg')
rg.bone('skirt', 'waist', (0, 0), 'hs_skirt')
rg.bone('torso', 'waist', (0, 0), 'hs_torso')
rg.bone('plume2', None, (0, 0), 'hs_plume2')
rg.bone('head', 'torso', (-4, -146), 'hs_head')
rg.bone('plume', None, (0, 0), 'hs_plume')
rg.bone('hat', None, (0, 0), 'hs_hat')
rg.bone('cloud1', None, (0, 0), 'hs_cloud')
rg.bone('cloud2', None, (0, 0), 'hs_cloud')
rg.bone('cloud3', None, (0, 0), 'hs_cloud')
rg.bone('stink', None, (0, 0), 'hs_stink')
rg.bone('chair', None, (0, 0), 'hs_chair')
rg.bone('swoosh', None, (0, 0), 'hs_swoosh')
rg.bone('upper_f', None, (0, 0), 'hs_upper')
rg.bone('fore_f', None, (0, 0), 'hs_fore')
rg.bone('hit', None, (0, 0), 'hs_hit')
rg.bone('hit_txt', None, (0, 0), 'hs_hit_txt')

UA, FA = 72, 84
SH_F, SH_B = (-44, -130), (30, -128)
GRIP = (44, -62)


def arm_pose(w, side, upper_r=None, fore_r=None, target=None, bend=1):
    """Places the arm bones in root space from the torso's world transform."""
    tpos, trot = w['torso']
    sh_ = add(tpos, rot(SH_F if side == 'f' else SH_B, trot))
    if target is not None:
        ur, fr = ik(sh_, target, UA, FA, bend)
    else:
        ur, fr = upper_r, fore_r
    el = add(sh_, rot((0, UA), ur))
    hand = add(el, rot((0, FA), ur + fr))
    return {f'upper_{side}': dict(x=sh_[0], y=sh_[1], r=ur), f'fore_{side}': dict(x=el[0], y=el[1], r=ur + fr)}, hand, ur + fr


def pose(waist_dy=0, waist_dx=0, lean=0, skirt_r=0, skirt_sx=1, skirt_sy=1, head_r=0, head='hs_head', hat_r=0, hat_dx=0, hat_dy=0,
         legb_r=0, legf_r=0, fa=(35, -115), ba=(-20, -110), chair=None, fan_r=0, root=None, hidden=(), extra=None, plume_r=0,
         hat_free=None):
    """One key pose: fa/ba are (upper, fore) turns of the front and back arm, or ('ik', target)."""
    p = {'waist': dict(dx=waist_dx, dy=waist_dy), 'torso': dict(r=lean), 'skirt': dict(r=skirt_r, sx=skirt_sx, sy=skirt_sy),
         'head': dict(r=head_r, ref=head), 'hat': dict(r=hat_r, dx=hat_dx, dy=hat_dy),
         'leg_b': dict(r=legb_r, sy=(142 - max(waist_dy, 0)) / 142), 'leg_f': dict(r=legf_r, sy=(142 - max(waist_dy, 0)) / 142)}
    if root:
        p['root'] = root
    w = rg.solve(p)
    # Hair follows the head; plumes follow the hat.
    hpos, hrot = w['head']
    p['hair'] = dict(x=hpos[0], y=hpos[1], r=hrot)
    if hat_free:
        hp, hr = hat_free
    else:
        hp = add(hpos, rot((-8 + hat_dx, -112 + hat_dy), hrot))
        hr = hrot + hat_r
    p['hat'] = dict(x=hp[0], y=hp[1], r=hr)
    p['plume'] = dict(x=hp[0] + rot((20, -16), hr)[0], y=hp[1] + rot((20, -16), hr)[1], r=hr - 10 + plume_r)
    p['plume2'] = dict(x=hp[0] + rot((30, -8), hr)[0], y=hp[1] + rot((30, -8), hr)[1], r=hr + 14 + plume_r * 1.4)
    if fa[0] == 'ik':
        af, hand_f, frot = arm_pose(w, 'f', target=fa[1], bend=fa[2] if len(fa) > 2 else 1)
    else:
        af, hand_f, frot = arm_pose(w, 'f', *fa)
    ab, hand_b, brot = arm_pose(w, 'b', *ba) if ba[0] != 'ik' else arm_pose(w, 'b', target=ba[1], bend=-1)
    p.update(af)
    p.update(ab)
    p['fan'] = dict(x=hand_b[0], y=hand_b[1], r=brot + 180 + fan_r)
    if chair:
        c, cr = chair
        p['chair'] = dict(x=c[0], y=c[1], r=cr, s=1 / S)
    else:
        p['chair'] = dict(v=False)
    p['chair_b'] = dict(v=False)
    p['swoosh'] = dict(v=False)
    for k in ('cloud1', 'cloud2', 'cloud3', 'stink'):
        p[k] = dict(v=False)
    p['hit'] = dict(x=0, y=0)
    p['hit_txt'] = dict(x=0, y=-400)
    p['shadow'] = dict(x=0, y=0)
    for k in hidden:
        p[k] = dict(v=False)
    if extra:
        for k, v in extra.items():
            p[k] = v
    return p, hand_f


def chair_for_hand(hand, r):
    """Chair centre so that its grip lies in the hand, the chair turned by r."""
    g = rot((GRIP[0] / S, GRIP[1] / S), r)
    return sub(hand, g), r


def P(**kw):
    return pose(**kw)[0]


# stay: she breathes and fans herself.
stay = [(0, P(fan_r=-20, ba=(-20, -120))), (6, P(waist_dy=2, fan_r=20, ba=(-16, -104), plume_r=3, head_r=-2)),
        (12, P(waist_dy=3, fan_r=-20, ba=(-20, -120), plume_r=-2, skirt_r=1, head_r=-3)),
        (18, P(waist_dy=1, fan_r=20, ba=(-16, -104), plume_r=2, head_r=-1)), (23, P(fan_r=-20, ba=(-20, -120)))]
# run: a waddle, the skirt rocking and the boots peeking out in turn.
run = [(0, P(legf_r=16, legb_r=-12, skirt_r=-3, fa=(30, -30), ba=(-30, -100), waist_dy=0, head_r=3, plume_r=-6)),
       (4, P(legf_r=0, legb_r=0, skirt_r=0, fa=(15, -20), ba=(-20, -110), waist_dy=-8, head_r=0, plume_r=4)),
       (8, P(legf_r=-12, legb_r=16, skirt_r=3, fa=(0, -10), ba=(-8, -120), waist_dy=0, head_r=-3, plume_r=-6)),
       (12, P(legf_r=0, legb_r=0, skirt_r=0, fa=(15, -20), ba=(-20, -110), waist_dy=-8, head_r=0, plume_r=4)),
       (15, P(legf_r=16, legb_r=-12, skirt_r=-3, fa=(30, -30), ba=(-30, -100), waist_dy=0, head_r=3, plume_r=-6))]
# attack: the cloud. She crouches, strains red in the face, shakes, and the skirt flares on the blast.
def cl(x, y, s, a=1, r=0):
    return dict(x=x, y=y, r=r, s=s, a=a)
strain = dict(waist_dy=22, lean=-16, head='hs_head_puff', fa=(-10, -40), ba=(40, -90), skirt_r=-6, skirt_sx=1.08, skirt_sy=0.86, legf_r=-8, legb_r=8, hat_dy=6)
attack = [(0, P()),
          (6, P(**dict(strain, waist_dy=18))),
          (12, P(**dict(strain, waist_dx=-2, waist_dy=22, head_r=-6))),
          (14, P(**dict(strain, waist_dx=2, waist_dy=22, head_r=4, plume_r=8))),
          (16, P(**dict(strain, waist_dx=-2, waist_dy=23, head_r=-6))),
          (18, P(**dict(strain, waist_dx=2, waist_dy=23, head_r=4))),
          (20, P(waist_dy=-16, lean=8, skirt_r=6, skirt_sx=1.12, skirt_sy=1.06, head_r=-8, fa=(60, -30), ba=(-70, -40), hat_dy=-22, hat_r=-14,
                 plume_r=-12, extra=dict(cloud1=cl(20, -70, 0.5), cloud2=cl(70, -50, 0.4), cloud3=cl(-20, -40, 0.4), stink=dict(v=False)))),
          (26, P(waist_dy=-4, lean=4, skirt_r=2, skirt_sx=1.04, head_r=-4, fa=(40, -30), ba=(-50, -70), hat_dy=-6, hat_r=-4, plume_r=8,
                 extra=dict(cloud1=cl(-120, -90, 1.5, 1, -20), cloud2=cl(120, -60, 1.2, 1, 10), cloud3=cl(-170, -20, 1.3, 1, 15),
                            stink=dict(x=-30, y=-230, s=1, a=1)))),
          (34, P(waist_dy=0, skirt_r=0, fa=(15, -20), ba=(-20, -110), plume_r=-4,
                 extra=dict(cloud1=cl(-230, -150, 2.2, 0, -40), cloud2=cl(200, -120, 1.8, 0, 20), cloud3=cl(-290, -60, 2, 0, 30),
                            stink=dict(x=-40, y=-270, s=1, a=0)))),
          (39, P())]
# attack2: the chair. She snatches it up over her head, leans back and wobbles, then lunges and lets it
# fly from (-250, -170) at fire2, and follows through.
REL = (-250 / S, -170 / S)
def throw_pose(hand_target, cr, behind=False, **kw):
    p0, hand = pose(fa=('ik', hand_target, kw.pop('bend', 1)), **kw)
    c = chair_for_hand(hand, cr)
    p0['chair_b' if behind else 'chair'] = dict(x=c[0][0], y=c[0][1], r=cr, s=1 / S)
    return p0, c[0]
a2 = []
k0, _ = throw_pose((-40, -180), 0, lean=0)
a2.append((0, k0))
k1, _ = throw_pose((-10, -330), -30, behind=True, lean=6, head='hs_head_shout', waist_dy=6, ba=(-60, -40))
a2.append((6, k1))
k2, _ = throw_pose((96, -388), -80, behind=True, lean=14, head='hs_head_shout', waist_dy=4, waist_dx=10, ba=(-80, -30), head_r=8, plume_r=6, bend=-1)
a2.append((12, k2))
k3, _ = throw_pose((104, -392), -86, behind=True, lean=16, head='hs_head_shout', waist_dy=2, waist_dx=12, ba=(-84, -30), head_r=10, plume_r=-6, bend=-1)
a2.append((17, k3))
# She holds it up a moment, wobbling under its weight: the moment to step out of her lane.
k3b, _ = throw_pose((100, -398), -80, behind=True, lean=18, head='hs_head_shout', waist_dy=0, waist_dx=14, ba=(-86, -26), head_r=12, plume_r=8, bend=-1)
a2.append((20, k3b))
k3c, _ = throw_pose((106, -390), -88, lean=17, head='hs_head_shout', waist_dy=2, waist_dx=12, ba=(-84, -30), head_r=10, plume_r=-6, bend=-1)
a2.append((23, k3c))
# Release: the chair's centre at REL exactly.
lunge = dict(lean=-30, head='hs_head_shout', waist_dx=-80, waist_dy=14, ba=(-40, -60), head_r=-8, legf_r=-26, legb_r=18, skirt_r=-8, plume_r=10)
w_l = rg.solve(pose(**lunge)[0])
sh_l = add(w_l['torso'][0], rot(SH_F, w_l['torso'][1]))
best = min(range(-180, 181, 5), key=lambda r: math.dist(sh_l, add(REL, rot((GRIP[0] / S, GRIP[1] / S), r))))
grip_at_rel = add(REL, rot((GRIP[0] / S, GRIP[1] / S), best))
assert math.dist(sh_l, grip_at_rel) < UA + FA, 'the chair must leave from her hand'
k4, _ = throw_pose(grip_at_rel, best, bend=-1, **lunge)
a2.append((26, k4))
k4b = {k: dict(v) for k, v in k4.items()}
k4b['chair'] = dict(v=False)
a2.append((27, k4b))
k5 = P(lean=-32, head='hs_head_shout', waist_dx=-84, waist_dy=14, fa=(10, -10), ba=(-40, -60), head_r=-10, legf_r=-20, legb_r=14, skirt_r=-6,
       hat_dy=-10, hat_r=-12, plume_r=-10, extra=dict(swoosh=dict(x=-150, y=-180, s=1, a=1)))
a2.append((29, k5))
k6 = P(lean=-12, waist_dx=-40, waist_dy=6, fa=(20, -20), ba=(-30, -90), head_r=-4, legf_r=-8, legb_r=6, skirt_r=-3, plume_r=8,
       extra=dict(swoosh=dict(x=-260, y=-180, s=1.2, a=0)))
a2.append((36, k6))
a2.append((44, P()))
a2.append((47, P()))
fire2 = 27
# death: the hat flies off, she topples onto her back with her boots in the air.
def dpose(rr, dx, dy, **kw):
    return P(root=dict(r=rr, pivot=(80, 0), dx=dx, dy=dy), **kw)
death = [(0, P(head='hs_head_dead', lean=-6, fa=(40, -40), ba=(-60, -60))),
         (6, P(head='hs_head_dead', lean=8, waist_dy=-6, fa=(120, -30), ba=(-120, -20), hat_free=((-40, -460), -40), skirt_r=4, head_r=14)),
         (12, dpose(30, 0, 0, head='hs_head_dead', fa=(140, -20), ba=(-140, -10), hat_free=((-120, -520), -160), legf_r=-20, legb_r=-30, skirt_r=8)),
         (18, dpose(70, -10, 0, head='hs_head_dead', fa=(150, -10), ba=(-150, -10), hat_free=((-200, -300), -300), legf_r=20, legb_r=10, skirt_r=16)),
         (22, dpose(88, -20, 26, head='hs_head_dead', fa=(170, 0), ba=(-170, 0), hat_free=((-330, -40), -340), legf_r=100, legb_r=80, skirt_r=14, skirt_sy=0.8)),
         (25, dpose(84, -20, 20, head='hs_head_dead', fa=(160, 0), ba=(-160, 0), hat_free=((-340, -22), -360), legf_r=90, legb_r=70, skirt_r=12, skirt_sy=0.82)),
         (29, dpose(88, -20, 26, head='hs_head_dead', fa=(170, 10), ba=(-170, 10), hat_free=((-342, -18), -360), legf_r=104, legb_r=76, skirt_r=14, skirt_sy=0.8)),
         (33, dpose(88, -20, 26, head='hs_head_dead', fa=(170, 10), ba=(-170, 10), hat_free=((-342, -18), -360), legf_r=86, legb_r=96, skirt_r=14, skirt_sy=0.8,
                    extra=dict(stink=dict(x=80, y=-140, s=1, a=1)))),
         (40, dpose(88, -20, 26, head='hs_head_dead', fa=(170, 10), ba=(-170, 10), hat_free=((-342, -18), -360), legf_r=104, legb_r=76, skirt_r=14, skirt_sy=0.8,
                    extra=dict(stink=dict(x=90, y=-200, s=1, a=0))))]
segments = [('stay', stay, 24, {}), ('run', run, 16, {}), ('attack', attack, 40, {'fire1': 20}),
            ('attack2', a2, 48, {'fire2': fire2}), ('death', death, 41, {})]
# Chair hidden from the fire label on (the flying one takes over).
text, total = movie_yaml('enemy32_mc', rg, segments, comment='Ms Hostess: stay, run, attack (her cloud at fire1), attack2 (the chair leaves her hand at fire2) and death.')

# The flying chair: it tumbles inside its picture, so the projectile itself need not spin.
bullet = ['bullet_bigmama:', '  layers:', '  - name: swoosh', '    keyframes:', '    - {duration: 8, ref: hs_swoosh, loc: [40, 0]}',
          '  - name: chair', '    keyframes:']
for i in range(8):
    bullet.append(f'    - {{index: {i}, duration: 1, ref: hs_chair, rotate: {-45 * i}, tweened: false}}')

open(os.path.join(OUT, 'hostess.svg'), 'w').write(sh.svg())
open(os.path.join(OUT, 'hostess.yaml'), 'w').write(text + '\n# The chair she throws: it tumbles as it flies down the lane.\n' + '\n'.join(bullet) + '\n')
write_portrait(ART, 'portrait_enemy32_mc', bust(sh, rg, P(), {'hair', 'upper_b', 'torso', 'head', 'hat', 'plume', 'plume2', 'upper_f'}, (-4, -226), 1.1))
