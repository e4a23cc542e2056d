"""Items: furniture, science, nature, toys, clothing, household, vehicles and the holidays."""

import math

import palette as P
from itemkit import (O, body, box, disc, flat, floor_shadow, ink, item, oval, revolve, shine, smooth, star_points,
                     streak)
from svg import rounded_rect_path as rr


@item("Chair", "A wooden chair with a curved back.")
def chair(s):
    floor_shadow(s, 84)
    for x in (64, 176):
        box(s, x, 20, 16, 150, "wood", 5, 4)
    for y in (40, 76, 112):
        box(s, 64, y, 128, 14, "wood", 5, 4)
    body(s, "M44 150 H212 L204 176 H52 Z", "wood")
    for x, y2 in ((56, 226), (196, 226), (84, 210), (170, 210)):
        box(s, x - 6, 172, 12, y2 - 172, "wood", 4, 4)


@item("Table", "A small table with turned legs.")
def table(s):
    floor_shadow(s, 104)
    for x in (44, 200):
        body(s, revolve(x, [(8, 110), (12, 140), (6, 170), (10, 200), (7, 226)]), "wood", 4)
    box(s, 40, 104, 176, 30, "wood", 6)
    box(s, 100, 112, 56, 14, "brass", 4, 3)
    body(s, "M20 108 L44 80 H212 L236 108 Z", "wood")
    shine(s, "M40 104 L56 86 H150 L120 100 Z", 0.3)


@item("Chest", "An iron-bound treasure chest.")
def chest(s):
    floor_shadow(s, 106)
    box(s, 28, 110, 200, 112, "wood", 6)
    body(s, "M28 116 V80 Q28 40 128 40 Q228 40 228 80 V116 Z", "wood")
    for x in (56, 200):
        s.rect(x - 9, 42, 18, 180, P.STONE_DARK, stroke=P.INK, sw=3)
    s.rect(28, 108, 200, 14, P.STONE_DARK, stroke=P.INK, sw=3)
    box(s, 110, 100, 36, 44, "brass", 6, 4)
    s.circle(128, 118, 5, P.INK)
    shine(s, "M40 90 Q46 52 110 46 Q60 64 54 100 Z", 0.3)


@item("Safe", "An iron safe with its dial and handle.")
def safe(s):
    floor_shadow(s, 96)
    box(s, 36, 28, 184, 194, "night", 12)
    s.path(rr(54, 46, 148, 158, 8), "none", P.SILVER_DARK, 4)
    disc(s, 112, 116, 32, "silver")
    for i in range(12):
        a = math.radians(i * 30)
        s.line(112 + 22 * math.cos(a), 116 + 22 * math.sin(a), 112 + 28 * math.cos(a), 116 + 28 * math.sin(a), P.INK, 2)
    disc(s, 112, 116, 10, "silver", 3)
    ink(s, "M170 96 V140", 10, P.SILVER)
    for x in (60, 196):
        box(s, x - 10, 214, 20, 12, "night", 3, 3)


@item("Carpet", "A rolled carpet with a fringe.")
def carpet(s):
    floor_shadow(s, 110)
    s.path("M30 140 L200 120 L226 200 L56 220 Z", s.lit("red"), P.INK, O)
    s.path("M50 150 L190 134 L208 192 L68 208 Z", "none", P.BRASS, 4)
    s.poly([(110, 150), (140, 146), (150, 172), (120, 178)], P.BLUE, P.INK, 2)
    for i in range(10):
        s.line(56 + i * 17, 220 - i * 2, 58 + i * 17, 232 - i * 2, P.BRASS_LIGHT, 3)
    body(s, "M30 140 Q10 110 30 80 L200 60 Q220 90 200 120 Z", "red")
    s.ellipse(200, 90, 16, 30, P.RED_DARK, P.INK, 4)
    s.ellipse(200, 90, 6, 14, P.INK)


@item("Tapestry", "A woven tapestry hanging from its rod.")
def tapestry(s):
    floor_shadow(s, 90)
    s.rect(50, 36, 156, 178, s.linear([(0, "#7E9A5A"), (100, "#4E6A36")]), stroke=P.INK, sw=O)
    s.rect(62, 48, 132, 154, "none", stroke=P.BRASS, sw=4)
    s.path("M80 180 Q100 110 130 150 Q150 90 178 180 Z", P.GREEN_DARK, P.INK, 2)
    s.path("M96 120 L116 110 L128 118 L120 130 Z", P.WOOD, P.INK, 2)
    s.circle(156, 80, 12, P.BRASS_LIGHT)
    box(s, 36, 24, 184, 16, "wood", 6, 4)
    for i in range(10):
        s.line(58 + i * 16, 214, 58 + i * 16, 228, P.BRASS, 3)


@item("Globe", "A globe on a brass stand.")
def globe(s):
    floor_shadow(s, 70)
    s.ellipse(128, 216, 60, 12, s.lit("wood"), P.INK, O)
    body(s, "M120 214 V180 H136 V214 Z", "brass")
    s.circle(128, 104, 76, s.radial([(0, "#A8DCF0"), (100, P.BLUE)]), P.INK, O)
    s.path("M84 70 Q100 50 124 60 Q140 80 118 96 Q100 120 108 146 Q86 140 78 110 Q70 90 84 70 Z", P.GREEN, P.INK, 3)
    s.path("M150 120 Q170 110 184 130 Q176 160 156 166 Q144 150 150 120 Z", P.GREEN, P.INK, 3)
    s.path("M56 60 A92 92 0 0 1 200 148", "none", P.INK, 12)
    s.path("M56 60 A92 92 0 0 1 200 148", "none", P.BRASS, 6)
    ink(s, "M128 180 L128 190", 6)
    shine(s, "M66 90 Q72 50 110 36 Q84 62 80 96 Z")


@item("Telescope", "A brass telescope on a tripod.")
def telescope(s):
    floor_shadow(s, 96)
    for x2 in (50, 128, 206):
        ink(s, f"M128 140 L{x2} 226", 8, P.WOOD_DARK)
    with s.group(transform="rotate(-24 128 120)"):
        s.rect(30, 100, 80, 36, s.lit("brass"), stroke=P.INK, sw=O)
        s.rect(106, 106, 70, 24, s.lit("brass"), stroke=P.INK, sw=O)
        s.rect(172, 110, 50, 16, s.lit("brass"), stroke=P.INK, sw=4)
        s.rect(22, 96, 14, 44, P.BRASS_DARK, stroke=P.INK, sw=4)
    disc(s, 128, 136, 10, "brass", 4)


@item("Microscope", "A brass microscope.")
def microscope(s):
    floor_shadow(s, 84)
    body(s, "M50 226 Q50 200 90 200 H190 Q210 200 210 226 Z", "night")
    body(s, "M150 204 Q110 170 120 110 L140 112 Q134 164 170 196 Z", "night")
    box(s, 78, 142, 100, 14, "silver", 3, 4)
    with s.group(transform="rotate(-20 130 80)"):
        s.rect(112, 22, 34, 110, s.lit("brass"), stroke=P.INK, sw=O)
        s.rect(104, 14, 50, 18, s.lit("brass"), stroke=P.INK, sw=4)
        s.rect(120, 130, 18, 20, P.SILVER_DARK, stroke=P.INK, sw=3)
    disc(s, 156, 110, 12, "silver", 4)
    s.circle(104, 186, 14, P.GLASS, P.INK, 3)


@item("Compass", "A brass compass with its needle.")
def compass(s):
    floor_shadow(s, 88)
    disc(s, 128, 128, 92, "brass")
    s.circle(128, 128, 74, P.PAPER, P.INK, 4)
    for i in range(16):
        a = math.radians(i * 22.5)
        k = 0.8 if i % 4 else 0.68
        s.line(128 + 74 * k * math.cos(a), 128 + 74 * k * math.sin(a), 128 + 70 * math.cos(a), 128 + 70 * math.sin(a), P.INK, 2)
    s.poly([(128, 66), (142, 128), (128, 190), (114, 128)], P.INK_SOFT)
    s.poly([(128, 66), (142, 128), (114, 128)], P.RED, P.INK, 2)
    s.circle(128, 128, 6, P.BRASS, P.INK, 2)
    box(s, 116, 24, 24, 20, "brass", 4, 4)
    shine(s, "M52 118 Q58 62 112 44 Q72 76 70 122 Z")


@item("Sextant", "A brass sextant with its arc and mirror.")
def sextant(s):
    floor_shadow(s, 96)
    s.path("M128 28 L40 196 A110 110 0 0 0 216 196 Z", "none", P.INK, 14)
    s.path("M128 28 L40 196 A110 110 0 0 0 216 196 Z", "none", P.BRASS, 8)
    s.path("M40 196 A110 110 0 0 0 216 196", "none", P.BRASS_DARK, 14)
    for i in range(15):
        a = math.radians(120 - i * 4.3)
        x = 128 + 170 * math.cos(a)
        s.line(40 + i * 12.6, 200 + abs(i - 7) * 1.2, 40 + i * 12.6, 208 + abs(i - 7) * 1.2, P.PAPER, 2)
    ink(s, "M128 28 L170 204", 8, P.SILVER_DARK)
    box(s, 112, 56, 32, 22, "silver", 3, 3)
    s.rect(150, 60, 60, 20, s.lit("brass"), stroke=P.INK, sw=4)
    disc(s, 128, 30, 10, "brass", 4)


@item("Scale", "A balance with two pans.")
def scale(s):
    floor_shadow(s, 96)
    s.ellipse(128, 216, 56, 12, s.lit("wood"), P.INK, O)
    body(s, "M122 214 V50 H134 V214 Z", "brass")
    ink(s, "M40 60 H216", 10)
    ink(s, "M40 60 H216", 5, P.BRASS)
    for x in (52, 204):
        ink(s, f"M{x} 62 L{x - 30} 150 M{x} 62 L{x + 30} 150", 3)
        s.path(f"M{x - 42} 150 H{x + 42} Q{x + 36} 176 {x} 176 Q{x - 36} 176 {x - 42} 150 Z", s.lit("brass"), P.INK, 4)
    disc(s, 128, 44, 12, "brass", 4)


@item("Spectacles", "Round spectacles.")
def spectacles(s):
    floor_shadow(s, 100)
    for cx in (78, 178):
        s.circle(cx, 130, 44, s.radial([(0, P.LIGHT, 0.9), (100, P.GLASS, 0.7)]), P.INK, 12)
        s.circle(cx, 130, 44, "none", P.BRASS, 6)
        s.path(f"M{cx - 26} 116 Q{cx - 20} 100 {cx - 4} 96", "none", P.LIGHT, 6, stroke_linecap="round")
    ink(s, "M118 120 Q128 108 138 120", 10)
    ink(s, "M118 120 Q128 108 138 120", 5, P.BRASS)
    ink(s, "M34 120 L10 150", 8, P.BRASS_DARK)
    ink(s, "M222 120 L246 150", 8, P.BRASS_DARK)


# --- nature ------------------------------------------------------------------------------------

@item("Fossil", "An ammonite fossil in stone.")
def fossil(s):
    floor_shadow(s, 100)
    body(s, "M28 180 Q20 70 100 40 Q190 20 226 100 Q246 190 150 218 Q50 236 28 180 Z", "stone")
    pts = []
    for i in range(120):
        t = i / 119 * 4 * math.pi
        r = 6 + 13 * t / math.pi
        pts.append((128 + r * math.cos(t), 128 + r * math.sin(t)))
    d = "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts)
    s.path(d, "none", P.STONE_DARK, 14, stroke_linecap="round")
    s.path(d, "none", "#CFC3A8", 8, stroke_linecap="round")
    for i in range(20, 120, 5):
        x, y = pts[i]
        s.circle(x, y, 2, P.STONE_DARK)


@item("Mineral", "A crystal cluster on a rock.")
def mineral(s):
    floor_shadow(s, 100)
    body(s, "M30 226 Q26 180 70 170 H190 Q232 178 226 226 Z", "stone")
    for x, h, w, a in ((80, 120, 30, -20), (128, 170, 38, 0), (172, 130, 30, 18), (104, 100, 22, -8), (152, 96, 22, 10)):
        with s.group(transform=f"rotate({a} {x} 200)"):
            s.poly([(x - w / 2, 200), (x - w / 2, 200 - h + 24), (x, 200 - h), (x + w / 2, 200 - h + 24), (x + w / 2, 200)],
                   s.linear([(0, "#E9D4FF"), (60, "#A77FD8"), (100, "#5B3A8E")], 0, 0, 100, 0), P.INK, 4)
            s.line(x, 200 - h, x, 200, P.LIGHT, 2, stroke_opacity=0.6)


@item("Taxidermy", "A stuffed owl under a glass dome.")
def taxidermy(s):
    floor_shadow(s, 80)
    box(s, 50, 200, 156, 26, "wood", 6)
    ink(s, "M90 200 Q128 180 166 200", 8, P.WOOD_DARK)
    oval(s, 128, 140, 46, 58, ("#C9A27A", "#8C6440", "#4E3420"))
    s.path("M96 110 Q128 70 160 110 Q128 100 96 110 Z", "#6E4C2E")
    for cx in (110, 146):
        s.circle(cx, 124, 14, P.BRASS_LIGHT, P.INK, 3)
        s.circle(cx, 124, 6, P.INK)
    s.poly([(122, 140), (134, 140), (128, 152)], P.BRASS)
    s.path("M54 200 V80 Q54 14 128 14 Q202 14 202 80 V200", P.GLASS, P.INK, 4, fill_opacity=0.3)
    s.path("M70 150 V86 Q70 40 110 28", "none", P.LIGHT, 8, stroke_opacity=0.7, stroke_linecap="round")


# --- toys --------------------------------------------------------------------------------------

@item("Doll", "A porcelain doll in a frilled dress.")
def doll(s):
    floor_shadow(s, 64)
    for x in (112, 144):
        box(s, x - 8, 190, 16, 34, ("#F8E9DC", "#E9CDB8", "#B08870"), 6, 4)
    body(s, "M80 200 Q86 120 110 110 H146 Q170 120 176 200 Z", "red")
    s.path("M80 196 Q128 214 176 196", "none", P.PAPER, 8)
    oval(s, 128, 74, 40, 42, ("#FFF4EC", "#F2D8C8", "#C09A84"), 4)
    s.path("M86 70 Q84 26 128 26 Q172 26 170 70 Q168 110 178 120 L160 110 Q150 50 128 48 Q106 50 96 110 L78 120 Q88 110 86 70 Z",
           P.BRASS, P.INK, 3)
    s.circle(114, 78, 6, P.BLUE, P.INK, 2)
    s.circle(142, 78, 6, P.BLUE, P.INK, 2)
    s.circle(128, 96, 4, P.RED)
    s.circle(104, 92, 6, P.PINK, fill_opacity=0.7)
    s.circle(152, 92, 6, P.PINK, fill_opacity=0.7)


@item("Teddy", "A teddy bear.")
def teddy(s):
    floor_shadow(s, 84)
    bear = ("#D9A877", "#B47E4C", "#6E4824")
    for x in (84, 172):
        oval(s, x, 206, 28, 22, bear)
    oval(s, 128, 160, 60, 62, bear)
    oval(s, 128, 168, 32, 34, ("#F0D2A8", "#E2BC8C", "#B48A5A"), 3)
    for x in (66, 190):
        oval(s, x, 140, 20, 32, bear)
    for x in (84, 172):
        oval(s, x, 44, 22, 22, bear)
    oval(s, 128, 80, 54, 48, bear)
    oval(s, 128, 96, 22, 16, ("#F0D2A8", "#E2BC8C", "#B48A5A"), 3)
    s.ellipse(128, 90, 8, 5, P.INK)
    s.circle(108, 72, 6, P.INK)
    s.circle(148, 72, 6, P.INK)
    s.path("M100 120 L128 134 L156 120 L156 136 L128 130 L100 136 Z", P.RED, P.INK, 3)


@item("ToyCar", "A tin toy car.")
def toy_car(s):
    floor_shadow(s, 110)
    body(s, "M20 184 V146 Q20 130 40 128 L72 124 L98 84 Q104 76 116 76 H170 Q184 76 192 88 L214 124 Q238 128 238 150 "
            "V184 Z", "red")
    s.path("M106 92 H140 V124 H86 Z", P.GLASS, P.INK, 3)
    s.path("M150 92 H178 L196 124 H150 Z", P.GLASS, P.INK, 3)
    s.rect(20, 160, 218, 10, P.SILVER, stroke=P.INK, sw=3)
    for x in (66, 192):
        s.circle(x, 188, 26, P.INK)
        disc(s, x, 188, 12, "silver", 3)
    disc(s, 228, 140, 8, "brass", 3)


@item("ToyTrain", "A clockwork tin locomotive.")
def toy_train(s):
    floor_shadow(s, 110)
    box(s, 24, 104, 130, 70, "green", 10)
    box(s, 146, 70, 80, 104, "red", 8)
    s.rect(162, 84, 48, 36, P.GLASS, stroke=P.INK, sw=3)
    box(s, 50, 62, 26, 44, "night", 4, 4)
    s.ellipse(63, 62, 20, 8, P.NIGHT, P.INK, 4)
    box(s, 140, 62, 94, 14, "night", 4, 4)
    for x in (56, 116, 190):
        s.circle(x, 190, 24, P.INK)
        disc(s, x, 190, 16, "red", 3)
    ink(s, "M56 190 H190", 6, P.SILVER)
    s.poly([(12, 170), (24, 140), (24, 174)], P.SILVER, P.INK, 3)
    for x in (50, 80):
        s.circle(x - 20, 34 - (x - 50) / 3, 10 + (x - 50) / 6, P.LIGHT, fill_opacity=0.7)


@item("Robot", "A tin robot with antennae.")
def robot(s):
    floor_shadow(s, 80)
    for x in (96, 160):
        box(s, x - 16, 180, 32, 44, "silver", 6, 4)
    box(s, 70, 104, 116, 84, "silver", 10)
    s.path(rr(92, 120, 72, 44, 6), P.NIGHT, P.INK, 3)
    for i, c in enumerate((P.RED, P.BRASS_LIGHT, P.GREEN)):
        s.circle(108 + i * 20, 142, 7, c)
    for x, d in ((44, -1), (212, 1)):
        box(s, x - 14, 112, 28, 60, "silver", 8, 4)
        s.path(f"M{x - 12} 172 q{12} 16 {24} 0", "none", P.INK, 5)
    box(s, 84, 30, 88, 70, "silver", 12)
    s.circle(108, 62, 12, P.BRASS_LIGHT, P.INK, 3)
    s.circle(148, 62, 12, P.BRASS_LIGHT, P.INK, 3)
    s.rect(104, 82, 48, 8, P.INK, rx=3)
    for x in (100, 156):
        ink(s, f"M{x} 30 L{x + (x - 128) / 3} 10", 4)
        disc(s, x + (x - 128) / 3, 10, 6, "red", 3)


@item("ChessSet", "A chess board with a king and a knight.")
def chess_set(s):
    floor_shadow(s, 110)
    s.poly([(20, 190), (70, 140), (236, 140), (200, 200)], P.WOOD_DARK, P.INK, O)
    for r in range(4):
        for c in range(8):
            if (r + c) % 2 == 0:
                x0 = 70 - r * 12.5 + c * (166 + r * 2.5) / 8
                y0 = 140 + r * 12.5
                s.poly([(x0, y0), (x0 + 20.7, y0), (x0 + 18.5, y0 + 12.5), (x0 - 2, y0 + 12.5)], P.PAPER)
    s.poly([(20, 190), (200, 200), (200, 214), (20, 204)], P.WOOD, P.INK, 4)
    body(s, "M80 166 Q80 150 90 146 L94 100 H114 L118 146 Q128 150 128 166 Z", (P.LIGHT, P.PAPER, P.PAPER_DARK), 4)
    s.path("M92 100 H116 L110 86 H98 Z", P.PAPER, P.INK, 3)
    ink(s, "M104 86 V66 M96 74 H112", 5)
    body(s, "M150 160 Q150 146 160 142 L158 110 Q150 100 160 80 Q176 66 190 84 L196 100 L182 104 L184 142 Q194 146 194 160 Z",
         "night", 4)


@item("Dice", "A pair of dice.")
def dice(s):
    floor_shadow(s, 100)
    def die(x, y, sz, a, pips):
        with s.group(transform=f"rotate({a} {x + sz / 2} {y + sz / 2})"):
            s.path(rr(x, y, sz, sz, 16), s.lit(("#FFFDF6", "#F1E8D6", "#BDAE90")), P.INK, O)
            for px, py in pips:
                s.circle(x + px * sz, y + py * sz, sz * 0.08, P.RED if len(pips) == 1 else P.INK)
    die(30, 110, 100, -12, [(0.5, 0.5)])
    die(124, 90, 100, 14, [(0.25, 0.25), (0.75, 0.25), (0.5, 0.5), (0.25, 0.75), (0.75, 0.75)])


@item("Ball", "A leather football with laces.")
def ball(s):
    floor_shadow(s, 88)
    disc(s, 128, 128, 92, ("#D9A877", "#A86A34", "#5E3A1A"))
    ink(s, "M60 60 Q128 110 196 196 M60 196 Q90 140 128 128", 4, P.WOOD_DARK)
    s.path("M96 84 Q128 70 160 84", "none", P.PAPER, 6)
    for x in range(106, 154, 10):
        s.line(x, 70, x + 4, 88, P.PAPER, 3)
    shine(s, "M50 118 Q56 62 110 44 Q72 76 66 122 Z")


@item("Racket", "A wooden tennis racket.")
def racket(s):
    floor_shadow(s, 70)
    with s.group(transform="rotate(-24 128 128)"):
        s.ellipse(128, 86, 60, 76, "none", P.INK, 16)
        s.ellipse(128, 86, 60, 76, "none", P.WOOD, 9)
        for x in range(80, 180, 12):
            h = 76 * math.sqrt(max(0, 1 - ((x - 128) / 60) ** 2))
            s.line(x, 86 - h, x, 86 + h, P.PAPER, 2)
        for y in range(22, 160, 12):
            w = 60 * math.sqrt(max(0, 1 - ((y - 86) / 76) ** 2))
            s.line(128 - w, y, 128 + w, y, P.PAPER, 2)
        s.ellipse(128, 86, 60, 76, "none", P.INK, 3)
        box(s, 116, 158, 24, 84, (P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK), 6, 4)
        s.rect(116, 196, 24, 46, P.RED, stroke=P.INK, sw=3, rx=6)


@item("Jersey", "A striped football shirt.")
def jersey(s):
    floor_shadow(s, 90)
    d = "M84 30 L20 66 L42 120 L70 108 V222 H186 V108 L214 120 L236 66 L172 30 Q128 60 84 30 Z"
    s.path(d, P.PAPER, P.INK, O)
    for x in (92, 128, 164):
        s.rect(x - 10, 44, 20, 178, P.RED, fill_opacity=0.9)
    s.path(d, "none", P.INK, O)
    s.path("M104 36 Q128 58 152 36", "none", P.RED_DARK, 6)
    s.poly(star_points(128, 160, 22, 10), P.BRASS_LIGHT, P.INK, 3)


# --- clothing ----------------------------------------------------------------------------------

@item("Hat", "A top hat with a band.")
def hat(s):
    floor_shadow(s, 100)
    s.ellipse(128, 196, 106, 26, s.lit("night"), P.INK, O)
    body(s, "M70 196 V52 Q70 36 128 36 Q186 36 186 52 V196 Q128 212 70 196 Z", "night")
    s.path("M70 160 Q128 174 186 160 V184 Q128 198 70 184 Z", P.RED_DARK, P.INK, 3)
    s.ellipse(128, 44, 58, 10, "#3C4D68", P.INK, 3)
    shine(s, "M80 60 Q84 130 96 170 L86 170 Q76 120 80 60 Z", 0.3)


@item("Shoes", "A pair of buckled dancing shoes.")
def shoes(s):
    floor_shadow(s, 110)
    for dx, dy in ((-26, -40), (44, 0)):
        with s.group(transform=f"translate({dx} {dy})"):
            body(s, "M40 180 Q36 130 70 122 L100 120 Q130 150 170 156 Q200 160 200 186 Q200 200 180 200 H60 Q40 200 40 180 Z",
                 "red")
            s.rect(46, 196, 40, 16, P.INK, rx=4)
            box(s, 110, 142, 26, 20, "brass", 4, 3)
            shine(s, "M54 150 Q58 132 80 128 Q66 144 64 160 Z")


@item("Dress", "An evening dress on a hanger.")
def dress(s):
    ink(s, "M128 10 V24 M96 40 L128 24 L160 40", 5)
    body(s, "M104 40 Q112 60 128 60 Q144 60 152 40 L164 44 L156 100 Q196 170 214 226 H42 Q60 170 100 100 L92 44 Z",
         (P.PINK, P.PURPLE, "#3E2A60"))
    s.path("M100 100 Q128 112 156 100", "none", P.BRASS, 6)
    for x, y in ((90, 170), (130, 150), (160, 190), (110, 206), (180, 214), (70, 210)):
        s.circle(x, y, 4, P.LIGHT, fill_opacity=0.8)


@item("Jacket", "A jacket with brass buttons.")
def jacket(s):
    floor_shadow(s, 90)
    d = "M90 30 L30 60 L20 200 H56 L66 110 V224 H190 V110 L200 200 H236 L226 60 L166 30 L128 100 Z"
    body(s, d, "blue")
    s.path("M90 30 L110 120 L128 100 L146 120 L166 30", "none", P.INK, 4)
    s.path("M96 34 L112 104 L128 100 Z", P.BLUE_DARK, P.INK, 3)
    s.path("M160 34 L144 104 L128 100 Z", P.BLUE_DARK, P.INK, 3)
    for y in (136, 166, 196):
        disc(s, 116, y, 7, "brass", 3)
        disc(s, 140, y, 7, "brass", 3)


@item("Bag", "A doctor's leather bag.")
def bag(s):
    floor_shadow(s, 104)
    ink(s, "M92 80 Q92 36 128 36 Q164 36 164 80", 14)
    ink(s, "M92 80 Q92 36 128 36 Q164 36 164 80", 7, P.WOOD_DARK)
    body(s, "M40 100 Q40 76 70 76 H186 Q216 76 216 100 L226 214 Q226 226 210 226 H46 Q30 226 30 214 Z",
         ("#A86A34", "#6E4221", "#3A2010"))
    box(s, 36, 90, 184, 20, "brass", 6, 4)
    box(s, 116, 100, 24, 26, "brass", 4, 3)
    ink(s, "M50 150 H206", 3, P.WOOD_LIGHT)


@item("Umbrella", "An umbrella with a curved handle.")
def umbrella(s):
    floor_shadow(s, 90)
    ink(s, "M128 110 V200 Q128 226 150 226 Q170 226 170 206", 10)
    ink(s, "M128 110 V200 Q128 226 150 226 Q170 226 170 206", 5, P.WOOD)
    s.path("M20 120 Q24 30 128 26 Q232 30 236 120 Q210 104 184 120 Q156 104 128 120 Q100 104 72 120 Q46 104 20 120 Z",
           s.lit("red"), P.INK, O)
    for x in (72, 128, 184):
        ink(s, f"M128 26 Q{x - (128 - x) * 0.1} 70 {x} 120", 3, P.RED_DARK)
    ink(s, "M128 26 V12", 6)


@item("Fan", "An open painted fan.")
def fan(s):
    floor_shadow(s, 100)
    for i in range(13):
        a = math.radians(200 + i * 11.7)
        x, y = 128 + 116 * math.cos(a), 214 + 116 * math.sin(a)
        s.line(128, 214, x, y, P.WOOD_DARK, 5)
    s.path("M128 214 L22 170 A116 116 0 0 1 234 170 Z", (P.PAPER), P.INK, O, fill_opacity=0.95)
    s.path("M128 214 L56 184 A78 78 0 0 1 200 184 Z", "none", P.RED, 4)
    s.path("M70 140 Q100 110 128 130 Q150 100 186 130", "none", P.PINK, 8, stroke_linecap="round")
    for x, y in ((96, 126), (160, 116)):
        s.circle(x, y, 10, P.RED)
    disc(s, 128, 214, 8, "brass", 3)


# --- household ---------------------------------------------------------------------------------

@item("Tools", "A hammer and a carpenter's plane.")
def tools(s):
    floor_shadow(s, 110)
    body(s, "M30 200 L44 150 H200 L220 200 Z", "wood")
    box(s, 80, 120, 60, 34, "wood", 10)
    s.path("M150 150 L170 128 L176 150 Z", P.SILVER, P.INK, 3)
    with s.group(transform="rotate(-35 160 100)"):
        box(s, 150, 40, 16, 140, (P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK), 5, 4)
        body(s, "M120 30 H196 V62 H120 Z", "silver")


@item("Sewing", "A sewing machine.")
def sewing(s):
    floor_shadow(s, 110)
    box(s, 20, 188, 216, 36, "wood", 6)
    body(s, "M40 190 V150 Q40 130 60 130 H80 V80 Q80 50 110 50 H200 Q226 50 226 80 V140 H200 V90 Q200 84 190 84 H120 "
            "Q112 84 112 92 V190 Z", "night")
    box(s, 196, 132, 36, 28, "night", 6, 4)
    s.line(214, 160, 214, 186, P.SILVER, 4)
    disc(s, 70, 110, 22, "silver", 4)
    ink(s, "M120 60 H190", 4, P.BRASS)
    s.rect(150, 34, 10, 18, P.RED, stroke=P.INK, sw=2)


@item("Kitchen", "A coffee grinder with its crank.")
def kitchen(s):
    floor_shadow(s, 84)
    box(s, 62, 110, 132, 114, "wood", 8)
    box(s, 92, 160, 72, 40, "wood", 4, 4)
    disc(s, 128, 180, 6, "brass", 3)
    body(s, "M76 112 L92 70 H164 L180 112 Z", "brass")
    s.ellipse(128, 70, 36, 8, P.BRASS_DARK, P.INK, 4)
    ink(s, "M128 60 V40 H196", 8)
    ink(s, "M128 60 V40 H196", 4, P.SILVER)
    disc(s, 200, 40, 12, "wood", 4)


@item("Key", "An ornate old key.")
def key(s):
    floor_shadow(s, 100)
    with s.group(transform="rotate(-30 128 128)"):
        s.circle(64, 128, 40, "none", P.INK, 22)
        s.circle(64, 128, 40, "none", P.BRASS, 12)
        s.circle(64, 128, 16, "none", P.BRASS_DARK, 6)
        s.rect(100, 118, 130, 20, s.lit("brass"), stroke=P.INK, sw=O)
        s.path("M196 136 V170 H212 V156 H222 V170 H232 V136 Z", s.lit("brass"), P.INK, 4)


@item("Lock", "A brass padlock.")
def lock(s):
    floor_shadow(s, 80)
    ink(s, "M78 120 V80 Q78 28 128 28 Q178 28 178 80 V120", 28)
    ink(s, "M78 120 V80 Q78 28 128 28 Q178 28 178 80 V120", 16, P.SILVER)
    box(s, 50, 110, 156, 114, "brass", 16)
    s.circle(128, 156, 14, P.INK)
    s.path("M120 160 L114 196 H142 L136 160 Z", P.INK)
    shine(s, "M62 124 H150 Q90 130 66 180 Z", 0.35)


@item("Pen", "A fountain pen with its cap.")
def pen(s):
    floor_shadow(s, 104)
    with s.group(transform="rotate(-40 128 128)"):
        s.path("M118 30 L128 6 L138 30 Z", s.lit("brass"), P.INK, 4)
        s.line(128, 12, 128, 26, P.INK, 2)
        s.path(rr(112, 30, 32, 100, 10), s.lit("night"), P.INK, O)
        s.path(rr(108, 126, 40, 110, 14), s.lit("red"), P.INK, O)
        s.rect(108, 136, 40, 10, P.BRASS, stroke=P.INK, sw=3)
        s.path("M144 150 H152 V206 H144", "none", P.BRASS, 6)


@item("Seal", "A wax seal stamp with a wax drop.")
def seal(s):
    floor_shadow(s, 90)
    s.path("M150 196 Q200 186 220 206 Q224 224 190 226 Q150 228 140 214 Z", P.RED, P.INK, 4)
    s.circle(184, 208, 10, "none", P.RED_DARK, 3)
    body(s, revolve(96, [(20, 30), (16, 60), (12, 100), (22, 150), (40, 190), (40, 216)]), "wood")
    s.ellipse(96, 30, 22, 10, P.WOOD_LIGHT, P.INK, 4)
    s.rect(56, 200, 80, 20, s.lit("brass"), stroke=P.INK, sw=4)


@item("Pipe", "A smoking pipe with a carved bowl.")
def pipe(s):
    floor_shadow(s, 104)
    ink(s, "M116 160 Q180 150 236 96", 18)
    ink(s, "M116 160 Q180 150 236 96", 10, P.INK_SOFT)
    body(s, "M40 80 H120 V150 Q120 200 80 200 Q40 200 40 150 Z", ("#F0E2C4", "#D9C49A", "#9C8458"))
    s.ellipse(80, 80, 40, 12, "#4A3220", P.INK, 4)
    ink(s, "M56 120 Q80 140 104 120", 4, "#9C8458")
    for x in (60, 80, 100):
        s.circle(x - 10, 40 - (x - 60) / 2, 8 + (x - 60) / 6, P.LIGHT, fill_opacity=0.5)


@item("Snuffbox", "An enamelled snuffbox.")
def snuffbox(s):
    floor_shadow(s, 104)
    body(s, "M30 150 V120 H226 V150 Q226 190 128 196 Q30 190 30 150 Z", "brass")
    s.ellipse(128, 120, 98, 40, s.lit("blue"), P.INK, O)
    s.ellipse(128, 120, 70, 26, "none", P.BRASS_LIGHT, 4)
    s.path("M104 118 Q128 96 152 118 Q128 140 104 118 Z", P.PINK, P.INK, 2)
    s.circle(128, 118, 6, P.BRASS_LIGHT)


# --- vehicles and the sea ----------------------------------------------------------------------

@item("Bicycle", "A bicycle.")
def bicycle(s):
    floor_shadow(s, 112)
    for cx in (62, 194):
        s.circle(cx, 170, 48, "none", P.INK, 10)
        s.circle(cx, 170, 48, "none", P.SILVER_DARK, 5)
        for a in range(0, 180, 30):
            r = math.radians(a)
            s.line(cx - 44 * math.cos(r), 170 - 44 * math.sin(r), cx + 44 * math.cos(r), 170 + 44 * math.sin(r), P.SILVER, 1.5)
    ink(s, "M62 170 L108 100 H180 L194 170 M108 100 L128 170 L180 100 M62 170 H128", 10)
    ink(s, "M62 170 L108 100 H180 L194 170 M108 100 L128 170 L180 100 M62 170 H128", 6, P.RED)
    ink(s, "M108 100 L100 80 M180 100 L176 70 L196 64", 8)
    s.path("M84 80 Q100 70 118 80 Z", P.INK, P.INK, 4)
    disc(s, 128, 170, 12, "silver", 3)


@item("CarPart", "A chrome hubcap.")
def car_part(s):
    floor_shadow(s, 90)
    disc(s, 128, 128, 96, "silver")
    s.circle(128, 128, 74, "none", P.SILVER_DARK, 4)
    for i in range(10):
        a = math.radians(i * 36)
        s.line(128 + 28 * math.cos(a), 128 + 28 * math.sin(a), 128 + 70 * math.cos(a), 128 + 70 * math.sin(a),
               P.SILVER_DARK, 6)
    disc(s, 128, 128, 26, "red", 4)
    s.poly(star_points(128, 128, 14, 6), P.LIGHT)
    shine(s, "M44 118 Q50 54 116 36 Q70 70 64 122 Z", 0.6)


@item("ModelShip", "A model sailing ship.")
def model_ship(s):
    floor_shadow(s, 110)
    body(s, "M20 160 H236 L210 210 H52 Z", "wood")
    s.path("M34 172 H222", "none", P.BRASS, 4)
    for x, top, w in ((80, 40, 44), (140, 24, 52), (196, 60, 34)):
        s.line(x, 160, x, top, P.WOOD_DARK, 6)
        s.path(f"M{x - w} {top + 20} Q{x} {top + 10} {x + w} {top + 20} Q{x + w - 6} {top + 56} {x + w} {top + 70} "
               f"Q{x} {top + 60} {x - w} {top + 70} Q{x - w + 8} {top + 50} {x - w} {top + 20} Z", P.PAPER, P.INK, 3)
    s.poly([(140, 24), (164, 30), (140, 36)], P.RED, P.INK, 2)
    ink(s, "M236 160 L252 132", 5, P.WOOD_DARK)


@item("Anchor", "A ship's anchor with its ring.")
def anchor(s):
    floor_shadow(s, 96)
    s.circle(128, 36, 20, "none", P.INK, 16)
    s.circle(128, 36, 20, "none", P.SILVER_DARK, 8)
    box(s, 116, 54, 24, 150, "night", 6)
    box(s, 76, 76, 104, 20, "night", 8)
    ink(s, "M44 150 Q60 218 128 214 Q196 218 212 150", 24)
    ink(s, "M44 150 Q60 218 128 214 Q196 218 212 150", 14, P.NIGHT)
    for x, d in ((44, -1), (212, 1)):
        s.poly([(x - 20 * d, 160), (x, 128), (x + 16 * d, 166)], s.lit("night"), P.INK, 4)


@item("ShopBell", "A brass shop bell on its bracket.")
def shop_bell(s):
    floor_shadow(s, 70)
    ink(s, "M40 30 H150 Q170 30 170 50", 10)
    ink(s, "M40 30 H150 Q170 30 170 50", 5, P.BRASS_DARK)
    box(s, 26, 16, 24, 40, "wood", 6, 4)
    ink(s, "M170 50 V70", 5)
    body(s, "M120 176 Q120 90 170 70 Q220 90 220 176 L232 196 H108 Z", "brass")
    disc(s, 170, 206, 12, "brass", 4)
    shine(s, "M132 170 Q132 106 164 84 Q146 118 146 172 Z")


# --- the holidays ------------------------------------------------------------------------------

@item("XmasOrnament", "A glass tree ornament.")
def xmas_ornament(s):
    floor_shadow(s, 80)
    ink(s, "M128 10 Q110 22 128 34", 4, P.BRASS_DARK)
    box(s, 110, 30, 36, 26, "brass", 4, 4)
    disc(s, 128, 136, 86, "red")
    s.path("M46 120 Q128 150 210 120", "none", P.BRASS_LIGHT, 8)
    s.path("M50 160 Q128 186 206 160", "none", P.BRASS_LIGHT, 6)
    for x in (70, 100, 128, 156, 186):
        s.poly(star_points(x, 140 - abs(x - 128) * 0.2, 8, 3), P.LIGHT)
    shine(s, "M56 120 Q62 70 110 56 Q78 84 74 126 Z")


@item("XmasNutcracker", "A nutcracker soldier.")
def xmas_nutcracker(s):
    floor_shadow(s, 64)
    box(s, 88, 206, 80, 20, "night", 4)
    for x in (110, 146):
        box(s, x - 10, 160, 20, 50, "night", 4, 4)
    box(s, 94, 100, 68, 66, "red", 8)
    s.rect(94, 150, 68, 10, P.INK)
    for y in (116, 134):
        s.circle(128, y, 4, P.BRASS_LIGHT)
    box(s, 100, 54, 56, 50, ("#FFF4EC", "#F2D8C8", "#C09A84"), 8, 4)
    s.rect(100, 88, 56, 18, P.PAPER, stroke=P.INK, sw=3)
    s.circle(116, 72, 4, P.INK)
    s.circle(140, 72, 4, P.INK)
    box(s, 96, 14, 64, 44, "night", 8)
    s.rect(96, 46, 64, 8, P.BRASS, stroke=P.INK, sw=2)
    for x in (82, 174):
        box(s, x - 10, 104, 20, 56, "red", 6, 4)


@item("EasterEgg", "A painted Easter egg.")
def easter_egg(s):
    floor_shadow(s, 70)
    oval(s, 128, 126, 72, 96, (P.GLASS, P.TEAL, "#1E5A54"))
    s.path("M60 110 Q128 90 196 110", "none", P.BRASS_LIGHT, 10)
    s.path("M58 150 L80 136 L102 150 L124 136 L146 150 L168 136 L190 150 L198 156", "none", P.PINK, 8, stroke_linejoin="round")
    for x in (90, 128, 166):
        s.circle(x, 182, 7, P.LIGHT)
    shine(s, "M72 106 Q78 52 120 34 Q92 66 88 112 Z")


@item("EasterRabbit", "A porcelain rabbit with a basket.")
def easter_rabbit(s):
    floor_shadow(s, 84)
    white = (P.LIGHT, "#ECE6DC", "#A89E90")
    oval(s, 120, 170, 60, 56, white)
    for x, a in ((96, -12), (132, 12)):
        with s.group(transform=f"rotate({a} {x} 100)"):
            s.ellipse(x, 50, 16, 44, s.lit(white), P.INK, O)
            s.ellipse(x, 52, 7, 32, P.PINK)
    oval(s, 114, 100, 40, 36, white)
    s.circle(100, 96, 5, P.INK)
    s.circle(128, 96, 5, P.INK)
    s.ellipse(114, 110, 6, 4, P.PINK)
    ink(s, "M170 140 Q190 110 210 140", 5, P.WOOD)
    body(s, "M160 140 H222 L212 190 H170 Z", "wood", 4)
    for x, c in ((176, P.PINK), (196, P.TEAL), (210, P.BRASS_LIGHT)):
        s.ellipse(x, 138, 10, 13, c, P.INK, 2)


@item("EasterMould", "A chocolate mould shaped as a hen.")
def easter_mould(s):
    floor_shadow(s, 96)
    body(s, "M40 200 Q30 120 80 100 Q80 50 120 50 Q150 50 152 84 L176 80 L160 100 Q220 110 220 170 Q220 200 190 206 H60 Z",
         "silver")
    s.path("M112 44 L118 28 L126 40 L134 26 L140 46", "none", P.RED, 8, stroke_linejoin="round")
    s.circle(124, 74, 6, P.INK)
    ink(s, "M90 150 Q130 120 180 150 M100 170 Q140 146 186 172", 4, P.SILVER_DARK)
    box(s, 32, 196, 196, 20, "silver", 4, 4)


@item("SummerParasol", "A striped beach parasol.")
def summer_parasol(s):
    floor_shadow(s, 90)
    ink(s, "M128 70 L140 226", 8, P.WOOD_DARK)
    for i in range(6):
        x0 = 20 + i * 36
        s.path(f"M128 30 L{x0} 110 Q{x0 + 18} 100 {x0 + 36} 110 Z", P.RED if i % 2 == 0 else P.PAPER, P.INK, 4)
    disc(s, 128, 28, 8, "wood", 3)


@item("SummerDivingMask", "A diving mask with a brass rim.")
def summer_diving_mask(s):
    floor_shadow(s, 104)
    ink(s, "M30 120 Q20 200 128 206 Q236 200 226 120", 14, P.INK)
    ink(s, "M30 120 Q20 200 128 206 Q236 200 226 120", 8, P.ORANGE)
    disc(s, 128, 120, 82, "brass")
    s.circle(128, 120, 62, s.radial([(0, P.LIGHT), (100, P.GLASS)]), P.INK, 4)
    for i in range(8):
        a = math.radians(i * 45)
        s.circle(128 + 72 * math.cos(a), 120 + 72 * math.sin(a), 5, P.BRASS_DARK)
    s.path("M90 100 Q100 74 128 70", "none", P.LIGHT, 10, stroke_linecap="round")


@item("HalloweenPumpkin", "A carved pumpkin lantern.")
def halloween_pumpkin(s):
    floor_shadow(s, 100)
    pumpkin = ("#F4A950", P.ORANGE, "#A4520E")
    for cx, rx in ((80, 56), (176, 56), (128, 62)):
        oval(s, cx, 142, rx, 80, pumpkin)
    box(s, 118, 40, 20, 34, "green", 4, 4)
    s.poly([(92, 110), (112, 130), (84, 134)], "#FFD65C", P.INK, 3)
    s.poly([(164, 110), (172, 134), (144, 130)], "#FFD65C", P.INK, 3)
    s.path("M78 166 L96 178 L110 166 L128 180 L146 166 L160 178 L178 166 Q170 200 128 204 Q86 200 78 166 Z", "#FFD65C", P.INK, 3)


@item("HalloweenBroom", "A witch's broom.")
def halloween_broom(s):
    floor_shadow(s, 104)
    ink(s, "M30 40 L160 150", 12)
    ink(s, "M30 40 L160 150", 6, P.WOOD)
    s.path("M150 130 L176 160 Q200 220 236 226 Q190 236 140 214 Q120 190 130 150 Z", s.lit(("#E8C878", "#C9A04A", "#7E6024")),
           P.INK, O)
    for i in range(5):
        ink(s, f"M{150 + i * 6} {150 + i * 4} Q{160 + i * 12} {196 + i * 4} {190 + i * 10} {222 - i}", 3, "#7E6024")
    s.path("M140 128 L166 154", "none", P.PURPLE, 12)


@item("HalloweenCandle", "A skull candle holder with a lit candle.")
def halloween_candle(s):
    floor_shadow(s, 80)
    body(s, "M62 150 Q62 80 128 80 Q194 80 194 150 Q194 170 176 178 V222 H80 V178 Q62 170 62 150 Z",
         (P.LIGHT, "#E0D8C6", "#9A907C"))
    s.ellipse(104, 144, 16, 18, P.INK)
    s.ellipse(152, 144, 16, 18, P.INK)
    s.path("M128 160 L120 178 H136 Z", P.INK)
    for x in range(96, 164, 12):
        s.line(x, 196, x, 214, P.INK, 3)
    s.rect(112, 44, 32, 40, P.PURPLE, stroke=P.INK, sw=4)
    s.line(128, 44, 128, 34, P.INK, 3)
    s.path("M128 6 Q144 24 128 34 Q112 24 128 6 Z", P.ORANGE, P.INK, 3)


@item("DummyBox2", "A plain cardboard box: the picture of a test item.")
def dummy_box(s):
    floor_shadow(s, 100)
    s.poly([(36, 96), (128, 60), (220, 96), (220, 196), (128, 232), (36, 196)], ("#C9A06A"), P.INK, O)
    s.poly([(36, 96), (128, 60), (220, 96), (128, 132)], "#E2BE88", P.INK, O)
    s.poly([(128, 132), (220, 96), (220, 196), (128, 232)], "#A87E4A", P.INK, O)
    s.poly([(36, 96), (8, 120), (100, 156), (128, 132)], "#D9B27A", P.INK, 4)
    s.poly([(220, 96), (248, 120), (156, 156), (128, 132)], "#B88C56", P.INK, 4)
    s.path("M82 78 L174 114 V136", "none", "#E8D9B0", 10)
