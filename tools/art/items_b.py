"""Items: paper, money and jewels, arms, vessels and art."""

import math

import palette as P
from itemkit import (O, body, box, disc, flat, floor_shadow, ink, item, oval, revolve, shine, smooth, star_points,
                     streak)
from svg import rounded_rect_path as rr


@item("Book", "A leather-bound book with gilt bands.")
def book(s):
    floor_shadow(s, 96)
    s.path("M52 40 H206 V212 H52 Z", P.PAPER, P.INK, O)
    for y in range(60, 206, 10):
        s.line(196, y, 206, y, P.PAPER_DARK, 2)
    box(s, 36, 28, 160, 190, "red", 8)
    box(s, 36, 28, 30, 190, (P.RED, P.RED_DARK, "#4E140C"), 6)
    for y in (56, 190):
        s.line(38, y, 64, y, P.BRASS, 5)
    s.path(rr(88, 70, 84, 50, 6), "none", P.BRASS, 4)
    s.poly(star_points(130, 160, 18, 8), P.BRASS)
    shine(s, "M72 36 H180 Q110 44 76 90 Z", 0.3)


@item("Map", "A folded map with roads and a compass rose.")
def map_(s):
    floor_shadow(s, 100)
    pts = [(28, 46), (96, 30), (160, 46), (228, 30), (228, 206), (160, 222), (96, 206), (28, 222)]
    s.poly(pts, "#F0E2BC", P.INK, O)
    s.poly([(96, 30), (160, 46), (160, 222), (96, 206)], "#DDCB9C")
    s.poly(pts, "none", P.INK, O)
    s.path("M40 160 Q80 120 70 90 Q60 60 100 70 M130 200 Q150 150 190 140 Q220 130 210 80", "none", P.BLUE, 6)
    ink(s, "M50 200 L110 130 L150 150 L210 60", 3, P.RED)
    s.poly(star_points(186, 184, 20, 6, 4, -90), P.INK_SOFT)
    s.circle(110, 130, 6, P.RED)


@item("Comic", "A comic book with a hero on its cover.")
def comic(s):
    floor_shadow(s, 90)
    box(s, 50, 24, 156, 200, "paper", 4)
    s.rect(58, 32, 140, 34, P.RED, stroke=P.INK, sw=3)
    s.rect(58, 72, 140, 144, s.linear([(0, P.BRASS_LIGHT), (100, P.ORANGE)]), stroke=P.INK, sw=3)
    s.poly(star_points(128, 144, 62, 30, 8), P.LIGHT, P.INK, 2)
    s.circle(128, 122, 14, "#F2C9A0", P.INK, 3)
    s.path("M108 200 L114 140 Q128 130 142 140 L148 200 Z", P.BLUE, P.INK, 3)
    s.path("M114 144 L92 118 M142 144 L166 116", "none", P.INK, 5)
    s.path("M116 150 L90 196 L112 190 Z", P.RED, P.INK, 2)


@item("Poster", "A rolled poster, half open.")
def poster(s):
    floor_shadow(s, 90)
    s.rect(54, 30, 150, 180, s.linear([(0, P.TEAL), (100, P.BLUE_DARK)]), stroke=P.INK, sw=O)
    s.circle(128, 100, 40, P.BRASS_LIGHT, P.INK, 3)
    s.path("M54 170 Q100 130 140 160 Q170 180 204 150 V210 H54 Z", P.BLUE, P.INK, 3)
    s.rect(70, 188, 116, 10, P.PAPER)
    oval(s, 128, 214, 80, 14, "paper", 4)
    disc(s, 54, 30, 8, "red", 3)
    disc(s, 204, 30, 8, "red", 3)


@item("Postcard", "Postcards with stamps and a view.")
def postcard(s):
    floor_shadow(s, 100)
    s.path(rr(30, 86, 180, 124, 4), P.PAPER, P.INK, O, transform="rotate(-8 120 148)")
    s.path(rr(46, 60, 180, 124, 4), P.PAPER, P.INK, O, transform="rotate(6 136 122)")
    with s.group(transform="rotate(6 136 122)"):
        s.rect(54, 68, 100, 108, s.linear([(0, "#9FD0EA"), (100, P.TEAL)]), stroke=P.INK, sw=3)
        s.path("M54 150 L84 110 L104 130 L124 100 L154 150 V176 H54 Z", P.GREEN, P.INK, 2)
        s.rect(176, 72, 40, 46, P.RED, stroke=P.INK, sw=3)
        for y in (140, 156, 172):
            s.line(164, y, 218, y, P.INK_SOFT, 2)


@item("Stamp", "A postage stamp with its perforated edge.")
def stamp(s):
    floor_shadow(s, 80)
    pts = []
    for i in range(12):
        pts += [(50 + i * 13, 40), (56 + i * 13, 34)]
    s.rect(44, 34, 168, 184, P.PAPER, stroke=P.INK, sw=O)
    for i in range(14):
        for x, y in ((44 + i * 12.9, 34), (44 + i * 12.9, 218)):
            s.circle(x, y, 5, "#8A9AA6")
    for i in range(15):
        for x, y in ((44, 34 + i * 13.1), (212, 34 + i * 13.1)):
            s.circle(x, y, 5, "#8A9AA6")
    s.rect(62, 52, 132, 148, s.linear([(0, P.PURPLE), (100, P.BLUE_DARK)]), stroke=P.INK, sw=3)
    s.path("M96 176 Q96 96 128 86 Q166 96 160 176 Z", P.PAPER, fill_opacity=0.9)
    s.circle(128, 112, 20, P.PAPER)


@item("Banknote", "An old banknote with its portrait.")
def banknote(s):
    floor_shadow(s, 110)
    s.path(rr(20, 64, 216, 124, 6), "#C9DEB0", P.INK, O, transform="rotate(-6 128 126)")
    with s.group(transform="rotate(-6 128 126)"):
        s.path(rr(32, 76, 192, 100, 4), "none", P.GREEN_DARK, 3)
        s.ellipse(128, 126, 34, 40, "#E3EDD4", P.GREEN_DARK, 3)
        s.circle(128, 116, 12, P.GREEN_DARK)
        s.path("M108 150 Q128 126 148 150 Z", P.GREEN_DARK)
        for cx in (60, 196):
            s.circle(cx, 126, 18, "none", P.GREEN_DARK, 3)


@item("Scroll", "A rolled scroll tied with a ribbon and seal.")
def scroll(s):
    floor_shadow(s, 100)
    s.path("M56 56 H200 V196 H56 Z", s.linear([(0, "#F4E4BA"), (100, "#D9C08A")]), P.INK, O)
    for y in (86, 106, 126, 146, 166):
        s.line(76, y, 180 - (y % 3) * 14, y, P.INK_SOFT, 3)
    for y in (48, 200):
        oval(s, 128, y, 96, 16, "paper", O)
        disc(s, 36, y, 12, "wood", 4)
        disc(s, 220, y, 12, "wood", 4)
    disc(s, 170, 180, 18, "red", 4)
    ink(s, "M162 194 L150 220 M176 196 L184 222", 6, P.RED_DARK)


@item("Cards", "A fanned deck of playing cards.")
def cards(s):
    floor_shadow(s, 100)
    for i, angle in enumerate((-30, -15, 0, 15)):
        with s.group(transform=f"rotate({angle} 128 220)"):
            s.path(rr(88, 50, 80, 120, 8), P.PAPER, P.INK, 4)
            s.path(rr(96, 58, 64, 104, 4), "none", P.RED if i % 2 else P.INK, 2)
    with s.group(transform="rotate(15 128 220)"):
        s.path("M128 92 Q100 70 112 60 Q122 54 128 68 Q134 54 144 60 Q156 70 128 92 Z", P.RED)
        s.poly([(128, 110), (144, 130), (128, 150), (112, 130)], P.RED)


@item("Tablet", "A clay tablet with rows of marks.")
def tablet(s):
    floor_shadow(s, 90)
    body(s, "M44 40 Q44 28 60 28 H196 Q212 28 212 44 L206 214 Q206 226 192 226 H64 Q50 226 50 214 Z",
         ("#D9A877", "#B97E4C", "#7A4C26"))
    for r in range(7):
        y = 54 + r * 24
        for c in range(8):
            x = 66 + c * 18 + (r % 2) * 6
            s.poly([(x, y), (x + 10, y + 4), (x, y + 12)], "#7A4C26")
    ink(s, "M196 60 L176 96 L188 120", 3, "#7A4C26")


# --- money and jewels --------------------------------------------------------------------------

@item("Coin", "Gold coins, one standing with a crowned head.")
def coin(s):
    floor_shadow(s, 100)
    for x, y in ((70, 206), (186, 210), (110, 216)):
        s.ellipse(x, y + 4, 40, 14, P.BRASS_DARK, P.INK, 4)
        s.ellipse(x, y, 40, 14, s.lit("brass"), P.INK, 4)
    disc(s, 128, 118, 84, "brass")
    s.circle(128, 118, 68, "none", P.BRASS_DARK, 4)
    s.path("M104 156 Q96 100 128 84 Q160 100 152 156 Z", P.BRASS_DARK)
    s.poly([(106, 84), (112, 64), (122, 78), (128, 58), (134, 78), (144, 64), (150, 84)], P.BRASS_DARK)
    for i in range(24):
        a = math.radians(i * 15)
        s.circle(128 + 76 * math.cos(a), 118 + 76 * math.sin(a), 2.5, P.BRASS_DARK)
    shine(s, "M62 100 Q70 54 116 40 Q80 64 76 108 Z")


@item("Medal", "A medal on its striped ribbon.")
def medal(s):
    floor_shadow(s, 60)
    s.poly([(90, 20), (166, 20), (150, 120), (106, 120)], P.BLUE, P.INK, O)
    s.poly([(116, 20), (140, 20), (134, 120), (122, 120)], P.RED)
    s.poly([(90, 20), (166, 20), (150, 120), (106, 120)], "none", P.INK, O)
    box(s, 100, 112, 56, 16, "brass", 4, 4)
    disc(s, 128, 168, 52, "brass")
    s.poly(star_points(128, 168, 34, 14), P.BRASS_LIGHT, P.BRASS_DARK, 3)


@item("Ring", "A gold ring set with a gem.")
def ring(s):
    floor_shadow(s, 70)
    s.ellipse(128, 156, 70, 62, "none", P.INK, 28)
    s.ellipse(128, 156, 70, 62, "none", P.BRASS, 18)
    s.path("M70 140 Q80 104 120 96", "none", P.BRASS_LIGHT, 6, stroke_linecap="round")
    s.poly([(100, 96), (112, 70), (144, 70), (156, 96), (128, 120)], s.linear([(0, "#9BE7B4"), (100, "#1E8A4A")], 0, 0, 100, 100),
           P.INK, O)
    s.poly([(112, 70), (144, 70), (136, 84), (120, 84)], P.LIGHT, fill_opacity=0.5)
    s.path("M96 100 L104 86 M160 100 L152 86", "none", P.BRASS_DARK, 6)


@item("Necklace", "A pearl necklace with a pendant.")
def necklace(s):
    floor_shadow(s, 80)
    for i in range(21):
        t = math.radians(180 + i * 9)
        x = 128 + 92 * math.cos(t)
        y = 70 - 120 * math.sin(t) * 0.9
        if y > 36:
            s.circle(x, y, 10, s.radial([(0, P.LIGHT), (100, "#D8D0C4")]), P.INK, 3)
    ink(s, "M128 176 V188", 5, P.BRASS)
    s.poly([(128, 186), (150, 206), (128, 230), (106, 206)], s.linear([(0, "#F09AAA"), (100, P.RED_DARK)], 0, 0, 100, 100),
           P.INK, 4)
    s.poly([(128, 190), (140, 204), (128, 206)], P.LIGHT, fill_opacity=0.6)


@item("Brooch", "An oval brooch with a gem and filigree.")
def brooch(s):
    floor_shadow(s, 80)
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(128 + 76 * math.cos(a), 128 + 62 * math.sin(a), 14, s.lit("brass"), P.INK, 3)
    oval(s, 128, 128, 76, 62, "brass")
    s.ellipse(128, 128, 46, 36, s.radial([(0, "#B3A0F0"), (100, P.PURPLE)]), P.INK, 4)
    s.ellipse(112, 114, 14, 8, P.LIGHT, fill_opacity=0.6)


@item("Crown", "A jewelled crown.")
def crown(s):
    floor_shadow(s, 96)
    body(s, "M36 200 L24 72 L76 128 L128 52 L180 128 L232 72 L220 200 Z", "brass")
    box(s, 34, 176, 188, 40, "brass", 6)
    for x, colour in ((70, P.RED), (128, P.BLUE), (186, P.GREEN)):
        s.ellipse(x, 196, 12, 10, colour, P.INK, 3)
    for x, y in ((24, 72), (128, 52), (232, 72)):
        disc(s, x, y, 10, "brass", 4)
    s.poly([(128, 110), (144, 140), (128, 160), (112, 140)], P.RED, P.INK, 3)
    shine(s, "M40 90 L72 130 L48 176 Z", 0.35)


@item("Egg", "A jewelled egg on its stand.")
def egg(s):
    floor_shadow(s, 60)
    body(s, "M96 226 L104 196 H152 L160 226 Z", "brass")
    oval(s, 128, 116, 62, 84, (P.PINK, "#C0557A", "#6A2440"))
    for y in (84, 128, 168):
        s.path(f"M{128 - 60 + abs(y - 116) * 0.4} {y} Q128 {y + 14} {188 - abs(y - 116) * 0.4} {y}", "none", P.BRASS, 5)
    for x, y in ((104, 106), (128, 110), (152, 106), (116, 150), (140, 150)):
        s.circle(x, y, 5, P.LIGHT)
    disc(s, 128, 30, 10, "brass", 3)
    shine(s, "M80 96 Q86 52 118 38 Q94 64 92 100 Z")


@item("Jewelbox", "A lacquered jewel box with its lid open.")
def jewelbox(s):
    floor_shadow(s, 100)
    body(s, "M40 118 L52 36 H204 L216 118 Z", "red")
    s.path("M60 112 L68 50 H188 L196 112 Z", "#9E2A3A", P.INK, 3)
    box(s, 34, 118, 188, 96, "red", 8)
    s.rect(40, 118, 176, 18, "#5E1420")
    for x, c in ((80, P.BRASS_LIGHT), (118, P.SILVER_LIGHT), (160, "#9BE7B4")):
        s.circle(x, 118, 12, c, P.INK, 3)
    s.path(rr(56, 150, 144, 46, 6), "none", P.BRASS, 4)
    disc(s, 128, 172, 8, "brass", 3)


@item("Trophy", "A silver cup with two handles on a plinth.")
def trophy(s):
    floor_shadow(s, 80)
    box(s, 74, 196, 108, 30, "wood", 6)
    body(s, "M110 198 L116 160 H140 L146 198 Z", "silver")
    ink(s, "M70 60 Q24 60 40 110 Q52 136 90 132", 14)
    ink(s, "M70 60 Q24 60 40 110 Q52 136 90 132", 7, P.SILVER)
    ink(s, "M186 60 Q232 60 216 110 Q204 136 166 132", 14)
    ink(s, "M186 60 Q232 60 216 110 Q204 136 166 132", 7, P.SILVER)
    body(s, "M64 36 H192 Q192 150 128 164 Q64 150 64 36 Z", "silver")
    s.ellipse(128, 36, 64, 12, P.SILVER_DARK, P.INK, 4)
    shine(s, "M78 50 Q80 120 112 150 Q86 110 92 50 Z")


@item("SummerTrophy", "A sandcastle trophy: a golden castle on a plinth.")
def summer_trophy(s):
    floor_shadow(s, 80)
    box(s, 66, 196, 124, 30, (P.TEAL, P.BLUE, P.BLUE_DARK), 6)
    body(s, "M72 196 V110 H92 V94 H112 V110 H144 V94 H164 V110 H184 V196 Z", "brass")
    body(s, "M104 110 V60 H116 V48 H140 V60 H152 V110 Z", "brass")
    s.path("M116 196 V166 Q128 150 140 166 V196 Z", P.BRASS_DARK, P.INK, 3)
    ink(s, "M128 48 V20", 4)
    s.poly([(128, 20), (152, 28), (128, 36)], P.RED, P.INK, 3)


# --- arms --------------------------------------------------------------------------------------

@item("Sword", "A sword with its cross guard.")
def sword(s):
    floor_shadow(s, 90)
    with s.group(transform="rotate(40 128 128)"):
        s.path("M118 24 L128 6 L138 24 V160 H118 Z", s.linear([(0, P.SILVER_LIGHT), (100, P.SILVER_DARK)], 0, 0, 100, 0),
               P.INK, O)
        s.line(128, 24, 128, 156, P.SILVER_DARK, 2)
        box(s, 80, 158, 96, 16, "brass", 6)
        box(s, 120, 172, 16, 50, (P.WOOD, P.WOOD_DARK, P.INK), 4, 4)
        disc(s, 128, 228, 12, "brass", 4)


@item("Dagger", "A curved dagger with a jewelled hilt.")
def dagger(s):
    floor_shadow(s, 90)
    with s.group(transform="rotate(-30 128 128)"):
        s.path("M118 140 V60 Q118 30 140 12 Q136 50 138 140 Z", s.linear([(0, P.SILVER_LIGHT), (100, P.SILVER_DARK)], 0, 0, 100, 0),
               P.INK, O)
        box(s, 96, 138, 64, 14, "brass", 6)
        box(s, 118, 150, 20, 60, "brass", 6)
        s.circle(128, 176, 7, P.RED, P.INK, 2)
        disc(s, 128, 218, 12, "brass", 4)


@item("Pistol", "A flintlock pistol with a wooden stock.")
def pistol(s):
    floor_shadow(s, 104)
    s.path("M30 86 H180 V112 H30 Z", s.lit("silver"), P.INK, O)
    box(s, 22, 80, 16, 38, "silver", 4, 4)
    body(s, "M150 86 H200 Q226 86 222 112 L236 190 Q240 216 212 216 Q190 216 188 196 L170 120 H150 Z", "wood")
    ink(s, "M160 120 Q150 150 176 150", 5)
    s.path("M150 70 L160 86 M164 66 Q174 76 168 88", "none", P.INK, 6)
    disc(s, 210, 196, 8, "brass", 3)


@item("Armor", "A knight's helmet with its visor.")
def armor(s):
    floor_shadow(s, 84)
    body(s, "M56 216 V110 Q56 32 128 28 Q200 32 200 110 V216 Z", "silver")
    s.path("M72 120 H184 V132 H72 Z", P.INK)
    for x in range(84, 184, 16):
        s.rect(x, 150, 8, 20, P.INK)
    s.path("M128 28 V216", "none", P.SILVER_DARK, 4)
    s.path("M100 22 Q128 -8 156 22", "none", P.RED, 14, stroke_linecap="round")
    box(s, 48, 200, 160, 24, "silver", 6)
    shine(s, "M68 110 Q70 52 116 38 Q82 64 82 112 Z")


@item("Shield", "A round shield with a bronze boss.")
def shield(s):
    floor_shadow(s, 96)
    disc(s, 128, 124, 100, "wood")
    for a in range(0, 360, 45):
        r = math.radians(a)
        s.line(128 + 30 * math.cos(r), 124 + 30 * math.sin(r), 128 + 94 * math.cos(r), 124 + 94 * math.sin(r),
               P.WOOD_DARK, 3)
    s.circle(128, 124, 100, "none", P.BRASS_DARK, 10)
    s.circle(128, 124, 100, "none", P.INK, O)
    disc(s, 128, 124, 32, "brass")
    shine(s, "M38 110 Q44 40 114 26 Q62 56 54 116 Z")


@item("Helmet", "A pith helmet with its band.")
def helmet(s):
    floor_shadow(s, 104)
    s.ellipse(128, 176, 112, 28, s.lit(("#EAD9AA", "#C9B27A", "#8C7440")), P.INK, O)
    body(s, "M46 176 Q46 52 128 48 Q210 52 210 176 Z", ("#EAD9AA", "#C9B27A", "#8C7440"))
    s.path("M48 150 Q128 170 208 150 V168 Q128 186 48 168 Z", P.WOOD_DARK, P.INK, 3)
    disc(s, 128, 48, 10, ("#EAD9AA", "#C9B27A", "#8C7440"), 4)
    shine(s, "M62 140 Q64 80 112 58 Q84 90 80 144 Z")


# --- vessels -----------------------------------------------------------------------------------

@item("Vase", "A porcelain vase painted in blue.")
def vase(s):
    floor_shadow(s, 70)
    d = revolve(128, [(34, 24), (26, 48), (64, 110), (62, 170), (40, 214), (42, 226)])
    s.path(d, s.linear([(0, P.LIGHT), (60, "#E9EEF4"), (100, "#A9B6C8")], 0, 0, 100, 0), P.INK, O)
    s.path("M80 120 Q104 96 128 120 Q152 144 176 120", "none", P.BLUE, 6)
    s.path("M78 160 Q104 140 128 160 Q152 180 178 160", "none", P.BLUE, 6)
    s.circle(128, 140, 10, P.BLUE)
    s.ellipse(128, 24, 34, 8, "#A9B6C8", P.INK, 4)
    ink(s, "M82 200 H174", 4, P.BLUE)
    s.path("M82 100 Q76 150 98 200", "none", P.LIGHT, 8, stroke_opacity=0.7, stroke_linecap="round")


@item("Teapot", "A round teapot with spout and handle.")
def teapot(s):
    floor_shadow(s, 100)
    ink(s, "M184 100 Q234 100 222 150 Q214 180 180 180", 16)
    ink(s, "M184 100 Q234 100 222 150 Q214 180 180 180", 8, "#B4541C")
    body(s, "M74 150 Q40 110 20 80 L34 74 Q60 104 90 120 Z", ("#D88A54", "#B4541C", "#6A2E0E"))
    oval(s, 128, 150, 74, 66, ("#D88A54", "#B4541C", "#6A2E0E"))
    s.ellipse(128, 92, 46, 12, "#8A3E14", P.INK, 4)
    disc(s, 128, 76, 12, ("#D88A54", "#B4541C", "#6A2E0E"), 4)
    box(s, 88, 210, 80, 14, ("#D88A54", "#B4541C", "#6A2E0E"), 5, 4)
    s.path("M74 140 Q80 100 118 92", "none", P.LIGHT, 8, stroke_opacity=0.6, stroke_linecap="round")


@item("Plate", "A decorated plate standing on its edge.")
def plate(s):
    floor_shadow(s, 80)
    box(s, 104, 196, 48, 32, "wood", 4)
    s.circle(128, 120, 100, s.radial([(0, P.LIGHT), (100, "#D9DEE6")]), P.INK, O)
    s.circle(128, 120, 70, "none", P.BLUE, 6)
    s.circle(128, 120, 88, "none", P.BRASS, 4)
    for i in range(8):
        a = math.radians(i * 45)
        s.circle(128 + 52 * math.cos(a), 120 + 52 * math.sin(a), 8, P.BLUE)
    s.circle(128, 120, 22, P.BLUE, fill_opacity=0.7)


@item("Cup", "A goblet on its stem.")
def cup(s):
    floor_shadow(s, 70)
    s.ellipse(128, 216, 54, 14, s.lit("silver"), P.INK, O)
    body(s, "M116 210 V150 H140 V210 Z", "silver")
    disc(s, 128, 160, 14, "silver", 4)
    body(s, "M58 40 H198 Q196 130 128 150 Q60 130 58 40 Z", "silver")
    s.ellipse(128, 40, 70, 14, P.SILVER_DARK, P.INK, 4)
    for x in (92, 128, 164):
        s.circle(x, 88, 8, P.RED if x == 128 else P.BLUE, P.INK, 2)
    shine(s, "M72 52 Q74 110 110 140 Q84 104 88 52 Z")


@item("Bottle", "A dusty wine bottle with its label.")
def bottle(s):
    floor_shadow(s, 50)
    d = revolve(128, [(12, 16), (12, 70), (38, 110), (38, 222)])
    s.path(d, s.linear([(0, "#4E8A5A"), (60, "#2C5A36"), (100, "#12301A")], 0, 0, 100, 0), P.INK, O)
    s.rect(116, 14, 24, 22, P.RED_DARK, stroke=P.INK, sw=3)
    s.rect(90, 140, 76, 56, P.PAPER, stroke=P.INK, sw=3)
    s.path("M104 156 H152 M108 176 H148", "none", P.INK_SOFT, 3)
    s.path("M100 116 V210", "none", P.LIGHT, 6, stroke_opacity=0.5, stroke_linecap="round")


@item("Perfume", "A cut-crystal perfume bottle with its atomiser bulb.")
def perfume(s):
    floor_shadow(s, 70)
    s.poly([(70, 120), (100, 90), (156, 90), (186, 120), (186, 200), (156, 226), (100, 226), (70, 200)],
           s.radial([(0, "#FBE3F0"), (100, P.PINK)]), P.INK, O)
    s.poly([(100, 90), (156, 90), (140, 120), (116, 120)], P.LIGHT, fill_opacity=0.5)
    s.line(70, 160, 186, 160, P.LIGHT, 3, stroke_opacity=0.6)
    box(s, 116, 62, 24, 30, "brass", 4, 4)
    ink(s, "M140 72 Q190 60 200 80", 5)
    oval(s, 208, 92, 18, 22, "red", 4)
    s.path("M116 150 L140 130 L160 160 L130 200 Z", P.LIGHT, fill_opacity=0.3)


@item("Candlestick", "A brass candlestick with a lit candle.")
def candlestick(s):
    floor_shadow(s, 80)
    s.ellipse(128, 214, 64, 16, s.lit("brass"), P.INK, O)
    body(s, revolve(128, [(10, 90), (14, 120), (24, 150), (12, 180), (26, 206)]), "brass")
    s.ellipse(128, 96, 34, 8, s.lit("brass"), P.INK, 4)
    s.rect(114, 36, 28, 60, P.PAPER, stroke=P.INK, sw=4)
    s.line(128, 36, 128, 24, P.INK, 3)
    s.path("M128 2 Q146 22 128 30 Q110 22 128 2 Z", P.ORANGE, P.INK, 3)
    s.path("M128 12 Q136 22 128 26 Q120 22 128 12 Z", P.BRASS_LIGHT)


@item("Lamp", "A desk lamp with a green shade.")
def lamp(s):
    floor_shadow(s, 80)
    s.ellipse(128, 214, 70, 16, s.lit("brass"), P.INK, O)
    body(s, "M120 210 V110 H136 V210 Z", "brass")
    s.path("M60 120 Q60 60 128 56 Q196 60 196 120 Z", s.lit("green"), P.INK, O)
    s.ellipse(128, 120, 68, 10, "#FFF2BA", P.INK, 4)
    disc(s, 128, 50, 10, "brass", 4)
    ink(s, "M176 130 V160", 3)
    disc(s, 176, 166, 6, "brass", 3)
    shine(s, "M74 110 Q78 74 118 64 Q88 84 88 112 Z")


@item("Lantern", "A lantern with glass panes and a handle.")
def lantern(s):
    floor_shadow(s, 70)
    ink(s, "M100 54 Q100 14 128 14 Q156 14 156 54", 8)
    body(s, "M84 70 L100 50 H156 L172 70 Z", "red")
    s.rect(88, 70, 80, 120, s.radial([(0, "#FFF2BA"), (100, P.BRASS)], 50, 50, 70), stroke=P.INK, sw=O)
    for x in (112, 144):
        s.line(x, 70, x, 190, P.INK, 3)
    s.path("M128 110 Q140 130 128 150 Q116 130 128 110 Z", P.ORANGE)
    box(s, 78, 190, 100, 34, "red", 6)


# --- art ---------------------------------------------------------------------------------------

@item("Painting", "A landscape painting in a gilt frame.")
def painting(s):
    floor_shadow(s, 110)
    s.path(rr(16, 36, 224, 184, 6), s.lit("brass"), P.INK, O)
    s.rect(38, 56, 180, 144, s.linear([(0, "#9FD0EA"), (100, "#E9D9A8")]), stroke=P.INK, sw=3)
    s.path("M38 160 Q90 110 130 150 Q170 120 218 150 V200 H38 Z", P.GREEN_DARK)
    s.path("M38 180 Q110 160 218 184 V200 H38 Z", P.GREEN)
    s.circle(176, 90, 16, P.BRASS_LIGHT)
    s.path("M60 150 L80 110 L100 150 Z", P.STONE_DARK)
    s.path(rr(16, 36, 224, 184, 6), "none", P.BRASS_DARK, 3)


@item("Mirror", "An oval mirror in a gilded frame.")
def mirror(s):
    floor_shadow(s, 70)
    oval(s, 128, 120, 80, 102, "brass")
    s.ellipse(128, 120, 62, 84, s.linear([(0, P.LIGHT), (50, P.GLASS), (100, "#7FA6B4")], 0, 0, 100, 100), P.INK, 4)
    s.path("M90 70 L150 40 M86 110 L164 60", "none", P.LIGHT, 8, stroke_opacity=0.7, stroke_linecap="round")
    disc(s, 128, 16, 12, "brass", 4)
    box(s, 96, 212, 64, 16, "brass", 4, 4)


@item("Figurine", "A porcelain figurine of a lady in a wide dress.")
def figurine(s):
    floor_shadow(s, 70)
    s.ellipse(128, 216, 60, 14, s.lit("brass"), P.INK, 4)
    body(s, "M70 214 Q80 140 112 120 H144 Q176 140 186 214 Z", (P.LIGHT, "#BFD6EC", "#6E90B4"))
    body(s, "M110 124 Q112 96 128 94 Q144 96 146 124 Z", (P.LIGHT, "#E8B7C4", "#A0687A"))
    s.circle(128, 76, 20, "#F8E9DC", P.INK, 4)
    s.path("M104 70 Q128 36 152 70 Q140 56 128 58 Q116 56 104 70 Z", P.BRASS_LIGHT, P.INK, 3)
    ink(s, "M146 114 Q170 100 172 80", 5)
    s.path("M88 190 Q128 180 168 190", "none", P.PINK, 4)


@item("Statue", "A marble bust on a plinth.")
def statue(s):
    floor_shadow(s, 70)
    box(s, 82, 180, 92, 46, "stone", 4)
    body(s, "M64 184 Q66 140 104 132 H152 Q190 140 192 184 Z", (P.LIGHT, "#E3DED4", "#9C958A"))
    body(s, "M112 136 V110 H144 V136 Z", (P.LIGHT, "#E3DED4", "#9C958A"))
    oval(s, 128, 76, 38, 46, (P.LIGHT, "#E3DED4", "#9C958A"))
    s.path("M90 70 Q92 28 128 28 Q164 28 166 70 Q150 48 128 50 Q106 48 90 70 Z", "#CFC8BC", P.INK, 3)
    ink(s, "M118 78 h8 M136 78 h8 M128 84 v12 M120 104 q8 4 16 0", 3, P.STONE_DARK)


@item("Mask", "A carnival mask with feathers.")
def mask(s):
    floor_shadow(s, 90)
    for i, a in enumerate((-30, -10, 10, 30)):
        with s.group(transform=f"rotate({a} 170 110)"):
            s.path("M170 110 Q160 50 170 14 Q184 50 172 110 Z", (P.TEAL, P.PURPLE, P.RED, P.BLUE)[i], P.INK, 3)
    body(s, "M24 120 Q30 80 80 84 Q128 90 128 110 Q128 90 176 84 Q226 80 232 120 Q226 170 172 160 Q140 154 128 140 "
            "Q116 154 84 160 Q30 170 24 120 Z", "brass")
    s.path("M56 118 Q76 100 100 118 Q78 132 56 118 Z", P.INK)
    s.path("M156 118 Q180 100 200 118 Q178 132 156 118 Z", P.INK)
    ink(s, "M200 150 L214 220", 6, P.WOOD_DARK)


@item("Idol", "A squat golden idol.")
def idol(s):
    floor_shadow(s, 80)
    box(s, 66, 204, 124, 24, "stone", 4)
    body(s, "M74 206 Q64 150 86 120 H170 Q192 150 182 206 Z", "brass")
    oval(s, 128, 94, 52, 48, "brass")
    s.path("M80 66 L96 30 L112 56 L128 24 L144 56 L160 30 L176 66 Z", s.lit("brass"), P.INK, 4)
    s.circle(108, 92, 8, P.INK)
    s.circle(148, 92, 8, P.INK)
    s.circle(108, 92, 3, P.RED)
    s.circle(148, 92, 3, P.RED)
    ink(s, "M110 116 Q128 126 146 116", 4)
    ink(s, "M96 160 Q128 176 160 160", 4, P.BRASS_DARK)


@item("Relic", "A gilded reliquary with a cross on top.")
def relic(s):
    floor_shadow(s, 84)
    box(s, 54, 110, 148, 104, "brass", 6)
    body(s, "M44 112 L72 66 H184 L212 112 Z", "brass")
    box(s, 118, 16, 20, 56, "brass", 3, 4)
    box(s, 100, 30, 56, 18, "brass", 3, 4)
    s.path(rr(80, 128, 96, 64, 30), s.radial([(0, "#B3E0F0"), (100, P.BLUE)]), P.INK, 4)
    for x in (66, 190):
        s.circle(x, 210, 10, P.RED, P.INK, 3)


@item("Tribal", "A feathered headdress.")
def tribal(s):
    floor_shadow(s, 100)
    for i in range(9):
        a = -80 + i * 20
        with s.group(transform=f"rotate({a} 128 190)"):
            colour = (P.PAPER, P.RED, P.PAPER, P.BRASS, P.PAPER, P.BRASS, P.PAPER, P.RED, P.PAPER)[i]
            s.path("M128 190 Q112 120 128 50 Q144 120 128 190 Z", colour, P.INK, 3)
            s.path("M128 56 Q122 66 128 80 Q134 66 128 56 Z", P.INK)
    s.path("M48 200 Q128 160 208 200 V220 Q128 184 48 220 Z", s.lit("red"), P.INK, O)
    for x in range(64, 200, 20):
        s.circle(x, 202 - (1 - ((x - 128) / 80) ** 2) * 16, 5, P.TEAL)


@item("Skull", "A crystal skull.")
def skull(s):
    floor_shadow(s, 70)
    body(s, "M56 120 Q56 30 128 30 Q200 30 200 120 Q200 150 178 160 V200 H78 V160 Q56 150 56 120 Z",
         (P.LIGHT, "#CFE7F0", "#7FA8BA"))
    s.ellipse(98, 118, 20, 24, "#4C6B7A", P.INK, 3)
    s.ellipse(158, 118, 20, 24, "#4C6B7A", P.INK, 3)
    s.path("M128 140 L118 164 H138 Z", "#4C6B7A")
    for x in range(96, 170, 14):
        s.rect(x, 180, 10, 18, P.LIGHT, stroke=P.INK, sw=2)
    shine(s, "M70 100 Q74 50 118 40 Q86 62 84 104 Z", 0.6)


@item("Sarcophagus", "A painted sarcophagus lid with a smiling face.")
def sarcophagus(s):
    floor_shadow(s, 70)
    body(s, "M84 226 Q70 140 80 60 Q90 16 128 14 Q166 16 176 60 Q186 140 172 226 Z", "brass")
    s.path("M92 70 Q92 30 128 28 Q164 30 164 70 V110 H92 Z", P.BLUE, P.INK, 3)
    oval(s, 128, 80, 26, 32, ("#F2C9A0", "#D8A070", "#8C5A34"), 3)
    s.circle(118, 74, 4, P.INK)
    s.circle(138, 74, 4, P.INK)
    ink(s, "M118 92 Q128 100 138 92", 3)
    for y in (130, 150, 170, 190):
        s.line(92, y, 164, y, P.BLUE if y % 40 else P.RED, 6)
