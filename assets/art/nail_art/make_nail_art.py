#!/usr/bin/env python3
"""Draws the nail-art pictures of the nail board as SVGs, in the game's flat style.

Every picture is one nail, 64 x 72 pixels at 1x, cuticle up, free edge at the bottom,
the plain nail's box (nails/nail_base.svg), so it lies exactly over a nail of the hand. Six designs each have their own nail shape
(design 2 is the plain nail's round shape); per design this writes:

  nail_design<d>.svg        the finished nail (the design grid's item and the nail's look)
  nail_mixture<d>.svg       the design's base colour, brushed in point by point
  nail_shadow<d>.svg        the design's pattern on a clear sheet (the shadow piece)
  polish<d>_<k>.svg         polish colour k (0-5 creams, 6-11 glitters) in that shape

Run it from anywhere; it rewrites the SVGs next to itself.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Nail outlines in a 64 x 72 box: the plain nail's cuticle at the top, each design's own
# free edge at the bottom (the hand's fingers point down, toward the player).
CUTICLE = "M6 40 V14 Q6 4 18 4 H46 Q58 4 58 14 "
SHAPES = [
    CUTICLE + "V42 C58 60 46 69 32 69 C18 69 6 60 6 42 Z",            # oval
    CUTICLE + "V64 Q58 69 53 69 H11 Q6 69 6 64 Z",                    # square
    CUTICLE + "V44 Q58 68 32 68 Q6 68 6 44 Z",                        # the plain nail's own shape
    CUTICLE + "V38 C58 52 42 66 32 71 C22 66 6 52 6 38 Z",            # almond
    CUTICLE + "V44 L49 67 Q48 69 44 69 H20 Q16 69 15 67 L6 44 Z",     # coffin
    CUTICLE + "V34 C56 46 38 64 32 72 C26 64 8 46 6 34 Z",            # stiletto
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
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="72" viewBox="0 0 64 72">\n'
            f'  <defs>\n{defs}  </defs>\n{body}</svg>\n')


def clip(d):
    return f'    <clipPath id="nail"><path d="{SHAPES[d]}"/></clipPath>\n'


def gloss():
    # A soft shine down the left side, as a lacquered nail catches the light.
    return '    <rect x="14" y="14" width="8" height="36" rx="4" fill="#FFFFFF" opacity="0.45"/>\n'


def pattern(kind):
    if kind == "hearts":
        heart = "M0 3 C0 -1 -6 -1 -6 3 C-6 6 -2 8 0 11 C2 8 6 6 6 3 C6 -1 0 -1 0 3 Z"
        spots = [(24, 20, 1.1), (42, 38, 0.9), (26, 50, 0.8), (44, 14, 0.6)]
        return "".join(f'    <path transform="translate({x} {y}) scale({s})" d="{heart}" fill="#FFFFFF"/>\n'
                       for x, y, s in spots)
    if kind == "french":
        return ('    <path d="M0 72 H64 V52 Q32 42 0 52 Z" fill="#FFFFFF"/>\n'
                '    <path d="M0 52 Q32 42 64 52 V48 Q32 38 0 48 Z" fill="#F7B6C8"/>\n')
    if kind == "stars":
        star = "M0 -7 L2 -2 L7 -2 L3 1.5 L4.5 7 L0 3.8 L-4.5 7 L-3 1.5 L-7 -2 L-2 -2 Z"
        spots = [(22, 22, 1.0), (42, 34, 1.2), (24, 48, 0.8), (40, 56, 0.6), (38, 13, 0.6)]
        return "".join(f'    <path transform="translate({x} {y}) scale({s})" d="{star}" fill="#FFE066"/>\n'
                       for x, y, s in spots)
    if kind == "flowers":
        out = ""
        for x, y, s in [(24, 24, 0.9), (42, 42, 1.1), (24, 56, 0.7)]:
            for a in range(0, 360, 72):
                out += (f'    <ellipse transform="translate({x} {y}) rotate({a}) scale({s})" cx="0" cy="-4.5" '
                        f'rx="3" ry="4.5" fill="#FFFFFF"/>\n')
            out += f'    <circle cx="{x}" cy="{y}" r="{2.4 * s:.1f}" fill="#FFD23F"/>\n'
        return out
    if kind == "stripes":
        return "".join(f'    <rect x="-40" y="{y}" width="150" height="5" fill="#FFFFFF" transform="rotate(-30 32 48)"/>\n'
                       for y in range(-4, 84, 13))
    if kind == "dots":
        spots = [(20, 14), (36, 12), (44, 24), (28, 28), (20, 40), (40, 38), (30, 48), (46, 50)]
        out = "".join(f'    <circle cx="{x}" cy="{y}" r="3.2" fill="#FFFFFF"/>\n' for x, y in spots)
        return out + '    <path d="M32 52 L34 57 L39 59 L34 61 L32 66 L30 61 L25 59 L30 57 Z" fill="#FFFFFF"/>\n'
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
                for i, (x, y) in enumerate([(20, 18), (40, 22), (28, 33), (44, 42), (22, 50), (36, 58), (30, 10)]):
                    body += f'    <circle cx="{x}" cy="{y}" r="{1.6 + (i % 3) * 0.7:.1f}" fill="#FFFFFF" opacity="0.8"/>\n'
            body += gloss() + "  </g>\n"
            write(f"polish{d}_{k}", svg(body, clip(d)))


if __name__ == "__main__":
    main()
