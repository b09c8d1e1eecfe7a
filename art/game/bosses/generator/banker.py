# Writes The Banker's sheet and symbol file: python3 art/game/bosses/generator/banker.py art/game/bosses/banker
# Edit the shapes and the poses here, run it, and commit both outputs.
import math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from boss_rig import *

OUT = sys.argv[1]
sheet = Sheet('The Banker: a zombie whose body is a bank safe, facing left; origin at his feet. The door is the layer "safe".')
P = {}


def part(pid, svg, cls='ink cel', w=300, h=320, joint=(0.5, 0.75)):
    sheet.add(pid, svg, cls, w, h, joint)
    P[pid] = (svg, cls)


NAVY, STRIPE, STEEL, STEEL_D, STEEL_L = '#2e3550', '#6a78a8', '#3e6b5c', '#2a4a40', '#5f9080'
BRASS, GREEN, GREEN_D, SHIRT = '#ffc93c', '#8fb85a', '#6f9a44', '#f6e7c1'

part('bk_shadow', '<ellipse rx="140" ry="19" fill="#5a2a1a" opacity=".28" stroke="none"/>', '')
part('bk_leg', f'<path d="M-15 0h30l-3 38h-24z" fill="{NAVY}"/><path d="M-7 2v34M5 2v34" stroke="{STRIPE}" stroke-width="2"/>'
     f'<path d="M-34 34h38q8 0 8 8v6h-52q0-14 6-14z" fill="#1c1410"/><path d="M-14 30h22v10h-22z" fill="{SHIRT}"/>'
     f'<circle cx="-3" cy="35" r="2" fill="{BRASS}" stroke="none"/>', w=120, h=160)
coins = ''.join(f'<ellipse cx="{cx}" cy="{cy}" rx="15" ry="5" fill="{BRASS}" class="fine"/>'
                for cx, base, n in ((-50, -22, 4), (-20, -22, 6), (14, -22, 3), (38, -22, 5))
                for cy in [base - 6 * i for i in range(n)])
bills = ''.join(f'<g transform="translate({bx} -100)"><rect x="-17" y="-12" width="34" height="24" rx="2" fill="#7fb069" class="fine"/>'
                f'<path d="M-17-2h34" stroke="#c8402e" stroke-width="5"/><ellipse rx="6" ry="4" fill="#5d8a4a" stroke="none"/></g>'
                for bx in (-46, -8, 30))
part('bk_safe',
     f'<rect x="-95" y="-170" width="190" height="170" rx="12" fill="{STEEL}"/>'
     f'<path d="M72-164h17v158h-17z" fill="{STEEL_D}" stroke="none"/>'
     f'<path d="M-88-8h174" stroke="{STEEL_D}" stroke-width="6" fill="none"/>'
     f'<rect x="-76" y="-154" width="140" height="140" rx="5" fill="#1a0c08"/>'
     f'<path d="M-72-86h132" stroke="#5a3a20" stroke-width="5"/>'
     f'{bills}<circle cx="44" cy="-130" r="8" fill="#b25be0" class="fine"/>{coins}'
     + ''.join(f'<path d="M{x}{y}h{dx}v{dy}" fill="none" stroke="{BRASS}" stroke-width="9" stroke-linecap="round"/>'
               for x, y, dx, dy in ((-84, -140, 0, -20), (-84, -160, 20, 0), (84, -160, -20, 0), (84, -160, 0, 20),
                                    (-84, -10, 0, -20), (-84, -10, 20, 0), (84, -10, -20, 0), (84, -10, 0, -20)))
     + ''.join(f'<circle cx="{x}" cy="{y}" r="3.5" fill="{STEEL_L}" class="fine"/>' for x in (-86, 86) for y in (-120, -90, -60, -30))
     + f'<rect x="-82" y="-140" width="10" height="22" rx="3" fill="{BRASS}" class="fine"/><rect x="-82" y="-50" width="10" height="22" rx="3" fill="{BRASS}" class="fine"/>'
     f'<path d="M-44-170q44-18 88 0l-6 12q-38-12-76 0z" fill="{SHIRT}"/>'
     f'<path d="M-18-170l-14-8v16zM2-170l14-8v16z" fill="#c8402e" class="fine"/><circle cx="-8" cy="-170" r="5" fill="#c8402e" class="fine"/>',
     w=260, h=260)
part('safe_door',
     f'<rect x="0" y="-70" width="136" height="140" rx="7" fill="{STEEL_L}"/>'
     f'<rect x="10" y="-60" width="116" height="120" rx="5" fill="none" stroke="{STEEL_D}" stroke-width="3"/>'
     f'<circle cx="68" cy="-12" r="30" fill="{BRASS}"/><circle cx="68" cy="-12" r="20" fill="#e0a030" class="fine"/>'
     + ''.join(f'<path d="M{68 + 25 * math.cos(a):.1f} {-12 + 25 * math.sin(a):.1f}L{68 + 29 * math.cos(a):.1f} {-12 + 29 * math.sin(a):.1f}" class="line"/>'
               for a in [i * math.pi / 6 for i in range(12)])
     + f'<path d="M68-12l0-16" stroke="#2b1510" stroke-width="4" stroke-linecap="round"/><circle cx="68" cy="-12" r="5" fill="#2b1510" stroke="none"/>'
     f'<g transform="translate(68 38)"><circle r="15" fill="none" stroke="#2b1510" stroke-width="7"/><circle r="15" fill="none" stroke="{BRASS}" stroke-width="3"/>'
     f'<path d="M0-22v44M-19 11l38-22M-19-11l38 22" stroke="#2b1510" stroke-width="5"/><circle r="5" fill="{BRASS}" class="fine"/></g>'
     + ''.join(f'<circle cx="126" cy="{y}" r="4" fill="{BRASS}" class="fine"/>' for y in (-52, -20, 12, 44))
     + f'<text x="68" y="-48" font-size="15" font-family="Roboto Slab" font-weight="bold" text-anchor="middle" fill="{BRASS}" stroke="#2b1510" stroke-width="3">BANK</text>',
     w=200, h=240)
part('bk_arm', f'<path d="M-16 0q-8 40-2 68h26q6-32 4-68z" fill="{NAVY}"/><path d="M-6 4v60M6 4v60" stroke="{STRIPE}" stroke-width="2"/>'
     f'<path d="M-20 62h32v12h-32z" fill="{SHIRT}"/><circle cx="-2" cy="68" r="3" fill="{BRASS}" stroke="none"/>'
     f'<path d="M-16 74q-8 14 4 22 14 6 22-4 6-12-4-18z" fill="{GREEN}"/><path d="M-10 90l-4 8M-2 92l-2 9" class="line"/>', w=120, h=200)
part('bk_bag', f'<path d="M-8 0q-34 12-34 48 0 28 42 28t42-28q0-36-34-48z" fill="#c9a66b"/>'
     f'<path d="M-12-2q12 8 24 0l-2 8q-10 5-20 0z" fill="#7a4a22" class="fine"/>'
     f'<text x="0" y="56" font-size="34" text-anchor="middle" fill="#5a3b2a" stroke="none">$</text>'
     f'<path d="M-30 40q4 14 14 20" class="line" stroke="#8a6a3a"/>', w=120, h=160)


def face(eyes):
    return (f'<path d="M-52-8q-10-44 10-72 26-24 58-8 26 16 24 50-4 32-36 40-36 6-56-10z" fill="{GREEN}"/>'
            f'<path d="M44-52q14-2 14 12t-12 12" fill="{GREEN_D}"/>'
            f'<path d="M-30-84q20-10 44-4" class="line" stroke="{GREEN_D}" stroke-width="3"/>'
            f'<path d="M12-20l8 6M16-24l-2 12" class="line" stroke="#4d3a60"/>'
            + eyes +
            f'<path d="M-44-48q-28 2-26 20 4 14 26 6z" fill="{GREEN_D}"/>'
            f'<path d="M-58-26q18-12 32 0 14-12 30 0-4 16-30 10-26 8-32-10z" fill="#e8e0cc"/>'
            f'<path d="M-40-10q14 6 26 0" class="line" stroke-width="3"/><rect x="-30" y="-12" width="6" height="7" fill="{BRASS}" class="fine"/>'
            f'<path d="M-44-14l-40-4v10l40 0z" fill="#7a4a22" class="fine"/><circle cx="-84" cy="-13" r="5" fill="#ff8a3c" stroke="none"/>')


EYES = (f'<path d="M-40-70q12-8 24-2M2-72q10-4 18 2" stroke="#e8e0cc" stroke-width="6" stroke-linecap="round" fill="none"/>'
        f'<circle cx="-24" cy="-56" r="10" fill="#fff6cf" class="fine"/><circle cx="-28" cy="-55" r="4" fill="#2b1510" stroke="none"/>'
        f'<circle cx="10" cy="-58" r="7" fill="#fff6cf" class="fine"/><circle cx="8" cy="-57" r="3" fill="#2b1510" stroke="none"/>'
        f'<circle cx="-24" cy="-56" r="15" fill="#bfe3ff" fill-opacity=".35" stroke="{BRASS}" stroke-width="4"/>'
        f'<path d="M-32-62l5-4" stroke="#fff" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M-12-46q10 20 6 44" stroke="{BRASS}" stroke-width="2" fill="none" stroke-dasharray="3 3"/>')
EYES_DEAD = (f'<path d="M-34-66l18 18M-34-48l18-18M2-64l14 12M2-52l14-12" class="line" stroke-width="4"/>'
             f'<circle cx="-24" cy="-40" r="15" fill="none" stroke="{BRASS}" stroke-width="4"/>')
part('bk_head', face(EYES), w=200, h=200)
part('bk_head_dead', face(EYES_DEAD), w=200, h=200)
part('bk_hat', f'<path d="M-32-6l4-64h56l4 64z" fill="#1c1410"/><path d="M-31-18h62v-12h-62z" fill="{BRASS}"/>'
     f'<path d="M-16-60l-2 30" stroke="#4a3a30" stroke-width="4" stroke-linecap="round"/>'
     f'<path d="M-50 0q50 12 100 0l-4-10q-46 8-92 0z" fill="#1c1410"/>', w=140, h=140)
part('bk_coin', f'<circle r="12" fill="{BRASS}"/><circle r="7" fill="none" stroke="#c98a1a" stroke-width="2.5"/>', w=60, h=60)
part('bk_bill', f'<rect x="-20" y="-11" width="40" height="22" rx="2" fill="#7fb069"/><ellipse rx="7" ry="5" fill="#5d8a4a" stroke="none"/>', w=70, h=60)
# A ricochet off the shut door: a star of sparks where the bullet struck.
part('bk_spark', '<path d="M0-34l6 24 24-14-14 22 26 6-26 6 14 22-24-14-6 24-6-24-24 14 14-22-26-6 26-6-14-22 24 14z" fill="#fff6cf" stroke="#ff9a2e" stroke-width="3" stroke-linejoin="round"/>'
     '<circle r="7" fill="#fff" stroke="none"/>', '', w=90, h=90, joint=(0.5, 0.5))
part('bk_hit', '<rect x="-75" y="-380" width="150" height="380" fill="#f0f" opacity="0"/>', '', w=200, h=420)
part('bk_hit_txt', '<rect x="-4" y="-4" width="8" height="8" fill="#f0f" opacity="0"/>', '', w=40, h=40)

LOOT = [('coin1', 'bk_coin', -190, 8), ('coin2', 'bk_coin', -120, 18), ('bill1', 'bk_bill', -230, -4),
        ('coin3', 'bk_coin', -260, 14), ('coin4', 'bk_coin', -80, 4), ('bill2', 'bk_bill', -150, 22),
        ('coin5', 'bk_coin', -210, 24), ('bill3', 'bk_bill', -300, 10)]
bones = [Bone('shadow', 'bk_shadow'), Bone('root', None, at=(0, -46), layer=False),
         Bone('arm_b', 'bk_arm', 'root', (66, -150)),
         Bone('leg_b', 'bk_leg', 'root', (22, -2)), Bone('leg_f', 'bk_leg', 'root', (-24, -2)),
         Bone('body', 'bk_safe', 'root'), Bone('safe', 'safe_door', 'root', (-76, -84)),
         Bone('head', 'bk_head', 'root', (-6, -164)), Bone('hat', 'bk_hat', 'head', (4, -84)),
         Bone('arm_f', 'bk_arm', 'root', (-92, -146)), Bone('bag', 'bk_bag', 'arm_f', (-4, 92))]
bones += [Bone(n, ref, None, (-10, -170)) for n, ref, _, _ in LOOT]
bones += [Bone('hat_fly', 'bk_hat', None, (0, -300))]
bones += [Bone('hit', 'bk_hit', None, (-40, 0)), Bone('hit_txt', 'bk_hit_txt', None, (-30, -410))]
rig = Rig(bones)

L = dict(stay=0, door=10, door_stop=34, stay_stop=44, run=45, run_stop=65, ram=66, ram_stop=84,
         death=85, death_stop=115, death2=116)
TOTAL = 146
SEGS = [(0, 10), (10, 34), (34, 44), (45, 65), (66, 84), (85, 115), (116, 145)]
RAM = 19  # frames of the ram before the death's frames


def hidden_loot(p):
    for n, *_ in LOOT:
        p[n] = {'vis': False}


def pose(f):
    p = {'hat_fly': {'vis': False}}
    hidden_loot(p)
    if f < 10:  # the door slams shut
        u = f / 10
        p['safe'] = {'sx': keys(u, [(0, 0.24), (0.6, 1.06), (0.8, 0.97), (1, 1)])}
        p['root'] = {'dy': keys(u, [(0, 0), (0.6, 3), (1, 0)])}
        p['head'] = {'r': keys(u, [(0, 0), (0.6, -5), (1, 0)])}
        p['hat'] = {'dy': keys(u, [(0, 0), (0.6, 0), (0.75, -10), (1, 0)])}
        p['arm_f'] = {'r': keys(u, [(0, -20), (0.6, 8), (1, 0)])}
    elif f <= 34:  # shut: he stands smug behind his door
        t = (f - 10) / 24 * 2 * math.pi
        p['root'] = {'dy': 2.5 * math.sin(t)}
        p['head'] = {'r': 3 * math.sin(t + 0.8), 'dy': -1.5 * math.sin(t + 0.5)}
        p['hat'] = {'r': 2.5 * math.sin(t + 1.4)}
        p['arm_f'] = {'r': 5 * math.sin(t)}
        p['arm_b'] = {'r': -5 * math.sin(t + 0.5)}
        p['bag'] = {'r': -8 * math.sin(t + 1)}
    elif f <= 44:  # the door swings open
        u = (f - 34) / 10
        p['safe'] = {'sx': keys(u, [(0, 1), (0.6, 0.1), (0.85, 0.3), (1, 0.24)])}
        p['head'] = {'r': keys(u, [(0, 0), (0.5, -6), (1, -2)])}
        p['arm_f'] = {'r': keys(u, [(0, 0), (0.5, -24), (1, -18)])}
        p['root'] = {'dy': keys(u, [(0, 0), (0.4, -4), (1, 0)])}
    elif f <= 65:  # waddle with the door open
        t = (f - 45) / 20 * 2 * math.pi
        p['leg_f'] = {'r': 26 * math.sin(t)}
        p['leg_b'] = {'r': -26 * math.sin(t)}
        p['root'] = {'dy': -5 * abs(math.sin(t)), 'r': 3 * math.sin(t)}
        p['head'] = {'r': -2 - 4 * math.sin(t - 0.7)}
        p['hat'] = {'r': 5 * math.sin(t - 1.2)}
        p['arm_f'] = {'r': -18 - 16 * math.sin(t)}
        p['arm_b'] = {'r': 18 * math.sin(t)}
        p['bag'] = {'r': 16 * math.sin(t - 1)}
        p['safe'] = {'sx': 0.24 + 0.07 * math.sin(2 * t)}
    elif f <= 84:  # he shoves the whole safe at the hero and rocks back
        u = (f - 66) / 18
        shove = keys(u, [(0, 0), (0.25, 30), (0.45, -230), (0.7, -200), (1, 0)])
        p['shadow'] = {'dx': shove}
        p['root'] = {'dx': shove,
                     'r': keys(u, [(0, 0), (0.25, 6), (0.45, -12), (0.7, -8), (1, 0)])}
        p['leg_f'] = {'r': keys(u, [(0, 0), (0.25, 20), (0.45, -35), (1, 0)])}
        p['leg_b'] = {'r': keys(u, [(0, 0), (0.25, -10), (0.45, 40), (1, 0)])}
        p['head'] = {'r': keys(u, [(0, 0), (0.25, 10), (0.45, -16), (1, 0)])}
        p['hat'] = {'dy': keys(u, [(0, 0), (0.45, 0), (0.6, -30), (0.8, 0)])}
        p['arm_f'] = {'r': keys(u, [(0, -18), (0.25, 30), (0.45, -70), (1, -18)])}
        p['arm_b'] = {'r': keys(u, [(0, 0), (0.25, -20), (0.45, 50), (1, 0)])}
        p['bag'] = {'r': keys(u, [(0, 0), (0.45, 40), (0.7, -20), (1, 0)])}
        p['safe'] = {'sx': keys(u, [(0, 0.24), (0.45, 0.12), (0.7, 0.34), (1, 0.24)])}
    elif f <= 96 + RAM:  # shakes, the door bursts open and the loot spills
        f -= RAM
        u = (f - 66) / 30
        shake = 5 * math.sin(f * 2.2) * (1 - smooth((u - 0.3) / 0.2))
        p['root'] = {'dx': shake, 'dy': keys(u, [(0, 0), (0.35, -6), (0.45, 4), (1, 0)])}
        p['safe'] = {'sx': keys(u, [(0, 1), (0.3, 1), (0.42, -0.2), (0.6, 0.12), (1, 0.06)])}
        p['head'] = {'r': keys(u, [(0, 0), (0.35, 8), (0.5, -14), (1, -8)]) + shake,
                     'ref': 'bk_head_dead' if u >= 0.4 else 'bk_head'}
        if u >= 0.4:
            v = (u - 0.4) / 0.6
            p['hat'] = {'vis': False}
            p['hat_fly'] = {'dx': lerp(0, 150, v), 'dy': lerp(0, 288, v) - 260 * math.sin(math.pi * min(1, v * 1.1)),
                            'r': lerp(0, 200, smooth(v))}
        p['arm_f'] = {'r': keys(u, [(0, 0), (0.4, 0), (0.5, 70), (1, 40)])}
        p['arm_b'] = {'r': keys(u, [(0, 0), (0.4, 0), (0.5, -60), (1, -30)])}
        p['bag'] = {'r': keys(u, [(0, 0), (0.5, -40), (1, 10)])}
        for i, (n, ref, lx, ly) in enumerate(LOOT):
            s, e = 0.42 + 0.03 * i, 0.72 + 0.03 * i
            if u < s:
                continue
            v = min(1, (u - s) / (e - s))
            p[n] = {'dx': lerp(0, lx + 10, v), 'dy': lerp(0, ly + 170, v) - 160 * math.sin(math.pi * v) - (12 if v == 1 else 0),
                    'r': lerp(0, 540 + 90 * i, v)}
    else:  # he sags and sits down in the dust
        f -= RAM
        u = (f - 97) / 29
        p['root'] = {'dy': keys(u, [(0, 0), (0.5, 22), (0.7, 18), (1, 20)]), 'r': keys(u, [(0, 0), (0.5, 10), (0.7, 7), (1, 8)])}
        p['leg_f'] = {'r': keys(u, [(0, 0), (0.5, 70), (1, 66)])}
        p['leg_b'] = {'r': keys(u, [(0, 0), (0.5, 60), (1, 56)])}
        p['safe'] = {'sx': keys(u, [(0, 0.06), (0.5, 0.3), (0.8, 0.18), (1, 0.22)])}
        p['head'] = {'r': keys(u, [(0, -8), (0.6, 26), (0.8, 20), (1, 22)]), 'ref': 'bk_head_dead'}
        p['hat'] = {'vis': False}
        p['hat_fly'] = {'dx': 150, 'dy': 288 + keys(u, [(0, 0), (0.15, -14), (0.3, 0)]), 'r': 200 + keys(u, [(0, 0), (0.15, -20), (0.3, 0)])}
        p['arm_f'] = {'r': keys(u, [(0, 40), (0.6, 10), (1, 14)])}
        p['arm_b'] = {'r': keys(u, [(0, -30), (0.6, 10), (1, 8)])}
        for i, (n, ref, lx, ly) in enumerate(LOOT):
            p[n] = {'dx': lx + 10, 'dy': ly + 158, 'r': 540 + 90 * i, 'a': keys(u, [(0, 1), (0.3, 0)])}
    return p


sample, pose_c = segment_keys(SEGS, pose)


yaml = movie_yaml('enemy31_mc', rig, TOTAL, pose_c, L, sample,
                  'The Banker: stay to door (the door slams), door loop (shut), door_stop to stay_stop (it opens), '
                  'run (a waddle with the door open), ram (he shoves his safe at the hero), death to death_stop (the door bursts and the loot spills), death2 (he sits down).')
sheet.write(OUT + '.svg')
if len(sys.argv) > 2:  # the saloon's portrait (art/menu/windows/windows.svg, group portrait_enemy31_mc)
    print(compose(Rig([b for b in bones if not b.layer or b.name in ('arm_b', 'body', 'safe', 'head', 'hat', 'arm_f')]), P, pose(20), 0.9, (9, 205)))
open(OUT + '.yaml', 'w').write(yaml)
