"""The start-of-day journal, the notebook and the auction monitor."""

import math

import palette as P
import itemkit as K
from svg import Svg, rounded_rect_path as rr, shadow


def journal_page():
    w, h = 1640, 1000
    s = Svg(w, h, "The newspaper page: a masthead band, ten ad places in two columns; every word is text.")
    shadow(s, f"M20 20 H{w - 30} V{h - 30} H20 Z")
    s.path(f"M20 20 H{w - 30} L{w - 36} {h - 30} H26 Z", s.linear([(0, "#F8F1DE"), (100, "#E4D6B4")], 0, 0, 100, 100),
           P.INK, P.OUTLINE_UI)
    s.rect(60, 56, w - 150, 110, "none", stroke=P.INK, sw=P.OUTLINE_THIN)
    s.line(60, 186, w - 90, 186, P.INK, 6)
    s.line(60, 196, w - 90, 196, P.INK, 2)
    s.line(w / 2 - 5, 220, w / 2 - 5, h - 70, P.INK_SOFT, 2)
    for row in range(1, 5):
        y = 220 + row * 144
        s.line(60, y, w / 2 - 30, y, P.INK_SOFT, 2, stroke_opacity=0.6)
        s.line(w / 2 + 20, y, w - 90, y, P.INK_SOFT, 2, stroke_opacity=0.6)
    s.path(f"M{w - 36} {h - 120} Q{w - 90} {h - 40} {w - 140} {h - 30} L{w - 36} {h - 30} Z", P.PAPER_DARK, P.INK, 3)
    return s


def calendar():
    s = Svg(300, 320, "The wall calendar: the day of the week and the week number are texts on its pages.")
    shadow(s, rr(20, 40, 260, 270, 16))
    s.path(rr(20, 40, 260, 270, 16), P.PAPER, P.INK, P.OUTLINE_UI)
    s.path("M20 56 Q20 40 36 40 H264 Q280 40 280 56 V110 H20 Z", s.lit("red"), P.INK, P.OUTLINE_UI)
    s.line(40, 210, 260, 210, P.INK_SOFT, 2, stroke_opacity=0.5)
    for x in (80, 150, 220):
        s.rect(x - 6, 20, 12, 44, P.SILVER, stroke=P.INK, sw=3, rx=6)
    s.path("M280 270 L240 310 H264 Q280 310 280 294 Z", P.PAPER_DARK, P.INK, 3)
    return s


def open_sign():
    s = Svg(560, 340, "The OPEN sign on its chains: the button's word is text on the board.")
    for x in (120, 440):
        s.line(x, 0, x, 80, P.INK, 6)
    s.line(120, 0, 440, 0, P.INK, 10)
    shadow(s, rr(30, 70, 500, 250, 30))
    s.path(rr(30, 70, 500, 250, 30), s.lit("wood"), P.INK, P.OUTLINE_UI)
    s.path(rr(56, 96, 448, 198, 20), s.linear([(0, "#E0644F"), (100, P.RED_DARK)]), P.INK, P.OUTLINE_THIN)
    s.path(rr(70, 108, 420, 40, 16), P.LIGHT, fill_opacity=0.2)
    for x, y in ((60, 100), (500, 100), (60, 290), (500, 290)):
        s.circle(x, y, 7, P.BRASS, P.INK, 2)
    return s


def ad_card(kind):
    w, h = 700, 150
    notes = {"Employee": "a person looking for work", "Shop": "a shop for rent", "Event": "the day's news",
             "Reward": "a free gift", "Auction": "an auction", "Filler": "a filler article"}
    s = Svg(w, h, f"A classified ad of {notes[kind]}: its picture on the left, its title is text.")
    s.path(rr(4, 4, w - 8, h - 8, 6), P.PAPER, P.INK_SOFT, P.OUTLINE_FINE)
    s.rect(16, 16, 118, 118, "none", stroke=P.INK, sw=P.OUTLINE_FINE)
    cx, cy = 75, 75
    if kind == "Employee":
        s.path("M30 130 Q30 96 75 96 Q120 96 120 130 Z", P.INK_SOFT)
        s.circle(75, 62, 26, P.INK_SOFT)
    elif kind == "Shop":
        s.path("M30 130 V70 L75 32 L120 70 V130 Z", P.INK_SOFT)
        s.rect(62, 94, 26, 36, P.PAPER)
        s.rect(38, 76, 20, 16, P.PAPER)
        s.rect(92, 76, 20, 16, P.PAPER)
    elif kind == "Event":
        for y in (40, 60, 80, 100, 120):
            s.line(30, y, 120 - (y % 40) * 0.5, y, P.INK_SOFT, 6)
    elif kind == "Reward":
        s.rect(34, 66, 82, 62, P.INK_SOFT)
        s.rect(28, 52, 94, 20, P.INK_SOFT)
        s.rect(68, 52, 14, 76, P.PAPER)
        s.path("M75 52 Q50 20 46 44 Q48 56 75 52 Q100 20 104 44 Q102 56 75 52 Z", "none", P.INK_SOFT, 5)
    elif kind == "Auction":
        with s.group(transform="rotate(-30 75 75)"):
            s.rect(45, 36, 60, 30, P.INK_SOFT, rx=6)
            s.rect(68, 64, 14, 64, P.INK_SOFT)
        s.rect(30, 120, 70, 12, P.INK_SOFT)
    else:
        for y in (36, 54, 72, 90, 108, 126):
            s.line(28, y, 122, y, P.INK_SOFT, 4, stroke_opacity=0.7)
    for y in (96, 118):
        s.line(160, y, w - 40 - (y % 3) * 60, y, P.INK_SOFT, 3, stroke_opacity=0.35)
    return s


def ad_cross():
    s = Svg(700, 150, "The pen cross over an ad the player has answered.")
    s.path("M40 30 Q300 70 660 120", "none", P.RED, 12, stroke_linecap="round", stroke_opacity=0.85)
    s.path("M50 126 Q320 80 650 24", "none", P.RED, 12, stroke_linecap="round", stroke_opacity=0.85)
    return s


def event_circle():
    s = Svg(200, 200, "A pen circle round the day's event, drawn white for the game's green or red tint.")
    s.path("M100 14 Q180 12 186 96 Q190 180 100 186 Q16 186 14 104 Q12 30 96 20 Q140 16 160 36", "none", "#FFFFFF", 10,
           stroke_linecap="round")
    return s


# --- notebook ----------------------------------------------------------------------------------

TABS = {"Employees": "employee", "Inventory": "item", "Character": "character", "World": "world"}


def notebook_spread():
    w, h = 1720, 1020
    s = Svg(w, h, "The open notebook: two ruled pages on a leather cover, joined by a spiral.")
    shadow(s, rr(10, 10, w - 30, h - 30, 36))
    s.path(rr(10, 10, w - 30, h - 30, 36), s.lit(("#B45A3C", "#7E3422", "#4A1C10")), P.INK, P.OUTLINE_UI)
    for x0 in (44, w / 2 + 6):
        pw = w / 2 - 60
        s.path(rr(x0, 40, pw, h - 90, 12), s.linear([(0, P.LIGHT), (100, P.PAPER)]), P.INK, P.OUTLINE_THIN)
        for y in range(120, h - 70, 56):
            s.line(x0 + 30, y, x0 + pw - 30, y, P.BLUE, 2, stroke_opacity=0.25)
    s.rect(w / 2 - 24, 40, 30, h - 90, P.INK, fill_opacity=0.12)
    for y in range(70, h - 60, 48):
        s.ellipse(w / 2 - 9, y, 30, 10, "none", P.INK, 9)
        s.ellipse(w / 2 - 9, y, 30, 10, "none", P.SILVER, 5)
    return s


def notebook_tab(kind, active):
    s = Svg(240, 130, f"The notebook's {kind.lower()} tab, " + ("in front." if active else "behind."))
    colours = {"Employees": "blue", "Inventory": "brass", "Character": "green", "World": "red"}
    light, base, dark = P.MATERIALS[colours[kind]]
    if not active:
        light, base = base, dark
    top = 8 if active else 26
    s.path(f"M8 130 V{top + 24} Q8 {top} 32 {top} H208 Q232 {top} 232 {top + 24} V130", s.linear([(0, light), (100, base)]),
           P.INK, P.OUTLINE_UI)
    cx, cy = 120, top + 52
    if kind == "Employees":
        s.path(f"M{cx - 28} {cy + 32} Q{cx - 28} {cy + 6} {cx} {cy + 6} Q{cx + 28} {cy + 6} {cx + 28} {cy + 32} Z", P.LIGHT,
               P.INK, 3)
        s.circle(cx, cy - 10, 15, P.LIGHT, P.INK, 3)
    elif kind == "Inventory":
        s.poly([(cx - 30, cy - 12), (cx, cy - 24), (cx + 30, cy - 12), (cx + 30, cy + 22), (cx, cy + 34), (cx - 30, cy + 22)],
               P.LIGHT, P.INK, 3)
        s.polyline([(cx - 30, cy - 12), (cx, cy), (cx + 30, cy - 12)], P.INK, 3)
        s.line(cx, cy, cx, cy + 34, P.INK, 3)
    elif kind == "Character":
        s.poly(K.star_points(cx, cy + 4, 30, 13), P.LIGHT, P.INK, 3)
    else:
        s.circle(cx, cy + 4, 28, P.LIGHT, P.INK, 3)
        s.path(f"M{cx - 28} {cy + 4} H{cx + 28} M{cx} {cy - 24} Q{cx - 20} {cy + 4} {cx} {cy + 32} Q{cx + 20} {cy + 4} {cx} {cy - 24}",
               "none", P.INK, 3)
    return s


def notebook_row():
    s = Svg(760, 200, "A row of the notebook's lists: portrait or item on the left, its details are text.")
    s.path(rr(4, 4, 752, 192, 14), s.linear([(0, P.LIGHT), (100, P.PAPER)]), P.WOOD_DARK, P.OUTLINE_THIN)
    s.path(rr(18, 18, 164, 164, 10), P.PAPER_DARK, P.INK_SOFT, P.OUTLINE_FINE)
    return s


# --- auction -----------------------------------------------------------------------------------

def monitor():
    w, h = 1640, 1000
    s = Svg(w, h, "The auction monitor: a big screen in a dark casing; its pages are drawn on the glass.")
    shadow(s, rr(10, 10, w - 30, h - 30, 40))
    s.path(rr(10, 10, w - 30, h - 30, 40), s.lit("night"), P.INK, P.OUTLINE_UI)
    s.path(rr(50, 50, w - 110, h - 150, 24), s.linear([(0, "#2F4C6E"), (100, "#15233A")], 0, 0, 100, 100), P.INK,
           P.OUTLINE_THIN)
    s.path(f"M70 70 H{w * 0.35} L70 {h * 0.45} Z", P.LIGHT, fill_opacity=0.06)
    for x in (w - 200, w - 150, w - 100):
        s.circle(x, h - 60, 12, P.SILVER_DARK, P.INK, 3)
    s.circle(100, h - 60, 8, P.GREEN)
    return s


def tint_ring(s, x, y, w, h, r, band):
    """A frame of pale greys lit from the top left: a tint multiplies it into its colour, shaded."""
    outer = rr(x, y, w, h, r)
    inner = rr(x + band, y + band, w - 2 * band, h - 2 * band, max(r - band, 6))
    s.path(outer + " " + inner, s.linear(TINT_GREYS, 0, 0, 100, 100), P.INK, P.OUTLINE_UI, fill_rule="evenodd")
    s.path(rr(x + band / 2, y + band / 4, w * 0.6, band / 2, band / 4), P.LIGHT, fill_opacity=0.45)


# Light to dark: the auction's tint (a saturated blue or green) keeps a bevel instead of a flat band.
TINT_GREYS = [(0, "#E6E3DE"), (45, "#A8A49E"), (100, "#6E6A64")]


def monitor_border():
    w, h = 1640, 1000
    s = Svg(w, h, "The monitor's border, in pale greys for the tint of the auction's kind.")
    tint_ring(s, 19, 19, w - 48, h - 48, 40, 22)
    return s


def alert_frame():
    w, h = 1020, 600
    s = Svg(w, h, "The frame of the monitor's alert box, in pale greys for the tint of the auction's kind.")
    shadow(s, rr(6, 6, w - 20, h - 22, 34))
    tint_ring(s, 6, 6, w - 20, h - 22, 34, 30)
    return s


def auction_card():
    s = Svg(360, 460, "A lot on the auction page: the item's picture above, its description is text below.")
    s.path(rr(6, 6, 348, 448, 18), s.linear([(0, "#3C4D68"), (100, "#26344A")]), P.INK_SOFT, P.OUTLINE_THIN)
    s.path(rr(24, 24, 312, 220, 12), "#1B2636", P.INK, P.OUTLINE_FINE)
    return s


def hammer(kind):
    s = Svg(256, 256, {"Buy": "The auction hammer over a coin: an auction to buy at.",
                       "Sell": "The auction hammer over a price tag: an auction to sell at.",
                       "Storage": "The auction hammer over a storage crate: a storage batch."}[kind])
    K.floor_shadow(s, 96)
    if kind == "Buy":
        K.oval(s, 90, 200, 56, 20, "brass")
        s.ellipse(90, 200, 34, 10, "none", P.BRASS_DARK, 3)
    elif kind == "Sell":
        s.path("M40 170 L110 150 L140 190 L70 214 Z", P.PAPER, P.INK, K.O)
        s.circle(58, 180, 6, P.INK)
        K.ink(s, "M58 180 Q40 150 60 130", 3)
    else:
        K.box(s, 30, 140, 120, 84, "wood", 4)
        s.line(30, 182, 150, 182, P.WOOD_DARK, 4)
        s.line(90, 140, 90, 224, P.WOOD_DARK, 4)
    K.box(s, 150, 190, 90, 30, "wood", 6)
    with s.group(transform="rotate(-35 150 110)"):
        K.box(s, 142, 80, 18, 150, ("#D9A877", P.WOOD, P.WOOD_DARK), 6)
        K.box(s, 96, 40, 110, 56, ("#B45A3C", "#7E3422", "#4A1C10"), 14)
        s.rect(120, 40, 10, 56, P.BRASS, stroke=P.INK, sw=2)
        s.rect(172, 40, 10, 56, P.BRASS, stroke=P.INK, sw=2)
    return s


def storage_door():
    w, h = 640, 720
    s = Svg(w, h, "The rolling door of a storage unit: it opens on the batch up for auction.")
    s.rect(0, 0, w, h, s.lit("stone"), stroke=P.INK, sw=P.OUTLINE_UI)
    s.rect(40, 60, w - 80, h - 60, s.linear([(0, "#C9CFD4"), (100, "#8B949C")]), stroke=P.INK, sw=P.OUTLINE_UI)
    for y in range(90, h, 36):
        s.line(44, y, w - 44, y, P.SILVER_DARK, 4)
        s.line(44, y + 4, w - 44, y + 4, P.LIGHT, 2, stroke_opacity=0.5)
    K.box(s, w / 2 - 60, h - 70, 120, 30, "silver", 8)
    K.box(s, w / 2 - 18, h - 66, 36, 22, "brass", 4, 3)
    s.rect(0, 0, w, 60, P.STONE_DARK, stroke=P.INK, sw=P.OUTLINE_UI)
    return s


def generate(root):
    j = f"{root}/journal"
    journal_page().write(f"{j}/JournalPage.svg")
    calendar().write(f"{j}/Calendar.svg")
    open_sign().write(f"{j}/OpenSign.svg")
    for kind in ("Employee", "Shop", "Event", "Reward", "Auction", "Filler"):
        ad_card(kind).write(f"{j}/Ad{kind}.svg")
    ad_cross().write(f"{j}/AdCross.svg")
    event_circle().write(f"{j}/EventCircle.svg")
    n = f"{root}/notebook"
    notebook_spread().write(f"{n}/NotebookSpread.svg")
    for kind in TABS:
        notebook_tab(kind, True).write(f"{n}/Tab{kind}Active.svg")
        notebook_tab(kind, False).write(f"{n}/Tab{kind}Inactive.svg")
    notebook_row().write(f"{n}/NotebookRow.svg")
    a = f"{root}/auction"
    monitor().write(f"{a}/AuctionMonitor.svg")
    monitor_border().write(f"{a}/AuctionMonitorBorder.svg")
    alert_frame().write(f"{a}/AuctionAlertFrame.svg")
    auction_card().write(f"{a}/AuctionCard.svg")
    for kind in ("Buy", "Sell", "Storage"):
        hammer(kind).write(f"{a}/AuctionHammer{kind}.svg")
    storage_door().write(f"{a}/StorageDoor.svg")
