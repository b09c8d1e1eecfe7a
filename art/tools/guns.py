"""The six guns as the interface shows them: one drawing a gun, fitted to the box that a screen gives it.
The run's weapon panel, its weapon list and the loot (art/game/generator) and the shop's tiles draw them
from here, so that a gun looks the same wherever the player meets it.

    python3 art/tools/guns.py art/menu/shop      writes the shop's sheet of guns (guns.svg)
    python3 art/tools/guns.py art/menu/saloon    writes the gunsmith's door sign and the barman's shotgun (guns.svg)
    python3 art/tools/guns.py art/minigame/panel writes the bar game's end-panel revolver (revolver.svg)
    python3 art/tools/guns.py art/cover          writes the title hero's revolver (hero_gun.svg)

Guns face right. They are drawn in units of about a point at the shop's size, around the middle of
their box; `picture` scales one into a box and keeps its outline at the width given in points.
"""
import os
import sys

from sheet_kit import document

KEYS = ['revolver', 'shootgun', 'machingun', 'bazooka', 'chickengun', 'sniper']

STEEL, LIGHT, DARK, BLUED = '#9aa7b0', '#c3ced4', '#6d7780', '#4a525a'
GRIP, WOOD, BRASS, GLINT = '#7a3f22', '#9c5c31', '#ffc93c', '#eef3f4'

# Each gun: its drawing with F for the fine outline's attributes and L for a line's, and its box
# (x0, y0, x1, y1) in drawing units.
GUNS = {
    'revolver': (
        f'<path d="M-50-8l-20 50q13 12 31 4l14-44z" fill="{GRIP}"/>'
        f'<path d="M-60 26l12 4M-64 14l13 4" L/>'
        f'<path d="M-24 2q1 20 20 18" L/>'
        f'<path d="M-14 2l-4 10" L/>'
        f'<path d="M-50-30h118v20H8v16h-58z" fill="{STEEL}"/>'
        f'<path d="M-50-30l-14-14 8-3 16 13z" fill="{DARK}"/>'
        f'<path d="M58-30v-8h8v8z" fill="{DARK}" F/>'
        f'<path d="M-44-25h106" stroke="{GLINT}" stroke-width="3" stroke-linecap="round" fill="none"/>'
        f'<rect x="-36" y="-40" width="44" height="44" rx="10" fill="{LIGHT}"/>'
        f'<path d="M-28-26h28m-28 14h28" L/>'
        f'<circle cx="-42" cy="14" r="3.5" fill="{BRASS}" F/>',
        (-72, -48, 70, 48)),
    'shootgun': (
        f'<path d="M-122-16l8 40q26 4 46-12l28-6v-22h-40q-24 0-42 0z" fill="{WOOD}"/>'
        f'<path d="M-112-8q14 4 40 0" L/>'
        f'<path d="M-36 6q2 16 18 14" L/>'
        f'<path d="M-44-18h40v24h-40z" fill="{DARK}"/>'
        f'<path d="M-6-18h128v10H-6z" fill="{STEEL}"/><path d="M-6-8h128v10H-6z" fill="{LIGHT}"/>'
        f'<path d="M0-14h116" stroke="{GLINT}" stroke-width="2.5" stroke-linecap="round"/>'
        f'<path d="M2 2h56q6 6 0 12H2z" fill="{GRIP}"/><path d="M14 8h34" L/>'
        f'<path d="M114-22v-4h8v4z" fill="{BRASS}" F/>'
        f'<circle cx="-30" cy="-6" r="3.5" fill="{BRASS}" F/>',
        (-124, -30, 126, 28)),
    'machingun': (
        f'<path d="M-122-12l4 34h32l22-16v-18z" fill="{WOOD}"/>'
        f'<path d="M-62 6l-10 30h16l10-30z" fill="{GRIP}"/>'
        f'<path d="M38 2l4 30h14l-2-30z" fill="{GRIP}"/>'
        f'<path d="M-70-20h84v28h-84z" fill="{DARK}"/>'
        f'<path d="M14-16h80v20H14z" fill="{STEEL}"/>'
        + ''.join(f'<circle cx="{x}" cy="-6" r="3.5" fill="{BLUED}" stroke="none"/>' for x in (26, 40, 54, 68, 82)) +
        f'<path d="M94-10h24v10H94z" fill="{BLUED}"/>'
        f'<path d="M-64-15h72" stroke="{GLINT}" stroke-width="2.5" stroke-linecap="round"/>'
        f'<path d="M-24-20v-8h14v8z" fill="{BRASS}" F/>'
        f'<circle cx="-22" cy="24" r="22" fill="{BLUED}"/><circle cx="-22" cy="24" r="10" fill="{STEEL}" F/>'
        f'<circle cx="-22" cy="24" r="3" fill="{BRASS}" stroke="none"/>',
        (-124, -32, 122, 50)),
    'bazooka': (
        f'<path d="M-24 12l-6 28h14l6-28zM28 12v24h12V12z" fill="{GRIP}"/>'
        f'<path d="M-110-14l-16-8v44l16-8z" fill="#3f5a32"/>'
        f'<rect x="-112" y="-17" width="206" height="34" rx="8" fill="#5d7f4a"/>'
        f'<path d="M-82-17v34M-66-17v34M40-17v34" stroke="#3f5a32" stroke-width="6"/>'
        f'<path d="M-100-10h180" stroke="#a5c77c" stroke-width="3" stroke-linecap="round"/>'
        f'<path d="M94-22h16v44H94z" fill="#3f5a32"/>'
        f'<path d="M110-10h10l16 10-16 10h-10z" fill="#c8402e" F/>'
        f'<path d="M-10-17v-14h16v14z" fill="{DARK}" F/><circle cx="-2" cy="-25" r="3" fill="#6ab0c8" stroke="none"/>'
        f'<path d="M-100 14h40v10h-40z" fill="{GRIP}" F/>',
        (-130, -36, 140, 44)),
    'chickengun': (
        f'<path d="M-122-10l6 32q24 4 42-10l28-6v-18h-38q-22 0-38 2z" fill="{WOOD}"/>'
        f'<path d="M-40 4q2 16 18 14" L/>'
        f'<path d="M-50-16h32v22h-32z" fill="{DARK}"/>'
        f'<path d="M-54-16l-8-10 7-2 9 10z" fill="{DARK}" F/>'
        f'<path d="M-18-14h82l34-16v52l-34-14h-82z" fill="{BRASS}"/>'
        f'<path d="M8-14v22M40-14v22" stroke="#c58a2a" stroke-width="5"/>'
        f'<path d="M-12-9h70" stroke="#fff3c4" stroke-width="3" stroke-linecap="round"/>'
        f'<circle cx="106" cy="-4" r="15" fill="#fff6cf"/>'
        f'<path d="M96-17q1-12 8-5 4-9 9-1 6-5 6 5z" fill="#e0392f" F/>'
        f'<path d="M119-8l13 4-13 5z" fill="#ff9a2e" F/><path d="M113 4q4 8-2 10-5-2-2-10z" fill="#e0392f" F/>'
        f'<circle cx="110" cy="-8" r="2.6" fill="#2b1510" stroke="none"/>',
        (-124, -36, 136, 30)),
    'sniper': (
        f'<path d="M-130-10l4 30q32 6 56-10h32v-22h-44q-24 0-48 2z" fill="{WOOD}"/>'
        f'<path d="M-118-4q18 2 36-2" L/>'
        f'<path d="M-44 4q2 14 16 12" L/>'
        f'<path d="M-48-14h54v20h-54z" fill="{DARK}"/>'
        f'<path d="M6-9h126v8H6z" fill="{STEEL}"/><path d="M128-12h10v14h-10z" fill="{BLUED}"/>'
        f'<path d="M-36-14v-8h8v8zM10-14v-8h8v8z" fill="{DARK}" F/>'
        f'<rect x="-46" y="-38" width="80" height="17" rx="8" fill="{BLUED}"/>'
        f'<path d="M-52-41h10v23h-10zM30-41h10v23h-10z" fill="{DARK}"/>'
        f'<path d="M-40-33h62" stroke="#8a949c" stroke-width="2.5" stroke-linecap="round"/>'
        f'<path d="M40-38v17" stroke="#6ab0c8" stroke-width="3"/>'
        f'<circle cx="-18" cy="-2" r="4" fill="{BRASS}" F/>',
        (-134, -46, 142, 26)),
}


def picture(key, width, height, ink=3.5):
    """The gun `key` scaled to fit a box `width` by `height` points around (0, 0), its outline `ink` points
    wide (a fine line 0.6 of it); returns an SVG group with the house's ink and `cel` classes."""
    body, (x0, y0, x1, y1) = GUNS[key]
    k = min(width / (x1 - x0), height / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w_ink, w_fine = ink / k, 0.6 * ink / k
    fine = f'style="stroke-width:{w_fine:.2f}"'
    body = body.replace(' F/>', f' class="fine" {fine}/>').replace(' L/>', f' class="line" {fine}/>')
    return (f'<g transform="scale({k:.4f}) translate({-cx:g} {-cy:g})">'
            f'<g class="ink cel" style="stroke-width:{w_ink:.2f}">{body}</g></g>')


def shop_sheet():
    parts = []
    for i, key in enumerate(KEYS):
        parts.append(f'<g id="gun_{key}" transform="translate({150 + 300 * (i % 3)} {80 + 120 * (i // 3)})">'
                     f'{picture(key, 250, 68)}</g>')
    # The weapon tab's button shows the revolver.
    parts.append(f'<g id="tab_icon_guns" transform="translate(450 270)">{picture("revolver", 84, 50, ink=3)}</g>')
    return document(960, 330, 'The shop\'s guns, drawn by art/tools/guns.py; origin at the middle of each.', parts)


def saloon_sheet():
    # The sign hangs from two chains whose tops are at its origin, one to the cylinder and one to the sight.
    chains = '<path d="M-14 0v29M48 0v31" stroke="#2b1510" stroke-width="3" stroke-dasharray="5 3"/>'
    gun = f'<g transform="translate(0 60)">{picture("revolver", 112, 76)}</g>'
    sign = f'<g id="saloon_gun_sign" transform="translate(100 20)">{chains}{gun}</g>'
    # The barman's shotgun in both hands, aimed left at the window; joint at the middle of his chest, the
    # muzzle at (-143, -79). Along the gun the muzzle is at x -172, his back hand at the wrist of the stock.
    sleeve = '<g class="ink cel"><path d="M-52 32q-10-28 0-58 20 4 40 16l-6 16q-16-6-24-2z" fill="#f6e7c1"/></g>'
    shotgun = f'<g transform="translate(-56 5.5) scale(-1 1)">{picture("shootgun", 232, 54)}</g>'
    front_hand = '<g class="ink cel"><ellipse cx="-84" cy="9" rx="12" ry="10" fill="#e9a870"/></g>'
    back = ('<g class="ink cel"><path d="M52-22q10 30-36 24l2-18q16 0 20-12z" fill="#f6e7c1"/></g>'
            '<g class="ink cel"><ellipse cx="8" cy="0" rx="11" ry="10" fill="#e9a870"/></g>')
    held = (f'<g id="barman_gun" transform="translate(420 100)">{sleeve}'
            f'<g transform="translate(10 -5) rotate(25)">{shotgun}{front_hand}</g>{back}</g>')
    return document(560, 200, 'The saloon\'s guns, drawn by art/tools/guns.py: the gunsmith\'s sign, origin at the tops '
                    'of its chains, and the barman\'s shotgun.', [sign, held])


def minigame_sheet():
    # Drawn large, as the end panel shows it at up to 0.9 of this size.
    part = f'<g id="mg_revolver" transform="translate(120 80)">{picture("revolver", 200, 136, ink=4.5)}</g>'
    return document(240, 160, 'The end panel\'s revolver, drawn by art/tools/guns.py; origin at its middle.', [part])


def cover_sheet():
    # The title hero's revolver, drawn from his feet as he is and placed in his hand: his arm hangs from
    # the shoulder at (6, -88), turned 62 degrees, and the hand holds the grip at (44, 0) along it. It lies
    # under the hero, so that his hand closes over the grip.
    gun = f'<g transform="translate(66 -8)">{picture("revolver", 58, 40, ink=2.3)}</g>'
    part = (f'<g id="cover_hero_gun" transform="translate(100 300)">'
            f'<g transform="scale(1.55) translate(6 -88) rotate(62)">{gun}</g></g>')
    return document(300, 340, 'The title hero\'s revolver, drawn by art/tools/guns.py; origin at the hero\'s feet.',
                    [part])


SHEETS = {'shop': ('guns.svg', shop_sheet), 'saloon': ('guns.svg', saloon_sheet),
          'panel': ('revolver.svg', minigame_sheet), 'cover': ('hero_gun.svg', cover_sheet)}


def write_sheet(folder):
    name, sheet = SHEETS[os.path.basename(os.path.normpath(folder))]
    with open(os.path.join(folder, name), 'w') as f:
        f.write(sheet())


if __name__ == '__main__':
    write_sheet(sys.argv[1])
