#!/usr/bin/env python3
"""Draws the dress-up pieces of "level4" as SVGs, in the game's flat style.

Each piece is drawn once, on the canvas of its slot on the girl (the sizes below, in her
figure's units, are the slots' in src/content/common/level_kit_dress_up.cpp; the
anchors they sit on are the figure's, girl_figure.h). Two pictures come of the drawing:
<name>_worn.svg, that canvas as it is worn, and <name>.svg, the same drawing framed
square for the grid and the dragged piece. Earrings are worn as a pair and shown in the
grid as one. Run it from anywhere; it rewrites the SVGs next to itself.

Pieces for children: dresses (a top only with its skirt), shoes in pairs, hats, caps,
a bow and a tiara, glasses and sunglasses, scarves, necklaces, watches and a bracelet.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from flat_shapes import heart, star  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Slot canvases, width x height in figure units; the view box is a hundredth of a unit.
DRESS = (3.6, 5.0)      # over her body: bodice from the neckline, the hem below her knees' top
SHOES = (2.0, 1.4)      # both feet, soles on the canvas's bottom edge, feet 1.0 apart
CAP = (3.2, 1.8)        # the top of her hair 0.35 below the canvas's top edge
GLASSES = (2.6, 1.0)    # her eyes on the middle line, 1.24 apart
EARRINGS = (3.2, 0.9)   # her ear lobes 0.2 below the top edge, 2.72 apart
SCARF = (2.4, 1.8)      # round her neck under her chin
NECKLACE = (1.4, 1.0)   # round the base of her neck
WATCH = (0.8, 0.9)      # round her wrist, a child's chunky watch
EARRING = (1.0, 0.9)    # one earring, for the grid

ICON_PX = 128


def write(name, size, body, view=None):
    w, h = size
    vx, vy, vw, vh = view or (0, 0, round(w * 100), round(h * 100))
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * 48)}" height="{round(h * 48)}" '
                f'viewBox="{vx} {vy} {vw} {vh}">\n{body}</svg>\n')


def piece(name, size, body, icon_body=None, icon_size=None, icon_region=None):
    """The worn canvas, and the same drawing (or the single one of a pair) framed square
    round the whole canvas or round `icon_region` (x, y, w, h) of it."""
    write(name + "_worn", size, body)
    w, h = icon_size or size
    x, y, w, h = icon_region or (0, 0, w * 100, h * 100)
    side = max(w, h) * 1.06
    view = (round(x + (w - side) / 2), round(y + (h - side) / 2), round(side), round(side))
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{ICON_PX}" height="{ICON_PX}" '
                f'viewBox="{" ".join(str(v) for v in view)}">\n{icon_body or body}</svg>\n')






def flower(cx, cy, r, petal, middle="#FFE066"):
    out = ""
    for dx, dy in [(0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)]:
        out += f'  <circle cx="{cx + dx * r:.1f}" cy="{cy + dy * r:.1f}" r="{r * 0.62:.1f}" fill="{petal}"/>\n'
    return out + f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.55:.1f}" fill="{middle}"/>\n'


# --- Dresses. Her body is 2.0 wide (x 80..280), her arms hang over the bodice's sides,
# her legs start at y 450: every dress covers the body and reaches below that.
BODICE = "M84 40 Q84 18 104 18 L132 18 Q180 50 228 18 L256 18 Q276 18 276 40 L270 200 L90 200 Z"
STRAPS = "M92 40 L104 -10 L128 -10 L124 40 Z M236 40 L232 -10 L256 -10 L268 40 Z"


def skirt(top, hem, left, right, fill, scallops=0):
    if not scallops:
        return (f'  <path d="M92 {top} L268 {top} L{right} {hem - 14} Q{right} {hem} {right - 20} {hem} '
                f'L{left + 20} {hem} Q{left} {hem} {left} {hem - 14} Z" fill="{fill}"/>\n')
    step = (right - left) / scallops
    d = f"M92 {top} L268 {top} L{right} {hem}"
    for k in range(scallops):
        x1 = right - step * (k + 1)
        d += f" Q{x1 + step / 2:.0f} {hem + 26} {x1:.0f} {hem}"
    return f'  <path d="{d} Z" fill="{fill}"/>\n'


def dresses():
    out = []
    # A party dress: sky-blue bodice, a white sash and a layered tutu with stars.
    out.append(
        f'  <path d="{STRAPS}" fill="#3E8EDE"/>\n  <path d="{BODICE}" fill="#3E8EDE"/>\n'
        + skirt(190, 452, 10, 350, "#86C2F5", 8) + skirt(190, 400, 40, 320, "#B9DDFB", 7)
        + '  <rect x="86" y="176" width="188" height="34" rx="17" fill="#FFFFFF"/>\n'
        + heart(180, 192, 14, "#3E8EDE")
        + "".join(star(x, y, 14, "#FFFFFF") for x, y in [(100, 330), (180, 300), (260, 330), (140, 420), (220, 420)]))
    # A red pinafore with white dots and a round white collar.
    dots = "".join(f'  <circle cx="{x}" cy="{y}" r="11" fill="#FFFFFF"/>\n'
                   for x, y in [(120, 90), (230, 120), (150, 160), (110, 270), (190, 250), (260, 300),
                                (70, 400), (150, 370), (230, 400), (300, 420), (120, 450), (200, 460)])
    out.append(
        f'  <path d="{BODICE}" fill="#D7263D"/>\n' + skirt(190, 470, 20, 340, "#D7263D") + dots
        + '  <path d="M104 18 Q180 110 256 18 L232 18 Q180 64 128 18 Z" fill="#FFFFFF"/>\n'
        + '  <rect x="150" y="240" width="60" height="50" rx="12" fill="#FFFFFF" opacity="0.85"/>\n')
    # A lime sundress with straps and white flowers.
    out.append(
        f'  <path d="{STRAPS}" fill="#7CB342"/>\n  <path d="{BODICE}" fill="#7CB342"/>\n'
        + skirt(190, 462, 16, 344, "#8BC34A", 9)
        + '  <rect x="88" y="184" width="184" height="22" rx="11" fill="#558B2F"/>\n'
        + "".join(flower(x, y, 18, "#FFFFFF") for x, y in [(110, 300), (200, 270), (270, 350), (90, 420),
                                                            (180, 400), (150, 110), (240, 420)]))
    # A top with its skirt: a white-and-navy striped top over an orange pleated skirt.
    stripes = "".join(f'  <rect x="84" y="{y}" width="192" height="18" fill="#2B4C8C"/>\n' for y in (52, 96, 140, 184))
    pleats = "".join(f'  <path d="M{x} 236 L{x + (x - 180) * 0.5:.0f} 440" stroke="#E0701F" stroke-width="8" '
                     f'stroke-linecap="round"/>\n' for x in (110, 145, 180, 215, 250))
    out.append(
        skirt(210, 456, 30, 330, "#FF8C42")
        + f'  <path d="M84 40 Q84 18 104 18 L132 18 Q180 50 228 18 L256 18 Q276 18 276 40 L274 236 L86 236 Z" '
          f'fill="#FFFFFF"/>\n'
        + stripes + pleats + '  <rect x="86" y="222" width="188" height="24" rx="12" fill="#E0701F"/>\n')
    # A coral dress with a big white bow at the waist and white hearts.
    out.append(
        f'  <path d="{STRAPS}" fill="#F46A52"/>\n  <path d="{BODICE}" fill="#F46A52"/>\n'
        + skirt(190, 466, 14, 346, "#F46A52", 7)
        + "".join(heart(x, y, 13, "#FFFFFF") for x, y in [(110, 300), (190, 340), (270, 300), (100, 420),
                                                          (180, 430), (260, 420), (180, 110)])
        + '  <path d="M180 196 L120 166 Q108 196 120 226 Z M180 196 L240 166 Q252 196 240 226 Z" fill="#FFFFFF"/>\n'
        + '  <circle cx="180" cy="196" r="16" fill="#FFD6CC"/>\n')
    for k, body in enumerate(out):
        piece(f"dress_{k}", DRESS, body)


# --- Shoes, a pair: feet at x 50 and 150, soles at y 140, her legs end at y 90.
def pair(draw):
    return draw(50) + draw(150)


def shoes():
    out = []
    # Red Mary Janes with a strap and a gold button.
    out.append(pair(lambda c: f'  <path d="M{c - 28} 96 Q{c - 28} 76 {c} 76 Q{c + 28} 76 {c + 28} 96 L{c + 32} 128 '
                                f'Q{c + 32} 140 {c + 18} 140 L{c - 18} 140 Q{c - 32} 140 {c - 32} 128 Z" fill="#C62839"/>\n'
                                f'  <rect x="{c - 30}" y="92" width="60" height="12" rx="6" fill="#7E1624"/>\n'
                                f'  <circle cx="{c + 18}" cy="98" r="6" fill="#FFD54F"/>\n'))
    # Sandals: a light footbed, blue straps and a sole.
    out.append(pair(lambda c: f'  <path d="M{c - 26} 80 L{c + 26} 80 L{c + 32} 130 L{c - 32} 130 Z" fill="#B3E5FC"/>\n'
                                f'  <rect x="{c - 30}" y="80" width="60" height="14" rx="7" fill="#0288D1"/>\n'
                                f'  <rect x="{c - 32}" y="104" width="64" height="14" rx="7" fill="#0288D1"/>\n'
                                f'  <rect x="{c - 34}" y="126" width="68" height="14" rx="7" fill="#A1662F"/>\n'
                                f'  <circle cx="{c}" cy="111" r="6" fill="#FFD54F"/>\n'))
    # Yellow rain boots up her shins, with a white spot.
    out.append(pair(lambda c: f'  <path d="M{c - 26} 14 L{c + 26} 14 L{c + 28} 120 Q{c + 34} 140 {c + 16} 140 '
                                f'L{c - 16} 140 Q{c - 34} 140 {c - 28} 120 Z" fill="#FFC928"/>\n'
                                f'  <rect x="{c - 30}" y="8" width="60" height="18" rx="9" fill="#FFE17D"/>\n'
                                f'  <rect x="{c - 32}" y="130" width="64" height="10" rx="5" fill="#D99A00"/>\n'
                                f'  <circle cx="{c - 10}" cy="60" r="7" fill="#FFFFFF" opacity="0.8"/>\n'))
    # Sneakers: white with a blue toe and sole and their laces.
    out.append(pair(lambda c: f'  <path d="M{c - 26} 90 Q{c - 26} 72 {c} 72 Q{c + 26} 72 {c + 26} 90 L{c + 30} 128 '
                                f'L{c - 30} 128 Z" fill="#FFFFFF"/>\n'
                                f'  <path d="M{c - 30} 114 Q{c} 100 {c + 30} 114 L{c + 30} 128 L{c - 30} 128 Z" fill="#3F7FBF"/>\n'
                                f'  <rect x="{c - 34}" y="126" width="68" height="14" rx="7" fill="#2B5C8F"/>\n'
                                + "".join(f'  <rect x="{c - 12}" y="{y}" width="24" height="5" rx="2.5" fill="#3F7FBF"/>\n'
                                          for y in (82, 92, 102))))
    # Warm boots with a fluffy cuff.
    out.append(pair(lambda c: f'  <path d="M{c - 26} 44 L{c + 26} 44 L{c + 28} 122 Q{c + 34} 140 {c + 16} 140 '
                                f'L{c - 16} 140 Q{c - 34} 140 {c - 28} 122 Z" fill="#9C6644"/>\n'
                                + "".join(f'  <circle cx="{c + dx}" cy="{40 + dy}" r="14" fill="#F6EBDD"/>\n'
                                          for dx, dy in ((-20, 4), (-6, -2), (8, 2), (22, -3), (0, 8)))
                                + f'  <rect x="{c - 32}" y="130" width="64" height="10" rx="5" fill="#6D4530"/>\n'))
    for k, body in enumerate(out):
        piece(f"shoes_{k}", SHOES, body)


# --- On her hair: the top of her hair at y 35, her head about 3.0 wide below it.
def caps():
    out = []
    # A straw sun hat with a ribbon and a flower.
    out.append('  <ellipse cx="160" cy="122" rx="158" ry="30" fill="#E9C46A"/>\n'
               '  <path d="M70 124 Q70 26 160 26 Q250 26 250 124 Z" fill="#F4D58D"/>\n'
               '  <rect x="70" y="96" width="180" height="22" fill="#FF6F91"/>\n'
               + flower(222, 100, 18, "#FFFFFF"))
    # A blue cap with its peak to the front.
    out.append('  <path d="M48 128 Q48 20 160 20 Q272 20 272 128 Z" fill="#3D8BFD"/>\n'
               '  <path d="M160 20 Q150 70 158 128 L170 128 Q176 70 160 20 Z" fill="#2F6FD0"/>\n'
               '  <ellipse cx="160" cy="132" rx="132" ry="22" fill="#2459B3"/>\n'
               '  <circle cx="160" cy="22" r="10" fill="#2459B3"/>\n')
    # A big pink bow on one side of her crown.
    out.append('  <path d="M210 66 L140 20 Q116 66 140 112 Z M210 66 L280 20 Q304 66 280 112 Z" fill="#FF4F8B"/>\n'
               '  <path d="M210 66 L150 40 Q140 66 150 92 Z M210 66 L270 40 Q280 66 270 92 Z" fill="#FF85AE"/>\n'
               '  <circle cx="210" cy="66" r="20" fill="#E0306F"/>\n')
    # A tiara of gold with pink and blue gems.
    out.append('  <path d="M70 118 Q160 88 250 118 L250 130 Q160 100 70 130 Z" fill="#F2B705"/>\n'
               '  <path d="M80 116 L96 70 L120 104 L160 34 L200 104 L224 70 L240 116 Q160 90 80 116 Z" fill="#FFD23F"/>\n'
               '  <circle cx="160" cy="84" r="12" fill="#FF4F8B"/>\n'
               '  <circle cx="104" cy="100" r="8" fill="#4FC3F7"/>\n  <circle cx="216" cy="100" r="8" fill="#4FC3F7"/>\n'
               '  <circle cx="160" cy="40" r="7" fill="#FFFFFF"/>\n')
    # A knitted hat with a folded cuff and a pompom.
    ribs = "".join(f'  <rect x="{x}" y="110" width="10" height="34" rx="5" fill="#1E877C"/>\n'
                   for x in range(62, 260, 24))
    out.append('  <path d="M56 128 Q56 28 160 28 Q264 28 264 128 Z" fill="#26A69A"/>\n'
               '  <rect x="48" y="104" width="224" height="44" rx="22" fill="#4DB6AC"/>\n' + ribs
               + '  <circle cx="160" cy="26" r="26" fill="#FFFFFF"/>\n')
    # The bow and the tiara are small on the hat's canvas: the grid shows them closer.
    regions = {2: (110, 10, 200, 110), 3: (64, 30, 192, 110)}
    for k, body in enumerate(out):
        piece(f"cap_{k}", CAP, body, icon_region=regions.get(k))


# --- Glasses: her eyes at (68, 50) and (192, 50), each about 0.7 wide.
def ring(cx, cy, r, width, fill):
    inner = r - width
    return (f'  <path fill-rule="evenodd" fill="{fill}" d="M{cx - r} {cy} a{r} {r} 0 1 0 {2 * r} 0 a{r} {r} 0 1 0 '
            f'{-2 * r} 0 Z M{cx - inner} {cy} a{inner} {inner} 0 1 0 {2 * inner} 0 a{inner} {inner} 0 1 0 {-2 * inner} 0 Z"/>\n')


def glasses():
    out = []
    arms = lambda fill: (f'  <rect x="0" y="34" width="26" height="9" rx="4.5" fill="{fill}"/>\n'
                         f'  <rect x="234" y="34" width="26" height="9" rx="4.5" fill="{fill}"/>\n'
                         f'  <rect x="108" y="40" width="44" height="10" rx="5" fill="{fill}"/>\n')
    # Round red glasses with clear lenses.
    out.append(''.join(f'  <circle cx="{x}" cy="50" r="40" fill="#E3F2FD" opacity="0.3"/>\n' + ring(x, 50, 44, 9, "#E53935")
                       for x in (68, 192)) + arms("#E53935"))
    # Heart-shaped sunglasses.
    out.append(heart(68, 44, 34, "#C2185B") + heart(192, 44, 34, "#C2185B")
               + heart(68, 46, 26, "#F06292", 0.85)
               + heart(192, 46, 26, "#F06292", 0.85)
               + arms("#C2185B"))
    # Yellow star party glasses.
    out.append(star(68, 50, 50, "#FFB300") + star(192, 50, 50, "#FFB300")
               + f'  <circle cx="68" cy="52" r="24" fill="#FFF8E1" opacity="0.4"/>\n'
               + f'  <circle cx="192" cy="52" r="24" fill="#FFF8E1" opacity="0.4"/>\n' + arms("#FFB300"))
    # Blue sunglasses with dark lenses.
    out.append(''.join(f'  <rect x="{x - 48}" y="14" width="96" height="72" rx="30" fill="#1565C0"/>\n'
                       f'  <rect x="{x - 40}" y="22" width="80" height="56" rx="24" fill="#263A5A" opacity="0.9"/>\n'
                       f'  <rect x="{x - 28}" y="30" width="22" height="10" rx="5" fill="#FFFFFF" opacity="0.5"/>\n'
                       for x in (68, 192)) + arms("#1565C0"))
    for k, body in enumerate(out):
        piece(f"glasses_{k}", GLASSES, body)


# --- Earrings: lobes at (24, 20) and (296, 20); one earring is drawn at a lobe.
def earrings():
    designs = [
        lambda x: f'  <circle cx="{x}" cy="20" r="7" fill="#F2B705"/>\n' + ring(x, 46, 24, 7, "#F2B705")
                  + f'  <circle cx="{x}" cy="70" r="9" fill="#FF4F8B"/>\n',
        lambda x: f'  <circle cx="{x}" cy="20" r="7" fill="#FFD54F"/>\n' + heart(x, 50, 18, "#FF4F8B"),
        lambda x: f'  <circle cx="{x}" cy="20" r="7" fill="#FFD54F"/>\n'
                  f'  <rect x="{x - 2.5}" y="20" width="5" height="22" fill="#FFD54F"/>\n' + star(x, 56, 22, "#4FC3F7"),
        lambda x: f'  <circle cx="{x}" cy="20" r="7" fill="#FFD54F"/>\n'
                  f'  <circle cx="{x}" cy="52" r="20" fill="#FFF6E5"/>\n  <circle cx="{x - 6}" cy="46" r="6" fill="#FFFFFF"/>\n',
        lambda x: f'  <path d="M{x} 16 Q{x + 4} 32 {x - 14} 52 M{x} 16 Q{x + 6} 34 {x + 16} 50" stroke="#43A047" '
                  f'stroke-width="5" fill="none" stroke-linecap="round"/>\n'
                  f'  <circle cx="{x - 14}" cy="60" r="14" fill="#E53935"/>\n  <circle cx="{x + 16}" cy="58" r="14" fill="#E53935"/>\n'
                  f'  <ellipse cx="{x + 6}" cy="16" rx="12" ry="6" fill="#66BB6A"/>\n',
    ]
    for k, one in enumerate(designs):
        piece(f"earring_{k}", EARRINGS, one(24) + one(296), icon_body=one(50), icon_size=EARRING)


# --- Round her neck: the neck at x 94..146, her chin at y 10.
def scarves():
    designs = [("#FF6F91", "#FFFFFF"), ("#4FC3F7", "#E1F5FE"), ("#81C784", "#FFF176"), ("#FFB74D", "#FFFFFF")]
    for k, (main, light) in enumerate(designs):
        band = (f'  <path d="M50 24 Q120 60 190 24 L194 70 Q120 108 46 70 Z" fill="{main}"/>\n'
                f'  <path d="M134 64 L176 66 L186 158 L140 160 Z" fill="{main}"/>\n'
                f'  <circle cx="150" cy="72" r="22" fill="{main}"/>\n')
        if k % 2 == 0:
            band += (f'  <path d="M60 40 Q120 74 180 40 L182 52 Q120 86 58 52 Z" fill="{light}"/>\n'
                     f'  <rect x="140" y="110" width="44" height="12" fill="{light}"/>\n')
        else:
            band += "".join(f'  <circle cx="{x}" cy="{y}" r="6" fill="{light}"/>\n'
                            for x, y in [(76, 56), (120, 70), (166, 54), (156, 100), (166, 132)])
        band += "".join(f'  <rect x="{x}" y="156" width="8" height="18" rx="4" fill="{main}"/>\n'
                        for x in (142, 154, 166, 178))
        piece(f"scarf_{k}", SCARF, band)


# --- Round the base of her neck: the chain from (24, 8) down to (70, 58).
def necklaces():
    import math
    def along(count):
        return [(70 - 48 * math.cos(math.pi * t / (count - 1)), 8 + 50 * math.sin(math.pi * t / (count - 1)))
                for t in range(count)]
    chain = lambda fill: (f'  <path d="M22 8 Q70 104 118 8" stroke="{fill}" stroke-width="4" fill="none"/>\n')
    out = []
    out.append("".join(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="6" fill="#FFF6E5"/>\n' for x, y in along(13))
               + heart(70, 72, 13, "#FF4F8B"))
    out.append(chain("#F2B705") + star(70, 74, 18, "#FFD23F"))
    out.append(chain("#81C784") + "".join(flower(x, y, 8, "#FFFFFF") for x, y in along(7)[1:-1]))
    colours = ["#FF6F91", "#FFD23F", "#4FC3F7", "#81C784", "#B388FF"]
    out.append("".join(f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="7" fill="{colours[i % 5]}"/>\n'
                       for i, (x, y) in enumerate(along(11))))
    for k, body in enumerate(out):
        piece(f"necklace_{k}", NECKLACE, body)


# --- Round her wrist: the wrist at x 20..60, y 45.
def watches():
    out = []
    for strap, rim, face in (("#FF6F91", "#FFD54F", "#FFFFFF"), ("#3D8BFD", "#E0E0E0", "#FFFFFF"),
                             ("#66BB6A", "#FFD54F", "#FFF8E1")):
        body = (f'  <rect x="10" y="29" width="60" height="32" rx="10" fill="{strap}"/>\n'
                f'  <circle cx="40" cy="45" r="26" fill="{rim}"/>\n  <circle cx="40" cy="45" r="20" fill="{face}"/>\n'
                f'  <path d="M40 45 L40 32 M40 45 L50 49" stroke="#5B4B8A" stroke-width="5" stroke-linecap="round"/>\n')
        out.append(body)
    # A bracelet of coloured beads.
    colours = ["#FF6F91", "#FFD23F", "#4FC3F7", "#81C784", "#B388FF", "#FF8C42"]
    out.insert(2, f'  <rect x="10" y="36" width="60" height="18" rx="9" fill="#F8BBD0"/>\n'
               + "".join(f'  <circle cx="{14 + 13 * i:.1f}" cy="45" r="10" fill="{colours[i]}"/>\n' for i in range(5)))
    for k, body in enumerate(out):
        piece(f"watch_{k}", WATCH, body)


if __name__ == "__main__":
    dresses()
    shoes()
    caps()
    glasses()
    earrings()
    scarves()
    necklaces()
    watches()
