"""Drawing helpers of the item pictures: one 256x256 canvas, the floor line at FLOOR, the light
from the top left, ink outlines of OUTLINE_ITEM."""

import math

import palette as P
from svg import Svg, fmt, rounded_rect_path as rr

FLOOR = 228
O = P.OUTLINE_ITEM
ITEMS = {}


def item(name, note):
    """Registers a drawing function as the picture `name`."""
    def register(draw):
        ITEMS[name] = (note, draw)
        return draw
    return register


def tones(material):
    return P.MATERIALS[material] if isinstance(material, str) else material


def floor_shadow(s, rx=80, cx=128, y=FLOOR):
    s.ellipse(cx + 6, y + 4, rx, max(8, rx * 0.14), P.SHADOW, fill_opacity=P.SHADOW_OPACITY)


def body(s, d, material, sw=O):
    s.path(d, s.lit(material), P.INK, sw)


def box(s, x, y, w, h, material, r=8, sw=O):
    body(s, rr(x, y, w, h, r), material, sw)


def disc(s, cx, cy, r, material, sw=O):
    light, base, dark = tones(material)
    s.circle(cx, cy, r, s.radial([(0, light), (60, base), (100, dark)]), P.INK, sw)


def oval(s, cx, cy, rx, ry, material, sw=O):
    light, base, dark = tones(material)
    s.ellipse(cx, cy, rx, ry, s.radial([(0, light), (60, base), (100, dark)]), P.INK, sw)


def flat(s, d, colour, sw=O):
    s.path(d, colour, P.INK, sw)


def shine(s, d, opacity=None):
    s.path(d, P.LIGHT, fill_opacity=P.HIGHLIGHT_OPACITY if opacity is None else opacity)


def streak(s, x1, y1, x2, y2, w=8):
    s.line(x1, y1, x2, y2, P.LIGHT, w, stroke_opacity=0.6)


def ink(s, d, w=P.OUTLINE_THIN, colour=P.INK):
    s.path(d, "none", colour, w, stroke_linecap="round")


def star_points(cx, cy, r1, r2, n=5, rot=-90):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(math.radians(rot + i * 180 / n)),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(math.radians(rot + i * 180 / n))) for i in range(2 * n)]


def smooth(points, closed=True):
    """A smooth path through the points (Catmull-Rom turned into cubic curves)."""
    n = len(points)
    d = f"M{fmt(points[0][0])} {fmt(points[0][1])}"
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1, p2 = points[i], points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d + (" Z" if closed else "")


def revolve(cx, profile):
    """A vessel's outline: `profile` is [(half width, y), ...] from the lip to the foot; the
    lip and the foot are straight, the sides smooth."""
    right = [(cx + w, y) for w, y in profile]
    left = [(cx - w, y) for w, y in reversed(profile)]
    return side(right) + " L" + side(left)[1:] + " Z"


def side(points):
    d = f"M{fmt(points[0][0])} {fmt(points[0][1])}"
    for i in range(len(points) - 1):
        p0 = points[max(i - 1, 0)]
        p1, p2 = points[i], points[i + 1]
        p3 = points[min(i + 2, len(points) - 1)]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
    return d


def new(name):
    note, draw = ITEMS[name]
    s = Svg(P.ITEM_CANVAS, P.ITEM_CANVAS, note)
    draw(s)
    return s
