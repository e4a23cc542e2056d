"""The shops: the ten shop rooms, the four districts' trade tables, shelves and item boards,
the sign, the door; the money on the counter; the condition overlays and the rarity rays.

The shop scene's default layout at the 1920x1080 reference (the README lists it):
the room fills the screen; the back wall ends at FLOOR_Y; the door opening is DOOR; the
shelves hang at SHELF_ORIGIN; the trade table covers the bottom from TABLE_Y."""

import math
import random

import palette as P
from svg import Svg, rounded_rect_path as rr, shadow

W, H = 1920, 1080
FLOOR_Y = 720
TABLE_Y = 740
DOOR = (1500, 250, 250, 470)  # x, y, width, height of the opening
WINDOW = (70, 150, 300, 300)
SHELF_ORIGIN = (420, 70)
SHELF_SIZE = (1000, 620)
ITEM_ON_SHELF = 150  # drawn size of an item picture on a shelf
ITEM_BOARD = (40, 470)  # top-left of the item board (420x300)
SIGN = (1345, 0)  # top-left of the shop sign (560x190), above the door

# The shelf places of each district: (x, y) centres in screen pixels, in child order; counts
# are the districts' shop-window places.
DISTRICTS = {
    "suburb": {"rows": (4, 3, 3), "wood": (P.WOOD_LIGHT, P.WOOD, P.WOOD_DARK)},
    "commercial": {"rows": (3, 3, 3), "wood": ("#E9E2D4", "#CFC6B4", "#8F8574")},
    "downtown": {"rows": (3, 3, 3), "wood": ("#A8603A", "#7A3E22", "#4A2412")},
    "mainstreet": {"rows": (3, 2, 2), "wood": ("#F6EEDD", "#E2D3B4", "#A88A5A")},
}

SHOPS = [
    ("ShopSuburb1", "suburb", 1), ("ShopSuburb2", "suburb", 2), ("ShopSuburb3", "suburb", 3),
    ("ShopCommercial1", "commercial", 1), ("ShopCommercial2", "commercial", 2),
    ("ShopDowntown1", "downtown", 1), ("ShopDowntown2", "downtown", 2), ("ShopDowntown3", "downtown", 3),
    ("ShopMainStreet1", "mainstreet", 1), ("ShopMainStreet2", "mainstreet", 2),
]

# Wall, wall pattern, floor and floor pattern of each shop: each step up looks richer.
ROOMS = {
    ("suburb", 1): dict(wall="#C9B48C", band="#B39C70", floor="#8A6A45", boards=True, stains=True),
    ("suburb", 2): dict(wall="#B9C2A0", band="#9CA67F", floor="#8F6B44", boards=True, stripes=True),
    ("suburb", 3): dict(wall="#D7C39C", band="#C1A877", floor="#9A7448", boards=True, stripes=True, lamp=True),
    ("commercial", 1): dict(wall="#E7D9B8", band="#A9C6C0", floor="#B9B2A4", tiles=True, stripes=True, lamp=True),
    ("commercial", 2): dict(wall="#F0DCC4", band="#D9A98C", floor="#C2B6A0", tiles=True, stripes=True, lamp=True,
                            clock=True),
    ("downtown", 1): dict(wall="#8E4A3A", band="#6E3326", floor="#6A4428", panels=True, parquet=True, lamp=True),
    ("downtown", 2): dict(wall="#3F5A4E", band="#2C4238", floor="#6E4629", panels=True, parquet=True, lamp=True,
                          clock=True),
    ("downtown", 3): dict(wall="#4C3D5E", band="#362A45", floor="#5E3B24", panels=True, parquet=True, lamp=True,
                          clock=True, chandelier=True),
    ("mainstreet", 1): dict(wall="#EFE6D6", band="#D8C9AE", floor="#E4DED2", marble=True, columns=True,
                            chandelier=True),
    ("mainstreet", 2): dict(wall="#F3E9EC", band="#D9BFC6", floor="#E8E0D6", marble=True, columns=True,
                            chandelier=True, clock=True),
}


def shelf_places(district):
    rows = DISTRICTS[district]["rows"]
    ox, oy = SHELF_ORIGIN
    sw, sh = SHELF_SIZE
    places = []
    for r, n in enumerate(rows):
        y = oy + 40 + (r + 1) * sh / len(rows) - 30 - ITEM_ON_SHELF / 2
        for i in range(n):
            places.append((round(ox + sw * (i + 0.5) / n), round(y)))
    return places


def street(s, x, y, w, h, rich):
    """The street seen through the window or door: sky, a house front opposite, the kerb."""
    s.rect(x, y, w, h, s.linear([(0, "#9FD0EA"), (100, "#DDEFF5")]))
    s.rect(x, y + h * 0.35, w, h * 0.5, "#C98F6B" if not rich else "#E3D2B4")
    for i in range(3):
        s.rect(x + 20 + i * w / 3, y + h * 0.45, w / 3 - 40, h * 0.2, "#5D7C94")
    s.rect(x, y + h * 0.85, w, h * 0.15, P.STONE)


def room(name, district, variant):
    cfg = ROOMS[(district, variant)]
    rich = district in ("downtown", "mainstreet")
    s = Svg(W, H, f"The room of the shop {name}: wall, floor, window and door; shelves, table and board lie over it.")
    s.rect(0, 0, W, FLOOR_Y, s.linear([(0, cfg["wall"]), (100, cfg["band"])], 0, 0, 100, 100))
    if cfg.get("stripes"):
        for x in range(0, W, 80):
            s.rect(x, 0, 36, FLOOR_Y, cfg["band"], fill_opacity=0.35)
    if cfg.get("panels"):
        for x in range(20, W, 240):
            s.path(rr(x, 380, 200, 300, 10), "none", cfg["band"], 8)
            s.path(rr(x, 60, 200, 280, 10), "none", cfg["band"], 6, stroke_opacity=0.6)
    if cfg.get("marble"):
        rnd = random.Random(name)
        for _ in range(14):
            x0, y0 = rnd.randrange(0, W), rnd.randrange(0, FLOOR_Y)
            s.path(f"M{x0} {y0} q{rnd.randrange(40, 120)} {rnd.randrange(-60, 60)} {rnd.randrange(120, 260)} "
                   f"{rnd.randrange(-30, 90)}", "none", cfg["band"], 3, stroke_opacity=0.7)
    # Skirting and cornice.
    s.rect(0, FLOOR_Y - 34, W, 34, P.WOOD_DARK if not district == "mainstreet" else P.BRASS_DARK)
    s.rect(0, 0, W, 40, cfg["band"])
    s.rect(0, 40, W, 8, P.INK, fill_opacity=0.2)
    # The floor in perspective.
    s.rect(0, FLOOR_Y, W, H - FLOOR_Y, s.linear([(0, cfg["floor"]), (100, P.INK)], 0, 0, 0, 100))
    if cfg.get("boards"):
        for i in range(-12, 13):
            s.line(W / 2 + i * 40, FLOOR_Y, W / 2 + i * 190, H, P.INK, 3, stroke_opacity=0.25)
    if cfg.get("tiles") or cfg.get("marble") or cfg.get("parquet"):
        for i in range(-12, 13):
            s.line(W / 2 + i * 60, FLOOR_Y, W / 2 + i * 260, H, P.INK, 2, stroke_opacity=0.18)
        for j, y in enumerate((760, 820, 900, 1000)):
            s.line(0, y, W, y, P.INK, 2, stroke_opacity=0.18)
    if cfg.get("stains"):
        s.ellipse(300, 300, 90, 60, P.WOOD_DARK, fill_opacity=0.12)
        s.ellipse(1420, 560, 70, 100, P.WOOD_DARK, fill_opacity=0.1)
        s.path("M1280 40 l20 60 l-14 40 l22 70", "none", P.INK, 3, stroke_opacity=0.35)
    # The window with the street behind.
    x, y, w, h = WINDOW
    frame = P.WOOD if not rich else (P.BRASS if district == "mainstreet" else P.WOOD_DARK)
    s.path(rr(x - 18, y - 18, w + 36, h + 36, 10), frame, P.INK, P.OUTLINE_UI)
    street(s, x, y, w, h, rich)
    s.rect(x + w / 2 - 6, y, 12, h, frame, stroke=P.INK, sw=2)
    s.rect(x, y + h / 2 - 6, w, 12, frame, stroke=P.INK, sw=2)
    s.path(f"M{x + 20} {y + 120} L{x + 120} {y + 20}", "none", P.LIGHT, 10, stroke_opacity=0.5)
    s.rect(x - 30, y + h + 14, w + 60, 22, frame, stroke=P.INK, sw=P.OUTLINE_THIN)
    # The door opening; the door leaf is its own picture.
    dx, dy, dw, dh = DOOR
    s.path(f"M{dx - 26} {dy + dh} V{dy - 26} H{dx + dw + 26} V{dy + dh} Z", frame, P.INK, P.OUTLINE_UI)
    street(s, dx, dy, dw, dh, rich)
    s.rect(dx, dy + dh - 12, dw, 12, P.STONE_DARK)
    s.poly([(dx - 40, FLOOR_Y), (dx + dw + 40, FLOOR_Y), (dx + dw + 90, FLOOR_Y + 60), (dx - 90, FLOOR_Y + 60)],
           P.RED_DARK if rich else P.WOOD_DARK, fill_opacity=0.7)
    if cfg.get("columns"):
        for cx in (1860,):
            s.rect(cx - 40, 40, 80, FLOOR_Y - 74, s.linear([(0, P.LIGHT), (60, "#E6DDCD"), (100, "#B9AC95")], 0, 0, 100, 0),
                   stroke=P.INK, sw=P.OUTLINE_THIN)
            s.rect(cx - 56, 40, 112, 30, P.BRASS, stroke=P.INK, sw=P.OUTLINE_THIN)
            s.rect(cx - 56, FLOOR_Y - 64, 112, 30, P.BRASS, stroke=P.INK, sw=P.OUTLINE_THIN)
    if cfg.get("clock"):
        s.circle(1860, 380, 50, s.lit("brass"), P.INK, P.OUTLINE_UI)
        s.circle(1860, 380, 38, P.PAPER, P.INK, P.OUTLINE_THIN)
        s.line(1860, 380, 1860, 354, P.INK, 5)
        s.line(1860, 380, 1880, 390, P.INK, 5)
    if cfg.get("lamp") and not cfg.get("chandelier"):
        for lx in (700, 1260):
            s.line(lx, 40, lx, 90, P.INK, 4)
            s.path(f"M{lx - 50} 130 Q{lx} 70 {lx + 50} 130 Z", P.GREEN_DARK if district != "suburb" else P.BRASS,
                   P.INK, P.OUTLINE_THIN)
            s.ellipse(lx, 134, 20, 8, P.LIGHT)
    if cfg.get("chandelier"):
        cx = 960 if district != "downtown" else 1200
        s.line(cx, 40, cx, 80, P.BRASS_DARK, 6)
        s.path(f"M{cx - 140} 110 Q{cx} 170 {cx + 140} 110", "none", P.BRASS, 10, stroke_linecap="round")
        for k in range(-2, 3):
            x = cx + k * 60
            s.line(x, 118 + abs(k) * -6 + 20, x, 100, P.BRASS, 6)
            s.ellipse(x, 92, 10, 16, "#FFE9A8")
            s.circle(x, 92, 26, "#FFE9A8", fill_opacity=0.25)
    if district == "suburb":
        # A crate and a sack by the wall tell of a junk shop.
        s.rect(1790, 600, 120, 100, P.WOOD, stroke=P.INK, sw=P.OUTLINE_UI)
        s.line(1790, 650, 1910, 650, P.WOOD_DARK, 4)
        s.path("M40 700 Q30 590 100 590 Q170 590 160 700 Z", "#B8A27C", P.INK, P.OUTLINE_UI)
    return s


def table(district):
    """The district's trade table across the bottom of the screen, seen from the player's side."""
    wood = DISTRICTS[district]["wood"]
    h = H - TABLE_Y
    s = Svg(W, h, f"The trade table of the {district} shops: the counter between the player and the customer.")
    top = 70
    s.path(f"M0 {top} L60 10 H{W - 60} L{W} {top} Z", s.linear([(0, wood[0]), (100, wood[1])]), P.INK, P.OUTLINE_UI)
    s.rect(0, top, W, h - top, s.linear([(0, wood[1]), (100, wood[2])]), stroke=P.INK, sw=P.OUTLINE_UI)
    s.line(40, 20, W - 40, 20, P.LIGHT, 4, stroke_opacity=0.5)
    if district == "suburb":
        for x in range(0, W, 160):
            s.line(x, top, x, h, P.INK, 2, stroke_opacity=0.3)
        s.ellipse(1500, 40, 60, 14, P.WOOD_DARK, fill_opacity=0.3)
    elif district == "commercial":
        s.rect(0, top + 30, W, 24, P.TEAL, stroke=P.INK, sw=2)
    elif district == "downtown":
        for x in range(80, W, 300):
            s.path(rr(x, top + 40, 220, h - top - 70, 12), "none", wood[0], 6)
    else:
        s.rect(0, top, W, 20, P.BRASS, stroke=P.INK, sw=2)
        s.rect(0, h - 30, W, 30, P.BRASS, stroke=P.INK, sw=2)
        s.rect(0, top + 20, W, h - top - 50, s.linear([(0, "#6B4A80"), (100, "#3E2A4E")]), fill_opacity=0.6)
    # A felt mat where the item or the money lies.
    s.ellipse(W / 2, 44, 300, 28, P.GREEN_DARK if district != "mainstreet" else P.RED_DARK, fill_opacity=0.55)
    return s


def shelves(district):
    wood = DISTRICTS[district]["wood"]
    rows = DISTRICTS[district]["rows"]
    sw, sh = SHELF_SIZE
    s = Svg(sw, sh, f"The shelves of the {district} shops; the shown items stand on their boards.")
    s.path(rr(0, 0, sw, sh, 14), s.linear([(0, wood[1]), (100, wood[2])], 0, 0, 100, 100), P.INK, P.OUTLINE_UI)
    s.path(rr(24, 24, sw - 48, sh - 48, 8), P.INK, fill_opacity=0.35)
    for r in range(len(rows)):
        y = 40 + (r + 1) * sh / len(rows) - 30
        if y > sh - 20:
            y = sh - 40
        s.rect(10, y, sw - 20, 22, s.linear([(0, wood[0]), (100, wood[1])]), stroke=P.INK, sw=P.OUTLINE_THIN)
        s.rect(10, y + 22, sw - 20, 10, P.INK, fill_opacity=0.25)
    if district == "mainstreet":
        s.path(rr(0, 0, sw, sh, 14), "none", P.BRASS, 8)
    return s


def item_board(kind):
    if kind == "chalk":
        s = Svg(420, 300, "The suburb's item board: a chalkboard in a wooden frame; the details are text.")
        s.path(rr(6, 6, 400, 280, 12), s.lit("wood"), P.INK, P.OUTLINE_UI)
        s.rect(26, 26, 360, 240, s.linear([(0, "#3D5A47"), (100, "#223529")], 0, 0, 100, 100), stroke=P.INK, sw=2)
        # Chalk dust along the foot, below the text area's last line, so that no wipe crosses a word.
        s.path("M236 258 q50 -6 120 0", "none", P.LIGHT, 3, stroke_opacity=0.15)
        s.rect(140, 262, 80, 10, P.LIGHT, stroke=P.INK, sw=2)
    else:
        s = Svg(420, 300, "The item board of the bigger shops: a flat screen; the details are text.")
        s.rect(190, 250, 40, 40, P.SILVER_DARK, stroke=P.INK, sw=P.OUTLINE_THIN)
        s.path(rr(6, 6, 400, 254, 14), s.lit("night"), P.INK, P.OUTLINE_UI)
        s.rect(24, 22, 364, 220, s.linear([(0, "#2F4C6E"), (100, "#17263A")], 0, 0, 100, 100))
        s.path("M40 40 L140 40 L40 140 Z", P.LIGHT, fill_opacity=0.08)
    return s


def sign(lit):
    w, h = 560, 190
    if lit:
        s = Svg(w, h, "The glow behind the shop sign while the shop is open.")
        s.path(rr(0, 20, w, h - 20, 60), s.radial([(0, "#FFE9A8", 0.9), (100, "#FFE9A8", 0)], 50, 50, 60))
        return s
    s = Svg(w, h, "The shop sign hanging from two chains; the shop's name is text on its plate.")
    for x in (130, w - 130):
        s.line(x, 0, x, 44, P.INK, 6)
    shadow(s, rr(24, 40, w - 56, 130, 24))
    s.path(rr(24, 40, w - 56, 130, 24), s.lit("wood"), P.INK, P.OUTLINE_UI)
    s.path(rr(44, 58, w - 96, 94, 14), s.linear([(0, P.PAPER), (100, P.PAPER_DARK)]), P.WOOD_DARK, P.OUTLINE_THIN)
    return s


def door():
    dw, dh = DOOR[2], DOOR[3]
    s = Svg(dw, dh, "The shop door's leaf, closed over the opening; it swings as customers come in.")
    s.rect(0, 0, dw, dh, s.lit("wood"), stroke=P.INK, sw=P.OUTLINE_UI)
    s.path(rr(24, 24, dw - 48, dh * 0.45, 8), s.linear([(0, "#DDEFF5"), (100, "#9FD0EA")]), P.INK, P.OUTLINE_THIN)
    s.path(f"M40 {dh * 0.3} L{dw * 0.5} 40", "none", P.LIGHT, 10, stroke_opacity=0.5)
    s.path(rr(24, dh * 0.55, dw - 48, dh * 0.4, 8), "none", P.WOOD_DARK, P.OUTLINE_UI)
    s.circle(dw - 36, dh * 0.52, 12, s.lit("brass"), P.INK, P.OUTLINE_THIN)
    return s


# --- money -------------------------------------------------------------------------------------

def note_stack(s, x, y, w, count, banded):
    for i in range(count):
        yy = y - i * 7
        s.path(rr(x, yy, w, 56, 6), "#6FAF7A" if i % 2 else "#7DBA86", P.INK, P.OUTLINE_FINE)
    top = y - (count - 1) * 7
    s.path(rr(x, top, w, 56, 6), s.linear([(0, "#A6D8A8"), (100, "#5E9E6A")], 0, 0, 100, 100), P.INK, P.OUTLINE_THIN)
    s.ellipse(x + w / 2, top + 28, 16, 20, "none", P.GREEN_DARK, 3)
    s.path(rr(x + 8, top + 8, w - 16, 40, 4), "none", P.GREEN_DARK, 2)
    if banded:
        s.rect(x + w / 2 - 16, top - 2, 32, 60 + (count - 1) * 7, P.PAPER, stroke=P.INK, sw=2)


def coin(s, x, y, r=20, material="brass"):
    light, base, dark = P.MATERIALS[material]
    s.ellipse(x, y + 4, r, r * 0.55, dark, P.INK, P.OUTLINE_FINE)
    s.ellipse(x, y, r, r * 0.55, s.linear([(0, light), (100, base)], 0, 0, 100, 100), P.INK, P.OUTLINE_FINE)
    s.ellipse(x, y, r * 0.6, r * 0.32, "none", dark, 2)


def gold_bar(s, x, y):
    s.poly([(x, y + 40), (x + 14, y), (x + 96, y), (x + 110, y + 40)], s.lit("brass"), P.INK, P.OUTLINE_THIN)
    s.poly([(x + 14, y), (x + 96, y), (x + 88, y + 12), (x + 22, y + 12)], P.BRASS_LIGHT)


def money(tier):
    s = Svg(256, 256, f"Money on the counter, tier {tier} of ten: the more it is, the bigger the pile.")
    s.ellipse(128, 226, 104, 18, P.SHADOW, fill_opacity=P.SHADOW_OPACITY)
    rnd = random.Random(tier)
    if tier == 1:
        for x, y in ((96, 200), (140, 206), (120, 186), (160, 190)):
            coin(s, x, y, 22, "silver" if x > 130 else "brass")
    elif tier == 2:
        note_stack(s, 60, 168, 130, 1, False)
        coin(s, 190, 206, 20)
        coin(s, 170, 214, 20, "silver")
    elif tier == 3:
        note_stack(s, 50, 176, 140, 3, False)
        s.path(rr(80, 132, 130, 56, 6), "#8CC592", P.INK, P.OUTLINE_THIN, transform="rotate(-12 145 160)")
        coin(s, 200, 210, 20)
    elif tier in (4, 5):
        note_stack(s, 50, 180, 150, 6, True)
        if tier == 5:
            note_stack(s, 80, 130, 150, 5, True)
    elif tier in (6, 7):
        bundles = 3 if tier == 6 else 5
        spots = [(20, 190), (126, 190), (50, 140), (140, 140), (96, 92)][:bundles] if tier == 7 else [(26, 190), (118, 190), (72, 140)]
        for x, y in spots:
            note_stack(s, x, y, 110, 5, True)
    elif tier == 8:
        for x, y in ((16, 196), (96, 196), (176, 196), (56, 150), (136, 150), (96, 104)):
            note_stack(s, x, y, 72 if x == 176 else 82, 5, True)
        coin(s, 220, 222, 18)
    elif tier == 9:
        for x, y in ((20, 196), (110, 196), (60, 150), (150, 150), (100, 104)):
            note_stack(s, x, y, 96, 5, True)
        gold_bar(s, 128, 186)
        gold_bar(s, 30, 206)
    else:
        for x, y in ((8, 200), (74, 180), (140, 200), (40, 150), (108, 130), (160, 156), (78, 86)):
            note_stack(s, x, y, 88, 6, True)
        for x, y in ((16, 200), (128, 210), (70, 168)):
            gold_bar(s, x, y + 10)
        for _ in range(5):
            coin(s, rnd.randrange(30, 226), rnd.randrange(214, 236), 16)
    return s


# --- overlays ----------------------------------------------------------------------------------

def condition(kind):
    """Wear laid over an item picture; drawn in white so the game's tint gives its colour.
    The marks keep to the middle of the canvas, where every item has a body."""
    s = Svg(256, 256, f"The {kind} condition: wear laid over the item, tinted by the game.")
    rnd = random.Random(kind)
    white = "#FFFFFF"
    specks = {"good": 5, "bad": 12, "terrible": 20}[kind]
    for _ in range(specks):
        s.circle(rnd.randrange(88, 168), rnd.randrange(98, 178), rnd.randrange(2, 5), white, fill_opacity=0.7)
    scratches = {"good": 1, "bad": 3, "terrible": 5}[kind]
    for _ in range(scratches):
        x, y = rnd.randrange(90, 150), rnd.randrange(100, 160)
        s.path(f"M{x} {y} l{rnd.randrange(14, 30)} {rnd.randrange(6, 22)}", "none", white, 3, stroke_linecap="round",
               stroke_opacity=0.8)
    if kind != "good":
        for _ in range(2 if kind == "bad" else 4):
            s.ellipse(rnd.randrange(100, 156), rnd.randrange(110, 166), rnd.randrange(10, 20), rnd.randrange(6, 14), white,
                      fill_opacity=0.45)
    if kind == "terrible":
        s.path("M110 104 L122 126 L114 140 L130 160 L124 176", "none", white, 4, stroke_linejoin="round",
               stroke_linecap="round")
        s.path("M122 126 L140 132", "none", white, 3, stroke_linecap="round")
        s.path("M150 110 L162 124 L156 138", "none", white, 3, stroke_linecap="round")
    return s


def rays():
    s = Svg(512, 512, "The rays behind a rare item, drawn in white: the game tints them with the rarity's colour.")
    s.circle(256, 256, 150, s.radial([(0, "#FFFFFF", 0.9), (100, "#FFFFFF", 0)], 50, 50, 50))
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        pts = [(256, 256), (256 + 250 * math.cos(a0), 256 + 250 * math.sin(a0)),
               (256 + 250 * math.cos(a1), 256 + 250 * math.sin(a1))]
        s.poly(pts, "#FFFFFF", fill_opacity=0.55 if i % 2 else 0.35)
    return s


def generate(root):
    shops = f"{root}/shops"
    for name, district, variant in SHOPS:
        room(name, district, variant).write(f"{shops}/{name}.svg")
    for district in DISTRICTS:
        table(district).write(f"{shops}/{district}_table.svg")
        shelves(district).write(f"{shops}/{district}_shelves.svg")
    item_board("chalk").write(f"{shops}/ItemBoardChalk.svg")
    item_board("monitor").write(f"{shops}/ItemBoardMonitor.svg")
    sign(False).write(f"{shops}/ShopSign.svg")
    sign(True).write(f"{shops}/ShopSignBackground.svg")
    door().write(f"{shops}/ShopDoor.svg")
    for tier in range(1, 11):
        money(tier).write(f"{root}/money/MoneyTier{tier}.svg")
    for kind in ("terrible", "bad", "good"):
        condition(kind).write(f"{root}/conditionslayers/{kind}.svg")
    rays().write(f"{root}/interface/RarityRays.svg")
