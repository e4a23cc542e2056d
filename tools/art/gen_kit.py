"""The interface kit: window frames, buttons, controls, stamps, icons and the logo."""

import math

import palette as P
from svg import Svg, highlight, rounded_rect_path as rr, shadow

BUTTON_COLOURS = {
    "Green": P.MATERIALS["green"],
    "Red": P.MATERIALS["red"],
    "Blue": P.MATERIALS["blue"],
    "Brass": P.MATERIALS["brass"],
    "Wood": P.MATERIALS["wood"],
    # Pale greys, so that a screen's tint gives it any colour at the depth of the kit's own buttons
    # and keeps its light and shade.
    "White": ("#C9C6C1", "#9A9690", "#66615B"),
}
BUTTON_SIZES = {"": (420, 112), "Small": (260, 88), "Square": (112, 112)}


def window(w, h, title_band, note):
    """A paper window in a wooden frame; the title band leaves room for the title text."""
    s = Svg(w, h, note)
    m = P.OUTLINE_UI
    shadow(s, rr(m, m, w - 2 * m - 8, h - 2 * m - 10, P.RADIUS_WINDOW))
    s.path(rr(m, m, w - 2 * m - 8, h - 2 * m - 10, P.RADIUS_WINDOW), s.lit("wood"), P.INK, P.OUTLINE_UI)
    inset = 22
    iw, ih = w - 2 * inset - 8, h - 2 * inset - 10
    s.path(rr(inset, inset, iw, ih, P.RADIUS_WINDOW - 10),
           s.linear([(0, P.LIGHT), (60, P.PAPER), (100, P.PAPER_DARK)]), P.WOOD_DARK, P.OUTLINE_THIN)
    if title_band:
        s.path(rr(inset, inset, iw, title_band, P.RADIUS_WINDOW - 10), s.linear([(0, P.WOOD_LIGHT), (100, P.WOOD)]))
        s.rect(inset, inset + title_band - 20, iw, 20, P.WOOD)
        s.line(inset, inset + title_band, inset + iw, inset + title_band, P.WOOD_DARK, P.OUTLINE_THIN)
        s.path(rr(inset + 12, inset + 8, iw - 24, 14, 7), P.LIGHT, fill_opacity=0.3)
    # The sheen of the light along the frame's lit edges, the whole left side and the whole top,
    # from corner to corner, just inside the outline.
    r, e = P.RADIUS_WINDOW, m + 4
    s.path(f"M{e} {h - m - 10 - r} V{m + r} Q{e} {e} {m + r} {e} H{w - m - 8 - r}",
           "none", P.LIGHT, 4, stroke_opacity=0.4, stroke_linecap="round")
    for x, y in ((inset - 10, inset - 10), (w - inset - 8, inset - 10), (inset - 10, h - inset - 20),
                 (w - inset - 8, h - inset - 20)):
        s.circle(x + 10 if x > w / 2 else x + 8, y + 10 if y > h / 2 else y + 8, 5, P.BRASS, P.BRASS_DARK, 2)
    return s


def balloon(w, h):
    s = Svg(w, h, "The customer's speech balloon: its tail points down to the customer on the left.")
    r = 60
    x0, y0, x1, y1 = 8, 8, w - 16, h - 78
    t0, t1, tip = w * 0.16, w * 0.30, (w * 0.10, h - 14)
    d = (f"M{x0 + r} {y0} H{x1 - r} Q{x1} {y0} {x1} {y0 + r} V{y1 - r} Q{x1} {y1} {x1 - r} {y1} H{t1} "
         f"L{tip[0]} {tip[1]} L{t0} {y1} H{x0 + r} Q{x0} {y1} {x0} {y1 - r} V{y0 + r} Q{x0} {y0} {x0 + r} {y0} Z")
    shadow(s, d)
    s.path(d, s.linear([(0, P.LIGHT), (70, P.PAPER), (100, P.PAPER_DARK)]), P.INK, P.OUTLINE_UI)
    s.path(f"M36 {y1 * 0.6} Q36 34 110 28", "none", P.LIGHT, 8, stroke_linecap="round", stroke_opacity=0.9)
    return s


def button(w, h, tones, state, note):
    light, base, dark = tones
    if state == "Disabled":
        light, base, dark = P.SILVER_LIGHT, P.SILVER, P.SILVER_DARK
    s = Svg(w, h, note)
    r = min(P.RADIUS_BUTTON, h / 2 - 4)
    depth = 4 if state == "Pressed" else 10
    top = 4 + (10 - depth)
    face_h = h - 8 - 10
    s.path(rr(4, top + depth, w - 8, face_h, r), dark, P.INK, P.OUTLINE_UI)
    face = s.linear([(0, light), (100, base)]) if state != "Pressed" else s.linear([(0, base), (100, light)])
    s.path(rr(4, top, w - 8, face_h, r), face, P.INK, P.OUTLINE_UI)
    if state != "Pressed":
        s.path(rr(14, top + 8, w - 28, face_h * 0.32, r * 0.6), P.LIGHT, fill_opacity=0.35)
    return s


def round_button(size, tones, glyph, note):
    light, base, dark = tones
    s = Svg(size, size, note)
    c = size / 2
    r = size / 2 - 8
    s.circle(c + 2, c + 5, r, dark, P.INK, P.OUTLINE_UI)
    s.circle(c - 1, c - 1, r, s.radial([(0, light), (100, base)]), P.INK, P.OUTLINE_UI)
    s.ellipse(c - r * 0.3, c - r * 0.45, r * 0.45, r * 0.22, P.LIGHT, fill_opacity=0.4)
    glyph(s, c - 1, c - 1, r)
    return s


def glyph_cross(s, c, cy, r):
    k = r * 0.42
    for a, b in (((-k, -k), (k, k)), ((k, -k), (-k, k))):
        s.line(c + a[0], cy + a[1], c + b[0], cy + b[1], P.INK, r * 0.34)
        s.line(c + a[0], cy + a[1], c + b[0], cy + b[1], P.LIGHT, r * 0.18)


def glyph_arrow(angle):
    def draw(s, c, cy, r):
        pts = [(-0.35, -0.5), (0.35, 0), (-0.35, 0.5)]
        a = math.radians(angle)
        rot = [(c + r * (x * math.cos(a) - y * math.sin(a)), cy + r * (x * math.sin(a) + y * math.cos(a))) for x, y in pts]
        s.polyline(rot, P.INK, r * 0.36)
        s.polyline(rot, P.LIGHT, r * 0.18)
    return draw


def glyph_plus(s, c, cy, r, minus=False):
    k = r * 0.5
    bars = [((c - k, cy), (c + k, cy))] + ([] if minus else [((c, cy - k), (c, cy + k))])
    for width, colour in ((r * 0.36, P.INK), (r * 0.18, P.LIGHT)):
        for a, b in bars:
            s.line(a[0], a[1], b[0], b[1], colour, width)


def glyph_question(s, c, cy, r):
    d = (f"M{c - r * 0.32} {cy - r * 0.22} Q{c - r * 0.32} {cy - r * 0.6} {c} {cy - r * 0.6} "
         f"Q{c + r * 0.34} {cy - r * 0.6} {c + r * 0.34} {cy - r * 0.28} Q{c + r * 0.34} {cy - r * 0.02} {c} {cy + r * 0.1} "
         f"V{cy + r * 0.22}")
    s.path(d, "none", P.INK, r * 0.3, stroke_linecap="round")
    s.path(d, "none", P.LIGHT, r * 0.14, stroke_linecap="round")
    s.circle(c, cy + r * 0.52, r * 0.14, P.LIGHT, P.INK, 3)


def toggle_box():
    s = Svg(72, 72, "A toggle's box; the check mark lies over it when the toggle is on.")
    s.path(rr(6, 8, 60, 60, P.RADIUS_FIELD), P.PAPER_DARK, P.INK, P.OUTLINE_UI)
    s.path(rr(6, 6, 60, 60, P.RADIUS_FIELD), s.linear([(0, P.PAPER_DARK), (100, P.LIGHT)]), P.INK, P.OUTLINE_UI)
    return s


def toggle_check():
    s = Svg(72, 72, "The check mark of a toggle that is on.")
    d = "M18 36 L31 50 L56 18"
    s.path(d, "none", P.INK, 14, stroke_linecap="round")
    s.path(d, "none", P.GREEN, 8, stroke_linecap="round")
    return s


def switch(on):
    s = Svg(144, 72, "A switch " + ("on" if on else "off") + ": the knob lies at its side.")
    s.path(rr(6, 10, 132, 52, 26), P.GREEN if on else P.SILVER_DARK, P.INK, P.OUTLINE_UI)
    s.path(rr(14, 16, 116, 14, 7), P.LIGHT, fill_opacity=0.25)
    cx = 106 if on else 38
    s.circle(cx + 2, 40, 28, P.SHADOW, fill_opacity=P.SHADOW_OPACITY)
    s.circle(cx, 36, 28, s.radial([(0, P.LIGHT), (100, P.PAPER_DARK)]), P.INK, P.OUTLINE_UI)
    return s


def slider_track(fill):
    s = Svg(600, 40, "A slider's fill: stretched to the value." if fill else "A slider's track.")
    if fill:
        s.path(rr(4, 6, 592, 28, 14), s.linear([(0, "#93D487"), (100, P.GREEN_DARK)]), P.INK, P.OUTLINE_UI)
        s.path(rr(14, 10, 572, 8, 4), P.LIGHT, fill_opacity=0.4)
    else:
        s.path(rr(4, 6, 592, 28, 14), s.linear([(0, P.WOOD_DARK), (100, P.WOOD)]), P.INK, P.OUTLINE_UI)
    return s


def slider_handle():
    s = Svg(72, 72, "A slider's handle: a brass knob.")
    s.circle(38, 40, 28, P.SHADOW, fill_opacity=P.SHADOW_OPACITY)
    s.circle(34, 34, 28, s.radial([(0, P.BRASS_LIGHT), (70, P.BRASS), (100, P.BRASS_DARK)]), P.INK, P.OUTLINE_UI)
    s.circle(34, 34, 12, "none", P.BRASS_DARK, P.OUTLINE_FINE)
    return s


def scrollbar(handle):
    w, h = (36, 180) if handle else (36, 600)
    s = Svg(w, h, "A scroll bar's handle." if handle else "A scroll bar's track.")
    if handle:
        s.path(rr(4, 4, 28, h - 8, 14), s.linear([(0, P.BRASS_LIGHT), (100, P.BRASS_DARK)], 0, 0, 100, 0), P.INK, P.OUTLINE_THIN)
        for y in (h / 2 - 12, h / 2, h / 2 + 12):
            s.line(12, y, 24, y, P.BRASS_DARK, P.OUTLINE_FINE)
    else:
        s.path(rr(6, 4, 24, h - 8, 12), P.PAPER_DARK, P.WOOD_DARK, P.OUTLINE_THIN)
    return s


def input_field(w, h, note):
    s = Svg(w, h, note)
    s.path(rr(4, 4, w - 8, h - 8, P.RADIUS_FIELD), P.LIGHT, P.INK, P.OUTLINE_UI)
    s.path(f"M{12} {h - 16} V{16} Q12 12 24 12 H{w - 16}", "none", P.PAPER_DARK, 6, stroke_linecap="round")
    return s


def tab(active):
    s = Svg(320, 100, "A notebook tab " + ("in front." if active else "behind."))
    fill = s.linear([(0, P.LIGHT), (100, P.PAPER)]) if active else s.linear([(0, P.PAPER_DARK), (100, P.WALL_SHADE)])
    top = 6 if active else 18
    d = f"M6 100 V{top + 24} Q6 {top} 30 {top} H290 Q314 {top} 314 {top + 24} V100"
    s.path(d, fill, P.INK, P.OUTLINE_UI)
    if active:
        s.rect(10, 94, 300, 6, P.PAPER)
    return s


def counter_panel():
    s = Svg(640, 200, "The counter-offer display: the number is the game's text over the dark glass.")
    shadow(s, rr(6, 6, 620, 180, P.RADIUS_BUTTON))
    s.path(rr(6, 6, 620, 180, P.RADIUS_BUTTON), s.lit("wood"), P.INK, P.OUTLINE_UI)
    s.path(rr(30, 28, 572, 136, P.RADIUS_FIELD), s.linear([(0, "#151E2C"), (100, P.NIGHT)]), P.INK, P.OUTLINE_THIN)
    s.path(rr(42, 36, 548, 26, 10), P.LIGHT, fill_opacity=0.08)
    for x in (20, 612):
        for y in (20, 172):
            s.circle(x, y, 5, P.BRASS, P.BRASS_DARK, 2)
    return s


def night_fade(top):
    """The dark screens' edge over scrolling text: night blue fading out toward the text. It spans
    the screen's width and reaches the screen's edge in solid night blue (40 px above the text,
    200 px below it), so that no seam of the picture shows against the background."""
    height, fade = (200, 160) if top else (360, 160)
    solid = (height - fade) * 100 // height
    s = Svg(1920, height, "Night blue fading out, over the " + ("top" if top else "bottom") + " edge of scrolling text.")
    # Not quite opaque even where solid: the reader rounds a translucent night blue a shade darker
    # than the opaque one, and a solid part would show that shade as a line where the fade begins.
    solid_opacity = 0.99
    stops = [(0, P.NIGHT, solid_opacity), (solid, P.NIGHT, solid_opacity), (100, P.NIGHT, 0)] if top else \
        [(0, P.NIGHT, 0), (100 - solid, P.NIGHT, solid_opacity), (100, P.NIGHT, solid_opacity)]
    # A little past the canvas so that no edge of it is softened.
    s.rect(-4, -4, 1928, height + 8, s.linear(stops))
    return s


def stamp(kind):
    s = Svg(260, 160, {"Fake": "The red stamp of an item known to be fake.",
                       "Expert": "The green seal of an item an expert estimated."}[kind])
    colour = P.RED if kind == "Fake" else P.GREEN_DARK
    with s.group(transform="rotate(-8 130 80)", opacity=0.88):
        s.path(rr(14, 22, 232, 116, 18), "none", colour, 9)
        s.path(rr(28, 36, 204, 88, 10), "none", colour, 3)
        if kind == "Fake":
            s.circle(130, 80, 30, "none", colour, 8)
            s.line(108, 58, 152, 102, colour, 8)
            s.line(62, 80, 86, 80, colour, 6)
            s.line(174, 80, 198, 80, colour, 6)
        else:
            pts = [(130 + (34 if i % 2 == 0 else 24) * math.cos(math.radians(i * 22.5)),
                    80 + (34 if i % 2 == 0 else 24) * math.sin(math.radians(i * 22.5))) for i in range(16)]
            s.poly(pts, colour)
            s.path("M116 80 L127 92 L146 68", "none", P.LIGHT, 7, stroke_linecap="round")
            s.line(62, 80, 86, 80, colour, 6)
            s.line(174, 80, 198, 80, colour, 6)
    return s


def scanner_lens():
    s = Svg(640, 640, "The scanner's lens: the scanned item or customer shows through its glass.")
    s.circle(328, 334, 292, P.SHADOW, fill_opacity=P.SHADOW_OPACITY)
    s.circle(320, 320, 292, s.lit("brass"), P.INK, P.OUTLINE_UI)
    s.circle(320, 320, 252, s.radial([(0, P.LIGHT, 0.7), (60, P.GLASS, 0.45), (100, P.GLASS, 0.75)], 35, 30, 80),
             P.BRASS_DARK, P.OUTLINE_UI)
    s.path("M120 260 Q150 140 260 110", "none", P.LIGHT, 16, stroke_linecap="round", stroke_opacity=0.7)
    for i in range(24):
        a = math.radians(i * 15)
        s.line(320 + 264 * math.cos(a), 320 + 264 * math.sin(a), 320 + 282 * math.cos(a), 320 + 282 * math.sin(a),
               P.BRASS_DARK, P.OUTLINE_FINE)
    return s


def panel(w, h, material, note):
    s = Svg(w, h, note)
    light, base, dark = P.MATERIALS[material]
    shadow(s, rr(4, 4, w - 14, h - 16, P.RADIUS_BUTTON))
    s.path(rr(4, 4, w - 14, h - 16, P.RADIUS_BUTTON), s.linear([(0, light), (100, base)]), P.INK, P.OUTLINE_UI)
    s.path(rr(14, 12, w - 34, (h - 16) * 0.25, P.RADIUS_SMALL), P.LIGHT, fill_opacity=0.2)
    return s


# --- icons -------------------------------------------------------------------------------------

def icon(note):
    return Svg(96, 96, note)


def icon_item():
    s = icon("An item: a parcel tied with string.")
    s.poly([(18, 34), (48, 22), (80, 34), (80, 70), (48, 84), (18, 70)], P.WOOD, P.INK, P.OUTLINE_THIN)
    s.poly([(18, 34), (48, 22), (80, 34), (48, 46)], P.WOOD_LIGHT, P.INK, P.OUTLINE_THIN)
    s.poly([(48, 46), (80, 34), (80, 70), (48, 84)], P.WOOD_DARK, P.INK, P.OUTLINE_THIN)
    s.polyline([(33, 28), (64, 40), (64, 77)], P.PAPER, 5)
    return s


def person(s, body, face=P.PAPER_DARK):
    s.path("M14 88 Q14 58 48 58 Q82 58 82 88 Z", body, P.INK, P.OUTLINE_THIN)
    s.circle(48, 36, 19, face, P.INK, P.OUTLINE_THIN)


def icon_employee():
    s = icon("An employee: a person in a blue work coat.")
    person(s, s.lit("blue"))
    s.path("M40 60 L48 76 L56 60", "none", P.LIGHT, 4)
    return s


def face_icon(good):
    s = icon("Reputation " + ("rising: a smiling face." if good else "falling: a frowning face."))
    tones = P.MATERIALS["green" if good else "red"]
    s.circle(48, 48, 38, s.radial([(0, tones[0]), (100, tones[1])]), P.INK, P.OUTLINE_THIN)
    s.circle(36, 40, 5, P.INK)
    s.circle(60, 40, 5, P.INK)
    mouth = "M30 58 Q48 74 66 58" if good else "M30 68 Q48 54 66 68"
    s.path(mouth, "none", P.INK, 5, stroke_linecap="round")
    if not good:
        s.line(28, 28, 40, 32, P.INK, 4)
        s.line(68, 28, 56, 32, P.INK, 4)
    return s


def icon_outcome():
    s = icon("A story outcome: a rolled scroll with a seal.")
    s.path("M22 20 H70 Q78 20 78 30 V78 H30 Q22 78 22 70 Z", s.lit("paper"), P.INK, P.OUTLINE_THIN)
    s.ellipse(24, 72, 8, 8, P.PAPER_DARK, P.INK, P.OUTLINE_THIN)
    for y in (34, 46, 58):
        s.line(36, y, 66, y, P.INK_SOFT, 3)
    s.circle(66, 72, 12, P.RED, P.INK, P.OUTLINE_THIN)
    return s


def icon_estimate():
    s = icon("Estimate: a magnifying glass.")
    s.line(58, 58, 82, 82, P.INK, 14)
    s.line(58, 58, 80, 80, P.WOOD, 8)
    s.circle(40, 40, 26, s.radial([(0, P.LIGHT), (100, P.GLASS)]), P.INK, P.OUTLINE_THIN)
    s.circle(40, 40, 26, "none", P.BRASS, 4)
    s.path("M26 36 Q28 26 38 24", "none", P.LIGHT, 4, stroke_linecap="round")
    return s


def icon_repair():
    s = icon("Repair: a spanner.")
    d = ("M26 14 A18 18 0 0 0 18 40 L58 80 Q66 88 74 80 Q82 72 74 64 L34 24 A18 18 0 0 0 14 28 L26 36 L34 30 "
         "L32 22 Z")
    s.path(d, s.lit("silver"), P.INK, P.OUTLINE_THIN)
    s.circle(68, 72, 4, P.SILVER_DARK)
    return s


def icon_forge():
    s = icon("Forge: a quill over an inkwell.")
    s.path(rr(20, 60, 40, 26, 6), P.NIGHT, P.INK, P.OUTLINE_THIN)
    s.rect(30, 54, 20, 8, P.SILVER_DARK, stroke=P.INK, sw=P.OUTLINE_FINE)
    s.path("M40 58 Q52 30 80 10 Q78 36 52 52 Z", s.lit("paper"), P.INK, P.OUTLINE_THIN)
    s.line(40, 58, 72, 20, P.INK_SOFT, 2)
    return s


def icon_lock(locked):
    s = icon("Locked: a closed padlock." if locked else "Unlocked: an open padlock.")
    shackle = "M30 46 V32 Q30 14 48 14 Q66 14 66 32 V46" if locked else "M30 46 V32 Q30 14 48 14 Q66 14 66 32 V36"
    with s.group(transform=None if locked else "translate(0 -6)"):
        s.path(shackle, "none", P.INK, 14)
        s.path(shackle, "none", P.SILVER, 7)
    s.path(rr(18, 44, 60, 42, 8), s.lit("brass"), P.INK, P.OUTLINE_THIN)
    s.circle(48, 60, 6, P.INK)
    s.rect(45, 62, 6, 12, P.INK)
    return s


def star(full):
    s = icon("An experience star, " + ("earned." if full else "not yet earned."))
    pts = [(48 + (40 if i % 2 == 0 else 17) * math.cos(math.radians(-90 + i * 36)),
            52 + (40 if i % 2 == 0 else 17) * math.sin(math.radians(-90 + i * 36))) for i in range(10)]
    if full:
        s.poly(pts, s.lit("brass"), P.INK, P.OUTLINE_THIN)
        s.poly([(x * 0.5 + 24 - 6, y * 0.5 + 26 - 8) for x, y in pts[7:] + pts[:2]], P.LIGHT, fill_opacity=0.4)
    else:
        s.poly(pts, P.PAPER_DARK, P.INK_SOFT, P.OUTLINE_THIN, fill_opacity=0.6)
    return s


def icon_cash():
    s = icon("Cash: a stack of coins.")
    for i, y in enumerate((70, 58, 46)):
        s.ellipse(48, y + 8, 30, 10, P.BRASS_DARK, P.INK, P.OUTLINE_THIN)
        s.rect(18, y, 60, 8, P.BRASS_DARK)
        s.ellipse(48, y, 30, 10, s.lit("brass"), P.INK, P.OUTLINE_THIN)
    s.ellipse(48, 46, 16, 4, "none", P.BRASS_DARK, 2)
    return s


def icon_gear():
    s = icon("Options: a gear.")
    pts = []
    for i in range(32):
        a = math.radians(i * 360 / 32)
        r = 38 if (i // 2) % 2 == 0 else 29
        pts.append((48 + r * math.cos(a), 48 + r * math.sin(a)))
    s.poly(pts, s.lit("silver"), P.INK, P.OUTLINE_THIN)
    s.circle(48, 48, 11, P.PAPER, P.INK, P.OUTLINE_THIN)
    return s


def icon_share():
    s = icon("Share: three joined dots.")
    for a, b in (((30, 48), (66, 26)), ((30, 48), (66, 70))):
        s.line(a[0], a[1], b[0], b[1], P.INK, 5)
    for x, y in ((30, 48), (66, 26), (66, 70)):
        s.circle(x, y, 13, s.lit("blue"), P.INK, P.OUTLINE_THIN)
    return s


def icon_notebook():
    s = icon("The notebook: a bound book with a ribbon.")
    s.path(rr(18, 12, 60, 74, 6), s.lit("red"), P.INK, P.OUTLINE_THIN)
    s.rect(24, 12, 8, 74, P.RED_DARK)
    s.path(rr(40, 24, 28, 16, 3), P.PAPER, P.INK, 2)
    s.path("M60 84 V94 L64 90 L68 94 V84", P.BRASS, P.INK, 2)
    return s


def icon_sound(music):
    s = icon("Music: a note." if music else "Sound effects: a speaker.")
    if music:
        s.path("M40 22 L74 14 V62", "none", P.INK, 7)
        s.line(40, 22, 40, 70, P.INK, 7)
        s.ellipse(32, 72, 12, 9, P.INK)
        s.ellipse(66, 64, 12, 9, P.INK)
    else:
        s.poly([(16, 38), (32, 38), (52, 20), (52, 76), (32, 58), (16, 58)], s.lit("silver"), P.INK, P.OUTLINE_THIN)
        s.path("M62 34 Q72 48 62 62", "none", P.INK, 5, stroke_linecap="round")
        s.path("M70 24 Q86 48 70 72", "none", P.INK, 5, stroke_linecap="round")
    return s


def logo():
    w, h = 1040, 440
    s = Svg(w, h, "The emblem: a shop sign under a striped awning, a coin and a magnifier at its ends. The title is text.")
    shadow(s, rr(70, 120, 900, 270, 48))
    s.path(rr(70, 120, 900, 270, 48), s.lit("wood"), P.INK, 6)
    s.path(rr(104, 150, 832, 210, 30), s.linear([(0, P.BRASS_LIGHT), (50, P.BRASS), (100, P.BRASS_DARK)], 0, 0, 100, 100),
           P.INK, 5)
    s.path(rr(124, 164, 792, 40, 18), P.LIGHT, fill_opacity=0.3)
    stripes = 10
    sw = 960 / stripes
    for i in range(stripes):
        x = 40 + i * sw
        s.path(f"M{x} 30 H{x + sw} V104 Q{x + sw / 2} 140 {x} 104 Z", P.RED if i % 2 == 0 else P.PAPER, P.INK, 5)
    s.path("M30 30 H1010", "none", P.INK, 10, stroke_linecap="round")
    s.path("M30 30 H1010", "none", P.WOOD, 4, stroke_linecap="round")
    # A gold coin at the left end.
    s.circle(84, 330, 62, P.SHADOW, fill_opacity=P.SHADOW_OPACITY)
    s.circle(78, 322, 62, s.lit("brass"), P.INK, 6)
    s.circle(78, 322, 44, "none", P.BRASS_DARK, 4)
    pts = [(78 + (30 if i % 2 == 0 else 13) * math.cos(math.radians(-90 + i * 36)),
            322 + (30 if i % 2 == 0 else 13) * math.sin(math.radians(-90 + i * 36))) for i in range(10)]
    s.poly(pts, P.BRASS_LIGHT, P.BRASS_DARK, 3)
    # A magnifier at the right end, its handle down to the corner.
    s.line(990, 360, 1026, 420, P.INK, 28)
    s.line(990, 360, 1024, 416, P.WOOD, 16)
    s.circle(958, 312, 62, s.radial([(0, P.LIGHT), (100, P.GLASS)]), P.INK, 6)
    s.circle(958, 312, 62, "none", P.BRASS, 10)
    s.circle(958, 312, 68, "none", P.INK, 3)
    s.path("M922 300 Q928 268 958 262", "none", P.LIGHT, 8, stroke_linecap="round")
    return s


def generate(root):
    out = f"{root}/interface"
    window(1200, 800, 110, "The generic window: paper in a wooden frame, its title on the band.").write(f"{out}/WindowGeneric.svg")
    window(1200, 800, 110, "The paper panel behind every generic window; its title and text are the game's own.").write(
        f"{root}/genericwindows/GenericWindowFrame.svg")
    window(1600, 960, 120, "The big window of the long messages and lists.").write(f"{out}/WindowBig.svg")
    window(900, 600, 0, "A small paper window without a title band.").write(f"{out}/WindowSmall.svg")
    balloon(960, 400).write(f"{out}/Balloon.svg")
    for colour, tones in BUTTON_COLOURS.items():
        for size, (w, h) in BUTTON_SIZES.items():
            for state in ("", "Pressed", "Disabled"):
                note = f"A {colour.lower()} button{', pressed' if state == 'Pressed' else ''}" \
                       f"{', disabled' if state == 'Disabled' else ''}; its label is the game's text."
                button(w, h, tones, state, note).write(f"{out}/Button{colour}{size}{state}.svg")
    round_button(104, P.MATERIALS["red"], glyph_cross, "The close button.").write(f"{out}/CloseButton.svg")
    for name, angle in (("Right", 0), ("Down", 90), ("Left", 180), ("Up", 270)):
        round_button(104, P.MATERIALS["brass"], glyph_arrow(angle), f"An arrow button pointing {name.lower()}.").write(
            f"{out}/Arrow{name}Button.svg")
    round_button(120, P.MATERIALS["green"], glyph_plus, "The counter-offer's plus button.").write(f"{out}/PlusButton.svg")
    round_button(120, P.MATERIALS["red"], lambda s, c, cy, r: glyph_plus(s, c, cy, r, True),
                 "The counter-offer's minus button.").write(f"{out}/MinusButton.svg")
    round_button(80, P.MATERIALS["blue"], glyph_question, "A help button.").write(f"{out}/HelpButton.svg")
    toggle_box().write(f"{out}/ToggleBox.svg")
    toggle_check().write(f"{out}/ToggleCheck.svg")
    switch(True).write(f"{out}/SwitchOn.svg")
    switch(False).write(f"{out}/SwitchOff.svg")
    slider_track(False).write(f"{out}/SliderTrack.svg")
    slider_track(True).write(f"{out}/SliderFill.svg")
    slider_handle().write(f"{out}/SliderHandle.svg")
    scrollbar(False).write(f"{out}/ScrollbarTrack.svg")
    scrollbar(True).write(f"{out}/ScrollbarHandle.svg")
    input_field(640, 104, "A text field; its text is the game's own.").write(f"{out}/InputField.svg")
    tab(True).write(f"{out}/TabActive.svg")
    tab(False).write(f"{out}/TabInactive.svg")
    counter_panel().write(f"{out}/CounterOfferPanel.svg")
    night_fade(True).write(f"{out}/FadeNightTop.svg")
    night_fade(False).write(f"{out}/FadeNightBottom.svg")
    stamp("Fake").write(f"{out}/StampFake.svg")
    stamp("Expert").write(f"{out}/StampExpert.svg")
    scanner_lens().write(f"{out}/ScannerLens.svg")
    panel(800, 600, "paper", "A plain paper panel.").write(f"{out}/PanelPaper.svg")
    panel(360, 110, "wood", "A widget plate on the trade table: cash, inventory, staff.").write(f"{out}/TableWidget.svg")
    panel(800, 240, "night", "A dark panel for light texts.").write(f"{out}/PanelDark.svg")
    icons = {
        "IconItem": icon_item(), "IconEmployee": icon_employee(), "IconBadGuy": face_icon(False),
        "IconGoodGuy": face_icon(True), "IconOutcome": icon_outcome(), "IconEstimate": icon_estimate(),
        "IconRepair": icon_repair(), "IconForge": icon_forge(), "IconLock": icon_lock(True),
        "IconUnlock": icon_lock(False), "StarFull": star(True), "StarEmpty": star(False), "IconCash": icon_cash(),
        "IconOptions": icon_gear(), "IconShare": icon_share(), "IconNotebook": icon_notebook(),
        "IconMusic": icon_sound(True), "IconSound": icon_sound(False),
    }
    for name, picture in icons.items():
        picture.write(f"{out}/{name}.svg")
    logo().write(f"{out}/Logo.svg")
