#!/usr/bin/env python3
"""Draws the girls' body parts as SVGs, one set per girl, in the game's flat style.

Every girl shares the same shapes and sizes (so her parts line up with the figure in
src/content/common/girl_figure.cpp); the girls' table girls.json, which the game reads
too, gives each her own skin, hair style and colours, eyes, dress and wings. Run it
from anywhere; it rewrites the SVGs next to itself: girl<N>_<part>.svg and
girl_pupil.svg.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The girls' table, shared with the game (src/content/common/girls.h): one row per girl,
# her name, palette and hair style.
with open(os.path.join(HERE, "girls.json")) as table:
    LOOKS = json.load(table)


def svg(w, h, body):
    """w, h in world units; the view box is a hundredth of a unit, drawn at 48 px per unit."""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{round(w * 48)}" height="{round(h * 48)}" '
            f'viewBox="0 0 {round(w * 100)} {round(h * 100)}">\n{body}\n</svg>\n')


def face(c):
    return svg(3.2, 3.6, f'''  <circle cx="24" cy="190" r="28" fill="{c["shade"]}"/>
  <circle cx="296" cy="190" r="28" fill="{c["shade"]}"/>
  <ellipse cx="160" cy="180" rx="140" ry="165" fill="{c["skin"]}"/>
  <ellipse cx="98" cy="175" rx="34" ry="38" fill="#FFFFFF"/>
  <ellipse cx="222" cy="175" rx="34" ry="38" fill="#FFFFFF"/>
  <rect x="70" y="116" width="56" height="11" rx="5.5" fill="{c["hair"]}" transform="rotate(-8 98 121)"/>
  <rect x="194" y="116" width="56" height="11" rx="5.5" fill="{c["hair"]}" transform="rotate(8 222 121)"/>
  <ellipse cx="160" cy="222" rx="11" ry="7" fill="{c["shade"]}"/>
  <ellipse cx="78" cy="240" rx="28" ry="15" fill="#FF8FAB" opacity="0.45"/>
  <ellipse cx="242" cy="240" rx="28" ry="15" fill="#FF8FAB" opacity="0.45"/>''')


def lens(c):
    return svg(2.0, 0.6, f'''  <circle cx="38" cy="30" r="25" fill="{c["iris"]}"/>
  <circle cx="162" cy="30" r="25" fill="{c["iris"]}"/>
  <circle cx="38" cy="30" r="17" fill="{c["iris"]}" opacity="0.6"/>
  <circle cx="162" cy="30" r="17" fill="{c["iris"]}" opacity="0.6"/>''')


def pupil():
    return svg(0.26, 0.26, '''  <circle cx="13" cy="13" r="11" fill="#2B1B2E"/>
  <circle cx="9" cy="9" r="3.5" fill="#FFFFFF"/>''')


def eyes_closed(c):
    """Lids of her own skin a little larger than the eye whites, with a lash line and
    three lashes each, so no edge of the open eye shows round them."""
    lash = "#3A2334"
    lids = ""
    for cx in (48, 172):
        lids += (f'<ellipse cx="{cx}" cy="55" rx="42" ry="45" fill="{c["skin"]}"/>'
                 f'<path d="M{cx - 32} 56 Q{cx} 82 {cx + 32} 56 Q{cx} 70 {cx - 32} 56 Z" fill="{lash}"/>')
        for dx, tip in ((-22, -30), (0, -2), (22, 26)):
            x = cx + dx
            lids += f'<path d="M{x - 3} 70 L{x + tip * 0.3:.0f} 86 L{x + 3} 70 Z" fill="{lash}"/>'
    return svg(2.2, 1.0, "  " + lids)


def lips(c):
    return svg(0.8, 0.4, f'''  <path d="M6 10 Q40 4 74 10 Q64 38 40 38 Q16 38 6 10 Z" fill="{c["lips"]}"/>
  <path d="M16 12 Q40 18 64 12 Q40 24 16 12 Z" fill="#FFFFFF" opacity="0.35"/>''')


# The face window the hair frames (the face ellipse in the hair's box, a little smaller),
# and the fringe that falls over the forehead.
FACE_WINDOW = '<ellipse cx="230" cy="300" rx="134" ry="160" fill="#000"/>'
FRINGE = '<path d="M86 205 Q130 242 176 196 Q230 250 284 196 Q330 242 374 205 L374 90 L86 90 Z" fill="#FFF"/>'

HAIR_SHAPES = {
    "long": '''<path d="M40 560 L40 230 C40 60 130 14 230 14 C330 14 420 60 420 230 L420 560
      Q420 592 388 592 L332 592 Q300 592 300 560 L300 430 L160 430 L160 560 Q160 592 128 592
      L72 592 Q40 592 40 560 Z" fill="{hair}"/>''',
    "pigtails": '''<path d="M72 330 C58 120 130 22 230 22 C330 22 402 120 388 330 Z" fill="{hair}"/>
      <ellipse cx="42" cy="350" rx="42" ry="112" fill="{hair}"/>
      <ellipse cx="418" cy="350" rx="42" ry="112" fill="{hair}"/>
      <circle cx="62" cy="238" r="20" fill="{accent}"/>
      <circle cx="398" cy="238" r="20" fill="{accent}"/>''',
    "puffs": '''<circle cx="230" cy="96" r="92" fill="{hair}"/>
      <circle cx="122" cy="134" r="84" fill="{hair}"/>
      <circle cx="338" cy="134" r="84" fill="{hair}"/>
      <circle cx="80" cy="236" r="70" fill="{hair}"/>
      <circle cx="380" cy="236" r="70" fill="{hair}"/>
      <circle cx="84" cy="336" r="54" fill="{hair}"/>
      <circle cx="376" cy="336" r="54" fill="{hair}"/>''',
    "bob": '''<path d="M58 400 C38 150 108 24 230 24 C352 24 422 150 402 400 Q402 434 370 434 L332 434
      Q308 434 308 404 L152 404 Q152 434 128 434 L90 434 Q58 434 58 400 Z" fill="{hair}"/>
      <path d="M318 70 L360 44 L362 96 Z M318 70 L282 40 L276 92 Z" fill="{accent}"/>
      <circle cx="318" cy="70" r="12" fill="{accent}"/>''',
}


def hair(c):
    shape = HAIR_SHAPES[c["style"]].format(hair=c["hair"], accent=c["accent"])
    return svg(4.6, 6.0, f'''  <defs><mask id="open" maskUnits="userSpaceOnUse" x="0" y="0" width="460" height="600">
    <rect width="460" height="600" fill="#FFF"/>{FACE_WINDOW}{FRINGE}</mask></defs>
  <g mask="url(#open)">
    {shape}
    <ellipse cx="150" cy="78" rx="54" ry="16" fill="{c["hairLight"]}" transform="rotate(-24 150 78)"/>
  </g>''')


def _to_lab(colour):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(int(colour[i:i + 2], 16)) for i in (1, 3, 5))
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116  # noqa: E731
    return 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))


def _from_lab(l, a, b):
    """The sRGB colour, or None outside the screen's colours."""
    fy = (l + 16) / 116
    fx, fz = fy + a / 500, fy - b / 200
    inv = lambda t: t ** 3 if t ** 3 > 0.008856 else (t - 16 / 116) / 7.787  # noqa: E731
    x, y, z = inv(fx) * 0.95047, inv(fy), inv(fz) * 1.08883
    rgb = (3.2406 * x - 1.5372 * y - 0.4986 * z, -0.9689 * x + 1.8758 * y + 0.0415 * z,
           0.0557 * x - 0.2040 * y + 1.0570 * z)
    if any(c < -0.001 or c > 1.001 for c in rgb):
        return None
    gamma = lambda c: 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055  # noqa: E731
    return "#%02X%02X%02X" % tuple(round(min(1, max(0, gamma(c))) * 255) for c in rgb)


def wet_of(colour):
    """Her hair as it looks wet: darker in her own colour family, never duller or greener.
    Lightness falls by a quarter, the hue turns a little warmer (blonde toward honey) and
    the colourfulness is kept as far as the screen's colours allow."""
    l, a, b = _to_lab(colour)
    chroma, hue = math.hypot(a, b), math.atan2(b, a)
    if chroma >= 15:
        hue -= math.radians(6)
    for k in range(101):
        c = chroma * (1 - k / 100)
        wet = _from_lab(l * 0.74, c * math.cos(hue), c * math.sin(hue))
        if wet:
            return wet
    return _from_lab(l * 0.74, 0, 0)


def hair_looks(c, fill, base):
    """Her hair's shape without its accessories (the face window left open), filled with
    `fill` when `base`, with soft highlights over it."""
    shape = HAIR_SHAPES[c["style"]].format(hair="#FFF", accent="none")
    streaks = "".join(
        f'<path d="M{x} 40 C{x - 60} 200 {x + 40} 380 {x - 20} 590" stroke="#FFF" stroke-width="{w}" '
        f'stroke-linecap="round" fill="none" opacity="{o}"/>'
        for x, w, o in ((120, 26, 0.8), (190, 14, 0.6), (300, 22, 0.75), (370, 12, 0.55)))
    under = f'<rect width="460" height="600" fill="{fill}"/>' if base else ""
    return svg(4.6, 6.0, f'''  <defs><mask id="open" maskUnits="userSpaceOnUse" x="0" y="0" width="460" height="600">
    <rect width="460" height="600" fill="#FFF"/>{FACE_WINDOW}{FRINGE}</mask>
    <mask id="hair" maskUnits="userSpaceOnUse" x="0" y="0" width="460" height="600">{shape}</mask></defs>
  <g mask="url(#open)"><g mask="url(#hair)">
    {under}
    <g opacity="{0.6 if base else 1}">
    <ellipse cx="150" cy="78" rx="70" ry="22" fill="#FFF" opacity="0.8" transform="rotate(-24 150 78)"/>
    {streaks}
    </g>
  </g></g>''')


def hair_shine(c):
    """Highlights only, drawn white: the level tints them for oiled or steamed hair."""
    return hair_looks(c, "", False)


def hair_wet(c):
    """Her hair wet: darker, sleek highlights, her bows and ties left dry."""
    return hair_looks(c, wet_of(c["hair"]), True)


def body(c):
    """The neck rises behind her chin, so no background shows between them."""
    return svg(2.2, 4.8, f'''  <rect x="84" y="0" width="52" height="130" rx="20" fill="{c["shade"]}"/>
  <rect x="10" y="95" width="200" height="385" rx="60" fill="{c["skin"]}"/>''')


def dress(c):
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="9" fill="{c["dressLight"]}"/>'
                   for x, y in [(120, 300), (180, 340), (240, 300), (100, 400), (160, 430), (220, 400), (270, 440)])
    return svg(3.6, 5.0, f'''  <path d="M78 40 Q78 0 118 6 Q180 34 242 6 Q282 0 282 40 L272 214 L88 214 Z" fill="{c["dress"]}"/>
  <path d="M92 214 L268 214 L352 462 Q330 496 300 474 Q270 500 240 474 Q210 500 180 474
    Q150 500 120 474 Q90 500 60 474 Q30 496 8 462 Z" fill="{c["dress"]}"/>
  <rect x="84" y="196" width="192" height="34" rx="17" fill="{c["trim"]}"/>
  <circle cx="180" cy="213" r="16" fill="{c["accent"]}"/>
  {dots}''')


def upper_arm(c):
    """Bare: her dress has no sleeves, so a dress put on over her leaves none of hers."""
    return svg(0.6, 2.2, f'''  <rect x="10" y="20" width="40" height="200" rx="20" fill="{c["skin"]}"/>''')


def lower_arm(c):
    return svg(0.6, 2.4, f'''  <rect x="10" y="0" width="40" height="200" rx="20" fill="{c["skin"]}"/>
  <circle cx="30" cy="208" r="28" fill="{c["skin"]}"/>''')


def leg(c):
    return svg(0.6, 3.4, f'''  <rect x="10" y="0" width="40" height="340" rx="20" fill="{c["skin"]}"/>''')


def shoes(c):
    """Her pair of shoes, seen from the front, one on each foot (feet 1.0 apart, soles
    on the bottom edge); shoes put on over them hide the pair."""
    def one(x):
        return (f'<path d="M{x - 27} 34 Q{x - 27} 14 {x} 14 Q{x + 27} 14 {x + 27} 34 L{x + 30} 66 '
                f'Q{x + 30} 78 {x + 16} 78 L{x - 16} 78 Q{x - 30} 78 {x - 30} 66 Z" fill="{c["shoe"]}"/>'
                f'<rect x="{x - 28}" y="30" width="56" height="10" rx="5" fill="{c["trim"]}"/>')
    return svg(2.0, 0.8, "  " + one(50) + one(150))


def wing(c):
    return svg(2.4, 3.0, f'''  <ellipse cx="112" cy="104" rx="104" ry="70" fill="{c["wing"]}" opacity="0.9" transform="rotate(-28 112 104)"/>
  <ellipse cx="150" cy="212" rx="74" ry="50" fill="{c["wing"]}" opacity="0.9" transform="rotate(26 150 212)"/>
  <ellipse cx="130" cy="110" rx="58" ry="34" fill="{c["wingLight"]}" transform="rotate(-28 130 110)"/>
  <ellipse cx="156" cy="206" rx="38" ry="22" fill="{c["wingLight"]}" transform="rotate(26 156 206)"/>''')


PARTS = {
    "face": face, "lens": lens, "eyesClosed": eyes_closed, "lips": lips, "hair": hair, "body": body,
    "dress": dress, "upperArm": upper_arm, "lowerArm": lower_arm, "leg": leg, "shoes": shoes,
    "wing": wing, "hairShine": hair_shine, "hairWet": hair_wet,
}


def main():
    for n, look in enumerate(LOOKS, start=1):
        for part, draw in PARTS.items():
            with open(os.path.join(HERE, f"girl{n}_{part}.svg"), "w") as f:
                f.write(draw(look))
    with open(os.path.join(HERE, "girl_pupil.svg"), "w") as f:
        f.write(pupil())


if __name__ == "__main__":
    main()
