"""Items: timepieces, devices and music."""

import math

import palette as P
from itemkit import (FLOOR, O, body, box, disc, flat, floor_shadow, ink, item, oval, revolve, shine, smooth,
                     star_points, streak)
from svg import rounded_rect_path as rr


def dial(s, cx, cy, r, hands=(-60, 30)):
    s.circle(cx, cy, r, P.PAPER, P.INK_SOFT, P.OUTLINE_FINE)
    for i in range(12):
        a = math.radians(i * 30)
        k = 0.78 if i % 3 else 0.7
        s.line(cx + r * k * math.cos(a), cy + r * k * math.sin(a), cx + r * 0.9 * math.cos(a),
               cy + r * 0.9 * math.sin(a), P.INK, 3 if i % 3 == 0 else 2)
    for angle, length, width in ((hands[0], 0.5, 5), (hands[1], 0.72, 4)):
        a = math.radians(angle - 90)
        s.line(cx, cy, cx + r * length * math.cos(a), cy + r * length * math.sin(a), P.INK, width)
    s.circle(cx, cy, 4, P.INK)


@item("PocketWatch", "A pocket watch on its chain.")
def pocket_watch(s):
    floor_shadow(s, 70)
    ink(s, "M128 36 C70 30 40 70 52 120 C60 160 40 190 30 216", 7, P.BRASS_DARK)
    ink(s, "M128 36 C70 30 40 70 52 120 C60 160 40 190 30 216", 3, P.BRASS_LIGHT)
    box(s, 114, 30, 28, 22, "brass", 5)
    disc(s, 128, 58, 9, "brass", 4)
    disc(s, 134, 140, 82, "brass")
    dial(s, 134, 140, 64, (-50, 70))
    shine(s, "M72 118 Q80 80 118 66 Q92 84 84 120 Z")


@item("WristWatch", "A wristwatch on its leather strap.")
def wrist_watch(s):
    floor_shadow(s, 60)
    box(s, 98, 20, 60, 70, (P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK), 10)
    box(s, 98, 170, 60, 60, (P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK), 10)
    for y in (40, 58, 190, 208):
        s.circle(128, y, 4, P.WOOD_DARK)
    disc(s, 128, 130, 58, "silver")
    s.circle(128, 130, 46, P.NIGHT, P.INK, 3)
    dial(s, 128, 130, 40, (40, 160))
    box(s, 184, 122, 14, 16, "silver", 3, 3)
    shine(s, "M86 116 Q92 88 120 80 Q100 96 96 120 Z")


@item("MantelClock", "A mantel clock of polished wood.")
def mantel_clock(s):
    floor_shadow(s, 96)
    body(s, "M40 224 V120 Q40 48 128 40 Q216 48 216 120 V224 Z", "wood")
    box(s, 30, 210, 196, 20, "wood", 6)
    disc(s, 128, 126, 58, "brass")
    dial(s, 128, 126, 46, (-30, 120))
    ink(s, "M60 192 H196", 4, P.WOOD_DARK)
    shine(s, "M52 120 Q56 64 112 52 Q72 76 66 122 Z")


@item("Hourglass", "An hourglass in a turned wooden frame.")
def hourglass(s):
    floor_shadow(s, 70)
    box(s, 58, 20, 140, 22, "wood", 6)
    box(s, 58, 206, 140, 22, "wood", 6)
    for x in (70, 186):
        box(s, x - 6, 40, 12, 168, "wood", 5, 4)
    s.path("M84 44 H172 Q172 110 132 124 Q172 138 172 204 H84 Q84 138 124 124 Q84 110 84 44 Z", P.GLASS, P.INK, O,
           fill_opacity=0.8)
    s.path("M100 172 Q128 150 156 172 L164 200 H92 Z", P.BRASS_LIGHT, P.BRASS_DARK, 2)
    s.path("M110 80 H146 Q140 106 128 116 Q116 106 110 80 Z", P.BRASS_LIGHT, P.BRASS_DARK, 2)
    s.line(128, 116, 128, 168, P.BRASS, 3)
    streak(s, 96, 56, 104, 100, 6)


@item("Camera", "A camera with its lens and flash.")
def camera(s):
    floor_shadow(s, 100)
    box(s, 60, 62, 50, 26, "silver", 6, 4)
    box(s, 26, 80, 204, 130, "night", 16)
    s.rect(26, 104, 204, 70, P.WOOD_DARK, stroke=P.INK, sw=3, fill_opacity=0.6)
    box(s, 168, 92, 44, 24, "silver", 5, 3)
    disc(s, 128, 148, 50, "silver")
    disc(s, 128, 148, 34, "night", 4)
    s.circle(128, 148, 18, s.radial([(0, P.BLUE), (100, "#0C1420")]), P.INK, 3)
    s.circle(120, 140, 6, P.LIGHT, fill_opacity=0.8)
    shine(s, "M36 92 H130 Q60 98 40 130 Z")


@item("Radio", "A table radio with its speaker cloth and dial.")
def radio(s):
    floor_shadow(s, 104)
    body(s, "M24 216 V96 Q24 52 128 52 Q232 52 232 96 V216 Z", "wood")
    s.path(rr(44, 86, 110, 110, 14), "#D8C49A", P.INK, 4)
    for y in range(98, 190, 12):
        s.line(50, y, 148, y, P.WOOD_DARK, 3)
    s.path(rr(168, 86, 48, 40, 8), P.PAPER, P.INK, 4)
    s.line(176, 112, 208, 112, P.RED, 3)
    for cy in (150, 186):
        disc(s, 192, cy, 14, "brass", 4)
    shine(s, "M34 110 Q34 64 110 60 Q56 76 50 112 Z")


@item("Telephone", "A rotary telephone with its handset.")
def telephone(s):
    floor_shadow(s, 100)
    body(s, "M44 222 L68 120 Q72 100 96 100 H160 Q184 100 188 120 L212 222 Z", "green")
    body(s, "M30 84 Q30 48 70 52 L186 52 Q226 48 226 84 Q226 104 204 104 Q194 80 128 78 Q62 80 52 104 Q30 104 30 84 Z",
         "green")
    disc(s, 128, 166, 42, P.MATERIALS["paper"], 4)
    for i in range(10):
        a = math.radians(-60 + i * 28)
        s.circle(128 + 28 * math.cos(a), 166 + 28 * math.sin(a), 6, P.GREEN_DARK)
    s.circle(128, 166, 12, P.GREEN, P.INK, 3)
    shine(s, "M50 70 Q70 58 120 58 Q70 66 58 84 Z")


@item("Typewriter", "A typewriter with its roller and keys.")
def typewriter(s):
    floor_shadow(s, 108)
    box(s, 40, 40, 176, 36, "night", 12)
    box(s, 24, 44, 20, 28, "silver", 4, 4)
    box(s, 212, 44, 20, 28, "silver", 4, 4)
    s.path("M76 20 H180 V52 H76 Z", P.PAPER, P.INK, 4)
    body(s, "M30 224 L48 84 H208 L226 224 Z", "night")
    for row, y in enumerate((118, 150, 182)):
        for i in range(7 - row % 2):
            disc(s, 66 + row % 2 * 10 + i * 21, y, 8, P.MATERIALS["paper"], 3)
    box(s, 84, 200, 88, 14, "paper", 5, 3)
    shine(s, "M56 92 H140 Q80 98 60 130 Z", 0.25)


@item("Gramophone", "A horn gramophone on its wooden box.")
def gramophone(s):
    floor_shadow(s, 96)
    box(s, 40, 150, 150, 74, "wood", 8)
    s.ellipse(110, 150, 70, 10, P.NIGHT, P.INK, 3)
    ink(s, "M150 144 Q170 112 150 96", 10)
    ink(s, "M150 144 Q170 112 150 96", 5, P.BRASS)
    body(s, "M150 100 Q140 70 170 40 Q200 10 240 16 Q236 60 220 90 Q196 120 160 108 Z", "brass")
    s.ellipse(214, 48, 18, 34, P.BRASS_DARK, P.INK, 3, transform="rotate(40 214 48)")
    disc(s, 60, 186, 10, "brass", 3)
    shine(s, "M160 60 Q176 30 220 22 Q184 40 172 70 Z")


@item("GameConsole", "A handheld game with its screen and buttons.")
def game_console(s):
    floor_shadow(s, 70)
    box(s, 64, 20, 128, 208, "silver", 20)
    s.path(rr(82, 40, 92, 80, 8), P.NIGHT, P.INK, 4)
    s.rect(92, 50, 72, 60, "#9BBB59", stroke=P.INK, sw=2)
    s.rect(104, 70, 14, 14, "#355E2A")
    s.rect(134, 84, 20, 10, "#355E2A")
    s.rect(86, 158, 36, 12, P.INK, rx=3)
    s.rect(98, 146, 12, 36, P.INK, rx=3)
    disc(s, 160, 156, 10, "red", 3)
    disc(s, 176, 140, 10, "red", 3)
    s.line(100, 204, 116, 198, P.INK_SOFT, 5)
    s.line(124, 204, 140, 198, P.INK_SOFT, 5)
    shine(s, "M74 30 H150 Q90 40 76 90 Z", 0.3)


@item("Cartridge", "A game cartridge with its label.")
def cartridge(s):
    floor_shadow(s, 80)
    body(s, "M56 224 V48 Q56 30 74 30 H182 Q200 30 200 48 V200 L176 224 Z", "stone")
    for x in range(74, 184, 12):
        s.line(x, 40, x, 56, P.STONE_DARK, 3)
    s.path(rr(72, 72, 112, 112, 8), s.linear([(0, P.BLUE), (100, P.PURPLE)], 0, 0, 100, 100), P.INK, 4)
    s.poly(star_points(128, 120, 30, 13), P.BRASS_LIGHT, P.INK, 3)
    s.path("M84 168 L104 146 L120 164 L140 140 L172 172 Z", P.GREEN, P.INK, 2)


@item("Computer", "A home computer with its screen.")
def computer(s):
    floor_shadow(s, 108)
    box(s, 50, 24, 156, 128, (P.PAPER, "#E2D6BA", "#A89A7C"), 14)
    s.path(rr(68, 40, 120, 90, 10), P.NIGHT, P.INK, 4)
    for y in (60, 76, 92):
        s.line(80, y, 80 + (y % 3 + 3) * 14, y, P.GREEN, 5)
    body(s, "M26 224 L40 168 H216 L230 224 Z", (P.PAPER, "#E2D6BA", "#A89A7C"))
    for row, y in enumerate((184, 204)):
        for i in range(9):
            s.rect(50 + row * 6 + i * 18, y, 14, 12, P.STONE_DARK, rx=2)
    box(s, 100, 152, 56, 16, (P.PAPER, "#E2D6BA", "#A89A7C"), 4, 3)


@item("Calculator", "A pocket calculator with its keys.")
def calculator(s):
    floor_shadow(s, 72)
    box(s, 64, 18, 128, 210, "night", 16)
    s.path(rr(80, 34, 96, 44, 6), "#A9BE8C", P.INK, 4)
    s.path("M140 46 V66 M150 46 V66 M160 46 H170 V56 H160 V66 H170", "none", "#2E3A22", 4)
    for r in range(4):
        for c in range(4):
            colour = P.ORANGE if c == 3 else (P.PAPER if r < 3 else P.STONE)
            s.path(rr(80 + c * 25, 96 + r * 30, 20, 22, 5), colour, P.INK, 3)


@item("Register", "A cash register with its drawer and keys.")
def register(s):
    floor_shadow(s, 110)
    box(s, 20, 170, 216, 58, "brass", 8)
    box(s, 90, 188, 76, 24, "brass", 6, 3)
    body(s, "M34 172 L52 80 H204 L222 172 Z", "brass")
    for r in range(3):
        for c in range(6):
            disc(s, 74 + c * 22 + r * 4, 106 + r * 22, 8, P.MATERIALS["paper"], 3)
    box(s, 92, 30, 72, 52, "brass", 8)
    s.path(rr(104, 40, 48, 26, 4), P.PAPER, P.INK, 3)
    ink(s, "M222 150 L242 120", 8)
    disc(s, 244, 116, 9, "red", 3)


@item("Abacus", "A wooden abacus with its beads.")
def abacus(s):
    floor_shadow(s, 104)
    box(s, 26, 32, 204, 20, "wood", 6)
    box(s, 26, 200, 204, 20, "wood", 6)
    box(s, 26, 32, 20, 188, "wood", 6)
    box(s, 210, 32, 20, 188, "wood", 6)
    colours = ("red", "blue", "green", "brass", "red")
    for r, y in enumerate((72, 104, 136, 168, 192)):
        s.line(46, y, 210, y, P.INK_SOFT, 3)
        for i in range(5):
            x = 62 + i * 20 + (60 if i >= (r + 2) % 5 + 1 else 0)
            if x < 200:
                oval(s, x, y, 10, 11, colours[r], 3)


# --- music -------------------------------------------------------------------------------------

@item("Vinyl", "A record half out of its sleeve.")
def vinyl(s):
    floor_shadow(s, 100)
    s.circle(150, 120, 90, s.radial([(0, "#3A3A3A"), (100, "#111111")]), P.INK, O)
    for r in (76, 62, 48):
        s.circle(150, 120, r, "none", "#4A4A4A", 2)
    s.circle(150, 120, 26, P.RED, P.INK, 3)
    s.circle(150, 120, 4, P.PAPER)
    s.path("M190 70 Q210 90 214 116", "none", P.LIGHT, 5, stroke_opacity=0.35, stroke_linecap="round")
    box(s, 24, 40, 150, 176, (P.BRASS_LIGHT, P.ORANGE, P.RED_DARK), 4)
    s.circle(98, 128, 44, P.PAPER, fill_opacity=0.25)
    s.circle(98, 128, 24, P.PAPER, fill_opacity=0.35)


def guitar_body(s, cx, top, scale, material):
    d = smooth([(cx, top), (cx + 34 * scale, top + 10), (cx + 30 * scale, top + 50), (cx + 50 * scale, top + 92),
                (cx + 30 * scale, top + 140), (cx, top + 146), (cx - 30 * scale, top + 140), (cx - 50 * scale, top + 92),
                (cx - 30 * scale, top + 50), (cx - 34 * scale, top + 10)])
    body(s, d, material)


@item("Guitar", "An acoustic guitar with its neck and tuning pegs.")
def guitar(s):
    floor_shadow(s, 70)
    box(s, 118, 14, 20, 120, "wood", 4, 4)
    box(s, 112, 6, 32, 30, (P.WOOD, P.WOOD_DARK, P.INK), 6, 4)
    for y in (14, 26):
        s.circle(108, y, 4, P.SILVER)
        s.circle(148, y, 4, P.SILVER)
    guitar_body(s, 128, 80, 1.7, (P.BRASS_LIGHT, P.ORANGE, P.WOOD_DARK))
    s.circle(128, 160, 20, P.INK)
    box(s, 108, 196, 40, 10, "wood", 3, 3)
    for x in (122, 126, 130, 134):
        s.line(x, 20, x, 200, P.SILVER_LIGHT, 1)
    shine(s, "M84 140 Q88 112 110 100 Q98 120 96 146 Z")


@item("Violin", "A violin with its scroll, strings and bow.")
def violin(s):
    floor_shadow(s, 60)
    ink(s, "M206 20 L70 230", 5, P.WOOD_DARK)
    ink(s, "M200 18 L64 228", 2, P.PAPER)
    box(s, 120, 20, 16, 100, (P.INK_SOFT, P.INK, P.INK), 3, 3)
    s.circle(128, 20, 12, P.WOOD, P.INK, 4)
    d = smooth([(128, 76), (164, 84), (160, 120), (150, 138), (170, 170), (160, 214), (128, 224), (96, 214), (86, 170),
                (106, 138), (96, 120), (92, 84)])
    body(s, d, (P.ORANGE, "#B4541C", "#5E260C"))
    ink(s, "M110 152 q-6 10 0 20 M146 152 q6 10 0 20", 3)
    box(s, 112, 188, 32, 8, (P.INK_SOFT, P.INK, P.INK), 2, 2)
    for x in (124, 128, 132):
        s.line(x, 30, x, 192, P.SILVER_LIGHT, 1)
    shine(s, "M100 100 Q106 86 126 82 Q110 92 108 110 Z")


@item("Accordion", "An accordion with its bellows and keys.")
def accordion(s):
    floor_shadow(s, 100)
    box(s, 22, 50, 52, 160, "red", 10)
    box(s, 182, 50, 52, 160, "red", 10)
    for i in range(6):
        x = 74 + i * 18
        s.poly([(x, 56), (x + 18, 56), (x + 18, 204), (x, 204)], P.PAPER if i % 2 else P.PAPER_DARK, P.INK, 3)
        s.line(x + 9, 56, x + 9, 204, P.INK_SOFT, 2)
    for y in range(70, 200, 18):
        s.rect(36, y, 28, 10, P.PAPER, stroke=P.INK, sw=2)
    for r in range(5):
        for c in range(2):
            s.circle(198 + c * 18, 76 + r * 28, 6, P.PAPER, P.INK, 2)
    box(s, 18, 40, 60, 14, "brass", 4, 3)
    box(s, 178, 40, 60, 14, "brass", 4, 3)


@item("Piano", "A small piano with its keys and legs.")
def piano(s):
    floor_shadow(s, 104)
    for x in (44, 206):
        box(s, x, 170, 12, 56, "night", 4, 4)
    body(s, "M24 176 V60 Q24 40 44 40 H212 Q232 40 232 60 V176 Z", "night")
    box(s, 20, 128, 216, 48, "night", 6)
    s.rect(34, 134, 188, 32, P.PAPER, stroke=P.INK, sw=3)
    for i in range(1, 12):
        s.line(34 + i * 188 / 12, 134, 34 + i * 188 / 12, 166, P.INK, 2)
    for i in (1, 2, 4, 5, 6, 8, 9, 11):
        s.rect(30 + i * 188 / 12, 134, 9, 20, P.INK)
    s.path(rr(70, 60, 116, 50, 6), "none", P.BRASS, 3)
    shine(s, "M34 54 H140 Q70 60 40 100 Z", 0.2)


@item("Harp", "A harp with its curved neck and strings.")
def harp(s):
    floor_shadow(s, 70)
    for i in range(9):
        x = 84 + i * 12
        s.line(x, 60 + i * 6, x, 200 - i * 10, P.SILVER_LIGHT, 2)
    body(s, "M62 224 L80 44 Q84 20 104 28 Q150 50 200 40 Q222 38 214 60 L200 66 Q150 80 96 56 L86 224 Z", "brass")
    body(s, "M70 224 L196 180 L204 196 L86 234 Z", "wood")
    shine(s, "M78 60 L86 40 Q90 34 96 38 L86 140 Z")


@item("Flute", "A flute lying on its side.")
def flute(s):
    floor_shadow(s, 110)
    s.path("M24 160 L226 96 L234 118 L32 182 Z", s.lit("silver"), P.INK, O)
    for i in range(6):
        x = 90 + i * 22
        y = 142 - i * 7
        disc(s, x, y, 7, "silver", 3)
    box(s, 40, 156, 20, 24, "silver", 4, 3)
    streak(s, 40, 160, 220, 100, 4)


@item("Drum", "A snare drum with its sticks.")
def drum(s):
    floor_shadow(s, 96)
    body(s, "M36 90 V190 Q128 236 220 190 V90 Z", "red")
    for i in range(7):
        x = 44 + i * 28
        ink(s, f"M{x} 100 L{x + 14} 190", 3, P.BRASS)
    s.ellipse(128, 90, 92, 30, s.radial([(0, P.LIGHT), (100, P.PAPER_DARK)]), P.INK, O)
    ink(s, "M36 190 Q128 236 220 190", 8, P.SILVER_DARK)
    ink(s, "M96 40 L150 96", 8, P.WOOD)
    ink(s, "M172 30 L140 92", 8, P.WOOD)


@item("Trumpet", "A brass trumpet with its valves.")
def trumpet(s):
    floor_shadow(s, 110)
    body(s, "M196 80 Q246 60 250 120 Q246 180 196 160 L150 134 V106 Z", "brass")
    s.ellipse(228, 120, 18, 42, P.BRASS_DARK, P.INK, 3)
    s.path("M20 110 H160 V130 H20 Z", s.lit("brass"), P.INK, 4)
    s.path("M60 130 Q40 170 80 170 H160 Q176 170 176 150 V130", "none", P.INK, 12)
    s.path("M60 130 Q40 170 80 170 H160 Q176 170 176 150 V130", "none", P.BRASS, 6)
    for x in (90, 112, 134):
        box(s, x - 7, 80, 14, 54, "brass", 3, 3)
        disc(s, x, 76, 9, "brass", 3)
    box(s, 10, 106, 20, 28, "silver", 4, 3)


@item("MusicBox", "A music box with a little dancer on its open lid.")
def music_box(s):
    floor_shadow(s, 96)
    body(s, "M40 104 L56 30 H200 L216 104 Z", (P.PINK, "#C86F88", "#7E3A4E"))
    s.path("M62 96 L72 44 H184 L194 96 Z", "#A8C8E8", P.INK, 3)
    box(s, 36, 104, 184, 110, (P.PINK, "#C86F88", "#7E3A4E"), 8)
    s.path(rr(56, 130, 144, 60, 8), "none", P.BRASS, 4)
    disc(s, 128, 160, 10, "brass", 3)
    ink(s, "M220 150 H240 V130", 6, P.BRASS_DARK)
    # The dancer on her spindle.
    s.line(128, 104, 128, 90, P.BRASS, 3)
    s.path("M116 88 Q128 70 140 88 Z", P.PAPER, P.INK, 2)
    s.circle(128, 58, 7, P.PAPER, P.INK, 2)
    s.line(128, 64, 128, 80, P.INK, 3)
    s.line(118, 62, 138, 62, P.INK, 2)
