#!/usr/bin/env python3
"""Draws the nail-art pictures of the nail board as SVGs, in the game's flat style.

Every picture is one nail, 64 x 96 pixels at 1x, tip up, cuticle at the bottom, so it
lies exactly over a nail of the hand. Six designs each have their own nail shape
(design 2 is the plain nail's round shape); per design this writes:

  nail_design<d>.svg        the finished nail (the design grid's item and the nail's look)
  nail_mixture<d>.svg       the design's base colour, brushed in point by point
  nail_shadow<d>.svg        the design's pattern on a clear sheet (the shadow piece)
  polish<d>_<k>.svg         polish colour k (0-5 creams, 6-11 glitters) in that shape

Run it from anywhere; it rewrites the SVGs next to itself.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Nail outlines in a 64 x 96 box; all share the same cuticle end so they sit alike.
BASE = "V82 Q56 92 46 92 H18 Q8 92 8 82 Z"
SHAPES = [
    "M8 46 C8 16 19 4 32 4 C45 4 56 16 56 46 " + BASE,    # oval
    "M8 14 Q8 6 16 6 H48 Q56 6 56 14 " + BASE,             # square
    "M8 40 Q8 8 32 8 Q56 8 56 40 " + BASE,                 # round: the plain nail
    "M8 54 C8 30 22 6 32 3 C42 6 56 30 56 54 " + BASE,     # almond
    "M8 44 L18 8 Q19 5 23 5 H41 Q45 5 46 8 L56 44 " + BASE,  # coffin
    "M8 58 C10 38 26 10 32 1 C38 10 54 38 56 58 " + BASE,  # stiletto
]

# Per design: the mixture's two tones and the pattern drawn on the shadow sheet.
DESIGNS = [
    dict(base="#FF7AB6", light="#FFB8D8", pattern="hearts"),
    dict(base="#F6D2C4", light="#FCE7DE", pattern="french"),
    dict(base="#B58CFF", light="#D9C4FF", pattern="stars"),
    dict(base="#6FD8B8", light="#B4EEDC", pattern="flowers"),
    dict(base="#FF9470", light="#FFC2A8", pattern="stripes"),
    dict(base="#6CB8FF", light="#B5DDFF", pattern="dots"),
]

# Polish colours: six creams (the first grid) and six glitters (the second).
CREAMS = ["#E8394D", "#FF5FA2", "#FF8A4C", "#9B5DE5", "#3D7BFF", "#1FB5A6"]
GLITTERS = ["#F2B933", "#B9BECC", "#F48FB8", "#A77BFF", "#4FD6D2", "#9ED94F"]


def svg(body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="96" viewBox="0 0 64 96">\n'
            f'  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def clip(d):
    return f'    <clipPath id="nail"><path d="{SHAPES[d]}"/></clipPath>\n'


def gloss():
    # A soft shine down the left side, as a lacquered nail catches the light.
    return '    <rect x="14" y="14" width="7" height="52" rx="3.5" fill="#FFFFFF" opacity="0.45"/>\n'


def pattern(kind):
    if kind == "hearts":
        heart = "M0 3 C0 -1 -6 -1 -6 3 C-6 6 -2 8 0 11 C2 8 6 6 6 3 C6 -1 0 -1 0 3 Z"
        spots = [(24, 28, 1.2), (42, 50, 1.0), (26, 68, 0.9), (44, 22, 0.7)]
        return "".join(f'    <path transform="translate({x} {y}) scale({s})" d="{heart}" fill="#FFFFFF"/>\n'
                       for x, y, s in spots)
    if kind == "french":
        return ('    <path d="M0 0 H64 V30 Q32 42 0 30 Z" fill="#FFFFFF"/>\n'
                '    <path d="M0 30 Q32 42 64 30 V34 Q32 46 0 34 Z" fill="#F7B6C8"/>\n')
    if kind == "stars":
        star = "M0 -7 L2 -2 L7 -2 L3 1.5 L4.5 7 L0 3.8 L-4.5 7 L-3 1.5 L-7 -2 L-2 -2 Z"
        spots = [(22, 30, 1.1), (42, 46, 1.3), (24, 64, 0.9), (40, 76, 0.7), (38, 20, 0.7)]
        return "".join(f'    <path transform="translate({x} {y}) scale({s})" d="{star}" fill="#FFE066"/>\n'
                       for x, y, s in spots)
    if kind == "flowers":
        out = ""
        for x, y, s in [(24, 34, 1.0), (42, 58, 1.2), (24, 76, 0.8)]:
            for a in range(0, 360, 72):
                out += (f'    <ellipse transform="translate({x} {y}) rotate({a}) scale({s})" cx="0" cy="-4.5" '
                        f'rx="3" ry="4.5" fill="#FFFFFF"/>\n')
            out += f'    <circle cx="{x}" cy="{y}" r="{2.4 * s:.1f}" fill="#FFD23F"/>\n'
        return out
    if kind == "stripes":
        return "".join(f'    <rect x="-40" y="{y}" width="150" height="5" fill="#FFFFFF" transform="rotate(-30 32 48)"/>\n'
                       for y in range(10, 100, 14))
    if kind == "dots":
        spots = [(20, 30), (36, 24), (44, 40), (28, 46), (20, 62), (40, 60), (30, 76), (46, 76)]
        out = "".join(f'    <circle cx="{x}" cy="{y}" r="3.2" fill="#FFFFFF"/>\n' for x, y in spots)
        return out + '    <path d="M32 12 L34 17 L39 19 L34 21 L32 26 L30 21 L25 19 L30 17 Z" fill="#FFFFFF"/>\n'
    raise ValueError(kind)


def mixture(d):
    c = DESIGNS[d]
    defs = clip(d) + (f'    <linearGradient id="mix" x1="0" y1="0" x2="0" y2="1">\n'
                      f'      <stop offset="0" stop-color="{c["light"]}"/>\n'
                      f'      <stop offset="1" stop-color="{c["base"]}"/>\n    </linearGradient>\n')
    return defs, f'  <path d="{SHAPES[d]}" fill="url(#mix)"/>\n'


def write(name, text):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(text)


def main():
    for d, design in enumerate(DESIGNS):
        defs, fill = mixture(d)
        write(f"nail_mixture{d}", svg(fill, defs))
        # The shadow piece: a clear sheet in the nail's shape carrying the pattern.
        sheet = (f'  <path d="{SHAPES[d]}" fill="#FFFFFF" opacity="0.35"/>\n'
                 f'  <g clip-path="url(#nail)">\n{pattern(design["pattern"])}  </g>\n')
        write(f"nail_shadow{d}", svg(sheet, clip(d)))
        finished = fill + f'  <g clip-path="url(#nail)">\n{pattern(design["pattern"])}{gloss()}  </g>\n'
        write(f"nail_design{d}", svg(finished, defs))
        for k, colour in enumerate(CREAMS + GLITTERS):
            body = f'  <path d="{SHAPES[d]}" fill="{colour}"/>\n  <g clip-path="url(#nail)">\n'
            if k >= len(CREAMS):
                for i, (x, y) in enumerate([(20, 24), (40, 30), (28, 44), (44, 56), (22, 66), (36, 78), (30, 14)]):
                    body += f'    <circle cx="{x}" cy="{y}" r="{1.6 + (i % 3) * 0.7:.1f}" fill="#FFFFFF" opacity="0.8"/>\n'
            body += gloss() + "  </g>\n"
            write(f"polish{d}_{k}", svg(body, clip(d)))


if __name__ == "__main__":
    main()
