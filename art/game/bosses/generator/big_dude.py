# Writes Big Dude's sheet and symbol file: python3 art/game/bosses/generator/big_dude.py art/game/bosses/big_dude
# Edit the shapes and the poses here, run it, and commit both outputs.
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_rig import *

OUT = sys.argv[1]
sheet = Sheet('Big Dude: a huge brute who stands at the right edge, facing left; origin at his feet. '
              'His teeth are the layers "tooth1" to "tooth7"; his fist falls from the sky in big_fist_2_mc.')
P = {}


def part(pid, svg, cls='ink cel', w=300, h=320, joint=(0.5, 0.75)):
    sheet.add(pid, svg, cls, w, h, joint)
    P[pid] = (svg, cls)


GREEN, GREEN_D, GREEN_L = '#8fb85a', '#6f9a44', '#a9cf72'
OVERALL, OVERALL_D, PATCH = '#6a4c7a', '#4d3560', '#c8402e'
SHIRT, BANDAGE, BRASS, BOOT = '#e8d49a', '#f6e7c1', '#ffc93c', '#3a2010'

part('bd_shadow', '<ellipse rx="210" ry="26" fill="#5a2a1a" opacity=".28" stroke="none"/>', '', w=460, h=100)
part('bd_leg', f'<path d="M-38 0h76l-6 88h-64z" fill="{OVERALL}"/><path d="M-20 30l16 4-2 16-16-4z" fill="{PATCH}" class="fine"/>'
     f'<path d="M-60 84h90q14 0 14 14v14h-118q0-28 14-28z" fill="{BOOT}"/><path d="M-50 100h96" class="line" stroke="#6b3f22" stroke-width="3"/>',
     w=200, h=200)
part('bd_torso',
     f'<path d="M-150-150q-20-80 60-100 90-20 170 10 60 40 40 130 -6 80-40 118-90 30-180 4-44-60-50-162z" fill="{GREEN}"/>'
     f'<path d="M-120-40q60 26 200 0 6 40-20 56-80 24-160 0-22-20-20-56z" fill="{OVERALL}"/>'
     f'<path d="M-110-40l10-120h150l20 120z" fill="{OVERALL}"/>'
     f'<path d="M-92-150q70 20 132 0" class="line" stroke="{OVERALL_D}" stroke-width="3"/>'
     f'<path d="M-100-160l-50-90M50-160l40-92" stroke="{OVERALL}" stroke-width="22" stroke-linecap="round"/>'
     f'<path d="M-100-160l-50-90M50-160l40-92" stroke="#2b1510" stroke-width="2" fill="none" stroke-dasharray="6 8"/>'
     f'<circle cx="-98" cy="-158" r="9" fill="{BRASS}" class="fine"/><circle cx="48" cy="-158" r="9" fill="{BRASS}" class="fine"/>'
     f'<path d="M-20-120l36 6-4 34-36-6z" fill="{PATCH}" class="fine"/><path d="M-16-116l28 26M12-116l-26 24" class="line" stroke-width="1.5"/>'
     f'<path d="M-60-210q20 14 50 6M30-220q10 10 30 8" class="line" stroke="{GREEN_D}" stroke-width="4"/>'
     f'<path d="M-40-236l10 14M-30-238l-6 12M-20-236l-4 12" class="line"/>'
     f'<path d="M-126 0q100 30 230 0" stroke="#5a3b2a" stroke-width="12" fill="none"/><rect x="-22" y="-6" width="28" height="18" rx="3" fill="{BRASS}" class="fine"/>',
     w=420, h=380)


def arm(fist_extra=''):
    return (f'<path d="M-34-10q-20 60-14 110 40 14 70 0 10-60-4-110z" fill="{GREEN}"/>'
            f'<path d="M-44 96q-20 70-8 120 50 20 96 0 14-60-6-120z" fill="{GREEN}"/>'
            f'<path d="M-30 150l60-8M-32 170l64-6" stroke="{BANDAGE}" stroke-width="12" stroke-linecap="round"/>'
            f'<path d="M-30 150l60-8M-32 170l64-6" class="line" stroke-width="1.5"/>'
            f'<path d="M-20 40q14 8 30 0" class="line" stroke="{GREEN_D}" stroke-width="3"/>'
            f'<path d="M-58 206q-10 50 24 64 40 12 70-6 22-22 10-60z" fill="{GREEN}"/>'
            f'<path d="M-50 236q30 8 76 0M-46 252q30 8 72 0" class="line" stroke="{GREEN_D}" stroke-width="3"/>'
            + fist_extra)


KNUCKLES = f'<path d="M-54 222h96v14h-96z" fill="{BRASS}"/><circle cx="-40" cy="229" r="4" fill="#c98a1a" stroke="none"/><circle cx="-12" cy="229" r="4" fill="#c98a1a" stroke="none"/><circle cx="16" cy="229" r="4" fill="#c98a1a" stroke="none"/>'
part('bd_arm_f', arm(KNUCKLES), w=240, h=420, joint=(0.5, 0.1))
part('bd_arm_b', arm(), w=240, h=420, joint=(0.5, 0.1))
part('bd_head',
     f'<path d="M-60-20q-18-50 10-80 40-26 82-4 26 24 16 70-4 30-30 34z" fill="{GREEN}"/>'
     f'<path d="M30-50q20-6 22 14 0 18-20 18" fill="{GREEN_D}"/><path d="M36-40q6 4 2 10" class="line"/>'
     f'<path d="M-50-64q30-14 62-4" stroke="#2b1510" stroke-width="9" stroke-linecap="round" fill="none"/>'
     f'<circle cx="-34" cy="-52" r="6" fill="#fff6cf" class="fine"/><circle cx="-36" cy="-52" r="2.5" fill="#c8402e" stroke="none"/>'
     f'<circle cx="-6" cy="-54" r="5" fill="#fff6cf" class="fine"/><circle cx="-8" cy="-54" r="2" fill="#c8402e" stroke="none"/>'
     f'<path d="M-52-44q-16 6-14 18l16-2z" fill="{GREEN_D}"/><path d="M-40-36l-6 8" class="line"/>'
     f'<path d="M-56-20q30 10 80 0" stroke="#2b1510" stroke-width="5" fill="none"/>'
     f'<path d="M6-84l10-8M14-80l6-10" class="line"/>', w=200, h=180)
part('bd_jaw',
     f'<path d="M20-14q-60-2-112 4-14 22-4 40 56 18 110 6 16-20 6-50z" fill="{GREEN}"/>'
     f'<path d="M-84 20q40 10 90 0" class="line" stroke="{GREEN_D}" stroke-width="3"/>'
     f'<path d="M-20 32q10 6 22 0" class="line" stroke="{GREEN_D}" stroke-width="3"/>'
     f'<path d="M-96-6q4 2 6 8" stroke="#7ab0ff" stroke-width="5" stroke-linecap="round" fill="none" opacity=".7"/>', w=220, h=140)
part('bd_mouth', '<path d="M-96-8q58-10 118 0l-6 44q-52 20-104 0z" fill="#3a1030"/><path d="M-70 24q30-16 60 0-30 12-60 0z" fill="#c8402e" stroke="none"/>', w=240, h=120)
part('bd_tooth', f'<path d="M-7 2l-2-18q0-6 9-6t9 6l-2 18z" fill="{BANDAGE}"/><path d="M-3-12l1 8" class="line" stroke="#c9b98a"/>',
     w=60, h=60)
part('bd_tooth_gold', f'<path d="M-7 2l-2-18q0-6 9-6t9 6l-2 18z" fill="{BRASS}"/><path d="M-3-12l1 8" class="line" stroke="#fff3c4"/>',
     w=60, h=60)
part('bd_hat', f'<path d="M-26-2q-2-36 26-36t26 36z" fill="#3a2a20"/><path d="M-25-10h50v-7h-50z" fill="{PATCH}"/>'
     f'<path d="M-40 0q40-8 80 0-40 8-80 0z" fill="#3a2a20"/>', w=120, h=100)
part('bd_hit', '<rect x="-250" y="-460" width="340" height="460" fill="#f0f" opacity="0"/>', '', w=400, h=520)
part('bd_hit_txt', '<rect x="-4" y="-4" width="8" height="8" fill="#f0f" opacity="0"/>', '', w=40, h=40)

# The fist that falls on the hero's lane: its shadow, the fist on its long arm, the dust and the crack.
part('bd_fist_shadow', '<ellipse rx="120" ry="34" fill="#2b1510" opacity=".45" stroke="none"/>'
     '<ellipse rx="132" ry="40" fill="none" stroke="#c8402e" stroke-width="6" stroke-dasharray="18 12"/>', '', w=300, h=120)
fingers = ''.join(f'<rect x="{-82 + 41 * i}" y="-96" width="41" height="96" rx="19" fill="{GREEN}"/>' for i in range(4))
part('bd_fist_down',
     f'<path d="M-44-1000l-6 780h100l-6-780z" fill="{GREEN}"/>'
     f'<path d="M-48-520h96M-47-400h94" stroke="{BANDAGE}" stroke-width="20"/><path d="M-48-520h96M-47-400h94" class="line" stroke-width="1.5"/>'
     f'<path d="M-20-700l12 8M-18-680l14-4M-16-660l12 8" class="line" stroke="{GREEN_D}" stroke-width="3"/>'
     f'<path d="M-84-250q-8 0-8 16v160h184v-160q0-16-8-16z" fill="{GREEN}"/>'
     f'<path d="M-60-230q60 14 120 0" class="line" stroke="{GREEN_D}" stroke-width="4"/>'
     + fingers +
     f'<path d="M-86-150q-12 46 26 58h60q16-6 8-22-34-6-62-6-14-12-14-30z" fill="{GREEN_L}"/>'
     f'<path d="M-84-58h168v22h-168z" fill="{BRASS}"/>'
     + ''.join(f'<circle cx="{-62 + 41 * i}" cy="-47" r="6" fill="#c98a1a" stroke="none"/>' for i in range(4))
     + f'<path d="M-130-520l-18-320M130-560l20-300M-112-760l-8-200M106-800l10-150" stroke="#fff6cf" stroke-width="9" stroke-linecap="round" opacity=".75"/>',
     w=340, h=1100, joint=(0.5, 0.95))
part('bd_dust', '<g fill="#e8c28a" stroke="#b98a52" stroke-width="3"><circle cx="-120" cy="-10" r="34"/><circle cx="-70" cy="-30" r="40"/>'
     '<circle cx="0" cy="-36" r="44"/><circle cx="72" cy="-30" r="40"/><circle cx="124" cy="-10" r="34"/></g>', '', w=360, h=160)
part('bd_crack', '<path d="M-10 0l-40-10-30 14-40-6M10 0l40-8 26 12 44-4M0 4l-10 20-24 8M4 4l16 18" fill="none" stroke="#5a3b2a" stroke-width="5" stroke-linecap="round"/>',
     '', w=320, h=100)

TEETH = [(-82, -9, 4, 'tooth6'), (-70, -10, -3, 'tooth2'), (-58, -11, 2, 'tooth4'), (-46, -11, -2, 'tooth1'),
         (-34, -11, 4, 'tooth5'), (-22, -10, -4, 'tooth3'), (-10, -9, 3, 'tooth7')]
bones = [Bone('shadow', 'bd_shadow', at=(-70, 0)), Bone('root', None, at=(-70, -118), layer=False),
         Bone('torso_j', None, 'root', (0, 0), layer=False),
         Bone('arm_b', 'bd_arm_b', 'torso_j', (110, -206)),
         Bone('leg_b', 'bd_leg', 'root', (54, 0)), Bone('leg_f', 'bd_leg', 'root', (-56, 0)),
         Bone('torso', 'bd_torso', 'torso_j'),
         Bone('mouth', 'bd_mouth', 'head', (0, -14)),
         Bone('head', 'bd_head', 'torso_j', (-74, -226)), Bone('hat', 'bd_hat', 'head', (-4, -92)),
         Bone('jaw', 'bd_jaw', 'head', (20, -14))]
bones += [Bone(n, 'bd_tooth_gold' if n == 'tooth4' else 'bd_tooth', 'jaw', (x + 0, y)) for x, y, _, n in TEETH]
bones += [Bone('arm_f', 'bd_arm_f', 'torso_j', (-138, -206)),
          Bone('hit', 'bd_hit', None, (0, 0)), Bone('hit_txt', 'bd_hit_txt', None, (-100, -440))]
rig = Rig(bones)

L = dict(stay=0, stay_stop=40, attack=41, fire1=57, attack_stop=90, attack2=91, attack2_stop=160)
TOTAL = 161
SEGS = [(0, 40), (41, 90), (91, 160)]


def pose(f):
    p = {}
    for x, y, r, n in TEETH:
        p[n] = {'r': r}
    if f <= 40:  # he breathes like a bellows and chews
        t = f / 40 * 2 * math.pi
        p['root'] = {'dy': 3 * math.sin(t)}
        p['torso_j'] = {'r': 1.2 * math.sin(t)}
        p['head'] = {'r': 3 * math.sin(t + 0.7), 'dy': 2 * math.sin(t + 0.4)}
        p['jaw'] = {'r': -4 - 4 * math.sin(2 * t)}
        p['arm_f'] = {'r': 4 * math.sin(t + 0.3)}
        p['arm_b'] = {'r': -3 * math.sin(t + 0.9)}
        p['hat'] = {'r': 4 * math.sin(t + 1.4)}
    elif f <= 90:  # he fills his chest and bellows for his squad
        u = (f - 41) / 49
        p['root'] = {'dy': keys(u, [(0, 0), (0.3, -8), (0.36, 6), (0.85, 4), (1, 0)])}
        p['torso_j'] = {'r': keys(u, [(0, 0), (0.3, 7), (0.36, -6), (0.85, -4), (1, 0)]) + (1.5 * math.sin(f * 2.4) if 0.36 < u < 0.85 else 0)}
        p['head'] = {'r': keys(u, [(0, 0), (0.3, 18), (0.36, -10), (0.85, -8), (1, 0)])}
        p['jaw'] = {'r': keys(u, [(0, -4), (0.3, 0), (0.36, -34), (0.85, -30), (1, -4)])}
        p['hat'] = {'dy': keys(u, [(0, 0), (0.36, 0), (0.45, -40), (0.6, -10), (0.7, 0)]),
                    'r': keys(u, [(0, 0), (0.36, 0), (0.5, -30), (0.7, 0)])}
        p['arm_f'] = {'r': keys(u, [(0, 0), (0.3, -40), (0.36, 50), (0.85, 44), (1, 0)])}
        p['arm_b'] = {'r': keys(u, [(0, 0), (0.3, 30), (0.36, -50), (0.85, -44), (1, 0)])}
    else:  # he cocks his fist, punches it up into the sky and pulls it back
        u = (f - 91) / 69
        p['root'] = {'dy': keys(u, [(0, 0), (0.2, 14), (0.28, -10), (0.7, -6), (0.85, 6), (1, 0)])}
        p['torso_j'] = {'r': keys(u, [(0, 0), (0.2, 10), (0.28, -4), (0.7, -2), (1, 0)])}
        p['head'] = {'r': keys(u, [(0, 0), (0.2, 10), (0.3, 22), (0.7, 20), (1, 0)])}
        p['jaw'] = {'r': keys(u, [(0, -4), (0.2, 0), (0.3, -20), (0.7, -18), (1, -4)])}
        p['arm_f'] = {'r': keys(u, [(0, 0), (0.2, 60), (0.28, 172), (0.72, 176), (0.9, 20), (1, 0)]),
                      'sy': keys(u, [(0, 1), (0.22, 1), (0.3, 2.4), (0.7, 2.4), (0.8, 1), (1, 1)])}
        p['arm_b'] = {'r': keys(u, [(0, 0), (0.2, -30), (0.3, 20), (0.7, 16), (1, 0)])}
        p['hat'] = {'r': keys(u, [(0, 0), (0.3, 0), (0.4, -12), (0.6, 6), (0.7, 0)])}
    return p


sample, pose_c = segment_keys(SEGS, pose)


yaml = movie_yaml('enemy37_mc', rig, TOTAL, pose_c, L, sample,
                  'Big Dude: stay (breathing), attack (a bellow for his squad at fire1), '
                  'attack2 (he punches his fist up into the sky; it falls on the hero in big_fist_2_mc).')

fist = Rig([Bone('shadow', 'bd_fist_shadow', at=(10, 10)), Bone('crack', 'bd_crack', at=(10, 8)),
            Bone('fist', 'bd_fist_down', at=(10, 0)), Bone('dust', 'bd_dust', at=(10, 6))])
FIST_TOTAL = 62
IMPACT = 28


def fist_pose(f):
    p = {}
    grow = smooth(f / IMPACT)
    p['shadow'] = {'sx': lerp(0.25, 1, grow), 'sy': lerp(0.25, 1, grow), 'a': lerp(0.4, 1, grow) if f < 44 else keys(f, [(44, 1), (56, 0)])}
    if f < 22:
        p['fist'] = {'dy': keys(f, [(0, -1300), (22, -560)])}
    elif f <= IMPACT:
        p['fist'] = {'dy': lerp(-560, 0, ((f - 22) / (IMPACT - 22)) ** 2)}
    elif f < 40:
        p['fist'] = {'dy': 0, 'sy': keys(f, [(IMPACT, 0.86), (32, 1.04), (36, 1)])}
    else:
        p['fist'] = {'dy': keys(f, [(40, 0), (56, -1300)]), 'a': keys(f, [(48, 1), (56, 0)])}
    if f < IMPACT:
        p['dust'] = {'vis': False}
        p['crack'] = {'vis': False}
    else:
        v = (f - IMPACT) / 20
        p['dust'] = {'sx': lerp(0.5, 1.5, smooth(v)), 'sy': lerp(0.5, 1.2, smooth(v)), 'a': max(0, 1 - v)}
        p['crack'] = {'a': keys(f, [(IMPACT, 1), (46, 1), (58, 0)])}
    if f >= FIST_TOTAL - 1:
        for n in ('shadow', 'crack', 'fist', 'dust'):
            p[n] = {'vis': False}
    return p


fsample = sorted(set(range(0, FIST_TOTAL, 2)) | {IMPACT - 1, IMPACT, FIST_TOTAL - 1})
fyaml = movie_yaml('big_fist_2_mc', fist, FIST_TOTAL, fist_pose, {}, fsample,
                   'The fist falls on the hero\'s lane: its shadow grows for 0.9 s, it lands at frame 28, lifts and fades.')
fyaml = fyaml.replace('  - name: labels\n    keyframes:\n', '')
sheet.write(OUT + '.svg')
if len(sys.argv) > 2:  # the saloon's portrait (art/menu/windows/windows.svg, group portrait_enemy37_mc)
    keep = ('arm_b', 'torso', 'mouth', 'head', 'hat', 'jaw', 'arm_f') + tuple(n for *_, n in TEETH)
    print(compose(Rig([b for b in bones if not b.layer or b.name in keep]), P, pose(0), 0.8, (115, 294)))
open(OUT + '.yaml', 'w').write(yaml + fyaml)
