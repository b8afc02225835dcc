#!/usr/bin/env python3
"""Writes the make-up, lens and face-care pictures of this folder (the dress-up pieces
are drawn in ../dressup).

Flat fills, rounded shapes, no outlines, the salon's palette. The face overlays share
the canvases of the girls' own parts (girl_figure.cpp), so they line up with every girl:
lips 0.8 x 0.4, eyes 2.0 x 0.6 around the eye line, cheeks 2.4 x 0.8 on her blush, and a 4.6 x 6.0
head canvas centred on the face for stickers and bands. Run it from anywhere.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from flat_shapes import heart, star  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

LIPS = ["#E0245E", "#FF6FA5", "#C2185B", "#FF8A65", "#9C27B0", "#F06292"]
SHADOW = ["#8E7CC3", "#4FC3F7", "#81C784", "#FFB74D", "#F48FB1", "#A1887F"]
BLUSH = ["#FF8FAB", "#FF7F7F", "#FFA8C5", "#F9A27B", "#E58FB6", "#FFB3A7"]
LINER = ["#3A2334", "#1E3A8A", "#5B2C83", "#0F766E", "#6D4C41", "#B7356C"]
LENS = ["#4A90E2", "#43A047", "#8D6E63", "#9575CD", "#90A4AE", "#EC407A"]
STICKER = ["#FF4F8B", "#FFC83D", "#B36BFF"]
BAND = ["#FF6FA5", "#4FC3F7", "#FFC83D"]


def write(name, w, h, vw, vh, body):
    with open(os.path.join(HERE, name + ".svg"), "w") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {vw} {vh}">\n')
        f.write(body)
        f.write("</svg>\n")






def flower(cx, cy, r, fill):
    out = ""
    for dx, dy in [(0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)]:
        out += f'  <circle cx="{cx + dx * r}" cy="{cy + dy * r}" r="{r * 0.7}" fill="{fill}"/>\n'
    return out + f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.6}" fill="#FFE066"/>\n'


STICKER_SHAPES = [heart, star, flower]

for i, c in enumerate(LIPS):
    write(f"mk_lipstick_{i}", 64, 128, 64, 128,
          f'  <rect x="14" y="64" width="36" height="60" rx="8" fill="#5B4B8A"/>\n'
          f'  <rect x="18" y="50" width="28" height="18" rx="4" fill="#E8D9FF"/>\n'
          f'  <path d="M20 52 L20 18 Q32 4 44 10 L44 52 Z" fill="{c}"/>\n'
          f'  <rect x="24" y="20" width="5" height="26" rx="2.5" fill="#FFFFFF" opacity="0.45"/>\n')
    write(f"mk_lips_{i}", 80, 40, 80, 40,
          f'  <path d="M4 20 Q20 2 40 12 Q60 2 76 20 Q58 40 40 38 Q22 40 4 20 Z" fill="{c}" opacity="0.9"/>\n'
          f'  <path d="M12 20 Q40 26 68 20" stroke="#FFFFFF" stroke-width="2" fill="none" opacity="0.35"/>\n')

for i, c in enumerate(SHADOW):
    write(f"mk_shadowPan_{i}", 112, 112, 112, 112,
          f'  <circle cx="56" cy="56" r="52" fill="#5B4B8A"/>\n'
          f'  <circle cx="56" cy="56" r="40" fill="{c}"/>\n'
          f'  <ellipse cx="42" cy="40" rx="14" ry="8" fill="#FFFFFF" opacity="0.35"/>\n')
    write(f"mk_eyeshadow_{i}", 96, 29, 200, 60,
          f'  <path d="M4 44 Q38 -10 72 44 Q38 22 4 44 Z" fill="{c}" opacity="0.85"/>\n'
          f'  <path d="M128 44 Q162 -10 196 44 Q162 22 128 44 Z" fill="{c}" opacity="0.85"/>\n')

for i, c in enumerate(BLUSH):
    write(f"mk_blushCompact_{i}", 112, 112, 112, 112,
          f'  <rect x="6" y="6" width="100" height="100" rx="28" fill="#FFD6E8"/>\n'
          f'  <circle cx="56" cy="56" r="38" fill="{c}"/>\n'
          f'  <path d="M36 50 Q56 36 76 50" stroke="#FFFFFF" stroke-width="6" fill="none" stroke-linecap="round" opacity="0.5"/>\n')
    # One soft round patch per cheek, centred on the face's own blush and wider than it,
    # so the two read as one.
    write(f"mk_cheeks_{i}", 115, 38, 240, 80,
          f'  <defs><radialGradient id="soft"><stop offset="0" stop-color="{c}" stop-opacity="0.8"/>'
          f'<stop offset="0.55" stop-color="{c}" stop-opacity="0.6"/>'
          f'<stop offset="1" stop-color="{c}" stop-opacity="0"/></radialGradient></defs>\n'
          f'  <circle cx="38" cy="40" r="36" fill="url(#soft)"/>\n'
          f'  <circle cx="202" cy="40" r="36" fill="url(#soft)"/>\n')

for i, c in enumerate(LINER):
    write(f"mk_pencil_{i}", 40, 160, 40, 160,
          f'  <rect x="8" y="36" width="24" height="118" rx="6" fill="{c}"/>\n'
          f'  <path d="M8 38 L20 6 L32 38 Z" fill="#F5D0A9"/>\n'
          f'  <path d="M16 16 L20 6 L24 16 Z" fill="{c}"/>\n'
          f'  <rect x="12" y="44" width="4" height="100" rx="2" fill="#FFFFFF" opacity="0.35"/>\n')
    lashes = ""
    for x0 in (8, 132):
        for k in range(4):
            x = x0 + 14 + k * 14
            lashes += f'  <path d="M{x} {24 - abs(k - 1.5) * 3} L{x - 4} {6 - abs(k - 1.5) * 3}" stroke="{c}" stroke-width="5" stroke-linecap="round"/>\n'
    write(f"mk_lashes_{i}", 96, 24, 200, 50,
          f'  <path d="M4 34 Q38 8 74 30 Q38 20 4 34 Z" fill="{c}"/>\n'
          f'  <path d="M126 30 Q162 8 196 34 Q162 20 126 30 Z" fill="{c}"/>\n' + lashes)

for i, c in enumerate(LENS):
    write(f"mk_lensIcon_{i}", 112, 112, 112, 112,
          f'  <circle cx="56" cy="56" r="50" fill="#FFFFFF"/>\n'
          f'  <circle cx="56" cy="56" r="34" fill="{c}"/>\n'
          f'  <circle cx="56" cy="56" r="14" fill="#2B1B2E"/>\n'
          f'  <circle cx="44" cy="44" r="8" fill="#FFFFFF" opacity="0.8"/>\n')
    # The same canvas as the girls' eyes; the pupils move over it.
    write(f"mk_lenses_{i}", 96, 29, 200, 60,
          f'  <circle cx="38" cy="30" r="25" fill="{c}"/>\n'
          f'  <circle cx="162" cy="30" r="25" fill="{c}"/>\n'
          f'  <circle cx="38" cy="30" r="17" fill="#FFFFFF" opacity="0.25"/>\n'
          f'  <circle cx="162" cy="30" r="17" fill="#FFFFFF" opacity="0.25"/>\n')

for i, c in enumerate(STICKER):
    shape = STICKER_SHAPES[i]
    write(f"mk_stickerIcon_{i}", 112, 112, 112, 112, shape(56, 58, 40, c))
    # On the right cheek of the head canvas (460 x 600, face centre at 230, 300).
    write(f"mk_sticker_{i}", 221, 288, 460, 600, shape(330, 345, 22, c))

for i, c in enumerate(BAND):
    dots = "".join(f'  <circle cx="{40 + k * 16}" cy="{60 - abs(k - 2) * 6}" r="5" fill="#FFFFFF" opacity="0.7"/>\n'
                   for k in range(5))
    write(f"mk_bandIcon_{i}", 112, 112, 112, 112,
          f'  <path d="M8 78 Q56 8 104 78 L92 84 Q56 30 20 84 Z" fill="{c}"/>\n'
          + heart(78, 34, 14, "#FFFFFF") + dots)
    write(f"mk_band_{i}", 221, 288, 460, 600,
          f'  <path d="M28 170 Q230 -20 432 170 L410 186 Q230 20 50 186 Z" fill="{c}"/>\n'
          + heart(330, 70, 24, "#FFFFFF"))

# Make-up brushes: lips, shadow, blush; the lens tweezers-free case and the sticker wand.
write("mk_brushLip", 48, 200, 48, 200,
      '  <rect x="16" y="70" width="16" height="124" rx="8" fill="#B36BFF"/>\n'
      '  <rect x="14" y="52" width="20" height="24" rx="4" fill="#E8D9FF"/>\n'
      '  <path d="M16 54 Q18 20 24 8 Q30 20 32 54 Z" fill="#E0245E"/>\n')
write("mk_brushShadow", 56, 200, 56, 200,
      '  <rect x="20" y="76" width="16" height="118" rx="8" fill="#4FC3F7"/>\n'
      '  <rect x="16" y="58" width="24" height="24" rx="5" fill="#E0F4FF"/>\n'
      '  <ellipse cx="28" cy="38" rx="16" ry="28" fill="#8E7CC3"/>\n')
write("mk_brushBlush", 80, 200, 80, 200,
      '  <rect x="30" y="96" width="20" height="98" rx="10" fill="#FF6FA5"/>\n'
      '  <rect x="26" y="80" width="28" height="22" rx="6" fill="#FFD6E8"/>\n'
      '  <ellipse cx="40" cy="46" rx="34" ry="40" fill="#FFA8C5"/>\n')
write("mk_lensCase", 112, 80, 112, 80,
      '  <rect x="4" y="16" width="104" height="48" rx="24" fill="#4FC3F7"/>\n'
      '  <circle cx="30" cy="40" r="20" fill="#FFFFFF"/>\n'
      '  <circle cx="82" cy="40" r="20" fill="#FFFFFF"/>\n')

# Face care: tweezers, the stray brow hairs, the nose strip, the blackheads.
write("fc_tweezers", 48, 200, 48, 200,
      '  <path d="M18 6 L10 190 Q10 196 16 196 L22 196 L24 8 Z" fill="#B0BEC5"/>\n'
      '  <path d="M30 6 L38 190 Q38 196 32 196 L26 196 L24 8 Z" fill="#90A4AE"/>\n'
      '  <rect x="14" y="4" width="20" height="28" rx="8" fill="#FF6FA5"/>\n')
hairs = "".join(f'  <path d="M{x} {y} l{dx} -14" stroke="#4E342E" stroke-width="4" stroke-linecap="round"/>\n'
                for x, y, dx in [(20, 40, -3), (34, 30, 2), (52, 34, 4), (60, 44, -2),
                                 (140, 44, 2), (150, 34, -4), (168, 30, -2), (182, 40, 3)])
write("fc_browHairs", 96, 29, 200, 60, hairs)
write("fc_smooth", 64, 64, 64, 64, '  <circle cx="32" cy="32" r="30" fill="#FFFFFF" opacity="0.35"/>\n')
write("fc_strip", 120, 60, 120, 60,
      '  <path d="M6 16 Q60 -4 114 16 L104 48 Q60 34 16 48 Z" fill="#FFFFFF"/>\n'
      '  <path d="M30 24 Q60 14 90 24 L86 36 Q60 28 34 36 Z" fill="#FFD6E8"/>\n')
write("fc_stripUsed", 120, 60, 120, 60,
      '  <path d="M6 16 Q60 -4 114 16 L104 48 Q60 34 16 48 Z" fill="#FFFFFF"/>\n'
      '  <path d="M30 24 Q60 14 90 24 L86 36 Q60 28 34 36 Z" fill="#FFD6E8"/>\n'
      + "".join(f'  <circle cx="{x}" cy="{y}" r="3" fill="#5D4037"/>\n'
                for x, y in [(44, 26), (54, 30), (62, 24), (70, 30), (78, 26), (58, 34)]))
write("fc_blackheads", 64, 40, 64, 40,
      "".join(f'  <circle cx="{x}" cy="{y}" r="3" fill="#5D4037" opacity="0.8"/>\n'
              for x, y in [(16, 14), (26, 22), (32, 12), (40, 24), (48, 16), (30, 30)]))
