#!/usr/bin/env python3
"""Draws the styling area's hair pictures and tools as SVGs, in the girls' flat style.

Every hair picture shares the girls' hair box, face window and fringe (make_girls.py), so
any style sits on any girl's face. Each style and each curl is drawn once in every
girl's own hair colour (what the style buttons and curlers give her) and each style once
in every dye colour (the colour buttons; a curler curls dyed hair in its dye). Run it from anywhere; it rewrites the SVGs next
to itself:
  hair_style<k>_girl<n>.svg, hair_style<k>_<dye>.svg, hair_curl<k>_girl<n>.svg, hair_curl<k>_<dye>.svg,
  curler<k>.svg, hair_shine.svg, shine_bottle.svg, shine_remover.svg.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "girls"))
import make_girls  # noqa: E402  (the girls' looks, hair box and face window)

CAP = '<path d="M72 330 C58 120 130 22 230 22 C330 22 402 120 388 330 Q384 354 362 346 L98 346 Q76 354 72 330 Z" fill="{hair}"/>'


def column(x, top, bottom, r, fill):
    """Round locks stacked from `top` to `bottom`, a little apart, alternating sides, ending
    in a smaller lock: a curl's tip, well inside the picture so nothing cuts it."""
    out, y, k = [], top, 0
    while y <= bottom:
        out.append(f'<circle cx="{x + (8 if k % 2 else -8)}" cy="{y}" r="{r}" fill="{fill}"/>')
        y += r * 1.4
        k += 1
    tip = round(r * 0.55)
    out.append(f'<circle cx="{x + (8 if k % 2 else -8)}" cy="{round(y - r * 1.4 + r + tip * 0.6)}" r="{tip}" fill="{fill}"/>')
    return "".join(out)


def braid(x, fill, light):
    links = "".join(f'<ellipse cx="{x}" cy="{y}" rx="34" ry="38" fill="{fill}"/>'
                    f'<ellipse cx="{x - 8}" cy="{y - 8}" rx="12" ry="10" fill="{light}"/>'
                    for y in range(330, 540, 52))
    return links + f'<path d="M{x - 20} 540 L{x + 20} 540 L{x + 30} 590 L{x - 30} 590 Z" fill="{fill}"/>'


# Style k's shape, in the hair colour `hair` with the lighter `light`.
STYLES = [
    # 0: long and straight
    lambda h, l: f'''<path d="M40 560 L40 230 C40 60 130 14 230 14 C330 14 420 60 420 230 L420 560
      Q420 592 388 592 L332 592 Q300 592 300 560 L300 430 L160 430 L160 560 Q160 592 128 592
      L72 592 Q40 592 40 560 Z" fill="{h}"/>''',
    # 1: a chin-length bob
    lambda h, l: f'''<path d="M58 400 C38 150 108 24 230 24 C352 24 422 150 402 400 Q402 434 370 434 L332 434
      Q308 434 308 404 L152 404 Q152 434 128 434 L90 434 Q58 434 58 400 Z" fill="{h}"/>''',
    # 2: pigtails
    lambda h, l: CAP.format(hair=h) + f'''<ellipse cx="42" cy="350" rx="42" ry="112" fill="{h}"/>
      <ellipse cx="418" cy="350" rx="42" ry="112" fill="{h}"/>
      <circle cx="62" cy="238" r="20" fill="{l}"/><circle cx="398" cy="238" r="20" fill="{l}"/>''',
    # 3: puffs
    lambda h, l: "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{h}"/>' for x, y, r in [
        (230, 96, 92), (122, 134, 84), (338, 134, 84), (80, 236, 70), (380, 236, 70), (84, 336, 54), (376, 336, 54)]),
    # 4: a bun on top
    lambda h, l: CAP.format(hair=h) + f'''<circle cx="230" cy="62" r="62" fill="{h}"/>
      <rect x="178" y="104" width="104" height="18" rx="9" fill="{l}"/>''',
    # 5: a side ponytail
    lambda h, l: CAP.format(hair=h) + f'''<ellipse cx="402" cy="400" rx="42" ry="170" fill="{h}"
      transform="rotate(-6 402 400)"/><circle cx="392" cy="238" r="24" fill="{l}"/>''',
    # 6: two braids
    lambda h, l: CAP.format(hair=h) + braid(74, h, l) + braid(386, h, l),
    # 7: a short pixie cut
    lambda h, l: f'''<path d="M78 300 C66 110 140 28 230 28 C320 28 394 110 382 300 Q372 330 352 318
      L344 236 L116 236 L108 318 Q88 330 78 300 Z" fill="{h}"/>''',
]

# Curl k's shape.
CURLS = [
    # 0: long curls
    lambda h, l: CAP.format(hair=h) + column(62, 250, 500, 42, h) + column(398, 250, 500, 42, h),
    # 1: soft waves
    lambda h, l: f'''<path d="M40 530 Q14 466 40 410 Q70 350 40 290 C40 60 130 14 230 14 C330 14 420 60 420 290
      Q390 350 420 410 Q446 466 420 530 Q402 576 344 566 Q300 512 310 430 L150 430 Q160 512 116 566
      Q58 576 40 530 Z" fill="{h}"/>''',
    # 2: ringlet pigtails
    lambda h, l: CAP.format(hair=h) + column(48, 260, 500, 30, h) + column(412, 260, 500, 30, h)
    + f'<circle cx="62" cy="236" r="20" fill="{l}"/><circle cx="398" cy="236" r="20" fill="{l}"/>',
    # 3: a big round cloud of curls
    lambda h, l: "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{h}"/>' for x, y, r in [
        (230, 110, 100), (120, 150, 96), (340, 150, 96), (76, 270, 66), (384, 270, 66), (74, 380, 60),
        (386, 380, 60), (96, 468, 48), (364, 468, 48), (110, 530, 28), (350, 530, 28)]),
]

DYES = {"pink": "#FF6FAE", "purple": "#9B5DE5", "blue": "#4A9BE8", "mint": "#2EC4A6", "coral": "#FF8A5B"}
CURLER_COLOURS = ["#FF8FC0", "#7EC8F8", "#FFD45E", "#9BE3B4"]


def lighter(colour, amount=0.35):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    mix = lambda c: round(c + (255 - c) * amount)  # noqa: E731
    return f"#{mix(r):02X}{mix(g):02X}{mix(b):02X}"


def hair_picture(shape, hair):
    light = lighter(hair)
    return make_girls.svg(4.6, 6.0, f'''  <defs><mask id="open" maskUnits="userSpaceOnUse" x="0" y="0" width="460" height="600">
    <rect width="460" height="600" fill="#FFF"/>{make_girls.FACE_WINDOW}{make_girls.FRINGE}</mask></defs>
  <g mask="url(#open)">
    {shape(hair, light)}
    <ellipse cx="150" cy="78" rx="54" ry="16" fill="{light}" transform="rotate(-24 150 78)"/>
  </g>''')


def curler(colour):
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFFFFF" opacity="0.7"/>'
                   for x in (34, 54, 74, 94) for y in (28, 50, 72))
    return make_girls.svg(1.28, 1.0, f'''  <rect x="8" y="26" width="112" height="48" rx="10" fill="#B98ED9"/>
  <rect x="20" y="10" width="88" height="80" rx="34" fill="{colour}"/>
  <rect x="28" y="18" width="20" height="64" rx="10" fill="#FFFFFF" opacity="0.35"/>
  {dots}''')


def hair_shine():
    streaks = "".join(
        f'<path d="M{x} {y} q{-w} {h / 2} 0 {h} q{w * 0.4} {-h / 2} 0 {-h} Z" fill="#FFFFFF" opacity="0.75"/>'
        for x, y, w, h in [(150, 60, 40, 190), (320, 60, 40, 190), (96, 280, 30, 200), (372, 280, 30, 200),
                           (230, 30, 26, 70)])
    stars = "".join(f'<path d="M{x} {y - 18} L{x + 5} {y - 5} L{x + 18} {y} L{x + 5} {y + 5} L{x} {y + 18} '
                    f'L{x - 5} {y + 5} L{x - 18} {y} L{x - 5} {y - 5} Z" fill="#FFF7B0"/>'
                    for x, y in [(110, 120), (360, 150), (70, 420), (400, 460), (250, 40)])
    return make_girls.svg(4.6, 6.0, "  " + streaks + stars)


def shine_bottle():
    return make_girls.svg(1.3, 1.9, '''  <rect x="22" y="64" width="86" height="118" rx="26" fill="#FFD45E"/>
  <rect x="34" y="80" width="16" height="80" rx="8" fill="#FFFFFF" opacity="0.5"/>
  <rect x="46" y="42" width="38" height="26" rx="6" fill="#B98ED9"/>
  <path d="M40 14 H100 Q108 14 108 22 V30 H40 Z" fill="#FF6FAE"/>
  <rect x="40" y="26" width="46" height="20" rx="6" fill="#FF6FAE"/>
  <path d="M66 96 L73 114 L92 118 L73 124 L66 142 L59 124 L40 118 L59 114 Z" fill="#FFFFFF"/>''')


def shine_remover():
    return make_girls.svg(1.3, 1.9, '''  <rect x="22" y="70" width="86" height="112" rx="30" fill="#7EC8F8"/>
  <rect x="34" y="86" width="16" height="72" rx="8" fill="#FFFFFF" opacity="0.5"/>
  <rect x="44" y="40" width="42" height="34" rx="8" fill="#4A9BE8"/>
  <ellipse cx="65" cy="26" rx="40" ry="20" fill="#FFFFFF"/>
  <path d="M65 98 Q86 126 80 140 Q74 152 65 152 Q56 152 50 140 Q44 126 65 98 Z" fill="#FFFFFF"/>''')


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text)


def main():
    for n, look in enumerate(make_girls.LOOKS, start=1):
        for k, shape in enumerate(STYLES):
            write(f"hair_style{k}_girl{n}", hair_picture(shape, look["hair"]))
        for k, shape in enumerate(CURLS):
            write(f"hair_curl{k}_girl{n}", hair_picture(shape, look["hair"]))
    for dye, colour in DYES.items():
        for k, shape in enumerate(STYLES):
            write(f"hair_style{k}_{dye}", hair_picture(shape, colour))
        for k, shape in enumerate(CURLS):
            write(f"hair_curl{k}_{dye}", hair_picture(shape, colour))
    for k, colour in enumerate(CURLER_COLOURS):
        write(f"curler{k}", curler(colour))
    write("hair_shine", hair_shine())
    write("shine_bottle", shine_bottle())
    write("shine_remover", shine_remover())


if __name__ == "__main__":
    main()
