"""The seven recurrent characters: whole figures on the customers' canvas, drawn in their own
skin (the game does not tint them), each with the things that make them known at a glance."""

import contextlib
import math

import body
import clothes
import face
import hair
from body import CX, SKELETONS
from colours import C, HAIR
from figure import CANVAS, TOP_ROOM
from shapes import Svg, darker, lighter, mix

# Skin tones of the characters, from the tints the customers get.
TONES = {
    "light": C["skin"],
    "warm": mix(C["skin"], C["tan"], 0.35),
    "tan": mix(C["skin"], C["tan"], 0.55),
    "brown": mix(C["skin"], C["brown"], 0.7),
}


@contextlib.contextmanager
def skin(tone):
    """Draws the tinted layers in this tone instead of the lightest."""
    keys = ("skin", "skin_shade", "nostril", "lid", "bags")
    saved = {k: C[k] for k in keys}
    base = TONES[tone]
    C.update(skin=base, skin_shade=darker(base, 0.14), nostril=darker(base, 0.3), lid=darker(base, 0.12), bags=darker(base, 0.3))
    try:
        yield
    finally:
        C.update(saved)


def _start():
    sv = Svg(*CANVAS, C["outline"])
    sv.group(f"translate(0 {TOP_ROOM})")
    return sv


def _face(sv, sex, eyes=("neutro", 0), brows=("neutro", 0), nose=("neutro", 0), mouth=("neutro", 0), cheeks=None, ears=("neutro", 0)):
    sk = SKELETONS[sex]
    if brows:
        getattr(face, "brows_" + brows[0])(sv, sk, sex, brows[1])
    getattr(face, "eyes_" + eyes[0])(sv, sk, sex, eyes[1])
    getattr(face, "nose_" + nose[0])(sv, sk, sex, nose[1])
    if cheeks:
        (face.cheeks_woman if sex == "F" else face.cheeks_man)(sv, sk, cheeks[0], cheeks[1])
    getattr(face, "mouth_" + mouth[0])(sv, sk, sex, mouth[1])


def _badge_star(sv, x, y, r, colour):
    pts = []
    for k in range(12):
        rr = r if k % 2 == 0 else r * 0.55
        a = math.radians(-90 + 30 * k)
        pts.append((x + rr * math.cos(a), y + rr * math.sin(a), "c"))
    sv.part(pts, colour)
    sv.dot(x, y, r * 0.3, darker(colour, 0.3))


def policeman():
    """Officer Quill: the harbour precinct's navy uniform, peaked cap, badge and moustache."""
    sv = _start()
    sk = SKELETONS["M"]
    with skin("warm"):
        body.draw_body(sv, "M")
        hair.hair_man(sv, sk, "professionale", 0)
        _face(sv, "M", brows=("neutro", 1), mouth=("neutro", 1))
        clothes.draw_outfit(sv, "M", dict(top=C["navy"], neck="v", shirt=C["sky"], tie=C["navy"], buttons=C["gold"], button_count=4, button_x=0,
                                          bottom=C["navy"], length="long", belt=C["ink"], buckle=C["gold"], pocket=True))
        for s in (-1, 1):  # epaulettes
            sv.part([(CX + s * 60, 288, "c"), (CX + s * 100, 292, "c"), (CX + s * 102, 306, "c"), (CX + s * 60, 304, "c")], darker(C["navy"], 0.2), flat=True)
        _badge_star(sv, CX - 50, 360, 17, C["steel"])
        sv.part([(CX + 84, 470, "c"), (CX + 104, 470, "c"), (CX + 104, 520, "c"), (CX + 84, 520, "c")], C["ink"])  # the radio on the belt
        clothes.draw_shoes(sv, "M", "professionale", 0)
        clothes.hands(sv, sk)
        face.ears_neutro(sv, sk, "M", 0)
        # The peaked cap, over the hair.
        sv.part(hair.fit(sk, [(170, 100), (176, 56), (250, 30), (324, 56), (330, 100)]), C["navy"], round_=True)
        sv.part(hair.fit(sk, [(170, 92, "c"), (330, 92, "c"), (332, 112, "c"), (168, 112, "c")]), C["ink"], flat=True)
        sv.part(hair.fit(sk, [(186, 112), (250, 104), (314, 112), (300, 132), (200, 132)]), C["ink"])
        _badge_star(sv, *hair.fit(sk, [(250, 70)])[0], 13, C["gold"])
    sv.end()
    return sv.text()


def special_agent():
    """Agent Venn: black suit, dark glasses, an earpiece and a trench coat belted tight."""
    sv = _start()
    sk = SKELETONS["F"]
    with skin("brown"):
        body.draw_body(sv, "F")
        hair.hair_woman(sv, sk, "professionale", 4)
        _face(sv, "F", eyes=("ribelle", 0), brows=("prezioso", 0), mouth=("neutro", 4))
        clothes.draw_outfit(sv, "F", dict(top=C["charcoal"], neck="deep_v", shirt=C["white"], tie=C["ink"], lapels=darker(C["charcoal"], 0.2),
                                          length="coat", belt=darker(C["charcoal"], 0.2), buckle=C["steel"], bottom=C["ink"], legs="trousers",
                                          buttons=C["ink"], button_x=24, button_count=3))
        clothes.draw_shoes(sv, "F", "professionale", 0)
        clothes.hands(sv, sk)
        lx, ly = body.side(sk["hand"], -1)  # the case file under her hand
        sv.part([(lx - 34, ly - 60, "c"), (lx + 22, ly - 64, "c"), (lx + 26, ly + 10, "c"), (lx - 30, ly + 14, "c")], C["tan"])
        sv.part([(lx - 26, ly - 52, "c"), (lx + 14, ly - 54, "c"), (lx + 16, ly - 40, "c"), (lx - 24, ly - 38, "c")], C["white"], flat=True)
        clothes.hands(sv, sk)
        face.ears_neutro(sv, sk, "F", 0)
        ex = CX + sk["head_rx"] + 4  # the earpiece and its coiled wire
        sv.dot(ex, sk["eye_y"] + 14, 6, C["ink"])
        sv.line([(ex, sk["eye_y"] + 20), (ex + 6, sk["eye_y"] + 60), (ex - 2, sk["eye_y"] + 100), (ex - 18, sk["shoulder_y"] + 6)], C["ink"], 3)
        sv.part([(CX - 60, 520, "c"), (CX - 30, 520, "c"), (CX - 30, 550, "c"), (CX - 60, 550, "c")], C["gold"])  # the badge at the belt
    sv.end()
    return sv.text()


def travelling_trader():
    """Teodoro: a cheerful trader off his truck, embroidered shirt, neckerchief, a wide hat and a
    crate of wonders."""
    sv = _start()
    sk = SKELETONS["M"]
    with skin("tan"):
        body.draw_body(sv, "M")
        hair.hair_man(sv, sk, "neutro", 4)
        _face(sv, "M", brows=("neutro", 4), eyes=("neutro", 0), mouth=("stravagante", 0), nose=("neutro", 4))
        face.moustache(sv, sk, HAIR[4], "walrus")
        clothes.draw_outfit(sv, "M", dict(top=C["white"], sleeves="three_quarter", neck="v", collar=C["white"], buttons=C["brown"], button_count=3,
                                          bottom=C["denim"], legs="jeans", belt=C["brown"], buckle=C["gold"], length="long",
                                          emblem=_embroidery))
        y = sk["shoulder_y"] - 20  # the neckerchief
        sv.part([(CX - 40, y), (CX + 40, y), (CX + 14, y + 30), (CX, y + 60), (CX - 14, y + 30)], C["scarlet"])
        clothes.draw_shoes(sv, "M", "neutro", 3)
        clothes.hands(sv, sk)
        lx, ly = body.side(sk["hand"], -1)  # a small crate on his hip
        sv.part([(lx - 30, ly - 40, "c"), (lx + 62, ly - 40, "c"), (lx + 62, ly + 30, "c"), (lx - 30, ly + 30, "c")], C["tan"])
        for k in range(3):
            sv.line([(lx - 26, ly - 24 + k * 22), (lx + 58, ly - 24 + k * 22)], darker(C["tan"], 0.3), 3)
        sv.dot(lx + 30, ly - 50, 10, C["gold"])
        clothes.hands(sv, sk)
        face.ears_neutro(sv, sk, "M", 1)
        # A wide traveller's hat, tipped back.
        sv.part(hair.fit(sk, [(196, 76), (210, 36), (250, 24), (290, 36), (304, 76)]), C["mustard"], round_=True)
        sv.part(hair.fit(sk, [(200, 64, "c"), (300, 64, "c"), (302, 78, "c"), (198, 78, "c")]), C["brick"], flat=True)
        sv.part(hair.fit(sk, [(134, 80), (250, 66), (366, 80), (330, 96), (250, 90), (170, 96)]), darker(C["mustard"], 0.1))
    sv.end()
    return sv.text()


def _embroidery(sv, sk):
    for s in (-1, 1):
        for k in range(3):
            x, y = CX + s * (40 + k * 16), sk["shoulder_y"] + 30 + k * 8
            for a in range(4):
                t = math.radians(45 + a * 90)
                sv.dot(x + 5 * math.cos(t), y + 5 * math.sin(t), 3.5, [C["scarlet"], C["teal"], C["mustard"]][k])


def henchman():
    """Benno the Spoon: a broad man in a pinstripe suit and flat cap, nose taped, spoon in hand."""
    sv = _start()
    sk = SKELETONS["M"]
    sv.group(f"translate({CX} 0) scale(1.14 1) translate({-CX} 0)")
    with skin("light"):
        body.draw_body(sv, "M")
        _face(sv, "M", brows=("trasandato", 0), eyes=("neutro", 3), nose=("ribelle", 2), mouth=("trasandato", 0), cheeks=("trasandato", 0))
        clothes.draw_outfit(sv, "M", dict(top=C["charcoal"], top_pattern=clothes.stripe(C["charcoal"], C["grey"], 14, ratio=0.85), neck="deep_v",
                                          shirt=C["ink"], tie=C["white"], lapels=darker(C["charcoal"], 0.2), bottom=C["charcoal"],
                                          bottom_pattern=clothes.stripe(C["charcoal"], C["grey"], 7, ratio=0.85), length="long", bulk=8))
        clothes.draw_shoes(sv, "M", "professionale", 2)
        clothes.hands(sv, sk)
        hx, hy = body.side(sk["hand"], 1)  # the spoon
        sv.line([(hx + 2, hy + 6), (hx + 22, hy - 110)], C["outline"], 12)
        sv.line([(hx + 2, hy + 6), (hx + 22, hy - 110)], C["steel"], 7)
        sv.ellipse(hx + 26, hy - 140, 20, 32, lighter(C["steel"], 0.3), C["outline"], 4)
        sv.ellipse(hx + 22, hy - 146, 8, 14, C["white"], opacity=0.7)
        lx, ly = body.side(sk["hand"], -1)  # the little notebook
        sv.part([(lx - 18, ly - 4, "c"), (lx + 16, ly - 4, "c"), (lx + 16, ly + 40, "c"), (lx - 18, ly + 40, "c")], C["burgundy"])
        clothes.hands(sv, sk)
        face.ears_trasandato(sv, sk, "M", 0)
        sv.part(hair.fit(sk, [(166, 120), (180, 66), (250, 44), (320, 56), (342, 96), (380, 118), (340, 132), (250, 128), (170, 132)]), C["grey"],
                pattern=clothes.stripe(C["grey"], darker(C["grey"], 0.15), 10)(sv))
    sv.end()
    sv.end()
    return sv.text()


def boss():
    """Don Scarpadoro: a cream suit, black shirt, white fedora, a red rose, gold rings and a cane."""
    sv = _start()
    sk = SKELETONS["M"]
    with skin("warm"):
        body.draw_body(sv, "M")
        hair.hair_man(sv, sk, "prezioso", 1)
        _face(sv, "M", brows=("prezioso", 1), eyes=("neutro", 3), nose=("neutro", 3), mouth=("prezioso", 1))
        sv.part([(CX - 40, 216), (CX + 40, 216), (CX + 36, 226), (CX - 36, 226)], HAIR[5], flat=True)  # a thin grey moustache
        clothes.draw_outfit(sv, "M", dict(top=C["cream"], neck="deep_v", shirt=C["ink"], tie=C["gold"], lapels=darker(C["cream"], 0.1), bottom=C["cream"],
                                          length="long", pocket=True, pocket_square=C["ruby"], buttons=C["gold"], button_count=2, button_x=12))
        for k in range(6):  # the rose in the lapel
            a = math.radians(k * 60)
            sv.dot(CX - 50 + 7 * math.cos(a), 344 + 7 * math.sin(a), 7, C["ruby"])
        sv.dot(CX - 50, 344, 5, darker(C["ruby"], 0.3))
        clothes.draw_shoes(sv, "M", "prezioso", 0)
        clothes.draw_hands(sv, "M", "prezioso", 1)
        for s in (-1, 1):
            x, y = body.side(sk["hand"], s)
            sv.line([(x - 8, y + 6), (x + 8, y + 6)], C["gold"], 5)
        face.ears_neutro(sv, sk, "M", 2)
        sv.part(hair.fit(sk, [(250, 26), (286, 22), (316, 44), (326, 96, "c"), (174, 96, "c"), (184, 44), (214, 22)]), C["white"], round_=True)
        sv.line(hair.fit(sk, [(236, 30), (250, 46), (264, 30)]), darker(C["white"], 0.3), 3)
        sv.part(hair.fit(sk, [(176, 78, "c"), (324, 78, "c"), (326, 96, "c"), (174, 96, "c")]), C["ink"], flat=True)
        sv.part(hair.fit(sk, [(120, 104), (250, 86), (380, 104), (350, 118), (250, 110), (150, 118)]), C["white"])
    sv.end()
    return sv.text()


def collector():
    """Randal: a collector of seventy-eight, white tufts and moustache, round spectacles, tweed,
    a bow tie, a watch chain and a cane."""
    sv = _start()
    sk = SKELETONS["M"]
    with skin("light"):
        body.draw_body(sv, "M")
        for s in (-1, 1):  # white tufts around a bald crown
            sv.part(hair.fit(sk, [(CX + s * 60, 96), (CX + s * 86, 104), (CX + s * 92, 140), (CX + s * 82, 172), (CX + s * 68, 172, "c"), (CX + s * 64, 128)]),
                    HAIR[5], round_=True)
        _face(sv, "M", brows=None, eyes=("professionale", 1), nose=("neutro", 1))
        face.brows_trasandato(sv, sk, "M", 3, colour=lighter(HAIR[5], 0.4))
        face.lips(sv, sk, 18, 5)
        face.moustache(sv, sk, lighter(HAIR[5], 0.5), "walrus")
        clothes.draw_outfit(sv, "M", dict(top=C["tan"], top_pattern=clothes.stripe(C["tan"], darker(C["tan"], 0.12), 16), neck="deep_v",
                                          shirt=C["white"], bow=C["forest"], lapels=darker(C["tan"], 0.15), elbow_patch=C["brown"], bottom=C["brown"],
                                          length="long", pocket=True, pocket_square=C["mustard"]))
        sv.line([(CX + 10, 420), (CX + 40, 450), (CX + 70, 430)], C["gold"], 3)  # the watch chain
        clothes.draw_shoes(sv, "M", "neutro", 1)
        clothes.draw_hands(sv, "M", "prezioso", 1)
        face.ears_trasandato(sv, sk, "M", 1)
    sv.end()
    return sv.text()


def tycoon():
    """Mr. Success: a gleaming grin, a golden pompadour, an electric-blue suit with gold lapels and
    a thumbs-up of a wad of notes."""
    sv = _start()
    sk = SKELETONS["M"]
    with skin("warm"):
        body.draw_body(sv, "M")
        hair.hair_man(sv, sk, "prezioso", 0, colour=HAIR[2])
        _face(sv, "M", brows=("prezioso", 2), eyes=("neutro", 1), nose=("prezioso", 1))
        y = sk["mouth_y"]  # the grin, every tooth on show
        sv.part([(CX - 30, y - 4), (CX, y + 2), (CX + 30, y - 4), (CX + 20, y + 18), (CX, y + 24), (CX - 20, y + 18)], C["white"])
        sv.line([(CX - 26, y + 4), (CX + 26, y + 4)], C["outline"], 2)
        for x, yy in ((CX + 30, y - 12), (CX + 38, y + 2)):
            sv.line([(x - 6, yy), (x + 6, yy)], C["lemon"], 3)
            sv.line([(x, yy - 6), (x, yy + 6)], C["lemon"], 3)
        clothes.draw_outfit(sv, "M", dict(top=C["royal"], neck="deep_v", shirt=C["white"], tie=C["gold"], lapels=C["gold"], bottom=C["royal"], length="long",
                                          pocket=True, pocket_square=C["gold"], buttons=C["gold"], button_count=2, button_x=12))
        clothes.draw_shoes(sv, "M", "prezioso", 2)
        clothes.hands(sv, sk)
        hx, hy = body.side(sk["hand"], 1)  # a wad of notes
        for k in range(5):  # a fan of banknotes
            a = math.radians(-120 + k * 16)
            tip = (hx + 70 * math.cos(a), hy + 70 * math.sin(a))
            side_ = (math.cos(a + math.pi / 2) * 13, math.sin(a + math.pi / 2) * 13)
            sv.part([(hx - side_[0], hy - side_[1], "c"), (hx + side_[0], hy + side_[1], "c"), (tip[0] + side_[0], tip[1] + side_[1], "c"),
                     (tip[0] - side_[0], tip[1] - side_[1], "c")], C["sage"])
            sv.dot((hx + tip[0] * 2) / 3, (hy + tip[1] * 2) / 3, 5, darker(C["sage"], 0.3))
        clothes.hands(sv, sk)
        clothes.draw_arms(sv, "M", "prezioso", 0)
        face.ears_neutro(sv, sk, "M", 0)
    sv.end()
    return sv.text()


CHARACTERS = {
    "POLICEMAN": policeman,
    "SPECIAL_AGENT": special_agent,
    "MEXICAN_GUY": travelling_trader,
    "MAFIA_GUY": henchman,
    "MAFIA_BOSS": boss,
    "RANDAL": collector,
    "MRSUCCESS": tycoon,
}
