"""Small shapes in the salon's flat style, shared by the art scripts of this folder's
subfolders: SVG fragments (one element each) at a centre and a size."""
import math


def heart(cx, cy, s, fill, opacity=1):
    opaque = '' if opacity == 1 else f' opacity="{opacity}"'
    return (f'  <path d="M{cx} {cy + s} C{cx - 1.6 * s} {cy} {cx - s} {cy - 1.1 * s} {cx} {cy - 0.4 * s} '
            f'C{cx + s} {cy - 1.1 * s} {cx + 1.6 * s} {cy} {cx} {cy + s} Z" fill="{fill}"{opaque}/>\n')


def star(cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.1f},{cy - rr * math.sin(a):.1f}")
    return f'  <polygon points="{" ".join(pts)}" fill="{fill}"/>\n'
