"""A small writer of the flat SVG our picture reader draws: paths, ellipses and percentage
gradients, nothing it would drop. Shapes are smooth curves through a few points, so a figure
part is a handful of coordinates."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import palette as P  # noqa: E402

OUTLINE_WIDTH = 4.0


def fmt(v):
    s = f"{v:.1f}"
    return s[:-2] if s.endswith(".0") else s


def _mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))


def hexc(c):
    return "#%02X%02X%02X" % c


def darker(colour, t=0.22):
    """The colour toward the palette's ink, as in shade."""
    return hexc(_mix(rgb(colour), rgb(P.INK), t))


def lighter(colour, t=0.35):
    """The colour toward the palette's light, as in the light."""
    return hexc(_mix(rgb(colour), rgb(P.LIGHT), t))


def mix(a, b, t):
    return hexc(_mix(rgb(a), rgb(b), t))


def smooth(points, closed=True, tension=1.0):
    """A path through the points: Catmull-Rom curves, sharp where a point carries a third
    element "c"."""
    pts = [(p[0], p[1], len(p) > 2 and p[2] == "c") for p in points]
    n = len(pts)
    if n < 2:
        return ""
    out = [f"M{fmt(pts[0][0])} {fmt(pts[0][1])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = pts[(i - 1) % n] if (closed or i > 0) else pts[i]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if (closed or i + 2 < n) else p2
        k = tension / 6.0
        c1 = (p1[0], p1[1]) if p1[2] else (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0], p2[1]) if p2[2] else (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append(
            f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}"
        )
    if closed:
        out.append("Z")
    return "".join(out)


def mirror_x(points, cx):
    return [(2 * cx - p[0], p[1]) + tuple(p[2:]) for p in points]


def sym(right, cx=250):
    """A closed outline symmetric about x = cx from its right half, top to bottom; the left
    half is the mirror, bottom to top. The first and last points sit on the axis."""
    left = mirror_x(list(reversed(right[1:-1])), cx)
    return right + left


def limb(spine, widths, caps=True):
    """Outline of a tube of the given widths along a spine of points."""
    left, right = [], []
    n = len(spine)
    for i, (p, w) in enumerate(zip(spine, widths)):
        a = spine[max(i - 1, 0)]
        b = spine[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        left.append((p[0] + nx * w / 2, p[1] + ny * w / 2))
        right.append((p[0] - nx * w / 2, p[1] - ny * w / 2))
    if caps:
        end, start = spine[-1], spine[0]
        d = (spine[-1][0] - spine[-2][0], spine[-1][1] - spine[-2][1])
        length = math.hypot(*d) or 1.0
        tip = (end[0] + d[0] / length * widths[-1] * 0.35, end[1] + d[1] / length * widths[-1] * 0.35)
        d0 = (spine[1][0] - spine[0][0], spine[1][1] - spine[0][1])
        length0 = math.hypot(*d0) or 1.0
        tail = (start[0] - d0[0] / length0 * widths[0] * 0.3, start[1] - d0[1] / length0 * widths[0] * 0.3)
        return left + [tip] + list(reversed(right)) + [tail]
    return left + list(reversed(right))


def ellipse_points(cx, cy, rx, ry, n=12, start=0.0):
    return [
        (cx + rx * math.cos(start + 2 * math.pi * i / n), cy + ry * math.sin(start + 2 * math.pi * i / n))
        for i in range(n)
    ]


class Svg:
    """One picture: a canvas, its gradients and its shapes in drawing order."""

    def __init__(self, width, height, outline):
        self.width, self.height = width, height
        self.outline = outline
        self.defs = []
        self.body = []
        self._grads = {}

    # -- paints ---------------------------------------------------------------------------
    def _gradient(self, key, text):
        if key not in self._grads:
            gid = f"g{len(self._grads)}"
            self._grads[key] = gid
            self.defs.append(text.replace("@ID@", gid))
        return f"url(#{self._grads[key]})"

    def shaded(self, colour, round_=False):
        """A colour lit from the top left: its light tone there, its dark tone at the far side.
        Long parts are lit across, round ones from the corner."""
        stops = (
            f'<stop offset="0%" stop-color="{lighter(colour, 0.16)}"/><stop offset="45%" stop-color="{colour}"/>'
            f'<stop offset="100%" stop-color="{darker(colour, 0.28)}"/>'
        )
        if round_:
            return self._gradient(
                ("r", colour),
                f'<radialGradient id="@ID@" cx="35%" cy="30%" r="75%">{stops}</radialGradient>',
            )
        return self._gradient(
            ("l", colour),
            f'<linearGradient id="@ID@" x1="0%" y1="0%" x2="100%" y2="30%">{stops}</linearGradient>',
        )

    def stripes(self, a, b, count=8, vertical=True, ratio=0.5):
        stops = []
        for i in range(count):
            s0 = 100.0 * i / count
            s1 = 100.0 * (i + ratio) / count
            s2 = 100.0 * (i + 1) / count
            stops.append(f'<stop offset="{fmt(s0)}%" stop-color="{a}"/><stop offset="{fmt(s1)}%" stop-color="{a}"/>')
            stops.append(f'<stop offset="{fmt(s1)}%" stop-color="{b}"/><stop offset="{fmt(s2)}%" stop-color="{b}"/>')
        x2, y2 = ("100%", "0%") if vertical else ("0%", "100%")
        return self._gradient(
            ("st", a, b, count, vertical, ratio),
            f'<linearGradient id="@ID@" x1="0%" y1="0%" x2="{x2}" y2="{y2}">{"".join(stops)}</linearGradient>',
        )

    def sheen(self):
        """The shade laid over a patterned cloth: clear where lit, dark at the far side."""
        return self._gradient(
            ("sheen",),
            f'<linearGradient id="@ID@" x1="0%" y1="0%" x2="100%" y2="30%">'
            f'<stop offset="0%" stop-color="{P.LIGHT}" stop-opacity="0.2"/>'
            f'<stop offset="45%" stop-color="{P.INK}" stop-opacity="0"/>'
            f'<stop offset="100%" stop-color="{P.INK}" stop-opacity="0.3"/></linearGradient>',
        )

    # -- shapes ---------------------------------------------------------------------------
    def path(self, d, fill="none", stroke=None, width=None, extra=""):
        attrs = [f'd="{d}"', f'fill="{fill}"']
        if stroke:
            attrs.append(f'stroke="{stroke}" stroke-width="{fmt(width or OUTLINE_WIDTH)}"')
            attrs.append('stroke-linejoin="round" stroke-linecap="round"')
        if extra:
            attrs.append(extra)
        self.body.append(f"<path {' '.join(attrs)}/>")

    def part(self, points, colour, flat=False, outline=True, pattern=None, width=None, closed=True, round_=False):
        """A filled part: its colour shaded from the light (or a pattern with the shade over
        it), then its outline."""
        d = smooth(points, closed=closed)
        stroke = self.outline if outline else None
        if pattern:
            self.path(d, pattern)
            self.path(d, self.sheen(), stroke, width)
        else:
            self.path(d, colour if flat else self.shaded(colour, round_=round_), stroke, width)
        return d

    def line(self, points, colour=None, width=None, closed=False):
        self.path(smooth(points, closed=closed), "none", colour or self.outline, width)

    def polyline(self, points, colour=None, width=None):
        d = "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)
        self.path(d, "none", colour or self.outline, width)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, width=None, opacity=None):
        attrs = f'cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{fill}"'
        if stroke:
            attrs += f' stroke="{stroke}" stroke-width="{fmt(width or OUTLINE_WIDTH)}"'
        if opacity is not None:
            attrs += f' fill-opacity="{fmt(opacity)}"'
        self.body.append(f"<ellipse {attrs}/>")

    def dot(self, cx, cy, r, fill):
        self.ellipse(cx, cy, r, r, fill)

    def raw(self, text):
        self.body.append(text)

    def group(self, transform):
        self.body.append(f'<g transform="{transform}">')

    def end(self):
        self.body.append("</g>")

    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}">{defs}{"".join(self.body)}</svg>\n'
        )
