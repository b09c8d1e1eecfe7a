# The run's interface: life bar, distance bar, boss bar, weapon selector, banners, bubbles and hints.
from runart import *
import guns
from props import COIN, GEM, RING
from heroes import HEROES, head as hero_head, hat as hero_hat
import barman

BOSS_MOVS = ['enemy37_mc', 'enemy31_mc', 'enemy32_mc', 'enemy14_mc', 'enemy17_mc', 'enemy33_mc', 'enemy34_mc', 'enemy40_mc',
             'enemy42_mc', 'enemy36_mc', 'enemy41_mc', 'enemy45_mc', 'enemy38_mc', 'enemy39_mc', 'enemy30_mc', 'enemy35_mc', 'enemy46_mc']


def plank(w, h):
    return f'<path d="M4 2l{w - 8}-2 4 {h * 0.4:g}-4 {h * 0.6:g}-{w - 6} 2 3-{h * 0.45:g}z" fill="#9c5c31"/>'


def build(sheet, syms):
    # Life bar group: a wooden plank with the heart and the red line above the flask and the coin, each
    # icon 36 points across with its number just right of it; the ring counter on a tag nailed to the
    # plank's end, which goes with the counter when the ring character is owned.
    sheet.add('hud_plank', plank(268, 76), (-2, -4, 274, 84))
    sheet.add('hud_ring_tag', '<path d="M2 4l186-4 4 26-4 26-184 2 2-24z" fill="#8a4f2a"/>'
              '<circle cx="180" cy="27" r="3.5" fill="#ffc93c" class="fine"/>', (-2, -4, 196, 62))
    sheet.add('hud_slot', '<rect x="0" y="0" width="184" height="20" rx="6" fill="#2b1510"/>', (-2, -2, 186, 22), cls='')
    sheet.add('hud_heart', '<path d="M0 21C-24 5-14-11 0 0 14-11 24 5 0 21z" fill="#e0392f"/>', (-26, -12, 26, 24))
    sheet.add('hud_line', '<rect x="0" y="-6" width="176" height="12" rx="3" fill="#e0392f"/><rect x="2" y="-5" width="172" height="4" rx="2" fill="#ff8a6b"/>',
              (0, -6, 176, 6), cls='')
    sheet.add('hud_coin', COIN, (-18, -18, 18, 18))
    # The flask stands in the bar at scale 0.43 (its pulse on a pickup settles there), so it is drawn at
    # about 1 / 0.43 of the coin's size and shows as large as the coin; its middle is its origin.
    sheet.add('hud_gem', f'<g transform="scale(2.2) translate(0 2.5)">{GEM}</g>', (-44, -51, 44, 51))
    sheet.add('hud_ring', RING, (-18, -28, 18, 18))
    for n in ('coin', 'gem', 'ring'):
        syms[f'hud_{n}_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf(f'hud_{n}')]}]}
    syms['life_bar_mc'] = {'layers': [
        {'name': 'ring_back', 'keyframes': [kf('hud_ring_tag', loc=[258, 22])]},
        {'name': 'plank', 'keyframes': [kf('hud_plank', loc=[8, 8])]},
        {'name': 'slot', 'keyframes': [kf('hud_slot', loc=[58, 19])]},
        {'name': 'line', 'keyframes': [kf('hud_line', loc=[62, 29])]},
        {'name': 'heart', 'keyframes': [kf('hud_heart', loc=[36, 22])]},
        {'name': 'icon_gem', 'keyframes': [kf('hud_gem_mc', loc=[34, 61], scale=0.43)]},
        {'name': 'icon_coin', 'keyframes': [kf('hud_coin_mc', loc=[131, 58])]},
        {'name': 'ring_icon', 'keyframes': [kf('hud_ring_mc', loc=[282, 52])]}]}
    # Distance bar: a groove that fills with brass as the road is covered (the game stretches "fill" to
    # the hero), one round badge at each end (the saloon or the boss just passed, crossed out; the next
    # boss or the end house), and the hero's head riding above the groove on a pin. The groove and its
    # badges are one picture, and so are each hero's head and pin, so that the bar draws from few textures.
    badge = '<circle cx="{x}" r="23" fill="#ffc93c" class="fine"/><circle cx="{x}" r="19.5" fill="#6b3a24" class="fine"/>'
    sheet.add('track', '<rect x="-4" y="-7" width="328" height="14" rx="7" fill="#5a2f1b" class="fine"/>' + badge.format(x=-8) + badge.format(x=320),
              (-34, -26, 346, 26), cls='')
    sheet.add('track_fill', '<rect x="0" y="-4" width="290" height="8" rx="3" fill="#ffc93c"/><rect x="2" y="-3.5" width="286" height="2.5" rx="1" fill="#fff3c4"/>',
              (0, -4, 290, 4), cls='')
    for sym, c in HEROES.items():
        sheet.add(f'icon_{sym}', '<path d="M-6-40h12L0-8z" fill="#ffc93c" class="fine"/>'
                  f'<g transform="translate(0 -36) scale(.45)">{hero_head(c)}<g transform="translate(1 -51)">{hero_hat(c)}</g></g>',
                  (-30, -92, 30, -6))
    syms['progress_hero_mc'] = {'layers': [
        {'name': 'p', 'keyframes': [kf(f'icon_{s}', index=i, tweened=False) for i, s in enumerate(HEROES)]},
        labels_layer([(i, s) for i, s in enumerate(HEROES)], len(HEROES))]}
    # The frame of a boss in its badge: the run fits the boss's own portrait, as the saloon's windows show
    # it, into the frame's box.
    for mov in BOSS_MOVS:
        sheet.box(f'portrait_{mov}', -26, -40, 26, 26)
    syms['progress_boss_mc'] = {'layers': [
        {'name': 'p', 'keyframes': [kf(f'portrait_{m}', index=i, tweened=False) for i, m in enumerate(BOSS_MOVS)]},
        labels_layer([(i, m) for i, m in enumerate(BOSS_MOVS)], len(BOSS_MOVS))]}
    sheet.add('iks_pic', '<path d="M-14-14l28 28M14-14l-28 28" stroke="#2b1510" stroke-width="10"/>'
              '<path d="M-14-14l28 28M14-14l-28 28" stroke="#e0392f" stroke-width="5.5"/>', (-20, -20, 20, 20), cls='')
    # The boss fight's mark: the next boss's badge glows red.
    sheet.add('aim_pic', '<circle r="27" fill="none" stroke="#2b1510" stroke-width="8"/><circle r="27" fill="none" stroke="#e0392f" stroke-width="4.5"/>',
              (-32, -32, 32, 32), cls='')
    sheet.add('mini_saloon', '<circle cy="-8" r="23" fill="#ffc93c"/><circle cy="-8" r="19.5" fill="#3f8f9f" class="fine"/>'
              '<path d="M-11 4v-16h22V4z" fill="#9c5c31" class="fine"/><path d="M-14-12h28v-6h-28z" fill="#6b3a24" class="fine"/>'
              '<path d="M-3 4v-9h6v9z" fill="#3b2118" stroke="none"/>', (-25, -33, 25, 17))
    sheet.add('mini_house', '<circle cy="-8" r="23" fill="#ffc93c"/><circle cy="-8" r="19.5" fill="#3f8f9f" class="fine"/>'
              '<path d="M-11 4v-12l11-9 11 9V4z" fill="#b07a3a" class="fine"/><path d="M-4 4v-8h8v8z" fill="#3b2118" stroke="none"/>',
              (-25, -33, 25, 17))
    syms['iks_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('iks_pic')]}]}
    syms['aim_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('aim_pic', index=0, duration=12), kf('aim_pic', index=12, duration=12, scale=1.12, alpha=0.6)]}]}
    syms['mini_saloon_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('mini_saloon')]}]}
    syms['mini_house_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('mini_house')]}]}
    syms['progress_menu_mc'] = {'layers': [
        {'name': 'track', 'keyframes': [kf('track', loc=[0, 0])]},
        {'name': 'fill', 'keyframes': [kf('track_fill', loc=[0, 0])]},
        {'name': 'start', 'keyframes': [kf('mini_saloon_mc', loc=[-8, 8])]},
        {'name': 'end', 'keyframes': [kf('mini_house_mc', loc=[332, 8])]},
        {'name': 'enemy2', 'keyframes': [kf('progress_boss_mc', loc=[-8, 4], scale=0.5)]},
        {'name': 'iks', 'keyframes': [kf('iks_mc', loc=[-8, -5], scale=0.8)]},
        {'name': 'enemy', 'keyframes': [kf('progress_boss_mc', loc=[320, 4], scale=0.5)]},
        {'name': 'aim', 'keyframes': [kf('aim_mc', loc=[320, 0])]},
        {'name': 'hero', 'keyframes': [kf('progress_hero_mc', loc=[0, 0])]}]}
    # Boss life bar.
    sheet.add('boss_bar', '<rect x="-6" y="-14" width="200" height="28" rx="8" fill="#5a2f1b"/>', (-8, -16, 196, 16))
    sheet.add('boss_line', '<rect x="0" y="-6" width="176" height="12" rx="3" fill="#8fb85a"/>', (0, -6, 176, 6), cls='')
    syms['lifeindicator_enemy'] = {'layers': [{'name': 'bar', 'keyframes': [kf('boss_bar', loc=[0, 14])]},
                                              {'name': 'line', 'keyframes': [kf('boss_line', loc=[6, 14])]}]}
    # The heart of hero hit-point texts: still on frame 0, beats once otherwise.
    syms['life_'] = {'layers': [{'name': 'p', 'keyframes': [kf('hud_heart', index=0, duration=3), kf('hud_heart', index=3, duration=3, scale=1.4),
                                                           kf('hud_heart', index=6, duration=1)]}]}
    sheet.add('task_ic', '<rect x="-26" y="-30" width="52" height="60" rx="6" fill="#f6e7c1"/><path d="M-14-14h28M-14 0h28M-14 14h16" class="line"/>'
              '<path d="M10 8l6 8 12-18" stroke="#5d7f4a" stroke-width="5" fill="none"/>', (-30, -34, 30, 34))
    # Weapon selector. The panel at the bottom left: the count (the game writes it at the upper left),
    # the revolver's clip of five under it, the gun on the right. The handle beside it, and the list of
    # guns that slides up beside the handle: each slot a gun over its count. At 4:3 the open list ends
    # short of the distance bar's first badge.
    sheet.add('weapon_panel', plank(180, 96), (-2, -4, 186, 104))
    for i, k in enumerate(guns.KEYS):
        sheet.add(f'panel_icon{i}', guns.picture(k, 70, 56, ink=2.6), (-40, -32, 40, 32), cls='')
        # One picture a slot, so that the list draws from one texture at a time.
        sheet.add(f'slot_icon{i}', '<g class="ink cel"><rect x="-30" y="-32" width="84" height="76" rx="10" fill="#9c5c31"/>'
                  '<rect x="-25" y="-27" width="74" height="32" rx="6" fill="#f6e7c1" class="fine"/></g>'
                  f'<g transform="translate(12 -11)">{guns.picture(k, 66, 25, ink=2.8)}</g>', (-34, -36, 58, 48), cls='')
    sheet.add('clip_bullet', '<path d="M-5 10v-13q0-7 5-10 5 3 5 10v13z" fill="#e8a82a"/><path d="M-5 5h10" stroke="#9a6414" stroke-width="2"/>',
              (-7, -15, 7, 12), cls='fine')
    syms['clip_bullet_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('clip_bullet')]}]}
    sheet.add('reload_pic', '<circle r="13" fill="#c3ced4"/><circle r="3.5" fill="#2b1510"/><circle cy="-7.5" r="3" fill="#4a525a"/>'
              '<circle cy="7.5" r="3" fill="#4a525a"/><circle cx="-6.5" cy="-3.8" r="3" fill="#4a525a"/><circle cx="6.5" cy="3.8" r="3" fill="#4a525a"/>'
              '<circle cx="-6.5" cy="3.8" r="3" fill="#4a525a"/><circle cx="6.5" cy="-3.8" r="3" fill="#4a525a"/>',
              (-17, -17, 17, 17))
    syms['reloading_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('reload_pic', index=f, rotate=f * 30) for f in range(12)]}]}
    syms['clip_mc'] = {'layers': [{'name': f'bullet{i + 1}', 'keyframes': [kf('clip_bullet_mc', loc=[i * 16, 0])]} for i in range(5)]}
    wl = [{'name': 'plank', 'keyframes': [kf('weapon_panel', duration=6)]},
          {'name': 'icon', 'keyframes': [kf(f'panel_icon{i}', index=i, loc=[140, 48], tweened=False) for i in range(6)]},
          {'name': 'bullets', 'keyframes': [kf('clip_mc', index=0, loc=[33, 76], tweened=False), kf(index=1, duration=5)]},
          {'name': 'reloading', 'keyframes': [kf('reloading_mc', index=0, loc=[65, 74], tweened=False), kf(index=1, duration=5)]}]
    syms['weapon_panel_mc'] = {'layers': wl}
    sheet.box('slot_hit', -30, -32, 54, 44)
    syms['weapon_slot_mc'] = {'layers': [{'name': 'icon', 'keyframes': [kf(f'slot_icon{i}', index=i, tweened=False) for i in range(6)]},
                                         {'name': 'hit', 'keyframes': [kf('slot_hit', duration=6)]}]}
    syms['weapon_list_mc'] = {'layers': [{'name': f'wep{i + 1}', 'keyframes': [kf('weapon_slot_mc', loc=[30, -150 + 84 * i])]} for i in range(6)]}
    sheet.add('tab_pic', '<path d="M-20 10l20-20 20 20z" fill="#ffc93c"/>', (-24, -14, 24, 14))
    syms['tab_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('tab_pic', index=0, tweened=False), kf('tab_pic', index=1, rotate=180, tweened=False)]}]}
    syms['weapon_selector_mc'] = {'layers': [{'name': 'wep', 'keyframes': [kf('weapon_list_mc')]},
                                             {'name': 'tab', 'keyframes': [kf('tab_mc', loc=[70, 400])]}]}
    sheet.box('selector_hit', 0, 0, 40, 96)
    sheet.add('selector_arrow', '<rect x="0" y="0" width="32" height="80" rx="8" fill="#6b3a24"/><path d="M6 46l10-12 10 12" stroke="#ffc93c" stroke-width="5.5" fill="none"/>',
              (-2, -2, 34, 82))
    syms['weapon_selector_main_mc'] = {'layers': [
        {'name': 'selector', 'keyframes': [kf('weapon_selector_mc', loc=[226, 167])]},
        {'name': 'weapon', 'keyframes': [kf('weapon_panel_mc', loc=[8, -104])]},
        {'name': 'arrow', 'keyframes': [kf('selector_arrow', loc=[190, -96])]},
        {'name': 'hit_selector', 'keyframes': [kf('selector_hit', loc=[186, -104])]}]}
    # Banners: a zombie pops up with a caption.
    sheet.add('banner_zombie', '<g transform="translate(-150 -20) scale(1.8)"><path d="M-34-40q0-28 30-28t32 28q0 22-16 26l-43 0q-5-10-3-26z" fill="#8fb85a"/>'
              '<circle cx="-20" cy="-38" r="9" fill="#fff6cf" class="fine"/><circle cx="2" cy="-37" r="12" fill="#fff6cf" class="fine"/>'
              '<circle cx="-22" cy="-37" r="3" fill="#2b1510" stroke="none"/><circle cx="-2" cy="-38" r="3.5" fill="#2b1510" stroke="none"/>'
              '<path d="M-26-12q14 14 34 0z" fill="#5b1f2a"/></g>', (-230, -160, -80, 10))
    sheet.add('banner_bubble', '<path d="M-520-260h340q20 0 20 20v90q0 20-20 20h-120l-40 40 6-40h-186q-20 0-20-20v-90q0-20 20-20z" fill="#f6e7c1"/>',
              (-544, -264, -156, -86))
    for n, word in enumerate(['BOSS DOWN!', 'HEADSHOT!']):
        sheet.add(f'caption{n}', f'<text x="-350" y="-180" font-size="52" text-anchor="middle" fill="#c8402e" stroke="#2b1510" stroke-width="6">{word}</text>',
                  (-520, -240, -180, -160), cls='')
    syms['caption_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('caption0', index=0, tweened=False), kf('caption1', index=1, tweened=False)]}]}
    syms['zombTalk_mc'] = {'layers': [{'name': 'bubble', 'keyframes': [kf('banner_bubble')]},
                                      {'name': 'zombie', 'keyframes': [kf('banner_zombie')]},
                                      {'name': 'txt', 'keyframes': [kf('caption_mc')]}]}
    syms['zombTalkboss_mc'] = {'layers': [{'name': 'bubble', 'keyframes': [kf('banner_bubble')]},
                                          {'name': 'zombie', 'keyframes': [kf('banner_zombie')]},
                                          {'name': 'txt', 'keyframes': [kf('caption_mc')]}]}
    # The hint bubbles, spoken by the barman.
    barman.build(sheet, syms)
    # The swipe hint: a hand that drags up and down with arrows.
    sheet.add('swipe_arrow', '<path d="M0-30l20 24H8v30H-8V-6h-12z" fill="#ffc93c"/>', (-24, -34, 24, 28))
    syms['swipe_arrow_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('swipe_arrow', index=0, duration=10), kf('swipe_arrow', index=10, duration=10, alpha=0.4)]}]}
    swipe = [kf('hand_pointer', index=0, duration=15, loc=[0, 40]), kf('hand_pointer', index=15, duration=15, loc=[0, -40])]
    syms['swipe_hand_mc'] = {'layers': [{'name': 'p', 'keyframes': swipe}]}
    syms['tutorial_run_mc'] = {'layers': [
        {'name': 'Layer_1', 'keyframes': [kf('swipe_hand_mc', loc=[0, 100])]},
        {'name': 'Layer_2', 'keyframes': [kf('swipe_arrow_mc', loc=[40, 40])]},
        {'name': 'Layer_3', 'keyframes': [kf('swipe_arrow_mc', loc=[40, 200], rotate=180)]},
        {'name': 'Layer_4', 'keyframes': [kf(index=0, duration=1)]}]}
    # Skip button, new-badge and record stamp.
    sheet.add('skip_up', '<rect x="-80" y="-30" width="160" height="60" rx="14" fill="#5d7f4a"/>'
              '<text y="12" font-size="32" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="5">SKIP</text>', (-84, -34, 84, 34))
    sheet.add('skip_down', '<rect x="-80" y="-26" width="160" height="56" rx="14" fill="#3f5a32"/>'
              '<text y="14" font-size="32" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="5">SKIP</text>', (-84, -30, 84, 34))
    sheet.box('skip_plate', -80, -30, 80, 30)
    syms['skip_bt_mc'] = {'rig': 'button', 'with': {'up': 'skip_up', 'down': 'skip_down', 'plate': 'skip_plate'}}
    sheet.add('new_badge', '<circle r="18" fill="#e0392f"/><text y="7" font-size="18" text-anchor="middle" fill="#fff" stroke="none">!</text>', (-22, -22, 22, 22))
    syms['new_one'] = {'layers': [{'name': 'p', 'keyframes': [kf('new_badge', index=0, duration=10), kf('new_badge', index=10, duration=10, scale=1.2)]}]}
    sheet.add('record_stamp', '<rect x="-70" y="-20" width="140" height="40" rx="8" fill="#e0392f"/>'
              '<text y="10" font-size="26" text-anchor="middle" fill="#fff6cf" stroke="#2b1510" stroke-width="4">RECORD!</text>', (-74, -24, 74, 24))
    syms['record_mc'] = {'layers': [{'name': 'p', 'keyframes': [kf('record_stamp', index=0, duration=4, scale=2.5, alpha=0),
                                                               kf('record_stamp', index=4, duration=4, scale=1, rotate=-8),
                                                               kf('record_stamp', index=8, duration=20, rotate=-8)]}]}
