# Writes the game library's run art under art/game/: the sheets (SVG) and symbol files (YAML) of the heroes,
# enemies, props, effects, scenery, interface and cut-scenes. The baker reads what this writes; edit the
# shapes and timings here and run:  python3 art/game/generator/gen.py art/game
import os
import sys
from runart import *
import heroes, enemies, props, scenery, hud, scenes, barman

root = sys.argv[1]
syms = {}
hs = Sheet('The five gunslingers with their six guns, and the horse. Origin at the feet; guns from the shoulder.')
heroes.build(hs, syms)
hs.write(f'{root}/heroes/heroes.svg')
heroes.write_busts(os.path.join(root, '..'))
write_yaml(f'{root}/heroes/heroes.yaml', {k: v for k, v in syms.items()}, 'Heroes: poses on frames, motion in nested movies.')
n = len(syms)
es = [Sheet('Zombies on two legs, facing left; origin at the feet.'), Sheet('Zombie animals and small critters.'), Sheet('Flyers.')]
syms2 = {}
enemies.build(es, syms2)
for s, name in zip(es, ('walkers', 'beasts', 'flyers')):
    s.write(f'{root}/enemies/{name}.svg')
enemies.write_posters(os.path.join(root, '..'))
write_yaml(f'{root}/enemies/enemies.yaml', syms2, 'Enemies: stay, run, attack (fire1) and death segments; hp, hit and hit_head boxes.')
ps = [Sheet('Loot that lies on the road and flies about it.'), Sheet('Props, decals and gore.'), Sheet('Projectiles, blasts and particles.')]
syms3 = {}
props.build(ps, syms3)
ps[0].write(f'{root}/loot.svg')
ps[1].write(f'{root}/props/props.svg')
ps[2].write(f'{root}/fx/fx.svg')
write_yaml(f'{root}/props/props.yaml', syms3, 'Loot, props, decals, gore, projectiles and blasts.')
sc = Sheet('Scenery: strips of the road, the saloon, the end house and the sign. Scenery has no ink outline.')
syms4 = {}
scenery.build(sc, syms4)
sc.write(f'{root}/scenery/scenery.svg', width=3300)
write_yaml(f'{root}/scenery/scenery.yaml', syms4, 'Saloon, end house and road sign.')
hu = Sheet('The run interface.')
syms5 = {}
hud.build(hu, syms5)
hu.write(f'{root}/hud/hud.svg')
barman.write_bar_game(os.path.join(root, '..'))
write_yaml(f'{root}/hud/hud.yaml', syms5, 'Interface movies; the code fills, moves and hides the named children.')
cs = Sheet('Cut-scenes, the crowd and the results panel.')
syms6 = {}
scenes.build(cs, syms6)
cs.write(f'{root}/scenes/scenes.svg')
write_yaml(f'{root}/scenes/scenes.yaml', syms6, 'Cut-scenes play between start, revive and end.')
print('symbols', len(syms) + len(syms2) + len(syms3) + len(syms4) + len(syms5) + len(syms6))
