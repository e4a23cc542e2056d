"""The holiday decorations and lights. A decoration sheet holds, by position: 0 the item board's
decoration, 1 the table's decoration (for Christmas also the gift of the reward window), 2 the
main menu's picture. A lights sheet holds the frames of one string of lights, lit in turn."""

import math
import random

import palette as P
import itemkit as K
from svg import Svg, rounded_rect_path as rr, shadow

HOLIDAYS = {
    "xmas": dict(bulbs=(P.RED, "#FFD65C", P.GREEN, P.BLUE), wire="#2E4A22"),
    "easter": dict(bulbs=(P.PINK, "#FFE98A", "#9BE0C8", "#B9A6F0"), wire=P.GREEN_DARK),
    "summer": dict(bulbs=(P.ORANGE, "#FFD65C", P.TEAL, P.RED), wire=P.WOOD_DARK),
    "halloween": dict(bulbs=(P.ORANGE, P.PURPLE, "#9BD45A", P.ORANGE), wire=P.INK),
}


def dim(colour):
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return f"#{r * 2 // 5:02X}{g * 2 // 5:02X}{b * 2 // 5:02X}"


def lights(holiday, frame, frames=3):
    cfg = HOLIDAYS[holiday]
    s = Svg(512, 96, f"A string of {holiday} lights, frame {frame + 1} of {frames}: the bulbs light in turn.")
    s.path("M0 14 Q128 50 256 14 Q384 50 512 14", "none", cfg["wire"], 5)
    for i in range(8):
        x = 32 + i * 64
        y = 14 + 36 * math.sin(math.pi * ((x % 256) / 256)) * 0.9
        colour = cfg["bulbs"][i % 4]
        lit = i % frames == frame
        s.rect(x - 6, y, 12, 12, P.SILVER_DARK, stroke=P.INK, sw=2)
        if lit:
            s.circle(x, y + 30, 24, colour, fill_opacity=0.3)
        if holiday == "halloween" and i % 2 == 0:
            s.ellipse(x, y + 28, 15, 13, colour if lit else dim(colour), P.INK, 3)
            s.path(f"M{x - 6} {y + 24} l3 4 l3 -4 M{x + 1} {y + 24} l3 4 l3 -4", "none", P.INK, 2)
        elif holiday == "summer":
            s.path(rr(x - 14, y + 10, 28, 36, 12), colour if lit else dim(colour), P.INK, 3)
            s.line(x - 14, y + 28, x + 14, y + 28, P.INK, 2)
        else:
            s.ellipse(x, y + 30, 11, 16, colour if lit else dim(colour), P.INK, 3)
        if lit:
            s.ellipse(x - 4, y + 24, 3, 6, P.LIGHT, fill_opacity=0.8)
    return s


def board_decoration(holiday):
    """Sits over the item board (420x300) at its top, leaving the text area clear."""
    s = Svg(420, 300, f"The {holiday} decoration over the item board: along its top edge and corners.")
    rnd = random.Random(holiday)
    if holiday == "xmas":
        s.path("M0 26 Q40 4 80 20 Q120 0 170 18 Q220 0 260 20 Q310 2 350 18 Q390 4 420 24 V44 Q380 32 340 40 Q290 30 250 40 "
               "Q200 28 160 40 Q110 30 70 40 Q30 30 0 44 Z", P.LIGHT, P.SILVER, 3)
        for x in (30, 390):
            for a in (-30, 30):
                s.path(f"M{x} 40 q{a * 0.8} -10 {a * 1.3} 14 q{-a * 0.5} 6 {-a * 1.3} -14 Z", P.GREEN_DARK, P.INK, 2)
            for dx in (-6, 6):
                s.circle(x + dx, 46, 7, P.RED, P.INK, 2)
    elif holiday == "easter":
        for x, c in ((40, P.PINK), (80, "#FFE98A"), (340, "#9BE0C8"), (380, "#B9A6F0")):
            s.ellipse(x, 270, 18, 24, c, P.INK, 3)
            s.path(f"M{x - 16} 266 l8 -6 l8 6 l8 -6 l8 6", "none", P.LIGHT, 3)
        s.path("M0 296 Q40 250 60 296 Q90 256 110 296 M310 296 Q330 250 360 296 Q380 256 420 296", "none", P.GREEN, 6)
    elif holiday == "summer":
        for x, c in ((34, P.ORANGE), (386, P.TEAL)):
            s.poly(K.star_points(x, 262, 28, 12), c, P.INK, 3)
        s.path("M80 300 Q96 272 124 276 Q140 290 134 300 Z", P.PINK, P.INK, 3)
        s.path("M290 300 Q300 266 330 270 Q346 286 340 300 Z", P.PAPER, P.INK, 3)
        for i in range(9):
            s.poly([(20 + i * 44, 0), (64 + i * 44, 0), (42 + i * 44, 36)], (P.RED, "#FFD65C", P.BLUE)[i % 3], P.INK, 2)
    else:
        s.path("M0 0 L90 0 M0 0 L0 90 M0 0 L80 60 M0 0 L40 84", "none", P.LIGHT, 2)
        for r in (30, 56, 82):
            s.path(f"M{r} 0 Q{r * 0.7} {r * 0.3} {r * 0.8} {r * 0.6} Q{r * 0.4} {r * 0.6} 0 {r}", "none", P.LIGHT, 2)
        s.line(400, 0, 400, 60, P.LIGHT, 2)
        s.circle(400, 68, 10, P.INK)
        for dx in (-1, 1):
            s.path(f"M400 64 q{dx * 14} -8 {dx * 18} 6 M400 70 q{dx * 14} 0 {dx * 18} 10", "none", P.INK, 3)
    return s


def table_decoration(holiday):
    s = Svg(600, 300, {"xmas": "Christmas presents under holly: the table's decoration and the gift picture.",
                       "easter": "A basket of painted eggs on the table.",
                       "summer": "Shells, a starfish and a bucket of sand on the table.",
                       "halloween": "Pumpkins and a candle on the table."}[holiday])
    K.floor_shadow(s, 260, 300, 280)
    if holiday == "xmas":
        for x, y, w, h, mat, ribbon in ((60, 140, 180, 140, "red", P.BRASS_LIGHT), (250, 90, 160, 190, "green", P.RED),
                                        (400, 170, 150, 110, "blue", P.PAPER)):
            K.box(s, x, y, w, h, mat, 6)
            s.rect(x + w / 2 - 10, y, 20, h, ribbon, stroke=P.INK, sw=3)
            s.rect(x, y + h / 2 - 10, w, 20, ribbon, stroke=P.INK, sw=3)
            for d in (-1, 1):
                s.path(f"M{x + w / 2} {y} q{d * 40} -40 {d * 44} -6 q{-d * 10} 14 {-d * 44} 6 Z", ribbon, P.INK, 3)
    elif holiday == "easter":
        colours = (P.PINK, "#FFE98A", "#9BE0C8", "#B9A6F0", P.ORANGE)
        for i, x in enumerate(range(180, 440, 52)):
            K.oval(s, x, 150 - (i % 2) * 12, 30, 40, (P.LIGHT, colours[i], K.tones("stone")[2]), 4)
        s.path("M140 160 H460 L430 280 H170 Z", s.lit("wood"), P.INK, K.O)
        for y in (190, 220, 250):
            s.line(150 + (y - 160) * 0.25, y, 450 - (y - 160) * 0.25, y, P.WOOD_DARK, 4)
        K.ink(s, "M160 160 Q300 20 440 160", 10)
        K.ink(s, "M160 160 Q300 20 440 160", 5, P.WOOD)
    elif holiday == "summer":
        s.path("M330 280 L340 150 H460 L470 280 Z", s.lit("red"), P.INK, K.O)
        s.ellipse(400, 150, 60, 14, "#F0D8A0", P.INK, 4)
        K.ink(s, "M350 150 Q400 60 450 150", 6)
        s.poly(K.star_points(180, 220, 70, 30), s.lit(("#FFC08A", P.ORANGE, "#A4520E")), P.INK, K.O)
        s.path("M40 280 Q50 200 110 200 Q170 200 170 280 Z", P.PINK, P.INK, 4)
        for x in (70, 95, 120, 145):
            s.line(105, 280, x, 206, P.INK, 2)
    else:
        for cx, r in ((180, 80), (360, 60)):
            for dx, rx in ((-r * 0.5, r * 0.7), (r * 0.5, r * 0.7), (0, r * 0.8)):
                K.oval(s, cx + dx, 280 - r, rx, r, ("#F4A950", P.ORANGE, "#A4520E"))
            K.box(s, cx - 8, 280 - 2 * r - 20, 16, 28, "green", 4, 3)
        s.poly([(150, 170), (170, 190), (146, 194)], "#FFD65C", P.INK, 2)
        s.poly([(210, 170), (214, 194), (190, 190)], "#FFD65C", P.INK, 2)
        s.path("M140 220 Q180 244 220 220 Q200 240 180 240 Q160 240 140 220 Z", "#FFD65C", P.INK, 2)
        s.rect(480, 150, 40, 130, P.PURPLE, stroke=P.INK, sw=4)
        s.path("M500 110 Q520 132 500 146 Q480 132 500 110 Z", P.ORANGE, P.INK, 3)
    return s


def menu_picture(holiday):
    w, h = 800, 600
    s = Svg(w, h, {"xmas": "The main menu's Christmas picture: a decorated tree on snow.",
                   "easter": "The main menu's Easter picture: a rabbit among eggs in spring grass.",
                   "summer": "The main menu's summer picture: a parasol on a beach in the sun.",
                   "halloween": "The main menu's Halloween picture: pumpkins under a full moon and bats."}[holiday])
    rnd = random.Random(holiday)
    if holiday == "xmas":
        s.ellipse(400, 540, 360, 60, P.LIGHT, P.SILVER, 4)
        s.rect(372, 460, 56, 80, P.WOOD_DARK, stroke=P.INK, sw=K.O)
        for i, (y, half) in enumerate(((120, 110), (240, 170), (360, 230))):
            s.poly([(400, y - 90), (400 + half, y + 100), (400 - half, y + 100)], s.lit("green"), P.INK, K.O)
        s.poly(K.star_points(400, 40, 40, 17), s.lit("brass"), P.INK, K.O)
        for _ in range(18):
            y = rnd.randrange(120, 450)
            spread = (y - 30) * 0.5
            s.circle(400 + rnd.uniform(-spread, spread) * 0.8, y, 12, rnd.choice((P.RED, P.BLUE, P.BRASS_LIGHT)), P.INK, 3)
        for _ in range(40):
            s.circle(rnd.randrange(0, w), rnd.randrange(0, h - 80), rnd.randrange(3, 7), P.LIGHT, fill_opacity=0.9)
    elif holiday == "easter":
        s.path(f"M0 {h} V440 Q200 380 400 430 Q600 480 800 420 V{h} Z", s.lit("green"), P.INK, K.O)
        for i in range(7):
            x = 80 + i * 105
            K.oval(s, x, 470 + (i % 2) * 30, 34, 44, (P.LIGHT, (P.PINK, "#FFE98A", "#9BE0C8", "#B9A6F0")[i % 4], P.STONE_DARK), 4)
        white = (P.LIGHT, "#ECE6DC", "#A89E90")
        K.oval(s, 400, 370, 110, 100, white)
        for x, a in ((360, -10), (440, 10)):
            with s.group(transform=f"rotate({a} {x} 200)"):
                s.ellipse(x, 130, 30, 90, s.lit(white), P.INK, K.O)
                s.ellipse(x, 134, 13, 66, P.PINK)
        K.oval(s, 400, 230, 80, 70, white)
        s.circle(372, 222, 9, P.INK)
        s.circle(428, 222, 9, P.INK)
        s.ellipse(400, 250, 10, 7, P.PINK)
    elif holiday == "summer":
        s.rect(0, 0, w, 360, s.linear([(0, "#7CC4EA"), (100, "#D7F0F8")]))
        s.circle(620, 110, 70, "#FFE98A", "#F4B640", 6)
        s.rect(0, 330, w, 90, s.linear([(0, P.TEAL), (100, P.BLUE)]))
        s.path("M0 350 Q50 336 100 350 Q150 364 200 350 Q250 336 300 350 Q350 364 400 350 Q450 336 500 350 Q550 364 600 350 "
               "Q650 336 700 350 Q750 364 800 350", "none", P.LIGHT, 5)
        s.path(f"M0 {h} V420 Q400 390 800 430 V{h} Z", s.lit(("#F8E6B4", "#EBCB86", "#B8944E")), P.INK, K.O)
        K.ink(s, "M300 560 L330 240", 10, P.WOOD_DARK)
        for i in range(6):
            x0 = 150 + i * 60
            s.path(f"M330 200 L{x0} 300 Q{x0 + 30} 284 {x0 + 60} 300 Z", P.RED if i % 2 == 0 else P.PAPER, P.INK, 4)
        s.poly(K.star_points(560, 520, 40, 18), P.ORANGE, P.INK, 4)
    else:
        s.rect(0, 0, w, h, s.linear([(0, "#1A1430"), (100, "#3E2A60")]))
        s.circle(560, 170, 110, "#FFF2BA", "#E8D080", 6)
        for x, y in ((200, 120), (300, 80), (420, 150)):
            s.path(f"M{x} {y} q-20 -18 -44 -8 q12 6 10 18 q14 -10 24 2 q10 -12 24 -2 q-2 -12 10 -18 q-24 -10 -44 8 Z",
                   P.INK)
        s.path(f"M0 {h} V480 Q400 440 800 490 V{h} Z", "#241A38", P.INK, K.O)
        for cx, r in ((260, 90), (480, 70), (640, 50)):
            for dx, rx in ((-r * 0.5, r * 0.7), (r * 0.5, r * 0.7), (0, r * 0.8)):
                K.oval(s, cx + dx, 520 - r, rx, r, ("#F4A950", P.ORANGE, "#A4520E"))
            K.box(s, cx - 8, 520 - 2 * r - 20, 16, 28, "green", 4, 3)
            s.poly([(cx - r * 0.4, 520 - r * 1.2), (cx - r * 0.15, 520 - r * 0.95), (cx - r * 0.45, 520 - r * 0.9)], "#FFD65C")
            s.poly([(cx + r * 0.4, 520 - r * 1.2), (cx + r * 0.45, 520 - r * 0.9), (cx + r * 0.15, 520 - r * 0.95)], "#FFD65C")
            s.path(f"M{cx - r * 0.45} {520 - r * 0.6} Q{cx} {520 - r * 0.3} {cx + r * 0.45} {520 - r * 0.6} "
                   f"Q{cx} {520 - r * 0.45} {cx - r * 0.45} {520 - r * 0.6} Z", "#FFD65C")
    return s


def generate(root):
    import os
    import shutil
    for holiday in HOLIDAYS:
        bundle = f"{root}/{holiday}holidaycontent"
        for sheet in (f"{bundle}/{holiday}holidaycontent", f"{bundle}/{holiday}lights"):
            if os.path.isdir(sheet):
                shutil.rmtree(sheet)
        board_decoration(holiday).write(f"{bundle}/{holiday}holidaycontent/0_itemdetails.svg")
        table_decoration(holiday).write(f"{bundle}/{holiday}holidaycontent/1_table.svg")
        menu_picture(holiday).write(f"{bundle}/{holiday}holidaycontent/2_mainmenu.svg")
        for frame in range(3):
            lights(holiday, frame).write(f"{bundle}/{holiday}lights/{frame}.svg")
