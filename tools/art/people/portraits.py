"""The employees' portraits: one sheet per type and level, the wide portrait first and the narrow
one second. Each is the bust of a person drawn like the customers, before a panel in the
profession's colour, holding the tool of the trade; the level shows in age, dress and frame
(plain, silver, brass)."""

import math

import body
import clothes
import face
import hair
from body import CX, SKELETONS
from characters import skin
from colours import C
from shapes import Svg, darker, lighter, smooth

import palette as P

WIDE = (400, 256)
NARROW = (256, 320)
TYPES = ["Analyst", "Clerk", "LuckyGuy", "Profiler", "Advertiser", "Expert", "Restorer", "Brainwasher", "Forger"]
PANEL = {
    "Analyst": P.BLUE, "Clerk": P.GREEN, "LuckyGuy": P.GREEN_DARK, "Profiler": P.NIGHT, "Advertiser": P.ORANGE,
    "Expert": P.TEAL, "Restorer": P.WOOD, "Brainwasher": P.PURPLE, "Forger": P.RED_DARK,
}
FRAME = {1: (P.PAPER_DARK, P.WOOD_DARK), 2: (P.SILVER_LIGHT, P.SILVER_DARK), 3: (P.BRASS_LIGHT, P.BRASS_DARK)}

# Who works each job at each level: sex, skin tone, hair (style, index), eyes, outfit.
PEOPLE = {
    ("Analyst", 1): ("F", "warm", ("neutro", 1), ("professionale", 1), dict(top=C["sky"], neck="v", shirt=C["white"])),
    ("Analyst", 2): ("M", "brown", ("professionale", 2), ("professionale", 0), dict(top=C["navy"], neck="deep_v", shirt=C["white"], tie=C["royal"],
                                                                                      lapels=darker(C["navy"], 0.15))),
    ("Analyst", 3): ("F", "light", ("professionale", 1), ("professionale", 2), dict(top=C["charcoal"], neck="deep_v", shirt=C["white"],
                                                                                          lapels=C["charcoal"], tie=C["burgundy"])),
    ("Clerk", 1): ("M", "light", ("neutro", 2), ("neutro", 1), dict(top=C["white"], sleeves="short", apron=C["forest"])),
    ("Clerk", 2): ("F", "tan", ("neutro", 1), ("neutro", 2), dict(top=C["rose"], neck="scoop", apron=C["forest"])),
    ("Clerk", 3): ("M", "warm", ("professionale", 3), ("neutro", 4), dict(top=C["white"], neck="v", bow=C["burgundy"], apron=C["forest"])),
    ("LuckyGuy", 1): ("M", "tan", ("neutro", 2), ("neutro", 0), dict(top=C["lemon"], sleeves="short")),
    ("LuckyGuy", 2): ("F", "light", ("neutro", 3), ("neutro", 1), dict(top=C["forest"], neck="v", shirt=C["white"])),
    ("LuckyGuy", 3): ("M", "brown", ("prezioso", 0), ("neutro", 2), dict(top=C["forest"], neck="deep_v", shirt=C["white"], bow=C["gold"],
                                                                         lapels=C["gold"])),
    ("Profiler", 1): ("F", "brown", ("neutro", 4), ("neutro", 5), dict(top=C["sage"], neck="v", shirt=C["white"])),
    ("Profiler", 2): ("M", "light", ("neutro", 1), ("neutro", 3), dict(top=C["khaki"], neck="deep_v", shirt=C["white"], tie=C["brown"], lapels=C["khaki"])),
    ("Profiler", 3): ("F", "warm", ("professionale", 0), ("professionale", 3), dict(top=C["plum"], neck="deep_v", shirt=C["white"],
                                                                                          lapels=darker(C["plum"], 0.2))),
    ("Advertiser", 1): ("F", "light", ("ribelle", 1), ("neutro", 0), dict(top=C["magenta"], sleeves="short")),
    ("Advertiser", 2): ("M", "tan", ("stravagante", 1), ("neutro", 1), dict(top=C["orange"], neck="v", shirt=C["lemon"], collar=C["orange"])),
    ("Advertiser", 3): ("F", "brown", ("prezioso", 0), ("stravagante", 2), dict(top=C["teal"], neck="deep_v", shirt=C["white"], lapels=C["lemon"])),
    ("Expert", 1): ("M", "warm", ("neutro", 0), ("neutro", 1), dict(top=C["sage"], neck="v", shirt=C["white"], tie=C["forest"])),
    ("Expert", 2): ("F", "tan", ("professionale", 3), ("professionale", 1), dict(top=C["forest"], neck="deep_v", shirt=C["cream"],
                                                                                       lapels=darker(C["forest"], 0.2))),
    ("Expert", 3): ("M", "light", ("prezioso", 3), ("prezioso", 3), dict(top=C["velvet"], neck="deep_v", shirt=C["white"], bow=C["ink"],
                                                                         lapels=C["ink"])),
    ("Restorer", 1): ("F", "warm", ("neutro", 1), ("neutro", 3), dict(top=C["denim"], neck="v", shirt=C["white"], apron=C["tan"])),
    ("Restorer", 2): ("M", "brown", ("neutro", 3), ("professionale", 2), dict(top=C["brick"], apron=C["tan"])),
    ("Restorer", 3): ("F", "light", ("prezioso", 3), ("professionale", 1), dict(top=C["mustard"], neck="v", shirt=C["white"], apron=C["brown"])),
    ("Brainwasher", 1): ("M", "light", ("ribelle", 1), ("stravagante", 2), dict(top=C["violet"], sleeves="short")),
    ("Brainwasher", 2): ("F", "tan", ("stravagante", 2), ("ribelle", 2), dict(top=C["velvet"], neck="deep_v", shirt=C["ink"])),
    ("Brainwasher", 3): ("M", "warm", ("stravagante", 1), ("stravagante", 0), dict(top=C["ink"], neck="deep_v", shirt=C["violet"], lapels=C["violet"])),
    ("Forger", 1): ("M", "tan", ("trasandato", 3), ("trasandato", 0), dict(top=C["charcoal"], sleeves="short")),
    ("Forger", 2): ("F", "light", ("ribelle", 0), ("ribelle", 3), dict(top=C["ink"], neck="v", shirt=C["burgundy"])),
    ("Forger", 3): ("M", "brown", ("prezioso", 1), ("prezioso", 0), dict(top=C["burgundy"], neck="deep_v", shirt=C["white"], bow=C["ink"],
                                                                          lapels=C["ink"])),
}

# The part of the figure canvas a bust shows: the head and the chest.
BUST = (96, 96, 308, 420)  # x, y, width, height in the figure's canvas (top room included)


def _person(sv, job, level):
    sex, tone, (hair_style, hair_i), (eye_style, eye_i), outfit = PEOPLE[(job, level)]
    sk = SKELETONS[sex]
    hair_i = hair_i % (6 if hair_style == "neutro" else 4)
    if level == 3 and hair_style == "neutro":
        hair_i = 5  # grey with seniority
    with skin(tone):
        sv.group("translate(0 100)")
        body.draw_body(sv, sex, legs=False)
        (hair.hair_woman if sex == "F" else hair.hair_man)(sv, sk, hair_style, hair_i)
        brow_i = hair_i if hair_style == "neutro" else hair_i % 4
        face.brows_neutro(sv, sk, sex, hair_i)
        getattr(face, "eyes_" + eye_style)(sv, sk, sex, eye_i % (6 if eye_style == "neutro" else 4))
        face.nose_neutro(sv, sk, sex, (level + len(job)) % 6)
        face.mouth_neutro(sv, sk, sex, brow_i if sex == "F" else [0, 2, 4][level - 1])
        look = dict(outfit)
        look.update(bottom=C["charcoal"], legs="none")
        look.setdefault("length", "long")
        clothes.draw_outfit(sv, sex, look)
        if outfit.get("apron"):
            _apron(sv, sk, outfit["apron"])
        face.ears_neutro(sv, sk, sex, level)
        sv.end()


def _apron(sv, sk, colour):
    top = sk["shoulder_y"] + 20
    sv.part([(CX - 50, top, "c"), (CX + 50, top, "c"), (CX + 64, sk["waist_y"], "c"), (CX - 64, sk["waist_y"], "c")], colour)
    for s in (-1, 1):
        sv.line([(CX + s * 46, top), (CX + s * 30, sk["shoulder_y"] - 12)], colour, 7)
    sv.part([(CX - 30, top + 110, "c"), (CX + 30, top + 110, "c"), (CX + 30, top + 150, "c"), (CX - 30, top + 150, "c")], darker(colour, 0.15), flat=True)


# -- the tools of the trade, drawn in a 100x100 box ----------------------------------------

def _prop(sv, job, level):
    if job == "Analyst":  # a chart on a board
        sv.part([(6, 10, "c"), (94, 10, "c"), (94, 80, "c"), (6, 80, "c")], C["white"])
        for k, h in enumerate((20, 34, 28, 50)):
            sv.part([(16 + k * 20, 72 - h, "c"), (28 + k * 20, 72 - h, "c"), (28 + k * 20, 72, "c"), (16 + k * 20, 72, "c")],
                    [P.BLUE, P.TEAL, P.ORANGE, P.GREEN][k], flat=True)
        sv.polyline([(16, 54), (38, 40), (58, 46), (86, 16)], P.RED, 4)
        sv.line([(50, 80), (40, 98)], C["outline"], 4)
        sv.line([(50, 80), (60, 98)], C["outline"], 4)
    elif job == "Clerk":  # a shop bell
        sv.part([(14, 80, "c"), (86, 80, "c"), (86, 92, "c"), (14, 92, "c")], P.WOOD)
        sv.part([(20, 80), (26, 50), (50, 36), (74, 50), (80, 80)], P.BRASS, round_=True)
        sv.dot(50, 30, 7, P.BRASS_DARK)
        sv.path(smooth([(32, 56), (44, 44), (50, 42)], closed=False), "none", P.LIGHT, 4)
    elif job == "LuckyGuy":  # a four-leaf clover and a die
        for a in range(4):
            t = math.radians(45 + a * 90)
            sv.ellipse(38 + 16 * math.cos(t), 38 + 16 * math.sin(t), 15, 15, P.GREEN, C["outline"], 3)
        sv.line([(38, 40), (46, 88)], P.GREEN_DARK, 5)
        sv.part([(60, 58, "c"), (94, 58, "c"), (94, 92, "c"), (60, 92, "c")], C["white"])
        for x, y in ((68, 66), (77, 75), (86, 84)):
            sv.dot(x, y, 4, C["ink"])
    elif job == "Profiler":  # a magnifying glass over a notebook
        sv.part([(10, 30, "c"), (70, 30, "c"), (70, 96, "c"), (10, 96, "c")], P.PAPER)
        for k in range(4):
            sv.line([(18, 46 + k * 12), (60, 46 + k * 12)], P.STONE, 3)
        sv.line([(62, 62), (92, 92)], P.WOOD_DARK, 9)
        sv.ellipse(50, 48, 24, 24, P.GLASS, P.BRASS_DARK, 6, opacity=0.6)
    elif job == "Advertiser":  # a megaphone
        sv.part([(14, 42, "c"), (30, 42, "c"), (80, 14, "c"), (86, 50), (80, 86, "c"), (30, 58, "c"), (14, 58, "c")], P.RED)
        sv.ellipse(82, 50, 8, 36, P.RED_DARK, C["outline"], 3)
        sv.line([(26, 58), (36, 80)], C["ink"], 6)
        for k in (-1, 0, 1):
            sv.line([(92, 50 + k * 24), (98, 50 + k * 30)], P.BRASS, 3)
    elif job == "Expert":  # a loupe and a vase
        sv.part([(48, 20), (70, 20), (64, 36), (80, 62), (70, 92), (48, 92), (38, 62), (54, 36)], P.BLUE, round_=True)
        sv.line([(44, 62), (74, 62)], P.BRASS, 4)
        sv.part([(4, 58, "c"), (28, 58, "c"), (28, 80, "c"), (4, 80, "c")], C["ink"])
        sv.ellipse(16, 56, 14, 6, P.GLASS, C["outline"], 3)
    elif job == "Restorer":  # a brush and a pot of varnish
        sv.part([(12, 60, "c"), (52, 60, "c"), (48, 96, "c"), (16, 96, "c")], P.SILVER)
        sv.ellipse(32, 60, 20, 6, P.WOOD, C["outline"], 3)
        sv.line([(56, 86), (84, 18)], P.WOOD, 8)
        sv.part([(80, 22), (94, 26), (90, 4), (84, 2)], P.WOOD_DARK)
        for x, y, c in ((70, 70, P.RED), (84, 84, P.BLUE), (62, 94, P.BRASS)):
            sv.dot(x, y, 5, c)
    elif job == "Brainwasher":  # a swinging watch over a spiral
        sv.ellipse(50, 50, 40, 40, C["white"], C["outline"], 3)
        pts = [(50 + r * math.cos(r / 5.0), 50 + r * math.sin(r / 5.0)) for r in range(2, 38, 2)]
        sv.path(smooth(pts, closed=False), "none", P.PURPLE, 5)
        sv.line([(50, 0), (78, 74)], P.BRASS_DARK, 3)
        sv.ellipse(80, 80, 12, 12, P.BRASS, C["outline"], 3)
    else:  # Forger: a pen nib and a framed copy
        sv.part([(6, 14, "c"), (64, 14, "c"), (64, 70, "c"), (6, 70, "c")], P.BRASS)
        sv.part([(14, 22, "c"), (56, 22, "c"), (56, 62, "c"), (14, 62, "c")], P.NIGHT, flat=True)
        sv.dot(40, 36, 8, P.BRASS_LIGHT)
        sv.part([(14, 62), (30, 44), (42, 54), (56, 40), (56, 62)], P.GREEN_DARK, flat=True)
        sv.part([(70, 96), (80, 40), (94, 36), (92, 50)], C["ink"])
        sv.line([(82, 88), (86, 50)], P.SILVER, 3)


INSET = 8


def _panel(sv, w, h, job):
    sv.path(_rounded(0, 0, w, h, P.RADIUS_WINDOW), sv.shaded(lighter(PANEL[job], 0.25)))


def _frame(sv, w, h, level):
    """The frame over the bust's cut edges: a band in the level's metal, a rosette per level."""
    light, dark = FRAME[level]
    band = _rounded(0, 0, w, h, P.RADIUS_WINDOW) + _rounded(INSET, INSET, w - 2 * INSET, h - 2 * INSET, P.RADIUS_WINDOW - INSET)
    sv.path(band, sv.shaded(dark), extra='fill-rule="evenodd"')
    sv.path(_rounded(INSET, INSET, w - 2 * INSET, h - 2 * INSET, P.RADIUS_WINDOW - INSET), "none", C["outline"], P.OUTLINE_THIN)
    sv.path(_rounded(1.5, 1.5, w - 3, h - 3, P.RADIUS_WINDOW), "none", C["outline"], P.OUTLINE_THIN)
    for k in range(level):
        sv.dot(w - 26 - k * 22, 26, 9, light)
        sv.ellipse(w - 26 - k * 22, 26, 9, 9, "none", C["outline"], 2.5)


def _rounded(x, y, w, h, r):
    from shapes import fmt

    return (f"M{fmt(x + r)} {fmt(y)} H{fmt(x + w - r)} Q{fmt(x + w)} {fmt(y)} {fmt(x + w)} {fmt(y + r)} V{fmt(y + h - r)} "
            f"Q{fmt(x + w)} {fmt(y + h)} {fmt(x + w - r)} {fmt(y + h)} H{fmt(x + r)} Q{fmt(x)} {fmt(y + h)} {fmt(x)} {fmt(y + h - r)} "
            f"V{fmt(y + r)} Q{fmt(x)} {fmt(y)} {fmt(x + r)} {fmt(y)} Z")


def portrait(job, level, wide):
    w, h = WIDE if wide else NARROW
    sv = Svg(w, h, C["outline"])
    _panel(sv, w, h, job)
    bx, by, bw, bh = BUST
    scale = (h - 16) / bh
    left = 14 if wide else (w - bw * scale) / 2
    sv.group(f"translate({left:.1f} 8) scale({scale:.4f}) translate({-bx} {-by})")
    _person(sv, job, level)
    sv.end()
    size, x, y = (130, w - 146, h - 150) if wide else (86, w - 100, h - 100)
    sv.group(f"translate({x} {y}) scale({size / 100:.3f})")
    _prop(sv, job, level)
    sv.end()
    _frame(sv, w, h, level)
    return sv.text()


def sheets():
    """Every portrait sheet as (name, [wide, narrow])."""
    return [(f"{job}{level}", [portrait(job, level, True), portrait(job, level, False)]) for job in TYPES for level in (1, 2, 3)]
