"""The end-of-game screens' pictures: the shop front at night, lit and festive for a won game,
shuttered for a lost one.

Both fill the 1920x1080 reference. The screen's paper panel covers x 260-1660, y 220-780 and its
buttons the row y 804-916, so the pictures tell their story in what frames them: the sky and
the awning above, the two shop windows at the sides, the pavement below."""

import random

import palette as P
from svg import Svg, rounded_rect_path as rr, shadow

W, H = 1920, 1080
AWNING_Y = 150
PAVEMENT_Y = 940
WINDOWS = ((40, 300, 200, 520), (1680, 300, 200, 520))  # x, y, width, height beside the panel
FESTIVE = (P.RED, P.GREEN, P.BRASS_LIGHT, P.BLUE, P.PINK, P.ORANGE)


def facade(s, lit):
    s.rect(0, 0, W, H, s.linear([(0, P.NIGHT), (100, "#3A4A62" if lit else "#1C2636")]))
    wood = P.MATERIALS["wood"] if lit else ("#7E6A58", "#5E4C3E", "#3E3128")
    s.rect(0, 90, W, PAVEMENT_Y - 90, s.lit(wood), stroke=P.INK, sw=P.OUTLINE_UI)
    for x in range(0, W, 120):
        s.line(x, 260, x, PAVEMENT_Y, P.INK_SOFT, P.OUTLINE_FINE, stroke_opacity=0.35)
    s.rect(0, 90, W, 36, wood[2], stroke=P.INK, sw=P.OUTLINE_UI)
    s.rect(0, PAVEMENT_Y - 30, W, 30, wood[2], stroke=P.INK, sw=P.OUTLINE_THIN)
    s.rect(0, PAVEMENT_Y, W, H - PAVEMENT_Y, s.linear([(0, P.STONE), (100, P.STONE_DARK)]),
           stroke=P.INK, sw=P.OUTLINE_UI)
    for x in range(60, W, 240):
        s.line(x, PAVEMENT_Y + 8, x - 40, H, P.STONE_DARK, P.OUTLINE_THIN, stroke_opacity=0.6)


def awning(s, lit):
    light, dark = (P.PAPER, P.RED) if lit else (P.SILVER, P.SILVER_DARK)
    stripe = 120
    for i, x in enumerate(range(0, W, stripe)):
        s.rect(x, AWNING_Y, stripe, 90, light if i % 2 else dark)
    s.rect(0, AWNING_Y, W, 90, "none", stroke=P.INK, sw=P.OUTLINE_UI)
    scallops = "".join(f"Q{x + stripe / 2} {AWNING_Y + 150} {x + stripe} {AWNING_Y + 90} "
                       for x in range(0, W, stripe))
    s.path(f"M0 {AWNING_Y + 90} {scallops}Z", light if lit else P.SILVER, P.INK, P.OUTLINE_UI)
    s.rect(0, AWNING_Y, W, 28, P.LIGHT, fill_opacity=0.25 if lit else 0.1)


def shop_window(s, x, y, w, h, lit):
    shadow(s, rr(x, y, w, h, P.RADIUS_SMALL))
    s.path(rr(x - 12, y - 12, w + 24, h + 24, P.RADIUS_SMALL), s.lit("brass" if lit else "silver"),
           P.INK, P.OUTLINE_UI)
    glass = [(0, P.BRASS_LIGHT), (60, "#F7C66A"), (100, P.ORANGE)] if lit else [(0, "#2C3A50"), (100, "#141C28")]
    s.path(rr(x, y, w, h, 4), s.linear(glass, 0, 0, 100, 100), P.INK, P.OUTLINE_THIN)
    if lit:
        # Wares on two shelves, dark against the warm light.
        for row, top in enumerate((y + h * 0.45, y + h * 0.85)):
            s.line(x + 10, top, x + w - 10, top, P.WOOD_DARK, 8)
            s.path(f"M{x + 30} {top} v-70 q20 -30 40 0 v70 Z", P.WOOD_DARK, fill_opacity=0.75)
            s.circle(x + 115, top - 34, 32, P.RED_DARK, fill_opacity=0.7)
            s.rect(x + 150 - row * 10, top - 90, 34, 90, P.GREEN_DARK, fill_opacity=0.7)
        s.path(f"M{x + 8} {y + 8} L{x + w * 0.45} {y + 8} L{x + 8} {y + h * 0.35} Z", P.LIGHT, fill_opacity=0.35)
        return
    # The shutter pulled down over the glass, slats and a padlock at its foot.
    s.rect(x, y, w, h, s.linear([(0, P.SILVER), (100, P.SILVER_DARK)], 0, 0, 100, 100), stroke=P.INK,
           sw=P.OUTLINE_THIN)
    for slat in range(y + 26, y + h, 26):
        s.line(x + 4, slat, x + w - 4, slat, P.INK_SOFT, P.OUTLINE_FINE, stroke_opacity=0.7)
    cx = x + w / 2
    s.path(f"M{cx - 18} {y + h - 40} v-22 a18 18 0 0 1 36 0 v22", "none", P.INK, 6)
    s.path(rr(cx - 28, y + h - 44, 56, 44, 6), s.lit("brass"), P.INK, P.OUTLINE_THIN)


def string_of_lights(s, y, sag):
    points = [(x, y + sag * (1 - ((x % 480) / 240 - 1) ** 2)) for x in range(0, W + 1, 40)]
    s.polyline(points, P.INK, P.OUTLINE_THIN)
    for i, (x, by) in enumerate(points[1:-1]):
        colour = FESTIVE[i % len(FESTIVE)]
        s.circle(x, by + 14, 20, colour, fill_opacity=0.3)
        s.ellipse(x, by + 14, 9, 12, colour, P.INK, P.OUTLINE_FINE)


def bunting(s, y):
    for x in range(0, W, 80):
        s.poly([(x + 6, y), (x + 74, y), (x + 40, y + 56)], FESTIVE[(x // 80) % len(FESTIVE)], P.INK,
               P.OUTLINE_FINE)
    s.line(0, y, W, y, P.INK, P.OUTLINE_THIN)


def fireworks(s, rng):
    for cx, cy, colour in ((200, 45, P.BRASS_LIGHT), (560, 60, P.PINK), (1360, 50, P.GREEN), (1720, 40, P.ORANGE)):
        for k in range(12):
            angle = k * 30 + rng.uniform(-6, 6)
            s.line(cx, cy, cx, cy - 38, colour, P.OUTLINE_THIN, transform=f"rotate({angle:.0f} {cx} {cy})")
        s.circle(cx, cy, 6, P.LIGHT)


def confetti(s, rng):
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(260, H - 20)
        if 250 < x < 1670 and 210 < y < 930:
            continue
        colour = rng.choice(FESTIVE)
        s.rect(round(x), round(y), 16, 9, colour, stroke=P.INK, sw=1, transform=f"rotate({rng.randint(0, 179)} "
               f"{round(x)} {round(y)})")


def rain(s, rng):
    for _ in range(160):
        x, y = rng.uniform(0, W + 100), rng.uniform(0, H)
        s.line(round(x), round(y), round(x) - 14, round(y) + 46, P.SILVER_LIGHT, P.OUTLINE_FINE,
               stroke_opacity=0.35)
    for cx, rx in ((140, 110), (1780, 90), (980, 160)):
        s.ellipse(cx, 1010, rx, 18, P.GLASS, fill_opacity=0.3)


def end_game(won):
    note = ("The shop front at night, lit and festive: a won game." if won
            else "The shop front at night, shuttered in the rain: a lost game.")
    s = Svg(W, H, note)
    rng = random.Random(7 if won else 11)
    facade(s, won)
    awning(s, won)
    for x, y, w, h in WINDOWS:
        shop_window(s, x, y, w, h, won)
    if won:
        fireworks(s, rng)
        bunting(s, 100)
        string_of_lights(s, AWNING_Y + 150, 46)
        confetti(s, rng)
    else:
        s.rect(0, 0, W, H, P.NIGHT, fill_opacity=0.35)
        # A plank nailed across the dark front.
        s.path("M1660 880 L1900 850 L1904 880 L1664 912 Z", s.lit("wood"), P.INK, P.OUTLINE_THIN)
        s.path("M20 856 L250 884 L246 914 L16 886 Z", s.lit("wood"), P.INK, P.OUTLINE_THIN)
        rain(s, rng)
    return s


def generate(root):
    end_game(True).write(f"{root}/interface/EndGameWin.svg")
    end_game(False).write(f"{root}/interface/EndGameLose.svg")
