# The four cut-scenes of a run's end, the chasing crowd and the results panel.
import math

from runart import *
from heroes import HEROES
from enemies import standing_figure
from props import GEM


def build(sheet, syms):
    sheet.add('scene_veil', '<rect x="-32" y="-1.6" width="64" height="30.4" fill="#1e0f0a" opacity=".55"/>', (-32, -1.6, 32, 28.8), cls='')
    # The cut-scenes' comic panel: a wooden frame around a little road of its own, lit like the game's road
    # (sun at the upper right, light from the upper left). Figures stand on its sand at y 380.
    panel = ('<defs><linearGradient id="scene_sky" x2="0" y2="1"><stop stop-color="#3f8f9f"/><stop offset=".6" stop-color="#f3cf8e"/>'
             '<stop offset="1" stop-color="#f7a65c"/></linearGradient>'
             '<clipPath id="scene_clip"><rect x="-402" y="78" width="804" height="344" rx="10"/></clipPath></defs>'
             '<rect x="-420" y="60" width="840" height="380" rx="22" fill="#9c5c31" class="ink cel"/>'
             '<path d="M-404 76h808" stroke="#c07a42" stroke-width="4" opacity=".8"/>'
             '<g clip-path="url(#scene_clip)"><rect x="-404" y="76" width="808" height="348" fill="url(#scene_sky)"/>'
             '<circle cx="250" cy="160" r="80" fill="#ffe29a" opacity=".3"/><circle cx="250" cy="160" r="46" fill="#fffbe0" opacity=".9"/>'
             '<path d="M-300 130q8-16 28-12 12-18 36-6 22-4 28 12 22-2 28 6z" fill="#fff1d2" opacity=".75"/>'
             '<path d="M40 110q7-13 23-10 10-15 30-5 18-3 23 10 18-2 23 5z" fill="#fff1d2" opacity=".6"/>'
             '<path d="M-404 320l40-10 14-56h70l10 46 60 16 120-6 24-40h40l8-30h32l12 64 100 18 150-10 24-46 12-34h84l14 50 60 28v60H-404z" fill="#e0936a"/>'
             '<path d="M-404 336q200-20 400-4t408-6v100h-808z" fill="#cf8450"/>'
             '<path d="M-404 350q200-12 400-2t408-4v80h-808z" fill="#ecbd74"/>'
             '<path d="M-380 392q180-10 360 0M40 404q180 8 340-2" stroke="#cf8f4b" stroke-width="8" fill="none" opacity=".5" stroke-dasharray="120 20 40 14"/>'
             '<path d="M-330 346v-40M-330 324q-12 0-12-14M-330 318q10 0 10-12" stroke="#83a35d" stroke-width="8" fill="none" stroke-linecap="round" opacity=".8"/>'
             '<path d="M330 346v-30M330 330q9 0 9-10" stroke="#83a35d" stroke-width="7" fill="none" stroke-linecap="round" opacity=".8"/></g>'
             '<rect x="-404" y="76" width="808" height="348" rx="12" fill="none" class="ink"/>'
             + ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffc93c" class="fine"/>' for x in (-408, 408) for y in (72, 428)))
    sheet.add('scene_frame', panel, (-424, 56, 424, 444), cls='')
    # The hero of the run: a frame for each character, labelled with its id; the game goes to the one
    # being played. Each pose keeps its own clock, so none starts over when another is shown.
    ids = list(HEROES)
    syms['scene_hero_mc'] = {'layers': [{'name': sym, 'keyframes': [kf(f'scene_{sym}', index=i, visible=i == k, tweened=False)
                                                                     for i in range(len(ids))]} for k, sym in enumerate(ids)]
                             + [labels_layer([(i, sym) for i, sym in enumerate(ids)], len(ids))]}
    sheet.add('scene_zombie', standing_figure(1), (-90, -190, 50, 10))
    sheet.add('word_click', '<text font-size="44" fill="#fff6cf" stroke="#2b1510" stroke-width="7" transform="rotate(-8)">CLICK!</text>', (-4, -44, 170, 20), cls='')
    sheet.add('word_chomp', '<text font-size="60" fill="#e0392f" stroke="#2b1510" stroke-width="8" transform="rotate(-6)">CHOMP!</text>', (-4, -64, 260, 20), cls='')
    sheet.add('word_yeehaw', '<text font-size="56" fill="#ffc93c" stroke="#2b1510" stroke-width="8" transform="rotate(-6)">YEE-HAW!</text>', (-4, -64, 300, 20), cls='')
    sheet.add('firework', '<path d="M0-40l6 28 28-10-22 20 26 14-30-4 2 30-14-26-16 24 4-30-30 0 26-14-22-20 28 12z" fill="#ffc93c"/>', (-36, -44, 36, 36))
    # The revive panel: parchment, two buttons, a close button and the clock.
    # The revive panel: parchment, two buttons, a close button and the clock, pinned at the top right
    # clear of the buttons; the parchment reaches below the line that tells the player's essence.
    sheet.add('revive_board', '<rect x="-300" y="140" width="600" height="332" rx="20" fill="#9c5c31"/>'
              '<rect x="-284" y="156" width="568" height="300" rx="10" fill="#f6e7c1" class="fine"/>'
              '<path d="M-284 186h568" stroke="#e3c98f" stroke-width="3"/><path d="M-270 444q140-6 270 0t270-2" stroke="#e3c98f" stroke-width="3" fill="none"/>'
              + ''.join(f'<circle cx="{x}" cy="{y}" r="6" fill="#ffc93c" class="fine"/>' for x in (-288, 288) for y in (152, 460)),
              (-304, 136, 304, 476), frame='52 20 38 20')
    for n, (col, dcol, word) in {'gem': ('#b25be0', '#8a3fb8', ''), 'ads': ('#5d7f4a', '#3f5a32', 'FREE')}.items():
        sheet.add(f'{n}_up', f'<rect x="-110" y="-40" width="220" height="80" rx="16" fill="{col}"/>'
                  + (f'<text x="30" y="14" font-size="36" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="5">{word}</text>'
                     '<path d="M-80-16l30 16-30 16z" fill="#fff6cf" class="fine"/>' if word else
                     f'<g transform="translate(-66 2) scale(1.15)">{GEM}</g>'),
                  (-114, -44, 114, 44))
        sheet.add(f'{n}_down', f'<rect x="-110" y="-36" width="220" height="76" rx="16" fill="{dcol}"/>', (-114, -40, 114, 44))
        sheet.box(f'{n}_plate', -110, -40, 110, 40)
        syms[f'{n}_bt_mc'] = {'rig': 'button', 'with': {'up': f'{n}_up', 'down': f'{n}_down', 'plate': f'{n}_plate'}}
    sheet.add('clock_face', '<circle r="44" fill="#f6e7c1"/><circle r="6" fill="#2b1510"/>', (-48, -48, 48, 48))
    sheet.add('clock_hand', '<path d="M-3 0v-36h6V0z" fill="#c8402e"/>', (-5, -38, 5, 2), cls='fine')
    hours = ['one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven', 'twelve']
    syms['clock_mc'] = {'layers': [{'name': 'face', 'keyframes': [kf('clock_face', duration=13)]},
                                   {'name': 'hand', 'keyframes': [kf('clock_hand', index=i, rotate=i * 30, tweened=False) for i in range(13)]},
                                   labels_layer([(i + 1, h) for i, h in enumerate(hours)], 13)]}

    def cutscene(name, words, villain, revive):
        total = 40 if revive else 30
        rv = 20
        lay = [{'name': 'veil', 'keyframes': [kf('scene_veil', index=0, duration=4, alpha=0, scale=[25, 25]), kf('scene_veil', index=4, duration=total - 4, scale=[25, 25])]},
               {'name': 'frame', 'keyframes': [kf('scene_frame', index=0, duration=6, loc=[0, -600]), kf('scene_frame', index=6, duration=total - 6, loc=[0, 0])]},
               {'name': 'hero', 'keyframes': [kf('scene_hero_mc', index=0, duration=6, loc=[-180, 380], scale=[1.2, 1.2], visible=False, tweened=False),
                                              kf('scene_hero_mc', index=6, duration=8, loc=[-180, 380], scale=[1.2, 1.2]),
                                              kf('scene_hero_mc', index=14, duration=total - 14, loc=[-160 if villain != 'fall' else -110, 380],
                                                 scale=[1.2, 1.2], rotate=0 if villain != 'fall' else -80)]},
               {'name': 'zombie', 'keyframes': [kf(index=0, duration=6), kf('scene_zombie', index=6, duration=10, loc=[300, 380], scale=[-1.3, 1.3], alpha=0),
                                                kf('scene_zombie', index=16, duration=total - 16, loc=[90, 380], scale=[-1.3, 1.3])]},
               {'name': 'zombie2', 'keyframes': [kf(index=0, duration=10), kf('scene_zombie', index=10, duration=10, loc=[330, 390], scale=[-1.1, 1.1], alpha=0),
                                                 kf('scene_zombie', index=20, duration=total - 20, loc=[200, 390], scale=[-1.1, 1.1])]},
               {'name': 'word', 'keyframes': [kf(index=0, duration=12), kf(words, index=12, duration=4, loc=[-380, 134], scale=2.2, alpha=0),
                                              kf(words, index=16, duration=total - 16, loc=[-380, 134], scale=1)]}]
        if revive:
            lay += [{'name': 'board', 'keyframes': [kf(index=0, duration=rv), kf('revive_board', index=rv, duration=4),
                                                   kf('revive_board', index=rv + 4, duration=1, loc=[0, 700], tweened=False), kf(index=rv + 5, duration=total - rv - 5)]},
                    {'name': 'gem_bt', 'keyframes': [kf(index=0, duration=rv), kf('gem_bt_mc', index=rv, duration=5, loc=[-120, 330]), kf(index=rv + 5, duration=total - rv - 5)]},
                    {'name': 'ads_bt', 'keyframes': [kf(index=0, duration=rv), kf('ads_bt_mc', index=rv, duration=5, loc=[130, 330]), kf(index=rv + 5, duration=total - rv - 5)]},
                    {'name': 'close_bt', 'keyframes': [kf(index=0, duration=rv), kf('close_bt', index=rv, duration=5, loc=[280, 160]), kf(index=rv + 5, duration=total - rv - 5)]},
                    {'name': 'clock', 'keyframes': [kf(index=0, duration=rv), kf('clock_mc', index=rv, duration=5, loc=[214, 196]), kf(index=rv + 5, duration=total - rv - 5)]},
                    labels_layer([(0, 'start'), (rv, 'revive'), (total - 1, 'end')], total)]
        else:
            lay.append(labels_layer([(0, 'start'), (total - 1, 'end')], total))
        syms[name] = {'layers': lay}
    cutscene('rolik_mc', 'word_click', 'crowd', True)
    cutscene('final_mc', 'word_chomp', 'fall', True)
    cutscene('final_2_mc', 'word_chomp', 'fall', False)
    # The end house: the hero dances in front of his new home under fireworks.
    lay = [{'name': 'veil', 'keyframes': [kf('scene_veil', index=0, duration=4, alpha=0, scale=[25, 25]), kf('scene_veil', index=4, duration=56, scale=[25, 25])]},
           {'name': 'frame', 'keyframes': [kf('scene_frame', index=0, duration=8, loc=[0, -600]), kf('scene_frame', index=8, duration=52)]},
           {'name': 'house', 'keyframes': [kf(index=0, duration=8), kf('house_building', index=8, duration=52, loc=[40, 262], scale=0.6)]},
           {'name': 'hero', 'keyframes': [kf('scene_hero_mc', index=0, duration=8, loc=[-150, 380], scale=[1.2, 1.2], visible=False, tweened=False)]
            + [kf('scene_hero_mc', index=8 + 6 * i, duration=min(6, 52 - 6 * i), loc=[-150, 380 - (20 if i % 2 else 0)],
                                                                          scale=[1.2, 1.2], rotate=-6 if i % 2 else 6) for i in range(9)]},
           {'name': 'word', 'keyframes': [kf(index=0, duration=14), kf('word_yeehaw', index=14, duration=46, loc=[-380, 134])]}]
    for i in range(3):
        lay.append({'name': f'fw{i}', 'keyframes': [kf(index=0, duration=10 + 8 * i), kf('firework', index=10 + 8 * i, duration=10, loc=[-200 + 200 * i, 130], scale=0.2),
                                                    kf('firework', index=20 + 8 * i, duration=40 - 8 * i, loc=[-200 + 200 * i, 120], scale=1.6, alpha=0)]})
    lay.append(labels_layer([(0, 'start'), (59, 'end')], 60))
    syms['saloon_end_mc'] = {'layers': lay}
    # The results panel.
    # The results panel: a wooden board with a parchment sheet pinned in it and a red ribbon for its title.
    sheet.add('stat_board', '<path d="M-326 44h652l-12 496h-628z" fill="#9c5c31" class="ink cel"/>'
              '<path d="M-312 60h624M-310 524h620" stroke="#c07a42" stroke-width="4" opacity=".8"/>'
              '<path d="M-300 72h600v436h-600z" fill="#f6e7c1" class="ink"/>'
              '<path d="M-280 110h560M-280 486h560" stroke="#e3c98f" stroke-width="3"/>'
              + ''.join(f'<circle cx="{x}" cy="{y}" r="7" fill="#ffc93c" class="fine"/>' for x in (-312, 312) for y in (58, 526)) +
              '<path d="M-240 22h-44l20 32-20 32h64zM240 22h44l-20 32 20 32h-64z" fill="#8e2a1f" class="ink"/>'
              '<path d="M-214 8h428v74h-428z" fill="#c8402e" class="ink cel"/><path d="M-206 18h412" stroke="#e0684f" stroke-width="4"/>'
              '<text y="60" font-size="40" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="6">RESULTS</text>',
              (-334, 4, 334, 544), cls='', frame='108 32 60 32')
    sheet.add('decor_star', '<path d="M0-20l6 14 14 2-10 10 2 14-12-6-12 6 2-14-10-10 14-2z" fill="#ffc93c"/>', (-22, -22, 22, 22))
    syms['decor_mc'] = {'layers': [{'name': f's{i}', 'keyframes': [kf('decor_star', index=f, loc=[-320 + 640 * i, 60], rotate=f * 12, scale=1 + 0.2 * math.sin(f / 4))
                                                                    for f in range(30)]} for i in range(2)]
                        + [labels_layer([(0, 'start'), (10, 'begin'), (29, 'end')], 30)]}
    icons = {
        'kills': '<path d="M-26 16q-6-14-2-30 4-20 28-20t28 20q4 16-2 30z" fill="#8fb85a"/><path d="M-4-30q6-6 14-2" class="line"/>'
                 '<path d="M-16-8l9 9m0-9l-9 9M7-8l9 9m0-9l-9 9M-10 10h20" class="line" stroke-width="3"/>',
        'accuracy': '<circle r="26" fill="#f6e7c1"/><circle r="16" fill="#e0392f"/><circle r="6" fill="#f6e7c1"/>',
        'headshot': '<circle r="24" fill="#8fb85a"/><path d="M-30 0h60M0-30v60" stroke="#e0392f" stroke-width="5"/>',
        'distance': '<path d="M-24 20v-44h40l-8 10 8 10h-34" fill="#ffc93c"/><path d="M-24 20v10" stroke="#2b1510" stroke-width="5"/>',
        'coins': '<circle r="22" fill="#ffc93c"/><path d="M0-14l4 8 9 1-7 6 2 9-8-5-8 5 2-9-7-6 9-1z" fill="#e08f1c" stroke="none"/>',
    }
    sheet.add('steam_puff', '<circle r="10" fill="#fff" opacity=".7"/>', (-12, -12, 12, 12), cls='')
    syms['steam_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('steam_puff', index=0, duration=8, loc=[0, 0], scale=0.4),
                                                              kf('steam_puff', index=8, duration=1, loc=[0, -40], scale=1.5, alpha=0)]}]}
    sheet.add('tab_plate', '<rect x="-56" y="-50" width="112" height="150" rx="14" fill="#e8d2a8"/>', (-60, -54, 60, 104))
    syms['stat_tab_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('tab_plate')]}]}
    for n, pic in icons.items():
        sheet.add(f'stat_icon_{n}', pic, (-36, -60, 36, 36))
        syms[f'stat_icon_{n}_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf(f'stat_icon_{n}')]},
                                                {'name': 'steam', 'keyframes': [kf('steam_mc', loc=[0, -30])]}]}
    for n, col, dcol in (('menu', '#9c5c31', '#6b3a24'), ('replay', '#5d7f4a', '#3f5a32'), ('continue', '#3f6fa0', '#2a4a70')):
        word = {'menu': 'SALOON', 'replay': 'AGAIN', 'continue': 'GO ON'}[n]
        sheet.add(f'stat_{n}_up', f'<rect x="-100" y="-36" width="200" height="72" rx="16" fill="{col}"/>'
                  f'<text y="12" font-size="32" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="5">{word}</text>', (-104, -40, 104, 40))
        sheet.add(f'stat_{n}_down', f'<rect x="-100" y="-32" width="200" height="68" rx="16" fill="{dcol}"/>'
                  f'<text y="14" font-size="32" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="5">{word}</text>', (-104, -36, 104, 40))
        sheet.box(f'stat_{n}_plate', -100, -36, 100, 36)
        syms[f'stat_{n}_bt'] = {'rig': 'button', 'with': {'up': f'stat_{n}_up', 'down': f'stat_{n}_down', 'plate': f'stat_{n}_plate'}}
    sheet.add('stat_bt_bg', '<rect x="-112" y="-46" width="224" height="92" rx="20" fill="#6b3a24"/>', (-116, -50, 116, 50))
    lay = [{'name': 'board', 'keyframes': [kf('stat_board')]}, {'name': 'decor', 'keyframes': [kf('decor_mc')]}]
    xs = [-220, -110, 0, 110, 220]
    for x, n in zip(xs, icons):
        lay.append({'name': f'icon_{n}_tab', 'keyframes': [kf('stat_tab_mc', loc=[x, 220])]})
    for x, n in zip(xs, icons):
        lay.append({'name': f'icon_{n}', 'keyframes': [kf(f'stat_icon_{n}_mc', loc=[x, 220])]})
    lay += [{'name': 'bg_menu_bt', 'keyframes': [kf('stat_bt_bg', loc=[-130, 430])]},
            {'name': 'bg_replay_bt', 'keyframes': [kf('stat_bt_bg', loc=[130, 430])]},
            {'name': 'menu_bt', 'keyframes': [kf('stat_menu_bt', loc=[-130, 430])]},
            {'name': 'replay_bt', 'keyframes': [kf('stat_replay_bt', loc=[130, 430])]},
            {'name': 'continue_bt', 'keyframes': [kf('stat_continue_bt', loc=[130, 430])]}]
    syms['end_mc_minigame'] = {'layers': lay}
