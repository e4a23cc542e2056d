"""Clothes, shoes and the small things worn at the neck, on the arms and in the hands. An outfit
is a short description (top, sleeves, legs, details) drawn on the skeleton, so a style is a list
of outfits."""

import math
import random

from body import CX, SKELETONS, arm_spine, hand_points, leg_spine, side, torso
from colours import C
from shapes import darker, lighter, limb, mix


# -- outfits --------------------------------------------------------------------------------

def _legs(sv, sk, o):
    kind = o.get("legs", "trousers")
    if kind == "none":
        return
    colour = o["bottom"]
    pattern = o.get("bottom_pattern")
    hip, waist = sk["hip_y"], sk["waist_y"]
    if kind in ("trousers", "jeans", "leggings", "baggy"):
        grow = {"trousers": 10, "jeans": 8, "leggings": 3, "baggy": 22}[kind]
        for s in (1, -1):
            spine = leg_spine(sk, s)
            widths = [w + grow for w in sk["leg_w"]]
            widths[-1] += grow * 0.4
            spine = [spine[0], spine[1], (spine[2][0], spine[2][1] + 8)]
            sv.part(limb(spine, widths, caps=False), colour, pattern=pattern(sv) if pattern else None)
        sv.part([(CX - sk["hip_x"] - 2, waist - 10, "c"), (CX + sk["hip_x"] + 2, waist - 10, "c"), (CX + sk["hip_x"] + 4, hip + 20),
                 (CX + 12, hip + 44, "c"), (CX - 12, hip + 44, "c"), (CX - sk["hip_x"] - 4, hip + 20)], colour, pattern=pattern(sv) if pattern else None)
        if kind == "jeans":
            for s in (1, -1):
                sv.line([(CX + s * 40, hip + 60), (CX + s * 38, 900)], lighter(colour, 0.2), 2.5)
        elif kind != "leggings":
            for s in (1, -1):
                sv.line([(CX + s * 44, hip + 40), (CX + s * 42, 880)], darker(colour, 0.2), 2.5)
        if o.get("holes"):
            for s, y in ((1, 780), (-1, 700)):
                sv.ellipse(CX + s * 44, y, 14, 8, C["skin_shade"], C["outline"], 2.5)
        if o.get("patches"):
            sv.part([(CX - 60, 760, "c"), (CX - 30, 756, "c"), (CX - 28, 790, "c"), (CX - 60, 794, "c")], o["patches"], flat=True)
            for k in range(4):
                sv.line([(CX - 56 + k * 8, 758), (CX - 56 + k * 8, 762)], C["white"], 2)
    else:
        length = {"skirt": 700, "long_skirt": 900, "mini": 650, "gown": 940}[kind]
        flare = {"skirt": 40, "long_skirt": 60, "mini": 22, "gown": 90}[kind]
        top = waist - 10
        pts = [(CX - sk["waist_x"] - 4, top, "c"), (CX + sk["waist_x"] + 4, top, "c"), (CX + sk["hip_x"] + 6, hip), (CX + sk["hip_x"] + flare, length, "c"),
               (CX, length + 8), (CX - sk["hip_x"] - flare, length, "c"), (CX - sk["hip_x"] - 6, hip)]
        sv.part(pts, colour, pattern=pattern(sv) if pattern else None)
        if kind in ("skirt", "long_skirt", "gown"):
            for k in (-1, 1):
                sv.line([(CX + k * 30, hip + 30), (CX + k * 44, length - 6)], darker(colour, 0.18), 2.5)
        if o.get("skirt_emblem"):
            o["skirt_emblem"](sv, sk)
        if o.get("tights"):
            for s in (1, -1):
                spine = leg_spine(sk, s)
                sv.part(limb([(spine[0][0], length - 10), spine[1], spine[2]], [w + 1 for w in sk["leg_w"]], caps=False), o["tights"],
                        pattern=sv.stripes(o["tights"], C["charcoal"], 10, vertical=False, ratio=0.6) if o.get("fishnet") else None)


def _sleeves(sv, sk, o):
    length = o.get("sleeves", "long")
    if length == "none":
        return
    colour = o.get("sleeve_colour", o["top"])
    for s in (1, -1):
        spine = arm_spine(sk, s)
        widths = [w + 12 for w in sk["arm_w"]]
        if o.get("puffy"):
            widths = [widths[0] + 26, widths[1] + 6, widths[2] + 4]
        if length == "short":
            spine = [spine[0], ((spine[0][0] + spine[1][0]) / 2, (spine[0][1] + spine[1][1]) / 2), spine[1]]
            widths = [widths[0], widths[0] - 2, widths[1] + 2]
        elif length == "three_quarter":
            spine = [spine[0], spine[1], ((spine[1][0] + spine[2][0]) / 2, (spine[1][1] + spine[2][1]) / 2)]
        start = (spine[0][0] - s * 4, spine[0][1] - 14)
        sv.part(limb([start] + spine[1:], [widths[0] + 4] + widths[1:], caps=False), colour,
                pattern=o["top_pattern"](sv) if o.get("top_pattern") else None)
        end = spine[-1]
        if o.get("cuffs"):
            sv.line([(end[0] - widths[-1] / 2, end[1] - 6), (end[0] + widths[-1] / 2, end[1] - 6)], o["cuffs"], 6)
        if o.get("elbow_patch") and length == "long":
            sv.ellipse(spine[1][0] + s * 2, spine[1][1], 12, 18, o["elbow_patch"], C["outline"], 2.5)


def _torso_shape(sk, o):
    neck = {"crew": 0, "v": 26, "deep_v": 44, "scoop": 16, "open": 34}.get(o.get("neck", "crew"), 0)
    bottom = {"long": sk["hip_y"] + 40, "tunic": sk["hip_y"] + 80, "coat": 790, "cropped": sk["waist_y"] - 40}.get(o.get("length", ""), sk["hip_y"])
    if o.get("legs") in ("skirt", "long_skirt", "mini", "gown") and not o.get("length"):
        bottom = sk["waist_y"] + 4
    return torso(sk, bottom=bottom, grow=6 + o.get("bulk", 0), neck_open=neck)


def draw_outfit(sv, sex, o):
    sk = SKELETONS[sex]
    _legs(sv, sk, o)
    _sleeves(sv, sk, o)
    shape = _torso_shape(sk, o)
    pattern = o["top_pattern"](sv) if o.get("top_pattern") else None
    sv.part(shape, o["top"], pattern=pattern)
    top = sk["shoulder_y"] - 10
    if o.get("shirt"):  # a shirt showing in the opening, its collar and tie
        depth = {"v": 26, "deep_v": 44, "open": 34}.get(o.get("neck"), 30)
        sv.part([(CX - 20, top, "c"), (CX + 20, top, "c"), (CX + 4, top + depth * 2.2), (CX - 4, top + depth * 2.2)], o["shirt"], flat=True)
        for s in (-1, 1):
            sv.part([(CX, top + 14, "c"), (CX + s * 26, top - 8, "c"), (CX + s * 30, top + 16, "c")], o["shirt"], flat=True)
    if o.get("tie"):
        sv.part([(CX - 8, top + 14, "c"), (CX + 8, top + 14, "c"), (CX + 5, top + 24), (CX + 12, top + 110, "c"), (CX, top + 126, "c"),
                 (CX - 12, top + 110, "c"), (CX - 5, top + 24)], o["tie"])
    if o.get("bow"):
        sv.part([(CX, top + 12, "c"), (CX + 22, top + 2, "c"), (CX + 22, top + 26, "c")], o["bow"])
        sv.part([(CX, top + 12, "c"), (CX - 22, top + 2, "c"), (CX - 22, top + 26, "c")], o["bow"])
    if o.get("collar"):
        for s in (-1, 1):
            sv.part([(CX + s * 14, top - 4, "c"), (CX + s * 36, top - 10, "c"), (CX + s * 26, top + 22, "c")], o["collar"], flat=True)
    if o.get("lapels"):
        for s in (-1, 1):
            sv.part([(CX + s * 24, top - 6, "c"), (CX + s * 44, top + 10, "c"), (CX + s * 32, top + 30, "c"), (CX + s * 40, top + 40, "c"),
                     (CX + s * 6, top + 150, "c")], o["lapels"])
    if o.get("zip"):
        sv.line([(CX, top + 20), (CX, sk["hip_y"])], o["zip"], 3)
    if o.get("open_front"):
        sv.line([(CX, top + 60), (CX, shape[len(shape) // 2][1] - 4)], C["outline"], 3)
    if o.get("buttons"):
        for k in range(o.get("button_count", 4)):
            sv.dot(CX + o.get("button_x", 0), top + 60 + k * 52, 5, o["buttons"])
    if o.get("pocket"):
        sv.part([(CX + 30, top + 70, "c"), (CX + 62, top + 70, "c"), (CX + 60, top + 104, "c"), (CX + 32, top + 104, "c")], darker(o["top"], 0.1),
                flat=True)
        if o.get("pocket_square"):
            sv.part([(CX + 34, top + 72, "c"), (CX + 44, top + 56, "c"), (CX + 52, top + 66, "c"), (CX + 60, top + 58, "c"), (CX + 58, top + 72, "c")],
                    o["pocket_square"], flat=True)
    if o.get("belt"):
        y = sk["waist_y"] if o.get("legs") not in ("skirt", "long_skirt", "mini", "gown") else sk["waist_y"] - 6
        y = min(y, shape[len(shape) // 2][1] - 10) if o.get("length") != "coat" else sk["waist_y"] - 30
        sv.part([(CX - sk["waist_x"] - 8, y - 9, "c"), (CX + sk["waist_x"] + 8, y - 9, "c"), (CX + sk["waist_x"] + 8, y + 9, "c"),
                 (CX - sk["waist_x"] - 8, y + 9, "c")], o["belt"], flat=True)
        sv.part([(CX - 11, y - 11, "c"), (CX + 11, y - 11, "c"), (CX + 11, y + 11, "c"), (CX - 11, y + 11, "c")], o.get("buckle", C["steel"]), flat=True)
        if o.get("studs"):
            for k in range(-4, 5):
                if k:
                    sv.dot(CX + k * 15, y, 3.2, C["steel"])
    if o.get("stains"):
        rnd = random.Random(len(sv.body))
        for _ in range(3):
            sv.ellipse(CX + rnd.uniform(-50, 50), rnd.uniform(top + 60, sk["waist_y"] - 20), rnd.uniform(8, 14), rnd.uniform(6, 10), C["dirt"], opacity=0.45)
    if o.get("emblem"):
        o["emblem"](sv, sk)
    if o.get("fur"):
        for s in (-1, 1):
            sv.part([(CX + s * 16, top - 10), (CX + s * (sk["shoulder_x"] + 14), top + 10), (CX + s * (sk["shoulder_x"] - 10), top + 44), (CX + s * 40, top + 60),
                     (CX + s * 20, top + 180), (CX + s * 4, top + 60)], o["fur"], round_=True)
    if o.get("sequins"):
        for k in range(22):
            rnd = random.Random(k * 13 + 5)
            sv.dot(CX + rnd.uniform(-sk["chest_x"] + 16, sk["chest_x"] - 16), rnd.uniform(top + 30, sk["waist_y"] - 10), 4, o["sequins"])


def _polka(dot):
    """Dots over the chest and, when there is one, the skirt, kept inside their edges."""
    def draw(sv, sk):
        for row in range(5):
            y = sk["shoulder_y"] + 34 + row * 42
            half = sk["chest_x"] - 18 - (8 if sk["waist_y"] < y + 30 else 0)
            for k in range(-3, 4):
                x = CX + k * 26 + (13 if row % 2 else 0)
                if abs(x - CX) < half and y < sk["waist_y"] - 12:
                    sv.dot(x, y, 7, dot)
    return draw


def _skirt_polka(dot, bottom):
    def draw(sv, sk):
        for row in range(6):
            y = sk["waist_y"] + 30 + row * 40
            if y > bottom - 24:
                break
            half = sk["hip_x"] - 6 + (y - sk["hip_y"]) * 0.3
            for k in range(-4, 5):
                x = CX + k * 28 + (14 if row % 2 else 0)
                if abs(x - CX) < half - 10:
                    sv.dot(x, y, 8, dot)
    return draw


def stripe(a, b, n=8, vertical=True, ratio=0.5):
    """A striped cloth, made when the picture is drawn."""
    return lambda sv: sv.stripes(a, b, n, vertical, ratio)


def _skull(sv, sk):
    y = sk["shoulder_y"] + 80
    sv.part([(CX - 22, y), (CX, y - 24), (CX + 22, y), (CX + 14, y + 22), (CX - 14, y + 22)], C["white"], flat=True)
    for s in (-1, 1):
        sv.dot(CX + s * 9, y, 6, C["ink"])


def _flowers(sv, sk):
    rnd = random.Random(3)
    for k in range(9):
        x = CX + rnd.uniform(-sk["chest_x"] + 20, sk["chest_x"] - 20)
        y = rnd.uniform(sk["shoulder_y"] + 30, sk["waist_y"] - 20)
        for a in range(5):
            t = math.radians(a * 72)
            sv.dot(x + 8 * math.cos(t), y + 8 * math.sin(t), 6, [C["scarlet"], C["lemon"], C["white"]][k % 3])
        sv.dot(x, y, 4, C["orange"])


def _patches(sv, sk):
    for (x, y, col) in ((-40, 380, C["scarlet"]), (30, 430, C["lemon"]), (-20, 480, C["white"])):
        sv.part([(CX + x - 14, y - 12, "c"), (CX + x + 14, y - 12, "c"), (CX + x + 14, y + 12, "c"), (CX + x - 14, y + 12, "c")], col, flat=True)


def _badge(sv, sk):
    sv.ellipse(CX - 44, sk["shoulder_y"] + 60, 10, 10, C["lemon"], C["outline"], 2.5)


OUTFITS = {
    ("M", "neutro"): [
        dict(top=C["sky"], sleeves="short", bottom=C["denim"], legs="jeans", belt=C["brown"]),
        dict(top=C["forest"], sleeves="short", neck="v", collar=C["forest"], buttons=C["white"], button_count=2, bottom=C["khaki"], belt=C["brown"]),
        dict(top=C["burgundy"], bottom=C["charcoal"], cuffs=darker(C["burgundy"], 0.2), length="long"),
        dict(top=C["brick"], top_pattern=stripe(C["brick"], darker(C["brick"], 0.3), 9), collar=C["brick"], buttons=C["white"], bottom=C["denim"], legs="jeans",
             belt=C["brown"]),
        dict(top=C["denim"], neck="open", shirt=C["white"], collar=C["denim"], buttons=C["steel"], button_x=22, button_count=3, bottom=C["charcoal"],
             length="long"),
        dict(top=C["mustard"], neck="v", shirt=C["white"], buttons=C["brown"], button_x=16, bottom=C["brown"], length="long"),
    ],
    ("M", "professionale"): [
        dict(top=C["navy"], neck="deep_v", shirt=C["white"], tie=C["burgundy"], lapels=darker(C["navy"], 0.15), buttons=C["ink"], button_count=2, button_x=10,
             bottom=C["navy"], length="long", pocket=True, pocket_square=C["white"]),
        dict(top=C["charcoal"], neck="deep_v", shirt=C["sky"], tie=C["navy"], lapels=darker(C["charcoal"], 0.15), bottom=C["charcoal"], length="long"),
        dict(top=C["white"], neck="open", shirt=C["sky"], tie=C["forest"], lapels=C["white"], length="coat", buttons=C["steel"], button_x=18,
             bottom=C["grey"], pocket=True),
        dict(top=C["charcoal"], neck="deep_v", shirt=C["white"], tie=C["royal"], lapels=C["charcoal"], bottom=C["charcoal"], length="long", buttons=C["ink"], button_count=3),
    ],
    ("M", "trasandato"): [
        dict(top=mix(C["sage"], C["grey"], 0.5), sleeves="short", bottom=C["dirt"], legs="baggy", stains=True, holes=True, length="long"),
        dict(top=C["dirt"], neck="v", shirt=C["fur"], buttons=C["steel"], button_x=14, bottom=C["charcoal"], legs="baggy", elbow_patch=C["tan"], length="long",
             patches=C["olive"]),
        dict(top=mix(C["denim"], C["grey"], 0.5), sleeves="long", bottom=mix(C["denim"], C["grey"], 0.5), legs="baggy", zip=C["steel"], stains=True, length="long"),
        dict(top=C["olive"], top_pattern=stripe(C["olive"], C["khaki"], 5), bottom=C["olive"], legs="baggy", holes=True, stains=True, length="long"),
    ],
    ("M", "prezioso"): [
        dict(top=C["velvet"], neck="deep_v", shirt=C["cream"], bow=C["ink"], lapels=C["ink"], buttons=C["gold"], button_count=2, button_x=12,
             bottom=C["ink"], length="long", cuffs=C["gold"]),
        dict(top=C["cream"], neck="deep_v", shirt=C["white"], tie=C["gold"], lapels=C["cream"], bottom=C["cream"], length="long", pocket=True,
             pocket_square=C["ruby"], buttons=C["gold"], button_count=2, button_x=12),
        dict(top=C["burgundy"], neck="deep_v", shirt=C["white"], tie=C["ink"], fur=C["fur"], length="coat", bottom=C["ink"], buttons=C["gold"], button_x=20),
        dict(top=C["forest"], neck="deep_v", shirt=C["cream"], lapels=C["gold"], bow=C["gold"], bottom=C["ink"], length="long", buttons=C["gold"], button_count=3),
    ],
    ("M", "ribelle"): [
        dict(top=C["leather"], neck="open", shirt=C["white"], lapels=C["charcoal"], zip=C["steel"], bottom=C["denim"], legs="jeans", holes=True,
             belt=C["ink"], studs=True),
        dict(top=C["ink"], sleeves="short", emblem=_skull, bottom=C["ink"], legs="jeans", belt=C["leather"], studs=True, holes=True),
        dict(top=C["denim"], sleeves="none", neck="open", shirt=C["ink"], emblem=_patches, bottom=C["charcoal"], legs="jeans", belt=C["ink"], studs=True),
        dict(top=C["burgundy"], top_pattern=stripe(C["burgundy"], C["ink"], 6, ratio=0.6), bottom=C["ink"], legs="jeans", holes=True, belt=C["leather"]),
    ],
    ("M", "stravagante"): [
        dict(top=C["magenta"], top_pattern=stripe(C["magenta"], C["lemon"], 6), neck="deep_v", shirt=C["lemon"], lapels=C["lemon"], bow=C["teal"],
             bottom=C["magenta"], bottom_pattern=stripe(C["magenta"], C["lemon"], 3), length="long"),
        dict(top=C["teal"], sleeves="short", neck="open", shirt=C["teal"], emblem=_flowers, bottom=C["white"], length="long", collar=C["teal"]),
        dict(top=C["violet"], neck="deep_v", shirt=C["white"], lapels=C["gold"], sequins=C["gold"], bottom=C["violet"], legs="trousers", length="long",
             bow=C["scarlet"]),
        dict(top=C["orange"], neck="open", shirt=C["violet"], lapels=C["scarlet"], length="coat", puffy=True, bottom=C["lemon"], buttons=C["teal"], button_x=20),
    ],
    ("F", "neutro"): [
        dict(top=C["white"], neck="scoop", sleeves="short", bottom=C["navy"], legs="skirt", tights=C["fur"]),
        dict(top=C["rose"], sleeves="short", bottom=C["denim"], legs="jeans"),
        dict(top=C["sky"], emblem=_polka(C["white"]), sleeves="short", neck="v", bottom=C["sky"], legs="skirt", belt=C["navy"], buckle=C["white"]),
        dict(top=C["white"], top_pattern=stripe(C["white"], C["navy"], 9, vertical=False, ratio=0.6), neck="scoop", bottom=C["denim"], legs="jeans",
             length="long"),
        dict(top=C["mustard"], neck="v", shirt=C["white"], buttons=C["brown"], button_x=14, bottom=C["brown"], legs="skirt", tights=C["charcoal"]),
        dict(top=C["brick"], collar=C["white"], buttons=C["white"], bottom=C["brick"], legs="skirt", belt=C["brown"], sleeves="three_quarter"),
    ],
    ("F", "professionale"): [
        dict(top=C["navy"], neck="deep_v", shirt=C["white"], lapels=darker(C["navy"], 0.15), buttons=C["ink"], button_count=2, button_x=10, bottom=C["navy"],
             legs="skirt", tights=C["charcoal"], length="long"),
        dict(top=C["charcoal"], neck="deep_v", shirt=C["cream"], lapels=darker(C["charcoal"], 0.15), bottom=C["charcoal"], length="long"),
        dict(top=C["white"], neck="open", shirt=C["sky"], lapels=C["white"], length="coat", buttons=C["steel"], button_x=18, bottom=C["grey"], pocket=True),
        dict(top=C["burgundy"], neck="v", lapels=darker(C["burgundy"], 0.2), bottom=C["ink"], legs="skirt", tights=C["charcoal"], buttons=C["gold"],
             button_count=2, button_x=8, length="long"),
    ],
    ("F", "trasandato"): [
        dict(top=mix(C["khaki"], C["fur"], 0.5), bulk=14, length="tunic", bottom=C["charcoal"], legs="leggings", holes=True, stains=True, cuffs=C["khaki"]),
        dict(top=mix(C["sky"], C["grey"], 0.6), top_pattern=stripe(mix(C["sky"], C["grey"], 0.6), lighter(mix(C["sky"], C["grey"], 0.6), 0.3), 10, vertical=False), sleeves="three_quarter", bottom=mix(C["sky"], C["grey"], 0.6), legs="long_skirt",
             stains=True, length="long", buttons=C["steel"], button_count=3),
        dict(top=C["dirt"], neck="v", shirt=C["fur"], bottom=C["dirt"], legs="baggy", zip=C["steel"], length="long", patches=C["brick"], elbow_patch=C["khaki"]),
        dict(top=mix(C["plum"], C["grey"], 0.5), bulk=10, bottom=C["charcoal"], legs="baggy", holes=True, length="long", stains=True),
    ],
    ("F", "prezioso"): [
        dict(top=C["ruby"], neck="deep_v", sleeves="none", bottom=C["ruby"], legs="gown", belt=C["gold"], buckle=C["gold"]),
        dict(top=C["velvet"], neck="scoop", sleeves="long", cuffs=C["gold"], bottom=C["velvet"], legs="long_skirt", length=None, belt=C["gold"], buckle=C["emerald"]),
        dict(top=C["fur"], neck="open", shirt=C["ink"], fur=lighter(C["fur"], 0.3), length="coat", bottom=C["ink"], legs="trousers", buttons=C["gold"],
             button_x=22),
        dict(top=C["cream"], neck="v", sleeves="three_quarter", bottom=C["emerald"], legs="long_skirt", belt=C["gold"], buckle=C["gold"], cuffs=C["gold"]),
    ],
    ("F", "ribelle"): [
        dict(top=C["leather"], neck="open", shirt=C["scarlet"], lapels=C["charcoal"], zip=C["steel"], bottom=C["ink"], legs="mini", tights=C["black"],
             fishnet=True, belt=C["ink"], studs=True),
        dict(top=C["ink"], sleeves="short", emblem=_skull, length="cropped", bottom=C["denim"], legs="jeans", holes=True, belt=C["leather"], studs=True),
        dict(top=C["ink"], sleeves="short", bottom=C["burgundy"], bottom_pattern=stripe(C["burgundy"], C["ink"], 5, ratio=0.7), legs="skirt",
             tights=C["ink"], belt=C["leather"], studs=True),
        dict(top=C["denim"], sleeves="none", neck="open", shirt=C["ink"], emblem=_patches, bottom=C["ink"], legs="leggings", holes=True),
    ],
    ("F", "stravagante"): [
        dict(top=C["scarlet"], emblem=_polka(C["white"]), neck="scoop", sleeves="short", puffy=True, bottom=C["scarlet"],
             skirt_emblem=_skirt_polka(C["white"], 700), legs="skirt", belt=C["lemon"], buckle=C["lemon"]),
        dict(top=C["teal"], sequins=C["lemon"], neck="deep_v", sleeves="none", bottom=C["teal"], legs="gown"),
        dict(top=C["orange"], top_pattern=stripe(C["orange"], C["magenta"], 5, vertical=False), sleeves="long", puffy=True, bottom=C["magenta"],
             legs="long_skirt", belt=C["lemon"]),
        dict(top=C["mustard"], emblem=_polka(C["brown"]), fur=C["magenta"], length="coat", bottom=C["violet"], legs="trousers", buttons=C["ink"],
             button_x=22),
    ],
}


def draw_dress(sv, sex, model, i):
    draw_outfit(sv, sex, OUTFITS[(sex, model)][i])


# -- shoes ----------------------------------------------------------------------------------

def _shoe(sv, sk, s, colour, kind, sole=None, detail=None):
    x = CX + s * sk["leg"][2][0]
    y = sk["foot_y"]
    if kind == "boot":
        pts = [(x - 22, y - 70, "c"), (x + 22, y - 70, "c"), (x + 26, y - 6), (x + s * 14 + 20, y + 16), (x - 24 + s * 6, y + 18), (x - 26, y - 6)]
    elif kind == "heel":
        pts = [(x - 16, y - 18), (x + 16, y - 18), (x + 20, y + 4), (x + s * 10 + 12, y + 20), (x - 18 + s * 4, y + 20), (x - 20, y + 4)]
    elif kind == "pointy":
        pts = [(x - 20, y - 22), (x + 20, y - 22), (x + 24, y), (x + s * 46, y + 4 + (-12 if s else 0)), (x + s * 12, y + 20), (x - s * 18, y + 18)]
    else:
        pts = [(x - 22, y - 24), (x + 22, y - 24), (x + 26, y), (x + s * 12 + 18, y + 18), (x - 24 + s * 6, y + 20), (x - 26, y)]
    sv.part(pts, colour)
    if sole:
        sv.part([(x - 27 + s * 4, y + 12, "c"), (x + s * 12 + 22, y + 10, "c"), (x + s * 12 + 22, y + 24, "c"), (x - 27 + s * 4, y + 24, "c")], sole, flat=True)
    if kind == "heel":
        sv.part([(x - s * 12 - 4, y + 18, "c"), (x - s * 12 + 4, y + 18, "c"), (x - s * 12 + 3, y + 36, "c"), (x - s * 12 - 3, y + 36, "c")], darker(colour, 0.3),
                flat=True)
    if detail:
        detail(sv, x, y, s)


def _laces(colour):
    def draw(sv, x, y, s):
        for k in range(3):
            sv.line([(x - 10, y - 16 + k * 7), (x + 10, y - 16 + k * 7)], colour, 2.5)
    return draw


def _buckle(colour):
    def draw(sv, x, y, s):
        sv.part([(x - 9, y - 10, "c"), (x + 9, y - 10, "c"), (x + 9, y + 2, "c"), (x - 9, y + 2, "c")], colour, flat=True)
    return draw


def _studs(sv, x, y, s):
    for k in range(4):
        sv.dot(x - 15 + k * 10, y - 40, 3, C["steel"])
        sv.dot(x - 15 + k * 10, y - 8, 3, C["steel"])


def _toe_hole(sv, x, y, s):
    sv.ellipse(x + s * 12, y + 6, 7, 5, C["skin_shade"], C["outline"], 2)


SHOES = {
    "neutro": [
        ("sneaker", C["white"], C["grey"], _laces(C["grey"])), ("plain", C["brown"], C["ink"], None), ("plain", C["ink"], C["charcoal"], _laces(C["grey"])),
        ("boot", C["tan"], C["brown"], _laces(C["brown"])), ("sneaker", C["sky"], C["white"], _laces(C["white"])), ("plain", C["burgundy"], C["ink"], None),
    ],
    "professionale": [
        ("plain", C["ink"], C["ink"], _laces(C["charcoal"])), ("plain", C["brown"], C["ink"], _laces(C["tan"])), ("plain", C["brown"], C["ink"], None),
        ("plain", C["charcoal"], C["ink"], _buckle(C["steel"])),
    ],
    "trasandato": [
        ("sneaker", C["steel"], C["khaki"], _toe_hole), ("plain", mix(C["plum"], C["grey"], 0.6), C["dirt"], None), ("boot", C["olive"], C["leather"], _toe_hole),
        ("sneaker", C["dirt"], C["steel"], _laces(C["dirt"])),
    ],
    "prezioso": [
        ("plain", C["ink"], C["ink"], _buckle(C["gold"])), ("pointy", C["burgundy"], C["ink"], _buckle(C["gold"])), ("plain", C["cream"], C["brown"], None),
        ("plain", C["velvet"], C["ink"], _buckle(C["diamond"])),
    ],
    "ribelle": [
        ("boot", C["ink"], C["charcoal"], _laces(C["steel"])), ("boot", C["leather"], C["ink"], _studs), ("sneaker", C["ink"], C["white"], _laces(C["white"])),
        ("boot", C["burgundy"], C["ink"], _laces(C["ink"])),
    ],
    "stravagante": [
        ("pointy", C["magenta"], C["lemon"], None), ("boot", C["lemon"], C["teal"], _buckle(C["magenta"])), ("plain", C["teal"], C["orange"], _laces(C["white"])),
        ("pointy", C["gold"], C["violet"], _buckle(C["ruby"])),
    ],
}


def draw_shoes(sv, sex, model, i):
    sk = SKELETONS[sex]
    kind, colour, sole, detail = SHOES[model][i]
    if sex == "F" and kind in ("plain", "pointy") and (model in ("professionale", "prezioso", "stravagante") or i % 2):
        kind = "heel" if kind == "plain" else kind
    for s in (-1, 1):
        # Drawn small and scaled up about the foot, so the shoe reads at the queue's distance.
        x, y = CX + s * sk["leg"][2][0], sk["foot_y"] - 14
        sv.group(f"translate({x + s * 3} {y}) scale(1.15 1.4) translate({-x} {-y})")
        _shoe(sv, sk, s, colour, kind, None if kind == "heel" else sole, detail)
        sv.end()


# -- neck -----------------------------------------------------------------------------------

def draw_neck(sv, sex, model, i):
    """Worn high on the neck: the clothes are drawn over this layer from the collar down."""
    sk = SKELETONS[sex]
    nw = sk["neck_w"] / 2
    y = sk["shoulder_y"] - 28
    if model == "trasandato":  # a scarf wound round, in a worn colour
        colour = [C["dirt"], mix(C["sky"], C["grey"], 0.6), C["brick"], C["olive"]][i]
        sv.part([(CX - nw - 8, y - 12), (CX, y - 4), (CX + nw + 8, y - 12), (CX + nw + 14, y + 16), (CX, y + 22), (CX - nw - 14, y + 16)], colour)
        sv.line([(CX - nw, y + 2), (CX + nw, y + 6)], darker(colour, 0.3), 2.5)
        if i % 2:
            sv.part([(CX + 8, y + 8), (CX + 28, y + 6), (CX + 32, y + 40), (CX + 12, y + 40)], darker(colour, 0.1))
        else:
            for k in range(3):
                sv.line([(CX - 20 + k * 18, y - 6), (CX - 16 + k * 18, y + 14)], lighter(colour, 0.3), 2)
    elif model == "prezioso":
        if i == 0:  # a string of pearls
            for k in range(-4, 5):
                sv.dot(CX + k * 8, y + 4 + (16 - k * k) * 0.3, 5, C["pearl"])
                sv.ellipse(CX + k * 8, y + 4 + (16 - k * k) * 0.3, 5, 5, "none", C["outline"], 1.2)
        elif i == 1:  # a gold chain with a ruby
            sv.line([(CX - nw + 2, y - 2), (CX, y + 14), (CX + nw - 2, y - 2)], C["gold"], 4)
            sv.dot(CX, y + 18, 7, C["ruby"])
            sv.ellipse(CX, y + 18, 7, 7, "none", C["gold"], 3)
        elif i == 2:  # a silk cravat
            sv.part([(CX - nw - 4, y - 10), (CX + nw + 4, y - 10), (CX + 18, y + 10), (CX + 22, y + 36), (CX, y + 44), (CX - 22, y + 36), (CX - 18, y + 10)],
                    C["ruby"])
            sv.dot(CX, y + 12, 5, C["gold"])
        else:  # a jewelled choker
            sv.part([(CX - nw, y - 8, "c"), (CX + nw, y - 8, "c"), (CX + nw, y + 6, "c"), (CX - nw, y + 6, "c")], C["ink"], flat=True)
            sv.dot(CX, y, 7, C["emerald"])
            sv.ellipse(CX, y, 7, 7, "none", C["gold"], 2.5)
    elif model == "ribelle":
        if i == 0:  # a spiked collar
            sv.part([(CX - nw - 1, y - 12, "c"), (CX + nw + 1, y - 12, "c"), (CX + nw + 1, y + 4, "c"), (CX - nw - 1, y + 4, "c")], C["leather"], flat=True)
            for k in range(-2, 3):
                sv.part([(CX + k * 11 - 5, y + 2, "c"), (CX + k * 11 + 5, y + 2, "c"), (CX + k * 11, y + 16, "c")], C["steel"], flat=True)
        elif i == 1:  # a heavy chain
            for k in range(-3, 4):
                sv.ellipse(CX + k * 9, y + 4 + (9 - k * k) * 0.5, 6, 4, "none", C["steel"], 3)
        elif i == 2:  # a black bandana knotted at the throat
            sv.part([(CX - nw - 10, y - 12), (CX + nw + 10, y - 12), (CX + nw + 4, y + 10), (CX, y + 40), (CX - nw - 4, y + 10)], C["ink"])
            for k in range(3):
                sv.dot(CX - 12 + k * 12, y + 2 + k % 2 * 10, 3, C["white"])
        else:  # a studded choker with a ring
            sv.part([(CX - nw, y - 10, "c"), (CX + nw, y - 10, "c"), (CX + nw, y + 4, "c"), (CX - nw, y + 4, "c")], C["ink"], flat=True)
            for k in range(-2, 3):
                sv.dot(CX + k * 10, y - 3, 3, C["steel"])
            sv.ellipse(CX, y + 12, 7, 7, "none", C["steel"], 3)
    else:  # stravagante
        if i == 0:  # a feather boa
            colour = C["magenta"]
            sv.part([(CX - nw - 40, y + 16), (CX - nw - 4, y - 16), (CX + nw + 4, y - 16), (CX + nw + 40, y + 16), (CX + nw + 24, y + 34), (CX, y + 8),
                     (CX - nw - 24, y + 34)], colour, round_=True)
            for k in range(-3, 4):
                sv.line([(CX + k * 16, y - 6), (CX + k * 20, y + 8)], lighter(colour, 0.4), 3)
        elif i == 1:  # a huge bow tie
            for s in (-1, 1):
                sv.part([(CX, y, "c"), (CX + s * 44, y - 20, "c"), (CX + s * 46, y + 20, "c")], C["teal"])
                sv.dot(CX + s * 30, y - 1, 5, C["lemon"])
            sv.dot(CX, y, 9, C["lemon"])
        elif i == 2:  # a ruffled ruff
            for k in range(-3, 4):
                sv.ellipse(CX + k * 15, y - 2 - abs(k) * 2, 13, 15, C["white"], C["outline"], 2.5)
        else:  # a garland of flowers
            for k in range(-4, 5):
                x = CX + k * 12
                yy = y + (16 - k * k) * 0.5 - 4
                sv.dot(x, yy, 8, [C["scarlet"], C["lemon"], C["orange"], C["magenta"]][k % 4])
                sv.dot(x, yy, 3, C["white"])


# -- arms -----------------------------------------------------------------------------------

def draw_arms(sv, sex, model, i):
    sk = SKELETONS[sex]
    for s in (-1, 1):
        elbow, wrist = arm_spine(sk, s)[1], arm_spine(sk, s)[2]
        w = sk["arm_w"][2] + 12
        if model == "trasandato":
            if i == 0:  # elbow patches
                sv.ellipse(elbow[0] + s * 2, elbow[1], 14, 20, C["tan"], C["outline"], 2.5)
            elif i == 1:  # frayed cuffs
                for k in range(4):
                    sv.line([(wrist[0] - w / 2 + k * w / 3, wrist[1] - 14), (wrist[0] - w / 2 + k * w / 3 + 2, wrist[1] - 2)], C["khaki"], 3)
            elif i == 2:  # a bandage on the wrist
                sv.part([(wrist[0] - w / 2 + 2, wrist[1] - 8, "c"), (wrist[0] + w / 2 - 2, wrist[1] - 8, "c"), (wrist[0] + w / 2 - 2, wrist[1] + 8, "c"),
                         (wrist[0] - w / 2 + 2, wrist[1] + 8, "c")], C["pearl"], flat=True)
            else:  # a rubber band and a plastic watch
                if s > 0:
                    sv.part([(wrist[0] - 14, wrist[1] - 10, "c"), (wrist[0] + 14, wrist[1] - 10, "c"), (wrist[0] + 14, wrist[1] + 4, "c"),
                             (wrist[0] - 14, wrist[1] + 4, "c")], C["forest"], flat=True)
                    sv.dot(wrist[0], wrist[1] - 3, 6, C["fur"])
        elif model == "prezioso":
            if i == 0 and s > 0:  # a gold watch
                sv.part([(wrist[0] - 15, wrist[1] - 10, "c"), (wrist[0] + 15, wrist[1] - 10, "c"), (wrist[0] + 15, wrist[1] + 4, "c"),
                         (wrist[0] - 15, wrist[1] + 4, "c")], C["gold"], flat=True)
                sv.ellipse(wrist[0], wrist[1] - 3, 9, 9, C["white"], C["gold"], 3)
            elif i == 1:  # bangles
                for k in range(3):
                    sv.line([(wrist[0] - w / 2, wrist[1] - 16 + k * 8), (wrist[0] + w / 2, wrist[1] - 12 + k * 8)], C["gold"], 4)
            elif i == 2:  # cufflinks
                sv.line([(wrist[0] - w / 2, wrist[1] - 6), (wrist[0] + w / 2, wrist[1] - 6)], C["white"], 8)
                sv.dot(wrist[0], wrist[1] - 6, 5, C["diamond"])
            elif i == 3:  # a pearl bracelet
                for k in range(5):
                    sv.dot(wrist[0] - w / 2 + 2 + k * (w - 4) / 4, wrist[1] - 6, 4, C["pearl"])
        elif model == "ribelle":
            if i == 0:  # studded wristbands
                sv.part([(wrist[0] - w / 2, wrist[1] - 18, "c"), (wrist[0] + w / 2, wrist[1] - 18, "c"), (wrist[0] + w / 2, wrist[1] + 2, "c"),
                         (wrist[0] - w / 2, wrist[1] + 2, "c")], C["leather"], flat=True)
                for k in range(3):
                    sv.dot(wrist[0] - w / 3 + k * w / 3, wrist[1] - 8, 3, C["steel"])
            elif i == 1:  # spiked cuffs
                sv.part([(wrist[0] - w / 2, wrist[1] - 18, "c"), (wrist[0] + w / 2, wrist[1] - 18, "c"), (wrist[0] + w / 2, wrist[1], "c"),
                         (wrist[0] - w / 2, wrist[1], "c")], C["ink"], flat=True)
                for k in range(3):
                    x = wrist[0] - w / 3 + k * w / 3
                    sv.part([(x - 4, wrist[1] - 12, "c"), (x + 4, wrist[1] - 12, "c"), (x, wrist[1] - 26, "c")], C["steel"], flat=True)
            elif i == 2:  # a chain bracelet
                for k in range(4):
                    sv.ellipse(wrist[0] - w / 2 + 4 + k * (w - 8) / 3, wrist[1] - 6, 5, 4, "none", C["steel"], 2.5)
            else:  # sweatbands in red
                sv.part([(wrist[0] - w / 2, wrist[1] - 16, "c"), (wrist[0] + w / 2, wrist[1] - 16, "c"), (wrist[0] + w / 2, wrist[1] + 2, "c"),
                         (wrist[0] - w / 2, wrist[1] + 2, "c")], C["scarlet"], pattern=sv.stripes(C["scarlet"], C["ink"], 3, vertical=False, ratio=0.7))
        else:  # stravagante
            if i == 0:  # lace ruffles at the cuffs
                for k in range(4):
                    sv.ellipse(wrist[0] - w / 2 + 4 + k * (w - 8) / 3, wrist[1] + 2, 8, 10, C["white"], C["outline"], 2)
            elif i == 1:  # big coloured bangles
                for k, col in enumerate((C["magenta"], C["lemon"], C["teal"])):
                    sv.line([(wrist[0] - w / 2 - 2, wrist[1] - 18 + k * 9), (wrist[0] + w / 2 + 2, wrist[1] - 14 + k * 9)], col, 7)
            elif i == 2:  # bows on the sleeves
                for t in (-1, 1):
                    sv.part([(elbow[0], elbow[1], "c"), (elbow[0] + t * 20, elbow[1] - 14, "c"), (elbow[0] + t * 20, elbow[1] + 14, "c")], C["magenta"])
                sv.dot(elbow[0], elbow[1], 6, C["lemon"])
            else:  # feathered cuffs
                for k in range(5):
                    sv.ellipse(wrist[0] - w / 2 + k * w / 4, wrist[1] - 6, 7, 14, C["teal"], C["outline"], 2)


# -- hands (tinted) -------------------------------------------------------------------------

def hands(sv, sk, glove=None):
    """Both hands at the sides, bare (in the tinted skin) or gloved."""
    for s in (-1, 1):
        sv.part(hand_points(sk, s), glove or C["skin"])


def draw_hands(sv, sex, model, i):
    sk = SKELETONS[sex]
    rx, ry = sk["hand_r"]
    hx, hy = side(sk["hand"], 1)
    lx, ly = side(sk["hand"], -1)
    if model == "professionale":
        hands(sv, sk)
        if i == 0:  # a briefcase
            sv.part([(lx - 50, ly + 14, "c"), (lx + 30, ly + 14, "c"), (lx + 34, ly + 84, "c"), (lx - 54, ly + 84, "c")], C["brown"])
            sv.line([(lx - 14, ly + 14), (lx - 14, ly + 2), (lx + 2, ly + 2), (lx + 2, ly + 14)], C["ink"], 4)
            sv.part([(lx - 16, ly + 34, "c"), (lx + 4, ly + 34, "c"), (lx + 4, ly + 44, "c"), (lx - 16, ly + 44, "c")], C["gold"], flat=True)
        elif i == 1:  # a folder under the arm
            sv.part([(hx - 30, hy - 90, "c"), (hx + 20, hy - 94, "c"), (hx + 24, hy, "c"), (hx - 26, hy + 4, "c")], C["navy"])
            sv.line([(hx - 22, hy - 70), (hx + 14, hy - 72)], C["white"], 3)
        elif i == 2:  # a phone
            sv.part([(hx - 12, hy - 34, "c"), (hx + 12, hy - 34, "c"), (hx + 12, hy + 6, "c"), (hx - 12, hy + 6, "c")], C["ink"])
            sv.part([(hx - 8, hy - 30, "c"), (hx + 8, hy - 30, "c"), (hx + 8, hy - 2, "c"), (hx - 8, hy - 2, "c")], C["sky"], flat=True)
        else:  # a pen and a clipboard
            sv.part([(lx - 28, ly - 50, "c"), (lx + 24, ly - 50, "c"), (lx + 24, ly + 24, "c"), (lx - 28, ly + 24, "c")], C["tan"])
            sv.part([(lx - 22, ly - 40, "c"), (lx + 18, ly - 40, "c"), (lx + 18, ly + 18, "c"), (lx - 22, ly + 18, "c")], C["white"], flat=True)
            for k in range(4):
                sv.line([(lx - 16, ly - 30 + k * 12), (lx + 12, ly - 30 + k * 12)], C["grey"], 2)
            sv.line([(hx - 6, hy - 4), (hx + 10, hy - 36)], C["ink"], 5)
        if i in (0, 3):  # the hand over the handle
            hands(sv, sk)
    elif model == "trasandato":
        hands(sv, sk)
        if i == 0:  # a crumpled plastic bag
            sv.part([(lx - 26, ly + 10), (lx + 26, ly + 12), (lx + 36, ly + 70), (lx, ly + 84), (lx - 34, ly + 72)], C["fur"])
            sv.line([(lx - 12, ly + 30), (lx - 4, ly + 60)], C["steel"], 2)
        elif i == 1:  # plasters on the fingers
            for k in range(2):
                sv.part([(hx - 12, hy + 4 + k * 10, "c"), (hx + 12, hy + 2 + k * 10, "c"), (hx + 12, hy + 9 + k * 10, "c"), (hx - 12, hy + 11 + k * 10, "c")],
                        C["cream"], flat=True)
        elif i == 2:  # a paper cup
            sv.part([(hx - 16, hy - 44, "c"), (hx + 16, hy - 44, "c"), (hx + 12, hy + 4, "c"), (hx - 12, hy + 4, "c")], C["white"])
            sv.line([(hx - 14, hy - 30), (hx + 14, hy - 30)], C["brick"], 4)
            hands(sv, sk)
        else:  # fingerless woollen gloves
            hands(sv, sk, C["dirt"])
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                sv.part([(x - rx * 0.7, y + ry * 0.2), (x + rx * 0.7, y + ry * 0.2), (x + rx * 0.5, y + ry), (x - rx * 0.4, y + ry)], C["skin"])
    elif model == "prezioso":
        hands(sv, sk, C["white"] if i == 3 else None)
        if i == 0:  # rings
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                sv.line([(x - 8, y + 6), (x + 8, y + 6)], C["gold"], 4)
                sv.dot(x + s * 4, y + 6, 4, C["ruby"] if s > 0 else C["emerald"])
        elif i == 1:  # a cane with a golden knob
            sv.line([(hx + 2, hy - 14), (hx + 18, 960)], C["ink"], 8)
            sv.dot(hx, hy - 18, 11, C["gold"])
            hands(sv, sk)
        elif i == 2:  # a little handbag
            sv.line([(lx - 16, ly), (lx - 8, ly + 30), (lx + 16, ly + 30), (lx + 16, ly)], C["gold"], 3)
            sv.part([(lx - 24, ly + 30, "c"), (lx + 26, ly + 30, "c"), (lx + 22, ly + 70, "c"), (lx - 20, ly + 70, "c")], C["burgundy"])
            sv.dot(lx + 1, ly + 44, 5, C["gold"])
        else:  # white gloves with a ring over them
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                sv.line([(x - 8, y + 4), (x + 8, y + 4)], C["gold"], 4)
                sv.dot(x, y + 4, 5, C["diamond"])
    elif model == "ribelle":
        if i == 0:  # fingerless black gloves
            hands(sv, sk, C["leather"])
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                sv.part([(x - rx * 0.7, y + ry * 0.25), (x + rx * 0.7, y + ry * 0.25), (x + rx * 0.5, y + ry), (x - rx * 0.4, y + ry)], C["skin"])
                sv.dot(x, y - 6, 3, C["steel"])
        elif i == 1:  # skull rings
            hands(sv, sk)
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                sv.dot(x, y + 6, 6, C["steel"])
                sv.dot(x - 2, y + 5, 1.5, C["ink"])
                sv.dot(x + 2, y + 5, 1.5, C["ink"])
        elif i == 2:  # a bike chain in the hand
            hands(sv, sk)
            for k in range(7):
                sv.ellipse(hx + 4 + (k % 2) * 4, hy + 16 + k * 12, 5, 7, "none", C["steel"], 3)
        else:  # taped knuckles
            hands(sv, sk)
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                for k in range(3):
                    sv.line([(x - 10, y - 6 + k * 6), (x + 10, y - 4 + k * 6)], C["white"], 3)
    else:  # stravagante
        if i == 0:  # long satin gloves
            hands(sv, sk, C["magenta"])
            for s in (-1, 1):
                x, y = arm_spine(sk, s)[2]
                sv.part(limb([(x, y - 70), (x + s * 1, y - 20), (x + s * 2, y + 10)], [sk["arm_w"][2] + 6] * 3, caps=False), C["magenta"])
        elif i == 1:  # a folding fan
            hands(sv, sk)
            for k in range(7):
                a = math.radians(-150 + k * 20)
                sv.part([(hx, hy), (hx + 60 * math.cos(a), hy - 12 + 60 * math.sin(a)), (hx + 60 * math.cos(a + 0.35), hy - 12 + 60 * math.sin(a + 0.35))],
                        [C["teal"], C["lemon"]][k % 2], flat=True)
            hands(sv, sk)
        elif i == 2:  # a parasol
            sv.line([(lx, ly - 240), (lx, ly + 20)], C["ink"], 5)
            sv.part([(lx - 90, ly - 200), (lx, ly - 270), (lx + 90, ly - 200), (lx + 60, ly - 210), (lx + 30, ly - 198), (lx, ly - 210), (lx - 30, ly - 198),
                     (lx - 60, ly - 210)], C["orange"], pattern=sv.stripes(C["orange"], C["white"], 6))
            hands(sv, sk)
        else:  # rings on every finger, in every colour
            hands(sv, sk)
            for s in (-1, 1):
                x, y = side(sk["hand"], s)
                for k, col in enumerate((C["ruby"], C["emerald"], C["sky"])):
                    sv.dot(x - 8 + k * 8, y + 8, 4, col)
