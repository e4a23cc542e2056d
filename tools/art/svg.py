"""Writing flat SVG that the game's reader draws: paths and basic shapes with inline colours,
gradients in whole percentages, no text, no use/image/clipPath/mask/filter."""

import os

import palette as P


def fmt(v):
    """Whole pixels where possible; the reader needs no more than one decimal."""
    if isinstance(v, float):
        r = round(v, 1)
        return str(int(r)) if r == int(r) else str(r)
    return str(v)


def attrs(**kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{fmt(value)}"')
    return " ".join(parts)


class Svg:
    """One picture: shapes are appended in drawing order, gradients collected in defs."""

    def __init__(self, width, height, note=""):
        self.width = width
        self.height = height
        self.note = note
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, text):
        self.body.append(text)
        return self

    def shape(self, tag, **kw):
        return self.add(f"<{tag} {attrs(**kw)}/>")

    def rect(self, x, y, w, h, fill, rx=0, stroke=None, sw=None, **kw):
        return self.shape("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke,
                          stroke_width=sw, **kw)

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, **kw):
        return self.shape("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke, stroke_width=sw, **kw)

    def ellipse(self, cx, cy, rx, ry, fill, stroke=None, sw=None, **kw):
        return self.shape("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, stroke=stroke, stroke_width=sw, **kw)

    def path(self, d, fill, stroke=None, sw=None, **kw):
        kw.setdefault("stroke_linejoin", "round" if stroke else None)
        return self.shape("path", d=d, fill=fill, stroke=stroke, stroke_width=sw, **kw)

    def line(self, x1, y1, x2, y2, stroke, sw, **kw):
        kw.setdefault("stroke_linecap", "round")
        return self.shape("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=stroke, stroke_width=sw, **kw)

    def poly(self, points, fill, stroke=None, sw=None, **kw):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        kw.setdefault("stroke_linejoin", "round" if stroke else None)
        return self.shape("polygon", points=pts, fill=fill, stroke=stroke, stroke_width=sw, **kw)

    def polyline(self, points, stroke, sw, **kw):
        pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
        kw.setdefault("stroke_linecap", "round")
        kw.setdefault("stroke_linejoin", "round")
        return self.shape("polyline", points=pts, fill="none", stroke=stroke, stroke_width=sw, **kw)

    def _id(self, prefix):
        self._ids += 1
        return f"{prefix}{self._ids}"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=100):
        """A linear gradient in whole percentages of the shape's box; returns its fill."""
        gid = self._id("g")
        s = "".join(f'<stop offset="{int(o)}%" stop-color="{c}"{_opacity(a)}/>' for o, c, a in _stops(stops))
        self.defs.append(f'<linearGradient id="{gid}" x1="{int(x1)}%" y1="{int(y1)}%" x2="{int(x2)}%" '
                         f'y2="{int(y2)}%">{s}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx=35, cy=30, r=75):
        """A radial gradient, its centre toward the light by default; returns its fill."""
        gid = self._id("r")
        s = "".join(f'<stop offset="{int(o)}%" stop-color="{c}"{_opacity(a)}/>' for o, c, a in _stops(stops))
        self.defs.append(f'<radialGradient id="{gid}" cx="{int(cx)}%" cy="{int(cy)}%" r="{int(r)}%">{s}'
                         f'</radialGradient>')
        return f"url(#{gid})"

    def lit(self, material):
        """The material's fill lit from the top left."""
        light, base, dark = P.MATERIALS[material] if isinstance(material, str) else material
        return self.linear([(0, light), (45, base), (100, dark)], 0, 0, 100, 100)

    def group(self, transform=None, **kw):
        self.add(f"<g {attrs(transform=transform, **kw)}>")
        return _Group(self)

    def text(self):
        note = f"  <!-- {self.note} -->\n" if self.note else ""
        defs = f"  <defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        body = "".join(f"  {b}\n" for b in self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n{note}{defs}{body}</svg>\n')

    def write(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as out:
            out.write(self.text())


class _Group:
    def __init__(self, svg):
        self.svg = svg

    def __enter__(self):
        return self.svg

    def __exit__(self, *exc):
        self.svg.add("</g>")


def _stops(stops):
    for s in stops:
        yield (s[0], s[1], s[2] if len(s) > 2 else None)


def _opacity(a):
    return f' stop-opacity="{a}"' if a is not None else ""


def shadow(svg, d=None, ellipse=None, dx=None, dy=None):
    """The soft drop shadow of a shape: a path or an (cx, cy, rx, ry) ellipse, offset down right."""
    ox, oy = P.SHADOW_OFFSET
    dx = ox if dx is None else dx
    dy = oy if dy is None else dy
    if ellipse:
        cx, cy, rx, ry = ellipse
        svg.ellipse(cx + dx, cy + dy, rx, ry, P.SHADOW, fill_opacity=P.SHADOW_OPACITY)
    else:
        svg.path(d, P.SHADOW, transform=f"translate({dx} {dy})", fill_opacity=P.SHADOW_OPACITY)


def highlight(svg, d):
    """The light's sheen on the upper-left part of a shape."""
    svg.path(d, P.LIGHT, fill_opacity=P.HIGHLIGHT_OPACITY)


def rounded_rect_path(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{fmt(x + r)} {fmt(y)} H{fmt(x + w - r)} Q{fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + r)} "
            f"V{fmt(y + h - r)} Q{fmt(x + w)} {fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)} H{fmt(x + r)} "
            f"Q{fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y + h - r)} V{fmt(y + r)} Q{fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)} Z")
