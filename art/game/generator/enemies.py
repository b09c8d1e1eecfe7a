# The thirty enemy movies: fifteen townsfolk on their own bodies and gaits, eight animals and critters,
# seven flyers; the crowd that chases the hero home; and the portraits on the wall's wanted posters.
# Every figure faces left with its origin at the feet (flyers: at the middle of the body), and every part
# is drawn around its joint.
import math
import os

from runart import *

# Timeline shared by every enemy (30 frames a second). The loops jump back on their _stop label, so the
# standing loop lasts 11 frames and the walk 15; the death holds its last frame as the corpse.
STAY, STAY_STOP, RUN, RUN_STOP, ATTACK, FIRE1, ATTACK_STOP, DEATH, DEATH_STOP = 0, 11, 12, 27, 28, 38, 45, 46, 63
TOTAL = 64
MARKS = [(STAY, 'stay'), (STAY_STOP, 'stay_stop'), (RUN, 'run'), (RUN_STOP, 'run_stop'), (ATTACK, 'attack'),
         (FIRE1, 'fire1'), (ATTACK_STOP, 'attack_stop'), (DEATH, 'death'), (DEATH_STOP, 'death_stop')]

GREEN = ['#8fb85a', '#7aa84e', '#a0c46a', '#86b07a', '#9cb85a', '#7fae6a']
GOO, BONE, EYE, INK = '#5b1f2a', '#f6ecd2', '#fff6cf', '#2b1510'


def span(a, b, step):
    """Key frames from a to b, every `step`, b included."""
    return list(range(a, b, step)) + [b]


def turn(p, deg):
    a = math.radians(deg)
    return (p[0] * math.cos(a) - p[1] * math.sin(a), p[0] * math.sin(a) + p[1] * math.cos(a))


def plus(p, q):
    return (p[0] + q[0], p[1] + q[1])


# --- Parts shared in shape, drawn anew for each kind's size and colours -----------------------------------

def arm(length, skin, sleeve, sleeve_len=24, thick=9, hand='claw'):
    """Shoulder at (0, 0), reaching left to the hand at (-length, 0)."""
    L, t = length, thick
    s = f'<path d="M4-{t + 1}L-{L - 10}-{t - 3}L-{L - 10} {t - 3}L4 {t + 1}z" fill="{skin}"/>'
    if hand == 'claw':
        s += (f'<path d="M-{L - 14}-{t}q-10-2-16 3-3 5 1 12l4-5 2 8 4-7 4 6 3-7z" fill="{skin}"/>')
    elif hand == 'fist':
        s += f'<circle cx="-{L - 4}" cy="0" r="{t + 2}" fill="{skin}"/><path d="M-{L}-4h-6m6 5h-7" class="line"/>'
    if sleeve:
        s += f'<path d="M6-{t + 3}q4 {t + 3} 0 {2 * t + 6}l-{sleeve_len}-1 3-5-6-4 5-4-3-6z" fill="{sleeve}"/>'
    return s, (-L - 10, -t - 6, 10, t + 12)


def leg(length, skin, pants, pants_len=None, thick=10, shoe=None):
    """Hip at (0, 0), the sole at (0, length) with the foot pointing left."""
    L, t = length, thick
    pl = pants_len if pants_len is not None else int(L * 0.62)
    s = ''
    if pl < L:
        s += f'<path d="M-{t - 3} {pl - 4}H{t - 2}V{L}h-{2 * t + 12}q-6 0-3-6 5-5 {t + 4}-5z" fill="{skin}"/>'
    if shoe:
        s += f'<path d="M-{t} {L - 10}h{2 * t}v10h-{2 * t + 14}q-4-10 {14}-10z" fill="{shoe}"/>'
    if pants and pl > 0:
        s += f'<path d="M-{t}-4h{2 * t}l1 {pl}-5-5-4 7-5-7-6 5z" fill="{pants}"/>'
    return s, (-t - 16, -6, t + 4, L + 4)


def head(skin, sx=1.0, sy=1.0, brain=False, eyes=(8.5, 12), jaw=True, extra='', under=''):
    """The neck at (0, 0); the target's zombie head, stretched and given its own features."""
    s = f'<g transform="scale({sx:g} {sy:g})">{under}'
    if jaw:
        s += (f'<path d="M-27-16l3 20q14 7 30-1l8-18z" fill="{GOO}"/>'
              f'<path d="M-28 0q16 4 32-3l8-14 6 4Q14 10-8 12q-18 1-20-12z" fill="{skin}"/>'
              f'<path d="M-21 1l2-7 5 8m7-1l2-6 4 5" fill="{BONE}" class="fine"/>')
    s += f'<path d="M-34-40q0-28 30-28t32 28q0 22-16 26l-43 0q-5-10-3-26z" fill="{skin}"/>'
    if jaw:
        s += f'<path d="M-27-14v7h7v-7m6 0v9h7v-9" fill="{BONE}" class="fine"/>'
    if brain:
        s += '<path d="M4-66q6-10 14-4 10-1 9 9 7 7-1 14l-7-6-6 2-2-8z" fill="#ef8fa3" class="fine"/>'
    a, b = eyes
    s += (f'<circle cx="-28" cy="-38" r="{a}" fill="{EYE}" class="fine"/><circle cx="-7" cy="-37" r="{b}" fill="{EYE}" class="fine"/>'
          f'<circle cx="-31" cy="-37" r="2.2" fill="{INK}" stroke="none"/><circle cx="-11" cy="-39" r="2.8" fill="{INK}" stroke="none"/>'
          f'{extra}</g>')
    return s, (-40 * sx, -74 * sy, 30 * sx, 16 * sy)


# --- The fifteen townsfolk ---------------------------------------------------------------------------------
# Each kind: its parts (drawn in place), joints (pelvis height `hip`; hips from the pelvis; shoulders and
# neck from the pelvis, turning with the torso), its stance, its gait, its death and, for a thrower, the
# point where the code launches what it throws.

def kind_shambler():
    sk, sh, pa = GREEN[0], '#c9b48a', '#5d4a78'
    body = (f'<path d="M-26-52q28-14 44 8 8 20 3 50l-8-6-6 8-8-7-8 6-8-7q3-28-9-52z" fill="{sh}"/>'
            '<path d="M-3-55q16 2 22 13 6 18 3 40l-15-5q3-26-10-48z" fill="#4d6a70"/>'
            f'<path d="M-16-30q9-5 14 2 2 11-8 13-8-4-6-15z" fill="{GOO}" class="fine"/>'
            '<path d="M-14-26l11 1m-10 5l9 1" stroke="#f6ecd2" stroke-width="2.5"/>')
    return dict(sk=sk, hip=50, hips=[(8, -2), (-6, -2)], sh=[(-14, -46), (2, -40)], neck=(-20, -58),
                parts=dict(leg=leg(54, sk, pa), arm=arm(70, sk, sh), body=(body, (-30, -60, 26, 10)),
                           head=head(sk, brain=True, extra='<path d="M12-34l9 6m-8-1l3-5m1 8l3-5" class="line"/>')),
                base=dict(leg_b=-20, leg_f=14, arm_b=12, arm_f=-6, torso=-6, head=-9),
                gait=dict(stride=30, bob=4, sway=3, arms=8, lag=5), death='back')


def kind_fatso():
    sk, sh = GREEN[1], '#c8402e'
    body = ('<path d="M-44-44q-10-40 30-48 40-6 54 22 12 34-6 66-20 10-48 4-24-10-30-44z" fill="#c8402e"/>'
            '<path d="M-40-30q20 14 64 4" stroke="#8e2a1f" stroke-width="3" fill="none"/>'
            '<path d="M-22-84l-6 80M18-88l4 84" stroke="#3b2118" stroke-width="6"/>'
            '<ellipse cx="-26" cy="-30" rx="10" ry="13" fill="#7aa84e" class="fine"/><path d="M-30-32q4 4 8 0" class="line"/>'
            '<path d="M-46-6h84v10q-40 10-84 0z" fill="#3f5f8f"/>')
    hat = ('<path d="M-24-52q-2-30 24-30t24 30z" fill="#3a3a4c"/><path d="M-34-50q34-8 68 0-4 6-10 6h-48q-7 0-10-6z" fill="#2b2b3a"/>'
           '<path d="M-22-60h44" stroke="#c8402e" stroke-width="4"/>')
    chin = f'<path d="M-30 2q10 14 34 6" stroke="{INK}" stroke-width="2.5" fill="none"/>'
    return dict(sk=sk, hip=36, hips=[(16, -2), (-14, -2)], sh=[(-30, -66), (26, -74)], neck=(-6, -88),
                parts=dict(leg=leg(38, sk, '#3f5f8f', pants_len=18, thick=12, shoe='#3b2118'),
                           arm=arm(44, sk, '#c8402e', sleeve_len=14, thick=10, hand='fist'),
                           body=(body, (-52, -98, 46, 12)),
                           head=head(sk, 0.92, 0.8, eyes=(6, 9), extra=chin), hat=(hat, (-38, -86, 36, -40))),
                base=dict(leg_b=-10, leg_f=10, arm_b=-40, arm_f=-20, torso=-2, head=-4),
                gait=dict(stride=16, bob=3, sway=8, arms=14, lag=4, kind='waddle'), death='burst')


def kind_lanky():
    sk, sh = GREEN[2], '#4d6a70'
    body = (f'<path d="M-12-70q14-6 26 2 4 34 0 68l-5-4-5 6-5-5-5 5-6-4q-4-34 0-68z" fill="{sh}"/>'
            '<path d="M-4-70l4 18 5-18" fill="#c8402e" class="fine"/><path d="M-10-30h22" class="line"/>')
    hat = ('<path d="M-24-62q-3-28 9-34 9-3 16 3 9-6 17-3 10 7 9 34z" fill="#6b3a24"/>'
           '<path d="M-52-74Q-36-59 0-63q36 4 54-11Q50-50 0-52q-48 3-52-22z" fill="#8a4f2a"/>')
    neck = f'<path d="M-8 20h14l-2-20h-10z" fill="{sk}"/>'
    return dict(sk=sk, hip=76, hips=[(5, -2), (-4, -2)], sh=[(-4, -66), (4, -64)], neck=(-4, -84),
                parts=dict(leg=leg(78, sk, '#3b2118', pants_len=56, thick=7), arm=arm(84, sk, sh, sleeve_len=30, thick=6),
                           body=(body, (-18, -76, 20, 10)),
                           head=head(sk, 0.78, 1.1, eyes=(7, 10), under=neck), hat=(hat, (-56, -100, 58, -48))),
                base=dict(leg_b=-8, leg_f=6, arm_b=-70, arm_f=-80, torso=-4, head=-6),
                gait=dict(stride=40, bob=7, sway=2, arms=24, lag=7), death='crumple')


def kind_granny():
    sk = GREEN[3]
    body = ('<path d="M-30-4q-4-40 8-64 20-16 40-4 16 30 14 68z" fill="#b25be0"/>'
            '<path d="M-26-56q20-16 44-6l-4 22q-20-8-38 2z" fill="#f6e7c1"/>'
            '<path d="M-30-4q30 8 62 0" stroke="#f6e7c1" stroke-width="4" fill="none"/>')
    hat = ('<path d="M-32-34q-4-40 30-42 34 2 30 42-10-18-30-18t-30 18z" fill="#f6e7c1"/><path d="M-32-34l-6 14m68-14l6 14" class="line"/>'
           '<circle cx="22" cy="-62" r="10" fill="#d8d0c0"/>')
    spectacles = '<path d="M-36-38h16m2 0h22M-20-38q1 6 2 0" class="line"/><circle cx="-28" cy="-38" r="9" fill="none" class="fine"/>'
    cane = ('<path d="M0-6v44" stroke="#7a4a2a" stroke-width="6"/><path d="M0-6q2-12 12-8" stroke="#7a4a2a" stroke-width="6" fill="none"/>',
            (-6, -20, 18, 42))
    return dict(sk=sk, hip=30, hips=[(10, -4), (-8, -4)], sh=[(-6, -56), (4, -54)], neck=(-16, -64),
                parts=dict(leg=leg(30, sk, None, pants_len=0, thick=7, shoe='#3b2118'), arm=arm(62, sk, '#b25be0', thick=7, hand='fist'),
                           body=(body, (-36, -76, 36, 8)),
                           head=head(sk, 0.9, 0.9, eyes=(7, 10), extra=spectacles), hat=(hat, (-42, -80, 40, -16)), prop=cane),
                base=dict(leg_b=-8, leg_f=10, arm_b=20, arm_f=-6, torso=-34, head=16),
                gait=dict(stride=14, bob=3, sway=3, arms=10, lag=6, kind='hobble'), death='face', upright=True)


def kind_miner():
    sk = GREEN[4]
    body = ('<path d="M-40-70q38-16 72 0 6 36 0 70h-70q-8-34-2-70z" fill="#6ab0c8"/>'
            '<path d="M-30-46h50v46h-50z" fill="#3f6fa0"/><path d="M-28-46l-4-24m48 24l6-24" stroke="#3f6fa0" stroke-width="6"/>'
            '<circle cx="-22" cy="-40" r="3" fill="#ffc93c" stroke="none"/><circle cx="12" cy="-40" r="3" fill="#ffc93c" stroke="none"/>')
    hat = ('<path d="M-30-42q0-30 30-30t30 30z" fill="#d9a23a"/><path d="M-44-40q42-10 82 0-2 6-8 6h-66q-7 0-8-6z" fill="#c58a2a"/>'
           '<circle cx="-24" cy="-58" r="9" fill="#fff6cf"/><path d="M6-64l6 7-5 5" class="line"/>')
    beard = '<path d="M-34-14q4 30 22 30 18 0 24-16-2 10-14 10-10-12-32-24z" fill="#7a6a5a"/>'
    pick = ('<path d="M-40 24l28-106" stroke="#7a4a2a" stroke-width="7"/><path d="M-44-88q34-6 58 22l-6 4q-26-16-52-18z" fill="#8a949c"/>',
            (-52, -96, 22, 30))
    return dict(sk=sk, hip=44, hips=[(14, -2), (-14, -2)], sh=[(-30, -62), (24, -62)], neck=(-6, -74),
                parts=dict(leg=leg(46, sk, '#3f6fa0', pants_len=34, thick=12, shoe='#3b2118'),
                           arm=arm(56, sk, '#6ab0c8', sleeve_len=20, thick=11, hand='fist'),
                           body=(body, (-46, -80, 40, 8)),
                           head=head(sk, 1.1, 0.86, jaw=False, eyes=(7, 10), extra=beard), hat=(hat, (-48, -76, 40, -32)), prop=pick),
                base=dict(leg_b=-10, leg_f=12, arm_b=-50, arm_f=60, torso=-2, head=-6),
                gait=dict(stride=24, bob=6, sway=2, arms=12, lag=4, kind='stomp'), death='back', prop_on='arm_f')


def kind_kid():
    sk = GREEN[5]
    body = ('<path d="M-18-40q18-8 36 0 4 20 0 40h-36q-4-20 0-40z" fill="#f6e7c1"/>'
            '<path d="M-18-30h36M-19-20h38M-18-10h36" stroke="#c8402e" stroke-width="4"/>'
            '<path d="M-20-4h40v10h-40z" fill="#3f5f8f"/>')
    hat = ('<path d="M-30-60q2-30 34-30 32 2 30 30z" fill="#3f6fa0"/><path d="M-30-58h-24q6-8 24-10z" fill="#2a4a70"/>'
           '<path d="M4-90v-12M-8-104l12 2 12-2" stroke="#c8402e" stroke-width="4" fill="none"/>')
    pops = ('<path d="M-44-6l0-40" stroke="#f6e7c1" stroke-width="4"/><circle cx="-44" cy="-52" r="12" fill="#e0392f"/>'
            '<path d="M-52-52q8-8 16 0" stroke="#fff6cf" stroke-width="3" fill="none"/>', (-60, -68, -30, 0))
    return dict(sk=sk, hip=30, hips=[(7, 4), (-7, 4)], sh=[(-14, -34), (12, -34)], neck=(-4, -40),
                parts=dict(leg=leg(28, sk, '#3f5f8f', pants_len=10, thick=7, shoe='#c8402e'),
                           arm=arm(40, sk, '#f6e7c1', sleeve_len=10, thick=6, hand='fist'),
                           body=(body, (-24, -46, 24, 10)),
                           head=head(sk, 1.15, 1.1, brain=True, eyes=(10, 14)), hat=(hat, (-58, -108, 36, -54)), prop=pops),
                base=dict(leg_b=-8, leg_f=8, arm_b=30, arm_f=-30, torso=0, head=-6),
                gait=dict(stride=34, bob=10, sway=3, arms=30, lag=8, kind='skip'), death='crumple')


def kind_farmer():
    sk = GREEN[1]
    body = ('<path d="M-34-74q36-16 66 2 6 36 2 72h-68q-6-36 0-74z" fill="#f1e3c3"/>'
            '<path d="M-28-50h52v50h-52z" fill="#3f5f8f"/><path d="M-26-50l-4-24m50 24l4-24" stroke="#3f5f8f" stroke-width="6"/>'
            '<path d="M-20-36h16v12h-16z" fill="#2f4f7f" class="fine"/><path d="M-30-70l10 10 10-10" stroke="#c8402e" stroke-width="4" fill="none"/>')
    hat = ('<path d="M-24-50q0-26 24-26t24 26z" fill="#e8c25a"/><path d="M-56-48q56-14 112 0-6 8-14 8h-84q-8 0-14-8z" fill="#d9a23a"/>'
           '<path d="M-22-54h44" stroke="#c8402e" stroke-width="5"/><path d="M-46-44l-6 8m96-8l6 8" class="line"/>')
    fork = ('<path d="M0 40V-96" stroke="#7a4a2a" stroke-width="6"/><path d="M-18-96v-34m9 32v-38m9 38v-38m9 34v-34M-20-96q20 10 40 0" '
            'stroke="#8a949c" stroke-width="5" fill="none"/>', (-24, -136, 24, 44))
    return dict(sk=sk, hip=56, hips=[(12, -2), (-10, -2)], sh=[(-26, -66), (20, -66)], neck=(-8, -78),
                parts=dict(leg=leg(58, sk, '#3f5f8f', pants_len=46, thick=11, shoe='#6b3a24'),
                           arm=arm(60, sk, '#f1e3c3', sleeve_len=14, thick=10, hand='fist'),
                           body=(body, (-40, -84, 38, 8)),
                           head=head(sk, 1.0, 0.92, eyes=(8, 11)), hat=(hat, (-60, -80, 60, -36)), prop=fork),
                base=dict(leg_b=-14, leg_f=12, arm_b=10, arm_f=-60, torso=-4, head=-8),
                gait=dict(stride=26, bob=5, sway=2, arms=6, lag=5, kind='stomp'), death='face', throw=(-139, -135), upright=True)


def kind_gunslinger():
    sk = GREEN[3]
    body = ('<path d="M-4-76l46 66q-4 12-20 14H-28q-16-2-20-14z" fill="#2b2b3a"/>'
            '<path d="M-30-26l10-8 10 8 10-8 10 8 10-8 10 8" stroke="#e0936a" stroke-width="4" fill="none"/>'
            '<path d="M-40-12h76" stroke="#ffc93c" stroke-width="4"/>')
    hat = ('<path d="M-20-58q0-22 20-24 20 2 20 24z" fill="#1e1e28"/><path d="M-62-56q62-12 124 0-8 8-18 8h-88q-10 0-18-8z" fill="#2b2b3a"/>'
           '<path d="M-20-62h40" stroke="#ffc93c" stroke-width="4"/>')
    mask = '<path d="M-36-24q16 10 36 4l4 20q-10 8-18 2l-4 14-6-12q-10 2-14-8z" fill="#c8402e"/>'
    gun = ('<path d="M-58-8h-34v-8h34l6 18h-9z" fill="#5c6670"/><circle cx="-62" cy="-6" r="4" fill="#8a949c" stroke="none"/>', (-98, -22, -46, 16))
    return dict(sk=sk, hip=50, hips=[(12, 0), (-12, 0)], sh=[(-10, -60), (12, -58)], neck=(-6, -70),
                parts=dict(leg=leg(52, sk, '#3b2118', pants_len=40, thick=9, shoe='#6b3a24'),
                           arm=arm(56, sk, '#2b2b3a', sleeve_len=14, thick=8, hand='fist'),
                           body=(body, (-52, -80, 46, 8)),
                           head=head(sk, 0.95, 0.95, jaw=False, eyes=(8, 11), extra=mask), hat=(hat, (-66, -86, 66, -44)), prop=gun),
                base=dict(leg_b=-24, leg_f=22, arm_b=40, arm_f=-28, torso=2, head=-4),
                gait=dict(stride=26, bob=4, sway=6, arms=4, lag=5, kind='swagger'), death='back', throw=(-48, -192), shoots=True)


def kind_headless():
    sk = GREEN[2]
    body = (f'<path d="M-24-58q24-12 42 4 8 24 2 54l-8-6-6 8-8-7-8 6-8-7q2-30-6-52z" fill="#c9b48a"/>'
            f'<path d="M-10-62q10-8 20 0v6h-20z" fill="{GOO}"/><path d="M-6-64q2-8 6-2 4-8 6 2" fill="#7fc23a" class="fine"/>'
            '<path d="M-18-40l12 4m-8 8l10 2M4-20l8 6" class="line"/>')
    held = ('<g transform="translate(-62 8) rotate(-18) scale(.68)">'
            f'<path d="M-34-40q0-28 30-28t32 28q0 22-16 26l-43 0q-5-10-3-26z" fill="{sk}"/>'
            f'<path d="M-27-14v7h7v-7m6 0v9h7v-9" fill="{BONE}" class="fine"/>'
            f'<circle cx="-22" cy="-38" r="9" fill="{EYE}" class="fine"/><circle cx="0" cy="-37" r="12" fill="{EYE}" class="fine"/>'
            f'<circle cx="-25" cy="-37" r="2.5" fill="{INK}" stroke="none"/><circle cx="-4" cy="-39" r="3" fill="{INK}" stroke="none"/>'
            '<path d="M4-66q6-10 14-4 10-1 9 9 7 7-1 14l-7-6-6 2-2-8z" fill="#ef8fa3" class="fine"/></g>', (-92, -44, -34, 12))
    stump = f'<path d="M-8 0q0-10 8-10t8 10z" fill="{GOO}"/>'
    return dict(sk=sk, hip=54, hips=[(9, -2), (-7, -2)], sh=[(-16, -52), (6, -48)], neck=(-4, -60),
                parts=dict(leg=leg(56, sk, '#5d4a78'), arm=arm(64, sk, '#c9b48a', hand='fist'), body=(body, (-30, -70, 26, 10)),
                           head=(stump, (-10, -12, 10, 2)), prop=held),
                base=dict(leg_b=-18, leg_f=16, arm_b=30, arm_f=-24, torso=-2, head=0),
                gait=dict(stride=28, bob=5, sway=7, arms=10, lag=0, kind='stagger'), death='crumple', throw=(-110, -97),
                head_in_hand=True)


def kind_brute():
    sk = GREEN[0]
    body = ('<path d="M-56-96q60-40 104 4 16 48-6 92h-84q-26-40-14-96z" fill="#6b3a24"/>'
            '<path d="M-36-90q30 20 70 0l-8 40q-26 10-52 0z" fill="#8fb85a"/>'
            '<path d="M-18-70l12 6m18-8l-10 8M-2-56v8" class="line"/><path d="M-50-8h90v12h-90z" fill="#2b2b3a"/>')
    hat = ('<path d="M-24-40q0-22 26-24 24 2 24 24z" fill="#c8402e"/><path d="M24-46l16-8-4 16z" fill="#c8402e"/>'
           '<circle cx="-8" cy="-52" r="3" fill="#f6e7c1" stroke="none"/><circle cx="10" cy="-50" r="3" fill="#f6e7c1" stroke="none"/>')
    brow = '<path d="M-40-48q16-8 44 0" stroke="#2b1510" stroke-width="6" fill="none"/>'
    return dict(sk=sk, hip=40, hips=[(20, -2), (-18, -2)], sh=[(-44, -86), (34, -88)], neck=(-8, -100),
                parts=dict(leg=leg(42, sk, '#2b2b3a', pants_len=26, thick=15, shoe='#3b2118'),
                           arm=arm(96, sk, '#6b3a24', sleeve_len=20, thick=15), body=(body, (-66, -130, 58, 10)),
                           head=head(sk, 0.74, 0.72, eyes=(6, 8), extra=brow), hat=(hat, (-30, -68, 44, -32))),
                base=dict(leg_b=-16, leg_f=16, arm_b=-56, arm_f=-64, torso=-10, head=-10),
                gait=dict(stride=22, bob=7, sway=4, arms=16, lag=5, kind='stomp'), death='face')


def kind_musician():
    sk = GREEN[4]
    body = ('<path d="M-20-66q22-10 40 2 6 32 2 64h-44q-6-32 2-66z" fill="#f1e3c3"/>'
            '<path d="M-20-66q10-2 14 2l-4 64h-12q-6-32 2-66zM8-66q10 0 12 4 6 30 2 62h-14z" fill="#e0936a"/>'
            '<path d="M-6-62l6 8 6-8" fill="#c8402e" class="fine"/>')
    hat = ('<path d="M-18-50q0-36 18-38 18 2 18 38z" fill="#ffc93c"/><path d="M-70-48q70-18 140 0-10 12-22 12H-48q-12 0-22-12z" fill="#e0936a"/>'
           '<path d="M-18-58h36" stroke="#c8402e" stroke-width="5"/><path d="M-56-42l4 4m14-8l2 6m76-6l-2 6m16-2l-4 4" class="line"/>')
    moust = '<path d="M-36-22q10-8 22 0 12-8 20 2-10 6-20 0-12 8-22-2z" fill="#3b2118"/>'
    banjo = ('<path d="M-10-30l44-46" stroke="#7a4a2a" stroke-width="7"/><path d="M32-80l8-8 6 6-8 8z" fill="#3b2118"/>'
             '<circle cx="-16" cy="-24" r="20" fill="#f6e7c1"/><circle cx="-16" cy="-24" r="14" fill="none" class="fine"/>'
             '<path d="M-24-18l58-60" stroke="#8a949c" stroke-width="1.5"/>', (-40, -92, 50, 0))
    return dict(sk=sk, hip=52, hips=[(8, -2), (-8, -2)], sh=[(-10, -60), (10, -58)], neck=(-6, -68),
                parts=dict(leg=leg(54, sk, '#3b2118', pants_len=44, thick=8, shoe='#6b3a24'),
                           arm=arm(54, sk, '#f1e3c3', sleeve_len=14, thick=7, hand='fist'),
                           body=(body, (-26, -72, 28, 8)),
                           head=head(sk, 0.92, 0.95, jaw=False, eyes=(8, 11), extra=moust), hat=(hat, (-74, -92, 74, -30)),
                           prop=banjo),
                base=dict(leg_b=-12, leg_f=20, arm_b=10, arm_f=-70, torso=-2, head=-12),
                gait=dict(stride=24, bob=8, sway=8, arms=6, lag=6, kind='dance'), death='burst', prop_on='body')


def kind_crawler():
    sk = GREEN[5]
    body = ('<path d="M-8-30q-4-14 10-20l70 2q22 4 24 22 0 20-22 24H6q-14-8-14-28z" fill="#ffc93c"/>'
            '<path d="M76-10q14 4 20 14-10 6-18 2z" fill="#5b1f2a"/><path d="M80-8l4 8m6-6l2 6" stroke="#f6ecd2" stroke-width="3"/>'
            '<path d="M20-48l10 44M48-50l6 46" stroke="#c89a2c" stroke-width="4"/>')
    hat = ('<path d="M-22-52q-2-28 22-28t22 28z" fill="#3a3a4c"/><path d="M-32-50q32-8 64 0-4 6-10 6h-44q-7 0-10-6z" fill="#2b2b3a"/>')
    return dict(sk=sk, hip=10, hips=[(60, 0), (40, 0)], sh=[(14, -34), (2, -30)], neck=(-6, -40),
                parts=dict(arm=arm(58, sk, '#ffc93c', sleeve_len=14, thick=8), body=(body, (-14, -56, 100, 10)),
                           head=head(sk, 0.95, 0.9, brain=True, eyes=(9, 12)), hat=(hat, (-36, -84, 34, -40))),
                base=dict(arm_b=-40, arm_f=-70, torso=0, head=-20),
                gait=dict(stride=0, bob=3, sway=3, arms=30, lag=6, kind='crawl'), death='flop', legs=False)


def kind_housewife():
    sk = GREEN[3]
    body = ('<path d="M-18-78q20-10 38 2l6 30 22 46H-44l22-46z" fill="#ef8fa3"/>'
            '<path d="M-16-44h34l14 44h-58z" fill="#f6e7c1"/><path d="M-34-4q36 8 68 0" stroke="#c8402e" stroke-width="4" fill="none"/>'
            '<path d="M-10-78q10 8 22 0" class="line"/>')
    hat = ('<path d="M-30-46q-2-36 30-36 30 0 30 30z" fill="#c8a06a"/><circle cx="26" cy="-64" r="13" fill="#c8a06a"/>'
           '<path d="M-26-76q8-6 14 0m4-6q8-6 14 0" stroke="#ef8fa3" stroke-width="5" fill="none"/>')
    pin = ('<path d="M-52-40h-4l-2 80h4z" fill="#7a4a2a"/><path d="M-60-28h8v56h-8z" fill="#c9a36a"/>', (-64, -44, -48, 44))
    return dict(sk=sk, hip=40, hips=[(10, 0), (-10, 0)], sh=[(-12, -70), (14, -68)], neck=(-2, -80),
                parts=dict(leg=leg(40, sk, None, pants_len=0, thick=7, shoe='#6b3a24'), arm=arm(58, sk, '#ef8fa3', sleeve_len=12, thick=8, hand='fist'),
                           body=(body, (-50, -84, 50, 8)),
                           head=head(sk, 1.0, 0.96, eyes=(8, 11), extra='<path d="M-40-30q6 6 12 0" stroke="#c8402e" stroke-width="3" fill="none"/>'),
                           hat=(hat, (-36, -86, 42, -40)), prop=pin),
                base=dict(leg_b=-10, leg_f=10, arm_b=30, arm_f=100, torso=-2, head=-6),
                gait=dict(stride=20, bob=4, sway=5, arms=8, lag=5, kind='bustle'), death='back', throw=(-41, -91))


def kind_reaper():
    sk = GREEN[2]
    body = ('<path d="M-18-120q30-14 46 12 10 60 16 108-10 4-14-2l-8 6-8-6-8 6-8-6-8 6-8-6-8 6-8-4q8-60 6-120z" fill="#4a3a5a"/>'
            '<path d="M-14-110q16 6 30-2" class="line"/>')
    hood = ('<path d="M-40-10q-8-60 28-74 36-4 44 40 4 24-6 40z" fill="#4a3a5a"/>'
            '<path d="M-32-18q-4-44 20-54 20 0 24 34-2 22-14 26z" fill="#1e1626"/>'
            f'<path d="M-26-44q0-20 16-20t14 20q0 14-10 16h-10q-10-2-10-16z" fill="{BONE}"/>'
            f'<circle cx="-18" cy="-46" r="4" fill="#e0392f" stroke="none"/><circle cx="-4" cy="-46" r="4" fill="#e0392f" stroke="none"/>'
            '<path d="M-18-32v4m5-4v4m5-4v4" class="line"/>')
    falx = ('<path d="M-60 36l4-86" stroke="#7a4a2a" stroke-width="6"/><path d="M-56-48q-40-26-64 8 28-20 60-2z" fill="#c3ced4"/>',
            (-124, -66, -48, 40))
    return dict(sk=sk, hip=0, hips=[(0, 0), (0, 0)], sh=[(-6, -110), (12, -108)], neck=(2, -118),
                parts=dict(arm=arm(58, '#c9d2b0', '#4a3a5a', sleeve_len=34, thick=6, hand='claw'), body=(body, (-26, -130, 50, 8)),
                           head=(hood, (-46, -90, 38, 0)), prop=falx),
                base=dict(arm_b=20, arm_f=-40, torso=0, head=-4),
                gait=dict(stride=0, bob=5, sway=3, arms=10, lag=4, kind='glide'), death='melt', legs=False, throw=(-176, -139))


def kind_pegleg():
    sk = GREEN[0]
    body = ('<path d="M-22-80q26-10 44 4 8 40 4 70l20 28-20-4-10-10-8 8-10-6-10 8-10-8-10 6q-2-50 10-96z" fill="#2b2b3a"/>'
            '<path d="M-6-80l-2 40 8 0 2-40" fill="#f6e7c1" class="fine"/><path d="M-4-76l4 6 4-6" fill="#c8402e" class="fine"/>')
    hat = ('<path d="M-18-58l-4-62h44l-4 62z" fill="#1e1e28"/><path d="M-20-72h40" stroke="#5b1f2a" stroke-width="6"/>'
           '<path d="M-38-56q38-8 76 0-4 6-10 6h-56q-7 0-10-6z" fill="#2b2b3a"/>')
    peg = ('<path d="M-9-4h18l-2 26h-14z" fill="#2b2b3a"/><path d="M-5 20h10l-3 40h-4z" fill="#9c5c31"/>', (-12, -6, 12, 62))
    patch = '<path d="M-36-44l24 10" stroke="#2b1510" stroke-width="3"/><circle cx="-28" cy="-38" r="9" fill="#2b1510" stroke="none"/>'
    crutch = ('<path d="M0-8v70M-10-8h20" stroke="#9c5c31" stroke-width="6" fill="none"/>', (-14, -14, 14, 66))
    return dict(sk=sk, hip=60, hips=[(10, -2), (-8, -2)], sh=[(-14, -72), (6, -70)], neck=(-6, -82),
                parts=dict(leg_b=leg(62, sk, '#2b2b3a', pants_len=50, thick=8, shoe='#3b2118'), leg_f=peg,
                           arm=arm(62, sk, '#2b2b3a', sleeve_len=20, thick=8, hand='fist'), body=(body, (-36, -88, 48, 20)),
                           head=head(sk, 0.85, 1.0, eyes=(8, 11), extra=patch), hat=(hat, (-42, -124, 42, -46)), prop=crutch),
                base=dict(leg_b=-6, leg_f=16, arm_b=20, arm_f=-40, torso=-4, head=-8),
                gait=dict(stride=20, bob=12, sway=5, arms=14, lag=8, kind='hop'), death='face', upright=True)


KINDS = {1: kind_shambler, 2: kind_fatso, 3: kind_lanky, 4: kind_granny, 5: kind_miner, 6: kind_kid, 8: kind_farmer,
         9: kind_gunslinger, 10: kind_headless, 11: kind_brute, 16: kind_musician, 20: kind_crawler, 21: kind_housewife,
         22: kind_reaper, 43: kind_pegleg}


def gait_offsets(g, ph):
    """Per-frame changes of a walk at phase `ph` (0 to 1): pelvis (dx, dy), torso, head, legs and arms."""
    s, c = math.sin(2 * math.pi * ph), math.cos(2 * math.pi * ph)
    kind = g.get('kind', 'walk')
    st, bob, sw, am, lag = g['stride'], g['bob'], g['sway'], g['arms'], g['lag']
    o = dict(dx=sw * 0.5 * s, dy=-bob * abs(c), torso=sw * 0.6 * s, head=lag * math.sin(2 * math.pi * ph - 0.9),
             leg_b=st * s, leg_f=-st * s, arm_b=-am * s, arm_f=am * s)
    if kind == 'waddle':
        o.update(dx=4 * s, dy=-bob * abs(c), torso=sw * s)
    elif kind == 'hobble':
        o.update(dy=-bob * abs(c) - 3 * max(0, s), torso=3 * s, arm_f=am * max(0, s))
    elif kind == 'skip':
        o.update(dy=-bob * abs(math.sin(4 * math.pi * ph)))
    elif kind == 'stagger':
        o.update(dx=6 * s, torso=sw * s + 4 * math.sin(4 * math.pi * ph), dy=-bob * abs(c) - 2 * abs(s))
    elif kind == 'stomp':
        o.update(dy=-bob * abs(c) ** 0.5)
    elif kind == 'swagger':
        o.update(torso=sw * s, arm_f=2 * s)
    elif kind == 'dance':
        o.update(dy=-bob * abs(math.sin(4 * math.pi * ph)), torso=sw * math.sin(4 * math.pi * ph), arm_b=18 * math.sin(8 * math.pi * ph))
    elif kind == 'bustle':
        o.update(arm_f=am * math.sin(4 * math.pi * ph))
    elif kind == 'crawl':
        o.update(dx=-3 * s, dy=-bob * abs(s), torso=2 * s, arm_f=am * s, arm_b=-am * s)
    elif kind == 'glide':
        o.update(dx=0, dy=-bob * (0.5 + 0.5 * s), torso=sw * c, arm_f=am * s, arm_b=-am * c)
    elif kind == 'hop':
        o.update(dy=-bob * max(0, math.sin(2 * math.pi * ph)), leg_f=6 * s, leg_b=st * c, torso=sw * c)
    return o


def idle_offsets(ph):
    s = math.sin(2 * math.pi * ph)
    return dict(dx=0, dy=-1.5 * (0.5 + 0.5 * s), torso=2 * s, head=4 * math.sin(2 * math.pi * ph - 0.8), leg_b=0, leg_f=0,
                arm_b=-5 * s, arm_f=6 * s)


def place(k, o):
    """The figure's layers for offsets `o` on its stance: {layer: (loc, rotate)}."""
    b = k['base']
    pelvis = (o.get('dx', 0), -k['hip'] + o.get('dy', 0))
    T = b['torso'] + o.get('torso', 0)
    out = {'body': (pelvis, T)}
    if k.get('legs', True):
        out['leg_b'] = (plus(pelvis, k['hips'][0]), b['leg_b'] + o.get('leg_b', 0))
        out['leg_f'] = (plus(pelvis, k['hips'][1]), b['leg_f'] + o.get('leg_f', 0))
    out['arm_b'] = (plus(pelvis, turn(k['sh'][1], T)), b['arm_b'] + o.get('arm_b', 0) + T)
    out['arm_f'] = (plus(pelvis, turn(k['sh'][0], T)), b['arm_f'] + o.get('arm_f', 0) + T)
    out['head'] = (plus(pelvis, turn(k['neck'], T)), b['head'] + o.get('head', 0) + T)
    return out


def rigid(pose, pivot, deg, lift=(0, 0)):
    """The whole figure turned about `pivot` and moved by `lift`."""
    out = {}
    for n, (loc, r) in pose.items():
        p = plus(plus(pivot, turn((loc[0] - pivot[0], loc[1] - pivot[1]), deg)), lift)
        out[n] = (p, r + deg)
    return out


def settle(t):
    """0 to 1 with a little bounce at the end: a fall that lands."""
    if t < 0.6:
        return (t / 0.6) ** 2
    return 1 + 0.12 * math.sin((t - 0.6) / 0.4 * math.pi) * (1 - t)


def death_pose(k, i):
    """Frame i (0 to 17) of the kind's death; the last frame is the corpse."""
    t = min(1.0, i / 12)
    e = settle(t)
    kind = k['death']
    base = place(k, {})
    hat = None
    if kind in ('back', 'face'):
        sgn = 1 if kind == 'back' else -1
        o = {'arm_f': sgn * 80 * e, 'arm_b': sgn * 60 * e, 'head': sgn * 20 * e, 'leg_f': -sgn * 20 * e}
        pose = place(k, o)
        foot = (22 if kind == 'back' else -26, 0)
        pose = rigid(pose, foot, sgn * 86 * e, (0, -20 * min(1, e)))
        hat = (sgn * 70, 360 * sgn)
    elif kind == 'crumple':
        o = {'dy': k['hip'] * 0.8 * e, 'torso': -30 * e, 'arm_f': -60 * e, 'arm_b': -70 * e, 'leg_b': -70 * e, 'leg_f': 70 * e,
             'head': 40 * e}
        pose = place(k, o)
        hx, hy = pose['head'][0]
        if t > 0.5:  # the head comes off and rolls away
            u = (t - 0.5) / 0.5
            pose['head'] = ((hx - 50 * u, hy + (-30 - hy) * u * u), pose['head'][1] + (-90 - pose['head'][1]) * u)
        hat = (40, -360)
    elif kind == 'flop':
        # The arms give way: the chest slaps down, the face goes into the dirt, the arms lie flat.
        o = {'dy': k['hip'] * 0.9 * e, 'torso': 4 * e, 'arm_f': 66 * e, 'arm_b': 36 * e, 'head': -45 * e}
        pose = place(k, o)
        hat = (-50, -360)
    elif kind == 'melt':  # an empty robe folds down into a heap
        pose = place(k, {'arm_f': -80 * e, 'arm_b': -80 * e, 'head': 30 * e})
        sq = 1 - 0.72 * e
        pose = {n: ((loc[0], loc[1] * sq), r) for n, (loc, r) in pose.items()}
        pose['_squash'] = sq
    else:  # burst: every part flies off on its own arc and lands apart
        pose = {}
        spread = {'body': (10, -10, 90), 'leg_b': (50, -40, 200), 'leg_f': (-40, -50, -160), 'arm_b': (70, -110, 300),
                  'arm_f': (-80, -120, -320), 'head': (-30, -170, -400)}
        for n, (loc, r) in base.items():
            vx, vy, spin = spread.get(n, (0, -60, 90))
            y = loc[1] + vy * t * 2 + (-loc[1] - vy * 2) * t * t
            pose[n] = ((loc[0] + vx * t, min(y, -8) if t < 1 else -10), r + spin * t)
        hat = (30, 720)
    if hat:  # (how far it lands from where it started, how far it spins): up, over and down on its brim
        (hx, hy), r0 = base['head']
        land = -k['parts']['hat'][1][3] - 2 if 'hat' in k['parts'] else 0
        hat = ((hx + hat[0] * t, hy + (land - hy) * t * t - 110 * t * (1 - t)), r0 + (hat[1] - r0) * t)
    return pose, hat


def biped(sheet, n):
    k = KINDS[n]()
    pre = f'z{n}'
    p = k['parts']
    legs = k.get('legs', True)
    for name in ('body', 'head', 'hat', 'prop', 'leg', 'leg_b', 'leg_f', 'arm'):
        if name in p:
            sheet.add(f'{pre}_{name}', p[name][0], p[name][1])
    ref = {'arm_b': f'{pre}_arm', 'arm_f': f'{pre}_arm', 'body': f'{pre}_body', 'head': f'{pre}_head'}
    if legs:
        ref['leg_b'] = f'{pre}_leg_b' if 'leg_b' in p else f'{pre}_leg'
        ref['leg_f'] = f'{pre}_leg_f' if 'leg_f' in p else f'{pre}_leg'
    order = ['arm_b'] + (['leg_b', 'leg_f'] if legs else []) + ['body', 'head']
    if 'hat' in p:
        order.append('hat')
        ref['hat'] = f'{pre}_hat'
    order.append('arm_f')
    if 'prop' in p:
        order.insert(order.index('arm_f') if k.get('prop_on') != 'body' else len(order), 'prop')
        ref['prop'] = f'{pre}_prop'
    prop_on = k.get('prop_on', 'arm_f')
    reach = -p['arm'][1][0] - 10 - 4

    def frame(pose, hat=None, prop_visible=True, squash=1.0):
        d = {}
        for name in order:
            if name == 'hat':
                loc, r = hat if hat else pose['head']
            elif name == 'prop':
                loc, r = pose['body' if prop_on == 'body' else prop_on]
                if k.get('upright'):
                    loc, r = plus(loc, turn((-reach, 0), r)), r - k['base']['arm_f'] - k['base']['torso']
            else:
                loc, r = pose[name]
            d[name] = dict(loc=list(loc), rotate=r, scale=[1, squash] if squash != 1 else 1)
        if 'prop' in d:
            d['prop']['visible'] = prop_visible
        d['armor'] = dict(loc=list(pose['body'][0]), rotate=pose['body'][1], scale=[1, squash] if squash != 1 else 1)
        d['shadow'] = dict(scale=[k.get('shadow', 1.0), 1])
        return d

    keys = []
    for f in span(STAY, STAY_STOP, 2):
        keys.append((f, frame(place(k, idle_offsets((f - STAY) / 11))), f < STAY_STOP))
    for f in span(RUN, RUN_STOP, 1 if k['gait'].get('kind') in ('dance', 'skip') else 2):
        keys.append((f, frame(place(k, gait_offsets(k['gait'], (f - RUN) / 15))), f < RUN_STOP))
    throw = k.get('throw')
    sh = place(k, {})['arm_f'][0]
    aim = math.degrees(math.atan2(-(throw[1] - sh[1]), -(throw[0] - sh[0]))) if throw else k['base']['arm_f'] - 30
    rest = k['base']['arm_f'] + k['base']['torso']
    # The throw: the arm is drawn back over the shoulder, lets go towards the launch point on "fire1" and
    # follows through; what it throws is out of the hand until the end.
    wind = [0, 0.3, 0.6, 0.85, 1, 1, 0.9, 0.7, 0.4, 0.1]
    for j, f in enumerate(range(ATTACK, ATTACK_STOP + 1)):
        if k.get('shoots'):  # aims, fires and kicks
            kick = 28 if FIRE1 <= f < FIRE1 + 3 else 0
            o = {'arm_f': (aim - rest) * min(1, j / 5) - kick, 'torso': 4 if kick else 0}
            keys.append((f, frame(place(k, o)), f < ATTACK_STOP))
            continue
        if f < FIRE1:
            arm, lean = aim + 150 * wind[j], -7 * wind[j]
        elif f < ATTACK_STOP:
            u = (f - FIRE1) / (ATTACK_STOP - FIRE1)
            arm, lean = aim - 30 * math.sin(u * math.pi), 6 * (1 - u)
        else:
            arm, lean = rest, 0
        o = {'arm_f': arm - rest, 'torso': -lean, 'head': lean}
        keys.append((f, frame(place(k, o), prop_visible=not throw or not FIRE1 <= f < ATTACK_STOP), f < ATTACK_STOP))
    for i, f in ((f - DEATH, f) for f in span(DEATH, DEATH_STOP, 2)):
        pose, hat = death_pose(k, i)
        sq = pose.pop('_squash', 1.0)
        keys.append((f, frame(pose, hat, squash=sq), f < DEATH_STOP))
    layers = [('shadow', 'enemy_shadow')] + [(name, ref[name]) for name in order]
    out = animate(layers, keys, TOTAL)
    box, headbox, top = figure_boxes(k)
    sheet.box(f'{pre}_hit', *box)
    sheet.box(f'{pre}_hit_head', *headbox)
    sheet.box(f'{pre}_hp', 0, 0, 4, 4)
    if n <= 6:
        out.append(animate([('armor', f'enemy{n}_armor_mc')], keys, TOTAL)[0])
    out += [{'name': 'hp', 'keyframes': [kf(f'{pre}_hp', loc=[-40, top - 26], duration=TOTAL)]},
            {'name': 'hit', 'keyframes': [kf(f'{pre}_hit', duration=TOTAL)]},
            {'name': 'hit_head', 'keyframes': [kf(f'{pre}_hit_head', duration=TOTAL)]},
            labels_layer(MARKS, TOTAL)]
    return {'layers': out}, k, (layers, keys)


def corners(box, loc, r):
    x0, y0, x1, y1 = box
    return [plus(loc, turn(c, r)) for c in ((x0, y0), (x1, y0), (x0, y1), (x1, y1))]


def extent(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def figure_boxes(k):
    """The body's box (legs, body and head) and the head's, from the standing pose; and the top of the figure."""
    pose = place(k, {})
    p = k['parts']
    pts = []
    for name, (loc, r) in pose.items():
        part = p.get(name) or p.get('leg' if name.startswith('leg') else 'arm' if name.startswith('arm') else name)
        if name.startswith('arm'):
            continue
        pts += corners(part[1], loc, r)
    x0, y0, x1, y1 = extent(pts)
    # Trim the loose part boxes a little so the box sits on the drawing.
    body = (x0 + 6, y0 + 6, x1 - 6, 0)
    if k.get('head_in_hand'):  # the head it carries is the one that can be shot
        loc, r = pose['arm_f']
        hb = extent(corners(p['prop'][1], loc, r))
    else:
        hb = extent(corners(p['head'][1], *pose['head']))
    headbox = (hb[0] + 4, hb[1] + 4, hb[2] - 4, hb[3] - 6)
    top = y0
    if 'hat' in p:
        top = min(top, extent(corners(p['hat'][1], *pose['head']))[1])
    return body, headbox, top


def standing_figure(n):
    """One kind's figure in its standing pose as a single drawing (the cut-scenes' zombies)."""
    k = KINDS[n]()
    p = k['parts']
    pose = place(k, {})
    order = ['arm_b'] + (['leg_b', 'leg_f'] if k.get('legs', True) else []) + ['body', 'head', 'hat', 'arm_f']
    s = ''
    for name in order:
        part = p.get(name) or p.get('leg' if name.startswith('leg') else 'arm' if name.startswith('arm') else name)
        if not part:
            continue
        loc, r = pose['head' if name == 'hat' else name]
        s += f'<g transform="translate({loc[0]:.1f} {loc[1]:.1f}) rotate({r:.1f})">{part[0]}</g>'
    return s


# --- The wanted posters on the wall behind the shop --------------------------------------------------------

# Each poster's portrait: the kind, how its arms hang for the picture, and how much of the frame's height
# its head and hat fill. The frame is the hand-drawn box on the poster (x, y, width, height).
POSTERS = {'poster_wanted': (1, dict(arm_f=8, arm_b=4), 0.74), 'poster_reward': (2, dict(arm_f=34, arm_b=10), 0.82)}
POSTER_FRAME = (-40, -42, 80, 74)


def poster_bust(n, offsets, fill):
    """A kind's head and shoulders from its run parts in its standing pose, cut by the poster's frame; the
    top of the head or hat sits just under the frame's top and the head is a little right of the middle,
    to leave the reaching arm room."""
    k = KINDS[n]()
    p = k['parts']
    pose = place(k, offsets)
    pts = corners(p['head'][1], *pose['head']) + (corners(p['hat'][1], *pose['head']) if 'hat' in p else [])
    x0, y0, x1, y1 = extent(pts)
    s = fill * POSTER_FRAME[3] / (y1 - y0)
    fx, fy, fw, fh = POSTER_FRAME
    tx, ty = fx + fw * 0.56 - s * (x0 + x1) / 2, fy + 5 - s * y0
    body = ''
    for name in ('arm_b', 'body', 'head', 'hat', 'arm_f'):
        part = p.get(name) or p.get('arm' if name.startswith('arm') else name)
        if part:
            loc, r = pose['head' if name == 'hat' else name]
            body += f'<g transform="translate({loc[0]:.1f} {loc[1]:.1f}) rotate({r:.1f})" class="ink cel">{part[0]}</g>'
    inset = 0.8  # inside the frame's own line
    clip = f'poster_clip_{n}'
    return (f'<clipPath id="{clip}"><rect x="{fx + inset:g}" y="{fy + inset:g}" width="{fw - 2 * inset:g}" '
            f'height="{fh - 2 * inset:g}"/></clipPath>'
            f'<g clip-path="url(#{clip})"><g transform="translate({tx:.1f} {ty:.1f}) scale({s:.3f})">{body}</g></g>')


def write_posters(art_root):
    """Writes the posters' portraits into the wall picture, from the parts above."""
    path = os.path.join(art_root, 'textures', 'menu_bg.svg')
    text = open(path).read()
    for pid, (n, offsets, fill) in POSTERS.items():
        text = replace_group(text, pid, poster_bust(n, offsets, fill), path)
    open(path, 'w').write(text)


# --- Armour: three looks, placed on each figure -----------------------------------------------------------

def armor_parts(sheet):
    sheet.add('armor_plank', '<path d="M-17-34h34v68h-34z" fill="#9c5c31"/><path d="M-17-12h34M-17 10h34" class="line"/>'
              '<circle cx="-11" cy="-26" r="2" fill="#2b1510"/><circle cx="9" cy="26" r="2" fill="#2b1510"/>', (-21, -38, 21, 38))
    sheet.add('armor_pot', '<path d="M-28 0q0-26 28-26t28 26z" fill="#8a949c"/><path d="M-32 0h64" stroke="#5c6670" stroke-width="5"/>'
              '<path d="M20-20l14-8" stroke="#5c6670" stroke-width="5"/>', (-36, -30, 38, 6))
    sheet.add('armor_plate', '<path d="M-20-20h40v40h-40z" fill="#c3ced4"/><path d="M-14-10h28" class="line"/>'
              '<circle cx="-14" cy="-14" r="2" fill="#2b1510"/><circle cx="14" cy="-14" r="2" fill="#2b1510"/>', (-24, -24, 24, 24))
    sheet.add('armor_door', '<path d="M-20-40h40v80h-40z" fill="#b07a3a"/><path d="M-16-32h32v24h-32zM-16 0h32v30h-32z" fill="#9c5c31" class="fine"/>',
              (-24, -44, 24, 44))


def armor_movie(k):
    """Frame 0 bare, then plank, pot and plate, saloon door; in the body's space (the pelvis at 0, 0)."""
    neck, sh = k['neck'], k['sh'][0]
    chest = ((sh[0] + neck[0]) / 2 - 8, (sh[1]) * 0.55)
    pot = (neck[0] - 4, neck[1] - 56 * k['parts']['head'][1][1] / -74)
    s = k.get('armor_scale', 1.0)
    front = (min(sh[0], 0) - 16, sh[1] * 0.6)
    look = [kf(index=0, tweened=False), kf('armor_plank', index=1, loc=front, scale=s, rotate=-6, tweened=False),
            kf('armor_plate', index=2, loc=chest, scale=s, tweened=False), kf('armor_door', index=3, loc=front, scale=s, tweened=False)]
    hat = [kf(index=0, duration=2, tweened=False), kf('armor_pot', index=2, loc=pot, scale=s, rotate=-8, tweened=False),
           kf(index=3, tweened=False)]
    return {'layers': [{'name': 'look', 'keyframes': look}, {'name': 'pot', 'keyframes': hat}]}


# --- Animals and critters ----------------------------------------------------------------------------------
# Each: its parts, the height of its body's joint above the ground, where legs, head and tail join the
# body, each leg's phase in the stride, its gait and its death.

def leg4(length, col, hoof=INK, thick=5):
    return (f'<path d="M-{thick} 0h{2 * thick}l-1 {length - 4}h-{2 * thick - 2}z" fill="{col}"/>'
            f'<path d="M-{thick + 1} {length - 6}h{2 * thick + 2}v6h-{2 * thick + 2}z" fill="{hoof}"/>', (-thick - 3, -4, thick + 3, length + 2))


def beast_dog():
    c, d = '#8a6a4a', '#5a3b2a'
    body = (f'<path d="M-40-10q-2-22 18-26 30-6 56 0 18 6 16 24-4 16-20 16h-8q-12-10-24-6h-20q-16 2-18-8z" fill="{c}"/>'
            '<path d="M-14-26q2 10 0 18m10-20q2 10 0 18m10-18q2 10 0 16" class="line"/>'
            f'<path d="M10-34q10 6 20 2" fill="{d}"/>')
    head = (f'<path d="M6-6q-4-22 14-28 6-2 10 4l-6 6q-10 18-18 18z" fill="{c}"/>'
            f'<path d="M8-28q-20-6-40 2-12 6-10 14 10 6 32 2 14-2 18-18z" fill="{c}"/><path d="M-42-14l-2 6 8-2z" fill="{INK}"/>'
            f'<path d="M2-30l4-24 12 18z" fill="{d}"/><circle cx="-14" cy="-22" r="5" fill="{EYE}" class="fine"/>'
            f'<circle cx="-16" cy="-22" r="2" fill="#e0392f" stroke="none"/><path d="M-38-8l6 6 4-6 4 6 4-6" fill="{BONE}" class="fine"/>')
    tail = f'<path d="M0 0q20-4 28-26-2 18-24 32z" fill="{d}"/>'
    return dict(h=40, legs=[(26, -6, 0.5), (-26, -6, 0), (20, -4, 0), (-30, -4, 0.5)], neck=(-34, -20), tail=(32, -22),
                parts=dict(body=(body, (-46, -42, 52, 12)), head=(head, (-48, -58, 34, 4)), leg=leg4(44, d, thick=4),
                           tail=(tail, (-4, -30, 32, 10))), gait='trot', death='flip', size=1.0)


def beast_sheep():
    c, d = '#f6efe0', '#3b3a36'
    body = (f'<path d="M-50-10q-8-26 14-32 8-18 30-10 16-14 34-2 24-4 28 18 16 14 2 30-10 14-30 8-14 10-32 2-24 8-34-6-14 2-12-8z" fill="{c}"/>'
            '<path d="M-30-30q6 6 12 0m10 6q6 6 12 0m10-10q6 6 12 0m-40 22q6 6 12 0m20 0q6 6 12 0" class="line"/>')
    head = (f'<ellipse cx="-16" cy="-14" rx="18" ry="16" fill="{d}"/><path d="M-4-30q14-10 18 8-10 0-18-8z" fill="{c}"/>'
            f'<path d="M-36-22q-8 4-2 10" class="line"/><circle cx="-22" cy="-18" r="6" fill="{EYE}" class="fine"/>'
            f'<circle cx="-24" cy="-18" r="2.4" fill="{INK}" stroke="none"/><path d="M-30-4q6 4 12 0" stroke="{BONE}" stroke-width="2.5" fill="none"/>'
            '<path d="M-18-28q-2-14 12-12-6 2-4 10" fill="#cfc6b4"/>')
    tail = f'<circle cx="6" cy="-4" r="8" fill="{c}"/>'
    return dict(h=30, legs=[(24, -4, 0), (-22, -4, 0), (18, -2, 0.1), (-28, -2, 0.1)], neck=(-44, -24), tail=(48, -28),
                parts=dict(body=(body, (-62, -66, 62, 14)), head=(head, (-40, -46, 16, 6)), leg=leg4(34, d, thick=4),
                           tail=(tail, (-4, -14, 16, 6))), gait='pronk', death='flip', size=1.0)


def beast_boar():
    c, d = '#6b4a3a', '#3b2a20'
    body = (f'<path d="M-52-20q0-40 40-44 44-4 62 18 10 20-2 36-10 10-30 8h-40q-30 2-30-18z" fill="{c}"/>'
            f'<path d="M-40-58l8-12 6 10 8-12 6 12 8-12 6 12 8-10 6 12" fill="{d}" class="fine"/>')
    head = (f'<path d="M8-4q-6-36 2-44l-34 8q-22 10-16 30 16 10 48 6z" fill="{c}"/>'
            f'<ellipse cx="-40" cy="-18" rx="8" ry="11" fill="#c98a7a"/><circle cx="-42" cy="-20" r="2" fill="{INK}" stroke="none"/>'
            f'<circle cx="-40" cy="-14" r="2" fill="{INK}" stroke="none"/><path d="M-26-6q-10 4-12-10l6 0q2 6 6 4z" fill="{BONE}"/>'
            f'<circle cx="-14" cy="-30" r="5" fill="#e0392f" class="fine"/><path d="M-2-40l-4-16 14 10z" fill="{d}"/>')
    tail = f'<path d="M0 0q12-2 10-12 6 8-2 16z" fill="{d}"/>'
    return dict(h=30, legs=[(30, -6, 0), (-28, -6, 0.5), (22, -4, 0.1), (-36, -4, 0.6)], neck=(-44, -26), tail=(52, -38),
                parts=dict(body=(body, (-56, -76, 62, 10)), head=(head, (-52, -58, 14, 4)), leg=leg4(34, d, thick=7),
                           tail=(tail, (-4, -16, 16, 8))), gait='gallop', death='flip', size=1.1)


def beast_rat():
    c, d = '#8a8478', '#5a544a'
    body = (f'<path d="M-30-6q-8-34 18-40 30-4 36 20 4 20-12 26h-30q-12-2-12-6z" fill="{c}"/>'
            f'<path d="M-20-14q10 8 24 0" fill="#b8b0a4" class="fine"/><path d="M-4-40l6 10m6-12l4 10" class="line"/>')
    head = (f'<path d="M6-10q-2-22-18-22l-26 12q-4 6 4 10z" fill="{c}"/><circle cx="-38" cy="-18" r="4" fill="#ef8fa3" class="fine"/>'
            f'<circle cx="-4" cy="-34" r="12" fill="{c}"/><circle cx="-4" cy="-34" r="7" fill="#ef8fa3" stroke="none"/>'
            f'<circle cx="-16" cy="-20" r="4" fill="{EYE}" class="fine"/><circle cx="-17" cy="-20" r="1.8" fill="#e0392f" stroke="none"/>'
            f'<path d="M-30-14l-10-6m10 8l-12 0m-2 12l4-4 3 4" class="line"/>')
    tail = '<path d="M0 0q40 6 40-28 0-20-14-16" stroke="#ef8fa3" stroke-width="5" fill="none"/>'
    return dict(h=14, legs=[(18, -2, 0), (-18, -2, 0.5), (10, 0, 0.5), (-24, 0, 0)], neck=(-22, -26), tail=(26, -12),
                parts=dict(body=(body, (-42, -50, 34, 6)), head=(head, (-46, -50, 12, 2)), leg=leg4(16, d, hoof='#ef8fa3', thick=3),
                           tail=(tail, (-4, -52, 48, 8))), gait='scurry', death='flip', size=1.0)


def beast_hen():
    c, d = '#f6efe0', '#c8402e'
    body = (f'<path d="M-30-30q0-30 32-30 30 2 34 26 2 26-24 34h-22q-22-6-20-30z" fill="{c}"/>'
            f'<path d="M-6-44q24-4 30 16-14-4-28 4z" fill="#e2d8c4" class="fine"/>'
            f'<path d="M30-50q20-22 30 4-12-4-22 14z" fill="{c}"/><path d="M34-44q10-10 18 2" class="line"/>'
            f'<path d="M-14-4l6 10 6-8" fill="#7aa84e" class="fine"/>')
    head = (f'<path d="M8 0q2-30-12-40-16-4-22 12 0 20 10 28z" fill="{c}"/><path d="M-24-28l-14 4 14 6z" fill="#ffc93c" class="fine"/>'
            f'<path d="M-20-40q0-12 8-6 2-10 8-2 6-6 6 6z" fill="{d}" class="fine"/><path d="M-24-16q-4 8 2 12 4-6-2-12z" fill="{d}"/>'
            f'<circle cx="-14" cy="-28" r="5" fill="{EYE}" class="fine"/><circle cx="-16" cy="-28" r="2" fill="{INK}" stroke="none"/>')
    leg = ('<path d="M-2 0h4v26h-4z" fill="#ffc93c"/><path d="M0 26l-12 2m12-2l-8 6m8-6l4 4" stroke="#ffc93c" stroke-width="3" fill="none"/>',
           (-16, -2, 8, 34))
    wing = (f'<path d="M0 0q-4 20 24 24 10-4 4-18z" fill="#e2d8c4"/>', (-6, -4, 32, 28))
    return dict(h=28, legs=[(8, -4, 0.5), (-6, -4, 0)], neck=(-22, -42), tail=(6, -44),
                parts=dict(body=(body, (-34, -78, 64, 10)), head=(head, (-42, -52, 12, 4)), leg=leg, tail=wing),
                gait='hen', death='poof', size=1.0)


def beast_lizard():
    c, d = '#7aa84e', '#4d6a38'
    body = (f'<path d="M-36-10q6-16 36-16 30 0 44 10 20 2 40 14-30 4-48 6-30 4-56 0-18-2-16-14z" fill="{c}"/>'
            f'<path d="M-20-20h8m6 2h8m6 0h8m6 2h8" stroke="{d}" stroke-width="5"/><circle cx="10" cy="-14" r="3" fill="#ffc93c" stroke="none"/>'
            '<circle cx="-14" cy="-12" r="3" fill="#ffc93c" stroke="none"/><circle cx="36" cy="-8" r="3" fill="#ffc93c" stroke="none"/>')
    head = (f'<path d="M6-2q-2-16-16-18l-26 2q-8 8 0 14l14 6z" fill="{c}"/><path d="M-36-6l10 2 10-2" class="line"/>'
            f'<circle cx="-16" cy="-18" r="6" fill="#ffc93c" class="fine"/><path d="M-16-23v10" stroke="{INK}" stroke-width="2"/>'
            '<path d="M-44-8l-8-2m8 2l-8 4" stroke="#e0392f" stroke-width="2" fill="none"/>')
    leg = (f'<path d="M-3 0l-10 14h-10v6h12l14-18z" fill="{d}"/>', (-26, -4, 8, 22))
    tail = f'<path d="M0-4q30 6 50-4-16 12-50 12z" fill="{c}"/>'
    return dict(h=12, legs=[(34, -2, 0.5), (-20, -2, 0), (26, 0, 0), (-28, 0, 0.5)], neck=(-34, -12), tail=(78, -2),
                parts=dict(body=(body, (-40, -30, 84, 8)), head=(head, (-54, -28, 10, 6)), leg=leg, tail=(tail, (-4, -12, 54, 12))),
                gait='wriggle', death='flip', size=1.0)


def beast_hand():
    c = GREEN[0]
    body = (f'<path d="M-34-24q0-22 30-24 26 0 32 14l4 26q-6 10-30 8h-26q-10-6-10-24z" fill="{c}"/>'
            '<path d="M28-38q18-6 26 4 4 16-6 30l-18 2z" fill="#5d4a78"/><path d="M52-30q10 8 2 24" fill="#c9b48a" class="fine"/>'
            f'<path d="M-22-40q4-6 10 0m6-2q4-6 10 0" class="line"/><path d="M40-6q4 8 10 0" fill="{GOO}"/>')
    thumb = f'<path d="M0 0q-24-12-40-4-6 6 0 10 16-6 36 6z" fill="{c}"/><path d="M-40-4l-6 4 6 4z" fill="{BONE}" class="fine"/>'
    leg = (f'<path d="M-5 0h10q2 16-2 26l-10 6h-6l4-8q-4-12 4-24z" fill="{c}"/><path d="M-13 32l4-8" stroke="{BONE}" stroke-width="4"/>',
           (-16, -2, 8, 34))
    return dict(h=26, legs=[(14, -4, 0.5), (-6, -4, 0), (4, -2, 0.25), (-18, -2, 0.75)], neck=(-28, -16), tail=(40, -20),
                parts=dict(body=(body, (-38, -52, 60, 6)), head=(thumb, (-48, -12, 4, 12)), leg=leg),
                gait='scuttle', death='curl', size=1.0)


def beast_dillo():
    c, d = '#b8946a', '#7a5a3a'
    body = (f'<path d="M-46-6q0-44 46-44t46 44z" fill="{c}"/><path d="M-28-44v38m18-44v44m18-44v44m18-40v40" class="line"/>'
            '<path d="M-40-6h86" stroke="#7a5a3a" stroke-width="4"/>'
            '<path d="M-14-48h10v-26h-10zM-2-50h10v-26H-2zM10-48h10v-24H10z" fill="#c8402e" class="fine"/>'
            '<path d="M-12-62h30" stroke="#2b1510" stroke-width="3"/><path d="M4-76q2-14 16-14" class="line"/>'
            '<circle cx="22" cy="-90" r="5" fill="#ffc93c" class="fine"/>')
    head = (f'<path d="M6-4q-8-24-24-16l-22 10q-4 8 4 10h30z" fill="{c}"/><path d="M-10-24l-2-14 10 8zM-2-22l4-12 6 12z" fill="{d}"/>'
            f'<circle cx="-12" cy="-14" r="4" fill="{EYE}" class="fine"/><circle cx="-13" cy="-14" r="1.8" fill="{INK}" stroke="none"/>')
    tail = f'<path d="M0 0q18 0 26 10-14 0-26-4z" fill="{d}"/>'
    return dict(h=14, legs=[(30, -4, 0.5), (-26, -4, 0), (22, -2, 0), (-34, -2, 0.5)], neck=(-40, -12), tail=(44, -12),
                parts=dict(body=(body, (-50, -98, 50, 6)), head=(head, (-48, -40, 10, 4)), leg=leg4(18, d, thick=5),
                           tail=(tail, (-4, -4, 30, 14))), gait='trot', death='flip', size=1.0)


# The box each animal is shot at: (half width, height of the body); the drawing is sized to fill it.
BEAST_BOXES = {7: (60, 86), 19: (66, 99), 44: (75, 115), 12: (33, 33), 13: (36, 39.6), 15: (36, 32.4), 18: (36, 33.6),
               '14_attack': (45, 52.5)}

BEASTS = {7: beast_dog, 19: beast_sheep, 44: beast_boar, 12: beast_rat, 13: beast_hen, 15: beast_lizard, 18: beast_hand,
          '14_attack': beast_dillo}


def beast_pose(k, ph, mode):
    """Layers of an animal at phase `ph` of its stand ('stay') or its run."""
    s2 = math.sin(2 * math.pi * ph)
    g = k['gait'] if mode == 'run' else 'stand'
    lift, rot, head, tail, dx = 1.5 * s2, 0.0, 4 * s2, 10 * s2, 0.0
    amp = {'trot': 32, 'gallop': 34, 'pronk': 10, 'scurry': 40, 'hen': 40, 'wriggle': 40, 'scuttle': 30, 'stand': 0}[g]
    if g == 'trot':
        lift, head, tail = 4 * abs(math.sin(4 * math.pi * ph)), 6 * s2, 20 * s2
    elif g == 'gallop':
        lift, rot, head = 8 * max(0, s2), -8 * s2, -10 * s2
    elif g == 'pronk':
        lift, rot, head = 26 * max(0, s2) ** 0.7, -6 * s2, -8 * s2
    elif g == 'scurry':
        lift, head, tail = 3 * abs(math.sin(4 * math.pi * ph)), 8 * math.sin(4 * math.pi * ph), 16 * s2
    elif g == 'hen':
        lift, rot, head, dx = 5 * abs(math.sin(4 * math.pi * ph)), 6 * s2, -12 * math.sin(4 * math.pi * ph), 0
    elif g == 'wriggle':
        rot, head, tail = 6 * s2, -12 * s2, 24 * s2
    elif g == 'scuttle':
        lift, rot, head = 4 * abs(math.sin(4 * math.pi * ph)), 4 * s2, 14 * math.sin(4 * math.pi * ph)
    bodyloc = (dx, -k['h'] - lift)
    out = {'body': (bodyloc, rot)}
    for j, (x, y, p) in enumerate(k['legs']):
        a = amp * math.sin(2 * math.pi * (ph + p))
        if g == 'stand':
            a = 3 * math.sin(2 * math.pi * (ph + p))
        out[f'leg{j}'] = (plus(bodyloc, turn((x, y), rot)), a + rot)
    out['head'] = (plus(bodyloc, turn(k['neck'], rot)), head + rot)
    if 'tail' in k['parts']:
        out['tail'] = (plus(bodyloc, turn(k['tail'], rot)), tail + rot)
    return out


def beast_death(k, i):
    t = min(1.0, i / 10)
    e = settle(t)
    pose = beast_pose(k, 0, 'stay')
    if k['death'] == 'poof':  # feathers everywhere: the hen comes apart and drops flat
        out = {}
        fly = {'body': (10, -30, 40), 'head': (-50, -80, -300), 'tail': (40, -90, 260), 'leg0': (20, -20, 90), 'leg1': (-20, -20, -90)}
        for n, (loc, r) in pose.items():
            vx, vy, spin = fly.get(n, (0, -40, 60))
            y = loc[1] + vy * t * 2 + (-loc[1] - vy * 2 - 6) * t * t
            out[n] = ((loc[0] + vx * t, y), r + spin * t)
        return out
    if k['death'] == 'curl':  # the fingers fold in and the hand rolls on its back
        out = rigid(pose, (0, 0), 160 * e, (0, -k['h'] * 1.6 * min(1, e)))
        for n in out:
            if n.startswith('leg'):
                out[n] = (out[n][0], out[n][1] - 100 * e)
        return out
    # Rolls over onto its back, legs in the air, and kicks once.
    out = rigid(pose, (0, -k['h'] * 0.5), 180 * e, (10 * e, -k['h'] * 0.9 * min(1, e)))
    for n in out:
        if n.startswith('leg'):
            kick = 20 * math.sin(i / 17 * 3 * math.pi) * (1 - t * 0.5)
            out[n] = (out[n][0], out[n][1] + kick)
    return out


def beast(sheet, key):
    k = BEASTS[key]()
    pre = f'b{key}'
    p = k['parts']
    for name in ('body', 'head', 'leg', 'tail'):
        if name in p:
            sheet.add(f'{pre}_{name}', *p[name])
    n = len(k['legs'])
    back, front = list(range(0, n, 2)), list(range(1, n, 2))
    order = (['tail'] if 'tail' in p else []) + [f'leg{j}' for j in back] + ['body', 'head'] + [f'leg{j}' for j in front]
    ref = {name: f'{pre}_leg' if name.startswith('leg') else f'{pre}_{name}' for name in order}
    keys = []
    pts, heads = [], []
    for pose in [beast_pose(k, 0, 'stay')] + [beast_pose(k, j / 8, 'run') for j in range(8)]:
        for name, (loc, r) in pose.items():
            pts += corners(p['leg' if name.startswith('leg') else name][1], loc, r)
    x0, y0, x1, _ = extent(pts)
    half, tall = BEAST_BOXES[key]
    size = min(2 * half / (x1 - x0), tall / -y0) * 1.25
    shift = -size * (x0 + x1) / 2

    def frame(pose):
        d = {name: dict(loc=[size * pose[name][0][0] + shift, size * pose[name][0][1]], rotate=pose[name][1], scale=size)
             for name in order}
        d['shadow'] = dict(scale=[size * (x1 - x0) / 100, 0.8 * min(1, size * 1.6)])
        return d
    for f in span(STAY, STAY_STOP, 2):
        keys.append((f, frame(beast_pose(k, (f - STAY) / 11, 'stay')), f < STAY_STOP))
    for f in span(RUN, RUN_STOP, 1):
        keys.append((f, frame(beast_pose(k, (f - RUN) / 15 * 2 % 1, 'run')), f < RUN_STOP))
    for f in span(ATTACK, ATTACK_STOP, 3):
        b = math.sin((f - ATTACK) / 17 * math.pi)
        pose = beast_pose(k, 0, 'stay')
        pose = rigid(pose, (-30, 0), -12 * b, (0, -10 * b))
        keys.append((f, frame(pose), f < ATTACK_STOP))
    for i, f in ((f - DEATH, f) for f in span(DEATH, DEATH_STOP, 2)):
        keys.append((f, frame(beast_death(k, i)), f < DEATH_STOP))
    out = animate([('shadow', 'enemy_shadow')] + [(name, ref[name]) for name in order], keys, TOTAL)
    # The boxes sit on the standing animal as drawn: the body's holds body, head and legs (the tail may
    # stick out), the head's the head.
    stay = beast_pose(k, 0, 'stay')
    body = extent([c for name, (loc, r) in stay.items() if name != 'tail'
                   for c in corners(p['leg' if name.startswith('leg') else name][1], loc, r)])
    hb = extent(corners(p['head'][1], *stay['head']))
    # Drawn at `size`, trimmed as the townsfolk's boxes are.
    at = lambda b, t: (size * (b[0] + t) + shift, size * (b[1] + t), size * (b[2] - t) + shift, size * (b[3] - t))
    sheet.box(f'{pre}_hit', *at(body, 6)[:3], 0)
    sheet.box(f'{pre}_hit_head', *at(hb, 4))
    sheet.box(f'{pre}_hp', 0, 0, 4, 4)
    out += [{'name': 'hp', 'keyframes': [kf(f'{pre}_hp', loc=[-40, -tall - 24 * half / 60], duration=TOTAL)]},
            {'name': 'hit', 'keyframes': [kf(f'{pre}_hit', duration=TOTAL)]},
            {'name': 'hit_head', 'keyframes': [kf(f'{pre}_hit_head', duration=TOTAL)]},
            labels_layer(MARKS, TOTAL)]
    return {'layers': out}, ([('shadow', 'enemy_shadow')] + [(name, ref[name]) for name in order], keys)


# --- Flyers: they show their standing loop all the way, so that loop is their flight ---------------------

def flyer_kinds():
    eyes = (f'<circle cx="-24" cy="-24" r="9" fill="{EYE}" class="fine"/><circle cx="2" cy="-26" r="12" fill="{EYE}" class="fine"/>'
            f'<circle cx="-26" cy="-23" r="3" fill="{INK}" stroke="none"/><circle cx="-1" cy="-25" r="3.5" fill="{INK}" stroke="none"/>')
    # Each one's head box is the extent of the circles its face or head is drawn with.
    puff = dict(
        body=('<path d="M-44 6q-22-4-16-26 2-20 24-20 8-26 36-22 24 2 28 26 22 4 18 26-4 18-26 16-12 10-30 4-18 8-34-4z" fill="#9aa4b8"/>'
              + eyes + f'<path d="M-26-6q14 10 28 0" class="line"/><path d="M-16-4l4 6 4-6" fill="{BONE}" class="fine"/>', (-66, -66, 56, 24)),
        wing=('<path d="M-4 0l-4 14m14-14l-4 14m14-14l-4 14" stroke="#5fa8d8" stroke-width="4" fill="none"/>', (-12, -4, 26, 18)),
        wing_at=[(-30, 28), (4, 30)], flap='rain', death='deflate', head=[(-24, -24, 9), (2, -26, 12), (-12, -4, 6)])
    storm = dict(
        body=('<path d="M-96 4q-10-22 14-28 0-22 26-22 10-26 44-20 20-16 44 0 30-6 38 18 30 6 26 28-4 20-30 20H-70q-20 2-26-4z" fill="#5f587a"/>'
              '<path d="M-60-36l24 10m30-12l-22 12" stroke="#2b1510" stroke-width="5"/>'
              f'<circle cx="-46" cy="-18" r="8" fill="{EYE}" class="fine"/><circle cx="-16" cy="-20" r="9" fill="{EYE}" class="fine"/>'
              f'<circle cx="-48" cy="-17" r="3" fill="{INK}" stroke="none"/><circle cx="-18" cy="-19" r="3.5" fill="{INK}" stroke="none"/>'
              '<path d="M-56 0q24-10 44 0l-6 8q-16-6-32 0z" fill="#2b1510"/><path d="M-50 2l4 5 4-6 4 6 4-6 4 6" fill="#f6ecd2" class="fine"/>',
              (-108, -74, 106, 12)),
        wing=('<path d="M0 0l-14 22h10l-8 24 22-30h-10l8-16z" fill="#ffe066"/>', (-16, -4, 20, 48)),
        wing_at=[(40, 6), (-70, 6)], flap='flicker', death='deflate', head=[(-46, -18, 8), (-16, -20, 9), (-34, 2, 8)])
    hx, hy, hr = -52, -48, 11
    vulture = dict(
        body=('<path d="M-30-10q0-20 30-22 34 0 44 14l18 10-20 6q-30 14-56 6-16-4-16-14z" fill="#5a3b2a"/>'
              '<path d="M-28-14q-10-24-20-30" stroke="#e8a0a0" stroke-width="9" fill="none" stroke-linecap="round"/>'
              '<path d="M-22-20q6-8 16-4" stroke="#f1e3c3" stroke-width="8" fill="none"/>'
              f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="#e8a0a0"/><path d="M-60-50l-16 8 14 2z" fill="#e8c25a" class="fine"/>'
              f'<circle cx="-54" cy="-52" r="4.5" fill="{EYE}" class="fine"/><circle cx="-56" cy="-52" r="2" fill="{INK}" stroke="none"/>',
              (-80, -64, 66, 14)),
        wing=('<path d="M0 0q16-8 46-6l30 4-12 5 8 5-14 2 6 6-15-2 3 6-15-5q-22 2-37-8z" fill="#4a2e20"/>', (-4, -10, 80, 24)),
        wing_at=[(12, -22), (4, -20)], flap='glide', death='spiral', head=[(hx, hy, hr), (-70, -46, 4)])
    hx, hy, hr = -8, -44, 14
    witch = dict(
        body=('<path d="M-70 12h120" stroke="#7a4a2a" stroke-width="6"/><path d="M50 4l28 8-28 10 6-10z" fill="#e8c25a"/>'
              '<path d="M-22 12q-8-40 16-46 22 6 18 46z" fill="#b25be0"/>'
              f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="#8fb85a"/>'
              '<path d="M-22-48l-8 6 8 2z" fill="#8fb85a"/>'
              f'<circle cx="-14" cy="-46" r="5" fill="{EYE}" class="fine"/><circle cx="-16" cy="-46" r="2" fill="{INK}" stroke="none"/>'
              '<path d="M-26-56l22-40 16 40z" fill="#2b2b3a"/><path d="M-38-56h56" stroke="#2b2b3a" stroke-width="6"/>'
              '<path d="M-58 4h-6v-36h6zM-66-28h22" stroke="none" fill="#c9a36a"/><path d="M-62-34v38" stroke="#7a4a2a" stroke-width="3"/>',
              (-74, -100, 82, 26)),
        wing=('<path d="M0 0q20 6 40-4-6 14 10 20-30 4-50-4z" fill="#2b2b3a"/>', (-4, -8, 52, 24)),
        wing_at=[(4, -30), (4, -30)], flap='cape', death='spiral', head=[(hx, hy, hr)])
    hx, hy, hr = -26, -26, 14
    crow = dict(
        body=('<path d="M-26-6q0-22 26-22 24 0 30 16l20 4-18 8q-14 12-34 8-24-2-24-14z" fill="#2b2b3a"/>'
              f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="#2b2b3a"/><path d="M-38-28l-18 6 16 6z" fill="#ffc93c" class="fine"/>'
              f'<circle cx="-28" cy="-30" r="5" fill="{EYE}" class="fine"/><circle cx="-30" cy="-30" r="2" fill="#e0392f" stroke="none"/>'
              '<path d="M-12 14l-4 10m10-10l2 10" stroke="#ffc93c" stroke-width="3"/>'
              '<g transform="translate(-10 30)"><path d="M-12 0q0-10 12-10t12 10q-4 6-12 6t-12-6z" fill="#3a3a4c"/>'
              '<path d="M-12-2l-8 2 8 3z" fill="#ffc93c" class="fine"/></g>', (-60, -44, 52, 40)),
        wing=('<path d="M0 0q-5-32 24-48 2 10-5 16 11-5 16-2-6 8-11 11 8 2 10 5-14 11-34 18z" fill="#3a3a4c"/>', (-6, -52, 32, 6)),
        wing_at=[(6, -18), (-2, -16)], flap='flap', death='spiral', head=[(hx, hy, hr), (-50, -22, 4)])
    owl = dict(
        body=('<path d="M-30 0q-6-50 30-56 36 6 30 56-6 20-30 20T-30 0z" fill="#9c7a5a"/>'
              '<path d="M-30-52l-4-16 14 10m36-10l6-14 4 18" fill="#9c7a5a"/>'
              '<path d="M-26-28q0-18 13-18t13 18q0 12-13 12t-13-12zM0-28q0-18 13-18t13 18q0 12-13 12T0-28z" fill="#e8d2a8"/>'
              f'<circle cx="-13" cy="-30" r="8" fill="{EYE}" class="fine"/><circle cx="13" cy="-30" r="8" fill="{EYE}" class="fine"/>'
              f'<circle cx="-15" cy="-30" r="3" fill="{INK}" stroke="none"/><circle cx="11" cy="-30" r="3" fill="{INK}" stroke="none"/>'
              '<path d="M-4-18l4 8 4-8z" fill="#ffc93c" class="fine"/><path d="M-16 0q16 10 32 0M-12 8q12 6 24 0" class="line"/>'
              '<path d="M-40 6q12-14 30-4-12 10-30 4z" fill="#e8d2a8" class="fine"/>', (-44, -72, 40, 24)),
        wing=('<path d="M0 0q24 8 26 34-16-2-22-14-4 10-8 12-4-14 4-32z" fill="#7a5a3a"/>', (-6, -4, 30, 38)),
        wing_at=[(24, -36), (-22, -36)], flap='owl', death='spiral', head=[(-13, -31, 15), (13, -31, 15)])
    hx, hy, hr = -6, -60, 14
    rocket = dict(
        body=('<path d="M-80-6h100l24 6-24 6h-100z" fill="#c8402e"/><path d="M20-6l24 6-24 6z" fill="#ffc93c"/>'
              '<path d="M-80-6l-16-12v36l16-12z" fill="#8a949c"/><path d="M-50-6v12m30-12v12" class="line"/>'
              '<path d="M-20-8q-4-40 18-44 20 4 14 44z" fill="#6ab0c8"/>'
              f'<circle cx="{hx}" cy="{hy}" r="{hr}" fill="#8fb85a"/>'
              f'<circle cx="-12" cy="-62" r="6" fill="{EYE}" class="fine"/><circle cx="-14" cy="-62" r="2.4" fill="{INK}" stroke="none"/>'
              '<path d="M-24-72q16-14 34 0z" fill="#6b3a24"/><path d="M-34-72q38-8 56 0" stroke="#6b3a24" stroke-width="5" fill="none"/>'
              '<path d="M-4-30l-18-12h-10" stroke="#8fb85a" stroke-width="7" fill="none"/>'
              '<path d="M-36-50h22l6 4-6 4h-22z" fill="#c8402e" class="fine"/>', (-100, -80, 48, 22)),
        wing=('<path d="M0 0l24-10-6 10 16 0-16 10 6 10-24-10z" fill="#ff9a2e"/><path d="M4 0l12-4v8z" fill="#fff6cf"/>', (-2, -12, 42, 22)),
        wing_at=[(96, 0), (96, 0)], flap='flame', death='nosedive', head=[(hx, hy, hr)])
    return {23: puff, 24: storm, 25: vulture, 26: witch, 27: crow, 28: owl, 29: rocket}


def flyer_pose(k, ph, i_death=None):
    s = math.sin(2 * math.pi * ph)
    flap = k['flap']
    bob = 5 * s
    wb, wf, rot = 0.0, 0.0, 2 * s
    sc_b = sc_f = 1.0
    if flap == 'flap':
        wb, wf, bob = -30 * s - 10, 40 * s, 6 * math.cos(2 * math.pi * ph)
    elif flap == 'glide':
        wb, wf, bob, rot = -8 * s - 34, 10 * s - 8, 4 * s, 4 * s
    elif flap == 'owl':
        wb, wf = 30 * s, -30 * s
    elif flap == 'cape':
        wb, wf, rot = 10 * s, -10 * math.sin(4 * math.pi * ph), -4 + 3 * s
    elif flap == 'rain':
        sc_b = sc_f = 1 + 0.1 * s
        rot = 3 * s
    elif flap == 'flicker':
        sc_b, sc_f = (1.0, 0.01) if s > 0 else (0.01, 1.0)
        rot = 2 * s
    elif flap == 'flame':
        sc_b = sc_f = 1 + 0.25 * math.sin(4 * math.pi * ph)
        rot = 3 * s
    body = ((0, bob), rot)
    out = {'body': body, 'wing_b': (plus(body[0], turn(k['wing_at'][0], rot)), wb + rot),
           'wing_f': (plus(body[0], turn(k['wing_at'][1], rot)), wf + rot)}
    return out, (sc_b, sc_f)


def flyer(sheet, key, k):
    pre = f'f{key}'
    sheet.add(f'{pre}_body', *k['body'])
    sheet.add(f'{pre}_wing', *k['wing'])
    # The body's box is the body as drawn at rest, the wings left out; the head's is the face or head.
    x0, y0, x1, y1 = k['body'][1]
    sheet.box(f'{pre}_hit', x0 + 4, y0 + 4, x1 - 4, y1 - 4)
    sheet.box(f'{pre}_hit_head', *extent([(x + sx * r, y + sy * r) for x, y, r in k['head'] for sx in (-1, 1) for sy in (-1, 1)]))
    sz = {23: 1.0, 24: 1.15, 25: 1.0, 26: 1.0, 27: 0.9, 28: 1.0, 29: 1.1}[key]
    sheet.box(f'{pre}_hp', 0, 0, 4, 4)
    order = ['wing_b', 'body', 'wing_f']
    keys = []

    def frame(pose, sc, alpha=1.0, scale=1.0):
        d = {}
        for n in order:
            s = scale * (sc[0] if n == 'wing_b' else sc[1] if n == 'wing_f' else 1)
            # Rain and lightning stretch downwards only; wings and flames grow both ways.
            stretch = k['flap'] in ('rain', 'flicker') and n != 'body'
            d[n] = dict(loc=list(pose[n][0]), rotate=pose[n][1], scale=[scale, s] if stretch else [s, s], alpha=alpha)
        return d
    for f in span(STAY, STAY_STOP, 1):
        keys.append((f, frame(*flyer_pose(k, (f - STAY) / 11)), f < STAY_STOP))
    for f in span(RUN, RUN_STOP, 2):
        keys.append((f, frame(*flyer_pose(k, (f - RUN) / 15 * 2 % 1)), f < RUN_STOP))
    for f in span(ATTACK, ATTACK_STOP, 1):
        pose, sc = flyer_pose(k, (f - ATTACK) / 11 % 1)
        lunge = math.sin((f - ATTACK) / 17 * math.pi)
        pose = rigid(pose, (0, 0), -14 * lunge, (-16 * lunge, -6 * lunge))
        keys.append((f, frame(pose, sc), f < ATTACK_STOP))
    for i, f in ((f - DEATH, f) for f in span(DEATH, DEATH_STOP, 2)):
        t = i / 17
        pose, sc = flyer_pose(k, 0.25)
        if k['death'] == 'deflate':  # rains itself out: shrinks, sinks and fades to a wisp
            pose = {n: ((loc[0] * (1 - 0.6 * t), loc[1] * (1 - 0.6 * t) + 60 * t), r + 20 * math.sin(t * 9)) for n, (loc, r) in pose.items()}
            keys.append((f, frame(pose, sc, alpha=1 - 0.85 * t, scale=1 - 0.65 * t), f < DEATH_STOP))
            continue
        if k['death'] == 'nosedive':
            pose = rigid(pose, (0, 0), -70 * min(1, t * 2) - 200 * t * t, (-40 * t, 150 * t * t))
        else:  # spins down, wings limp
            pose = rigid(pose, (0, 0), 360 * t * t + 30 * t, (20 * t, 130 * t * t))
            for n in ('wing_b', 'wing_f'):
                pose[n] = (pose[n][0], pose[n][1] + 50 * t)
        keys.append((f, frame(pose, sc, alpha=1 - 0.3 * max(0, t - 0.7) / 0.3), f < DEATH_STOP))
    out = animate([(n, f'{pre}_wing' if n.startswith('wing') else f'{pre}_body') for n in order], keys, TOTAL)
    out.insert(0, {'name': 'shadow', 'keyframes': [kf('enemy_shadow', scale=[0.7, 0.6], loc=[0, 120], alpha=0.5, duration=TOTAL)]})
    out += [{'name': 'hp', 'keyframes': [kf(f'{pre}_hp', loc=[-40, -100 * sz], duration=TOTAL)]},
            {'name': 'hit', 'keyframes': [kf(f'{pre}_hit', duration=TOTAL)]},
            {'name': 'hit_head', 'keyframes': [kf(f'{pre}_hit_head', duration=TOTAL)]},
            labels_layer(MARKS, TOTAL)]
    return {'layers': out}


# --- The crowd that chases the hero home -------------------------------------------------------------------

def runner(rig):
    """A figure's walk alone, looping on itself: a member of the crowd."""
    layers, keys = rig
    walk = [(f - RUN, d, f < RUN_STOP - 1) for f, d, _ in keys if RUN <= f < RUN_STOP]
    return {'layers': animate(layers, walk, RUN_STOP - RUN)}


# Who runs where: (symbol, x, y, scale) from the crowd's origin at the stage's lower right, far rows first.
# The road runs from about 390 to 66 points above that origin and the hero runs 228 above it; the front
# of the crowd stays behind his back.
CROWD = [(3, -120, -335, 0.8), (43, 0, -340, 0.8), (11, 100, -328, 0.8), (1, -190, -254, 0.9), (7, -60, -240, 0.9),
         (21, 60, -258, 0.9), (5, -150, -168, 1.0), (2, -20, -154, 1.0), (44, 100, -166, 1.0), (8, -210, -84, 1.05),
         (11, -80, -72, 1.05), (16, 50, -62, 1.05)]


def crowd(sheet, syms, rigs):
    for n in sorted({c[0] for c in CROWD}, key=str):
        syms[f'crowd_enemy{n}_mc'] = runner(rigs[n])
    sheet.box('crowd_hit', -250, -400, 130, 0)
    total = 30
    layers = []
    for i, (n, x, y, s) in enumerate(CROWD):
        # Each one jostles forwards and back in the pack, out of step with the others.
        k = [kf(f'crowd_enemy{n}_mc', index=f, duration=d, loc=[x + 10 * math.sin(2 * math.pi * (f / total + i * 0.37)),
                                                                  y + 3 * math.sin(2 * math.pi * (f / total + i * 0.61))], scale=s)
             for f, d in ((0, 10), (10, 10), (20, 9), (29, 1))]
        layers.append({'name': f'z{i}', 'keyframes': k})
    layers.append({'name': 'hit', 'keyframes': [kf('crowd_hit', duration=total)]})
    syms['enemy_bullet_end_mc'] = {'layers': layers}


def build(sheets, syms):
    a, b, f = sheets
    a.add('enemy_shadow', shadow(44, 10), (-46, -12, 46, 12), cls='')
    armor_parts(a)
    rigs = {}
    for n in KINDS:
        syms[f'enemy{n}_mc'], k, rigs[n] = biped(a, n)
        if n <= 6:
            syms[f'enemy{n}_armor_mc'] = armor_movie(k)
    for key in BEASTS:
        syms[f'enemy{key}_mc'], rigs[key] = beast(b, key)
    for key, k in flyer_kinds().items():
        syms[f'enemy{key}_mc'] = flyer(f, key, k)
    crowd(a, syms, rigs)
