"""The face's layers: eyebrows, eyes, nose, cheeks, mouth and ears, each in its styles."""

from body import CX, head_point
from colours import C, HAIR, IRIS, LIPS, ROUGE
from shapes import darker, ellipse_points, lighter, mix



# -- eyes ---------------------------------------------------------------------------------

def _eye(sv, sex, x, y, iris, look=(0, 0), w=15, h=10, lid=0.0, lashes=None, squint=0.0):
    """One eye: white, iris looking by `look`, the upper lid lowered by `lid` (0 to 1)."""
    h2 = h * (1 - squint)
    sv.ellipse(x, y, w, h2, C["eye_white"])
    sv.dot(x + look[0] * w * 0.45, y + look[1] * h2 * 0.4, h2 * 0.82, iris)
    sv.dot(x + look[0] * w * 0.45, y + look[1] * h2 * 0.4, h2 * 0.42, C["pupil"])
    sv.dot(x + look[0] * w * 0.45 - 3, y + look[1] * h2 * 0.4 - 3, 2.4, C["eye_white"])
    if lid > 0:
        top = y - h2 - 1
        sv.part([(x - w - 2, y - h2 * 0.2), (x - w * 0.3, top - 1), (x + w * 0.4, top - 1),
                 (x + w + 2, y - h2 * 0.2), (x + w * 0.5, top + 2 * h2 * lid), (x - w * 0.5, top + 2 * h2 * lid)],
                C["lid"], outline=False, flat=True)
    sv.line([(x - w - 2, y + 1), (x - w * 0.4, y - h2 - 1.5 + 2 * h2 * lid), (x + w * 0.4, y - h2 - 1.5 + 2 * h2 * lid), (x + w + 2, y + 1)], width=3.2)
    if lashes:
        s = 1 if x > CX else -1
        sv.line([(x + s * (w + 1), y - 1), (x + s * (w + 7), y - 7)], width=3)
        sv.line([(x + s * (w - 5), y - h2 + 1), (x + s * (w - 1), y - h2 - 6)], width=2.6)


def eyes_plain(sv, sk, sex, i, look=(0, 0), lid=0.0, squint=0.0, iris=None):
    iris = iris or IRIS[i % len(IRIS)]
    y, dx = sk["eye_y"], sk["eye_dx"]
    shapes = [(15, 10), (14, 11), (16, 9), (13, 10), (15, 11), (16, 8)]
    w, h = shapes[i % len(shapes)]
    for s in (-1, 1):
        _eye(sv, sex, CX + s * dx, y, iris, look, w, h, lid, lashes=sex == "F", squint=squint)


def eyes_neutro(sv, sk, sex, i):
    eyes_plain(sv, sk, sex, i, lid=[0, 0.2, 0, 0.35, 0.1, 0][i])


def eyes_impaziente(sv, sk, sex, i):
    """Restless eyes: each picture glances another way, so swapping them looks like fidgeting."""
    look = [(-1, 0), (1, 0), (0.8, -1), (-0.6, 0.6)][i]
    eyes_plain(sv, sk, sex, 1, look=look, lid=[0.15, 0.15, 0, 0.3][i], squint=[0.1, 0.1, 0, 0.15][i])


def _frames(sv, sk, points_fn, colour, width=5, lens=None, bridge=True):
    y, dx = sk["eye_y"], sk["eye_dx"]
    for s in (-1, 1):
        pts = points_fn(CX + s * dx, y)
        if lens:
            sv.path(_closed(pts), lens[0], extra=f'fill-opacity="{lens[1]}"')
        sv.line(pts, colour, width, closed=True)
    if bridge:
        sv.line([(CX - dx + 16, y - 3), (CX, y - 7), (CX + dx - 16, y - 3)], colour, width * 0.8)
    hx = sk["head_rx"] - 2
    for s in (-1, 1):
        sv.line([(CX + s * (dx + 18), y - 4), (CX + s * hx, y - 8)], colour, width * 0.8)


def _closed(pts):
    from shapes import smooth

    return smooth(pts)


def _rect_lens(w, h, r=0.2):
    def pts(x, y):
        return [(x - w, y - h, "c"), (x + w, y - h, "c"), (x + w, y + h, "c"), (x - w, y + h, "c")] if r == 0 else [
            (x - w, y - h * 0.8), (x - w * 0.8, y - h), (x + w * 0.8, y - h), (x + w, y - h * 0.8),
            (x + w, y + h * 0.8), (x + w * 0.8, y + h), (x - w * 0.8, y + h), (x - w, y + h * 0.8)]
    return pts


def _round_lens(r):
    return lambda x, y: ellipse_points(x, y, r, r, 10)


def eyes_professionale(sv, sk, sex, i):
    eyes_plain(sv, sk, sex, i + 1, lid=0.1)
    if i == 0:
        _frames(sv, sk, _rect_lens(21, 14), C["ink"], 5)
    elif i == 1:
        _frames(sv, sk, _round_lens(18), C["gold"], 3.5)
    elif i == 2:
        _frames(sv, sk, _rect_lens(21, 13), C["tortoise"], 7)
    else:
        y, dx = sk["eye_y"], sk["eye_dx"]
        for s in (-1, 1):
            sv.line([(CX + s * dx - 20, y - 11), (CX + s * dx + 20, y - 11)], C["ink"], 6)
            sv.line([(CX + s * dx - 20, y - 10), (CX + s * dx - 19, y + 6), (CX + s * dx, y + 12), (CX + s * dx + 19, y + 6),
                     (CX + s * dx + 20, y - 10)], C["steel"], 2.5)
        sv.line([(CX - dx + 18, y - 9), (CX + dx - 18, y - 9)], C["ink"], 4)


def eyes_trasandato(sv, sk, sex, i):
    y, dx = sk["eye_y"], sk["eye_dx"]
    eyes_plain(sv, sk, sex, i + 2, lid=[0.45, 0.3, 0.5, 0.25][i], look=[(0, 0.4), (0.3, 0), (0, 0), (-0.3, 0.3)][i])
    for s in (-1, 1):
        sv.line([(CX + s * dx - 12, y + 14), (CX + s * dx, y + 19), (CX + s * dx + 12, y + 14)], C["bags"], 3)
    if i == 1:
        _frames(sv, sk, _round_lens(17), C["dirt"], 4)
        sv.polyline([(CX + dx - 8, y - 14), (CX + dx - 2, y - 4), (CX + dx + 6, y - 1), (CX + dx + 4, y + 9)], C["eye_white"], 2)
        sv.raw(f'<rect x="{CX - 10}" y="{y - 13}" width="20" height="9" fill="{C["cream"]}" stroke="{C["outline"]}" stroke-width="2"/>')
    if i == 3:
        for s in (-1, 1):
            sv.line([(CX + s * dx - 9, y + 2), (CX + s * dx - 4, y - 2)], C["scarlet"], 1.5)


def eyes_prezioso(sv, sk, sex, i):
    y, dx = sk["eye_y"], sk["eye_dx"]
    eyes_plain(sv, sk, sex, [0, 1, 4, 2][i], lid=0.25)
    if i == 0:  # a gold monocle on its chain
        sv.ellipse(CX + dx, y, 20, 20, C["glass"], C["gold"], 4, opacity=0.25)
        sv.line([(CX + dx + 14, y + 15), (CX + dx + 34, y + 70), (CX + dx + 30, y + 140)], C["gold"], 2)
    elif i == 1:  # jewelled cat-eye frames
        def cat(x, yy):
            s = 1 if x > CX else -1
            return [(x - s * 19, yy - 4), (x, yy - 12), (x + s * 24, yy - 18), (x + s * 18, yy + 8), (x, yy + 12), (x - s * 18, yy + 6)]
        _frames(sv, sk, cat, C["gold"], 4)
        for s in (-1, 1):
            sv.dot(CX + s * (dx + 22), y - 16, 4, C["ruby"])
    elif i == 2:  # gold shadow and long lashes
        for s in (-1, 1):
            sv.path(_closed([(CX + s * dx - 18, y - 4), (CX + s * dx, y - 20), (CX + s * dx + 18, y - 4), (CX + s * dx, y - 10)]), C["gold"], extra='fill-opacity="0.55"')
            for k in (-8, 0, 8):
                sv.line([(CX + s * dx + k, y - 11), (CX + s * dx + k * 1.4, y - 20)], width=2.2)
    else:  # pince-nez
        _frames(sv, sk, _round_lens(15), C["gold"], 2.5)
        sv.line([(CX + dx + 15, y + 3), (CX + dx + 40, y + 50)], C["gold"], 1.6)


def eyes_ribelle(sv, sk, sex, i):
    y, dx = sk["eye_y"], sk["eye_dx"]
    if i == 0:  # aviators
        eyes_plain(sv, sk, sex, 0)

        def avi(x, yy):
            return [(x - 21, yy - 11), (x + 21, yy - 11), (x + 19, yy + 8), (x + 6, yy + 16), (x - 12, yy + 12), (x - 21, yy)]
        _frames(sv, sk, avi, C["steel"], 3, lens=(C["leather"], 0.92))
    elif i == 1:  # round black shades
        eyes_plain(sv, sk, sex, 0)
        _frames(sv, sk, _round_lens(17), C["ink"], 4, lens=(C["black"], 0.95))
    else:  # smoky liner, narrowed
        eyes_plain(sv, sk, sex, 4 + i % 2, lid=0.35, squint=0.2)
        for s in (-1, 1):
            sv.path(_closed([(CX + s * dx - 19, y), (CX + s * dx, y - 14), (CX + s * (dx + 26), y - 6), (CX + s * dx, y - 8)]), C["ink"])
            if i == 3:
                sv.path(_closed([(CX + s * dx - 14, y + 8), (CX + s * dx, y + 16), (CX + s * dx + 14, y + 8), (CX + s * dx, y + 11)]), C["charcoal"], extra='fill-opacity="0.5"')


def eyes_stravagante(sv, sk, sex, i):
    y, dx = sk["eye_y"], sk["eye_dx"]
    eyes_plain(sv, sk, sex, 3, lid=0.05)
    if i == 0:  # star shades
        import math

        def star(x, yy):
            pts = []
            for k in range(10):
                r = 24 if k % 2 == 0 else 11
                a = math.radians(-90 + 36 * k)
                pts.append((x + r * math.cos(a), yy + r * math.sin(a), "c"))
            return pts
        _frames(sv, sk, star, C["magenta"], 4, lens=(lighter(C["magenta"], 0.6), 0.6))
    elif i == 1:  # hearts
        def heart(x, yy):
            return [(x, yy - 6, "c"), (x + 10, yy - 16), (x + 21, yy - 8), (x + 16, yy + 6), (x, yy + 17, "c"), (x - 16, yy + 6), (x - 21, yy - 8), (x - 10, yy - 16)]
        _frames(sv, sk, heart, C["scarlet"], 4, lens=(lighter(C["scarlet"], 0.4), 0.55))
    elif i == 2:  # big round coloured lenses
        _frames(sv, sk, _round_lens(22), C["teal"], 6, lens=(lighter(C["teal"], 0.5), 0.5))
    else:  # glitter shadow up to the brows
        for s in (-1, 1):
            sv.path(_closed([(CX + s * dx - 20, y - 2), (CX + s * dx - 6, y - 26), (CX + s * (dx + 24), y - 14), (CX + s * dx, y - 9)]), C["teal"], extra='fill-opacity="0.75"')
            for k in range(3):
                sv.dot(CX + s * (dx - 6 + 9 * k), y - 17 - 2 * k, 2, C["eye_white"])


# -- eyebrows (colour index) ----------------------------------------------------------------

def _brow(sv, sk, sex, i, pts_fn, width, colour=None):
    """A brow tapering from a full inner end to a fine outer tip."""
    colour = colour or HAIR[i]
    for s in (-1, 1):
        a, b, c = pts_fn(s)[:3]
        rest = pts_fn(s)[3:]
        tip = rest[-1] if rest else c
        w = width / 2
        outline = [(a[0], a[1] - w), (b[0], b[1] - w * 0.9), (tip[0], tip[1] - 1), (tip[0] + s * 1.5, tip[1] + 1), (b[0], b[1] + w * 0.8), (a[0], a[1] + w)]
        if rest:
            outline[2:2] = [(c[0], c[1] - w * 0.6)]
        sv.part(outline, colour, flat=True, width=2.2)


def brows_neutro(sv, sk, sex, i):
    y, dx = sk["brow_y"], sk["eye_dx"]
    thick = (11 if sex == "M" else 7) * [1, 0.9, 1.25, 0.8, 1.1, 1][i]
    arch = [4, 6, 2, 5, 3, 7][i] * (1.2 if sex == "F" else 1)
    slope = [0, 2, -2, 1, 3, 0][i]
    _brow(sv, sk, sex, i, lambda s: [(CX + s * (dx - 16), y + 4 - slope), (CX + s * dx, y - arch), (CX + s * (dx + 20), y + 3 + slope)], thick)


def brows_trasandato(sv, sk, sex, i, colour=None):
    y, dx = sk["brow_y"], sk["eye_dx"]
    thick = 12 if sex == "M" else 8
    if i == 2:  # nearly meeting in the middle
        _brow(sv, sk, sex, i, lambda s: [(CX + s * 3, y + 6), (CX + s * (dx - 8), y - 2), (CX + s * (dx + 20), y + 6)], thick)
    else:
        droop = [8, 3, 0, 6][i]
        _brow(sv, sk, sex, i, lambda s: [(CX + s * (dx - 16), y + 2), (CX + s * dx, y - 6 + (3 if s > 0 else 0)), (CX + s * (dx + 20), y + droop)], thick,
              colour)
        colour = colour or HAIR[i]
        for s in (-1, 1):
            for k in range(4):
                sv.line([(CX + s * (dx - 12 + 9 * k), y - 3), (CX + s * (dx - 10 + 9 * k), y - 10 - k % 2 * 3)], colour, 2.5)


def brows_prezioso(sv, sk, sex, i):
    y, dx = sk["brow_y"], sk["eye_dx"]
    thick = 6 if sex == "M" else 4
    raise_right = [0, 8, 0, 4][i]
    _brow(sv, sk, sex, i, lambda s: [(CX + s * (dx - 15), y + 3), (CX + s * (dx + 2), y - 9 - (raise_right if s > 0 else 0)), (CX + s * (dx + 21), y)], thick)


def brows_ribelle(sv, sk, sex, i):
    y, dx = sk["brow_y"], sk["eye_dx"]
    thick = 10 if sex == "M" else 6.5
    _brow(sv, sk, sex, i, lambda s: [(CX + s * (dx - 18), y + 8), (CX + s * (dx + 2), y - 2), (CX + s * (dx + 20), y - 5)], thick)
    if i in (0, 2):  # a shaved slit
        sv.line([(CX + dx + 4, y - 9), (CX + dx + 1, y + 6)], C["skin"], 4)
    if i in (1, 3):  # a brow ring
        sv.ellipse(CX + dx + 18, y - 2, 5, 7, "none", C["steel"], 3)


def brows_stravagante(sv, sk, sex, i):
    y, dx = sk["brow_y"], sk["eye_dx"]
    thick = [10, 14, 8, 12][i] * (0.8 if sex == "F" else 1)
    hi = [14, 8, 16, 11][i]
    _brow(sv, sk, sex, i, lambda s: [(CX + s * (dx - 18), y + 6), (CX + s * (dx - 2), y - hi), (CX + s * (dx + 22), y - 2), (CX + s * (dx + 28), y + 6)], thick)


# -- nose (tinted) --------------------------------------------------------------------------

def _nose(sv, sk, length, width, hook=0.0, tip=1.0, up=0.0):
    y = sk["nose_y"]
    skin, shade = C["skin"], C["skin_shade"]
    top = y - length
    pts = [(CX - 3, top), (CX + 4 + hook, top + length * 0.5), (CX + width * 0.9 + hook, y - 2 - up),
           (CX + width * 0.5, y + 8), (CX - width * 0.5, y + 8), (CX - width * 0.9, y - 2 - up)]
    sv.path(_closed(pts), skin)
    sv.path(_closed([(CX + 2, top + length * 0.4), (CX + 5 + hook, top + length * 0.62), (CX + width * 0.85 + hook, y - 1 - up), (CX + width * 0.45, y + 7), (CX + 6, y)]), shade)
    sv.line([(CX - width * 0.95, y - 4 - up), (CX - width * 0.5, y + 7), (CX, y + 9 * tip), (CX + width * 0.5, y + 7), (CX + width * 0.95, y - 4 - up)], width=3.2)
    sv.line([(CX + 1, top + 6), (CX + 5 + hook, top + length * 0.55), (CX + width * 0.8 + hook, y - 5 - up)], width=2.6)
    for s in (-1, 1):
        sv.ellipse(CX + s * width * 0.38, y + 3, 3.2, 2.2, C["nostril"])


def nose_neutro(sv, sk, sex, i):
    k = 0.85 if sex == "F" else 1.0
    length, width, hook, up = [(30, 15, 0, 0), (40, 14, 3, 0), (26, 18, 0, 2), (44, 16, 7, -2), (34, 20, 1, 0), (24, 13, 0, 4)][i]
    _nose(sv, sk, length * k, width * k, hook * k, up=up)


def nose_prezioso(sv, sk, sex, i):
    k = 0.85 if sex == "F" else 1.0
    length, width, up = [(36, 12, 5), (30, 12, 3), (40, 13, 6), (28, 11, 4)][i]
    _nose(sv, sk, length * k, width * k, 2, up=up)
    if i == 2:
        sv.dot(CX + 9, sk["nose_y"] + 1, 3.5, C["diamond"])


def nose_ribelle(sv, sk, sex, i):
    k = 0.85 if sex == "F" else 1.0
    y = sk["nose_y"]
    _nose(sv, sk, [34, 30, 38, 32][i] * k, [16, 15, 18, 15][i] * k, [0, 2, 6, 0][i])
    if i == 0:  # nose ring
        sv.ellipse(CX + 10 * k, y + 6, 6, 6, "none", C["steel"], 2.8)
    elif i == 1:  # septum ring
        sv.ellipse(CX, y + 12, 7, 5, "none", C["steel"], 3)
    elif i == 2:  # an old break, taped
        sv.raw(f'<rect x="{CX - 16}" y="{y - 26}" width="32" height="10" rx="3" fill="{C["cream"]}" stroke="{C["outline"]}" stroke-width="2" transform="rotate(-12 {CX} {y - 21})"/>')
    else:  # studs
        sv.dot(CX + 10 * k, y - 2, 3.2, C["steel"])
        sv.dot(CX - 10 * k, y - 2, 3.2, C["steel"])


# -- cheeks (colour index) ------------------------------------------------------------------

def _beard_points(sk, depth, top_y, jaw_only=False):
    pts = []
    for a in range(100, 261, 16):
        pts.append(head_point(sk, a, 3))
    cx, cy = sk["head"]
    inner_top = top_y
    mouth_y = sk["mouth_y"]
    inner = [(CX - 52, inner_top), (CX - 40, mouth_y + 4), (CX, mouth_y + 22 - depth), (CX + 40, mouth_y + 4), (CX + 52, inner_top)]
    if jaw_only:
        inner = [(CX - 60, inner_top), (CX - 52, mouth_y + 10), (CX, sk["head"][1] + sk["head_ry"] - depth), (CX + 52, mouth_y + 10), (CX + 60, inner_top)]
    return pts + inner


def cheeks_man(sv, sk, model, i):
    colour = HAIR[i]
    if model == "trasandato":  # stubble
        sv.path(_closed(_beard_points(sk, 0, sk["nose_y"] - 5)), colour, extra='fill-opacity="0.3"')
        import random
        rnd = random.Random(i)
        for _ in range(40):
            a = rnd.uniform(110, 250)
            g = rnd.uniform(-22, -2)
            x, y = head_point(sk, a, g)
            if abs(x - CX) < 30 and y < sk["mouth_y"] + 12:
                continue
            sv.dot(x, y, 1.6, darker(colour, 0.2))
    elif model == "prezioso":  # a trimmed, pointed beard
        pts = _beard_points(sk, 6, sk["nose_y"] + 2, jaw_only=True)
        pts[len(pts) // 2 - 3] = (CX, sk["head"][1] + sk["head_ry"] + 22)
        sv.part(pts, colour)
    elif model == "ribelle":  # long sideburns down to the jaw
        for s in (-1, 1):
            top = head_point(sk, s * 86, -3)
            low = head_point(sk, s * 118, -3)
            sv.part([top, (top[0] - s * 20, top[1] + 4), (low[0] - s * 22, low[1] - 6), low], colour)
    else:  # mutton chops joined by a moustache
        for s in (-1, 1):
            pts = [head_point(sk, s * a, -2) for a in (84, 100, 116, 128)]
            inner = [(CX + s * 30, sk["mouth_y"] + 2), (CX + s * 34, sk["mouth_y"] - 14), (pts[1][0] - s * 26, pts[1][1]), (pts[0][0] - s * 18, pts[0][1])]
            sv.part(pts + inner, colour)
        moustache(sv, sk, colour, "walrus")


def cheeks_woman(sv, sk, model, i):
    y = sk["nose_y"] + 2
    x = sk["eye_dx"] + 12
    rouge = ROUGE[i]
    if model == "trasandato":  # freckles and a smudge
        import random
        rnd = random.Random(i + 7)
        for s in (-1, 1):
            for _ in range(9):
                sv.dot(CX + s * rnd.uniform(x - 18, x + 12), y + rnd.uniform(-16, 8), 2.2, mix(HAIR[i], C["skin"], 0.35))
        sv.ellipse(CX - x, y + 10, 12, 6, C["dirt"], opacity=0.25)
    elif model == "prezioso":  # soft blush and a beauty mark
        for s in (-1, 1):
            sv.ellipse(CX + s * x, y, 17, 10, rouge, opacity=0.45)
        sv.dot(CX + x - 4, y + 18, 2.6, C["ink"])
    elif model == "ribelle":  # sharp contour and a little star
        for s in (-1, 1):
            sv.path(_closed([(CX + s * (x + 18), y - 18), (CX + s * (x - 12), y + 6), (CX + s * (x + 14), y - 2)]), rouge, extra='fill-opacity="0.6"')
        import math
        star = [(CX - x + 9 * math.cos(math.radians(-90 + 36 * k)) * (1 if k % 2 == 0 else 0.45),
                 y + 12 + 9 * math.sin(math.radians(-90 + 36 * k)) * (1 if k % 2 == 0 else 0.45), "c") for k in range(10)]
        sv.path(_closed(star), C["ink"])
    else:  # round rouge and glitter
        for s in (-1, 1):
            sv.ellipse(CX + s * x, y + 2, 15, 15, rouge, opacity=0.75)
            for k in range(3):
                sv.dot(CX + s * (x - 8 + 8 * k), y - 16 + 3 * k, 2, C["gold"])


# -- mouth (colour index) -------------------------------------------------------------------

def lips(sv, sk, w, smile, open_=0.0, colour=None, full=0.0, skew=0.0):
    """A mouth: its line, coloured lips when a colour is given, teeth when open."""
    y = sk["mouth_y"]
    if colour:
        upper = [(CX - w, y + skew), (CX - w * 0.45, y - 6 - full), (CX, y - 3 - full * 0.5), (CX + w * 0.45, y - 6 - full), (CX + w, y - skew)]
        lower = [(CX + w, y - skew), (CX + w * 0.4, y + 8 + full + open_), (CX - w * 0.4, y + 8 + full + open_)]
        sv.path(_closed(upper + lower), colour)
    if open_ > 0:
        sv.path(_closed([(CX - w * 0.8, y), (CX, y - 2 + smile * 0.3), (CX + w * 0.8, y), (CX, y + open_ + smile * 0.6)]), C["mouth_dark"])
        sv.path(_closed([(CX - w * 0.55, y + 0.5), (CX + w * 0.55, y + 0.5), (CX + w * 0.4, y + 5), (CX - w * 0.4, y + 5)]), C["eye_white"])
    sv.line([(CX - w, y - smile + skew), (CX - w * 0.5, y + smile * 0.3), (CX, y + smile * 0.55), (CX + w * 0.5, y + smile * 0.3), (CX + w, y - smile - skew)], width=3.4)
    if not colour:
        sv.line([(CX - w * 0.3, y + 10 + smile * 0.2), (CX + w * 0.3, y + 10 + smile * 0.2)], C["lip_shade"], 3)


def moustache(sv, sk, colour, kind):
    """A moustache: "plain", "pencil", "walrus" or "curl"."""
    y = sk["mouth_y"] - 7
    if kind == "walrus":
        pts = [(CX, y - 8), (CX + 22, y - 9), (CX + 34, y + 6), (CX + 20, y + 6), (CX, y + 2), (CX - 20, y + 6), (CX - 34, y + 6), (CX - 22, y - 9)]
    elif kind == "pencil":
        pts = [(CX, y - 1), (CX + 24, y), (CX + 26, y + 3), (CX, y + 2), (CX - 26, y + 3), (CX - 24, y)]
    elif kind == "curl":
        pts = [(CX, y - 6), (CX + 18, y - 6), (CX + 36, y - 2), (CX + 44, y - 14), (CX + 40, y + 2), (CX + 18, y + 5), (CX, y + 1),
               (CX - 18, y + 5), (CX - 40, y + 2), (CX - 44, y - 14), (CX - 36, y - 2), (CX - 18, y - 6)]
    else:
        pts = [(CX, y - 5), (CX + 20, y - 6), (CX + 28, y + 4), (CX, y + 1), (CX - 28, y + 4), (CX - 20, y - 6)]
    sv.part(pts, colour)


def mouth_neutro(sv, sk, sex, i):
    if sex == "F":
        lips(sv, sk, [20, 18, 21, 17, 19, 20][i], [3, 1, 5, 0, 2, 6][i], [0, 0, 4, 0, 0, 6][i], LIPS[i], full=[1, 2, 0, 2, 1, 0][i])
        return
    lips(sv, sk, [20, 22, 18, 21, 19, 23][i], [4, 0, 6, -2, 2, 3][i], [0, 0, 5, 0, 0, 0][i])
    if i in (1, 4, 5):
        moustache(sv, sk, HAIR[i], ["", "plain", "", "", "pencil", "walrus"][i])


def mouth_trasandato(sv, sk, sex, i):
    colour = LIPS[i] if sex == "F" else None
    lips(sv, sk, 20, [-3, 2, 0, -1][i], [0, 5, 0, 0][i], colour, skew=[4, 0, 3, 0][i])
    y = sk["mouth_y"]
    if i == 1:  # a missing tooth
        sv.raw(f'<rect x="{CX + 2}" y="{y}" width="6" height="5" fill="{C["mouth_dark"]}"/>')
    if i == 2:  # a toothpick
        sv.line([(CX + 14, y + 1), (CX + 40, y - 6)], C["tan"], 3)
    if i == 3 and sex == "M":
        moustache(sv, sk, HAIR[i], "walrus")


def mouth_prezioso(sv, sk, sex, i):
    colour = LIPS[i] if sex == "F" else None
    lips(sv, sk, [15, 17, 16, 14][i], [2, 3, 1, 2][i], 0, colour, full=1, skew=[0, 3, 0, 2][i])
    if sex == "M" and i in (0, 2):
        moustache(sv, sk, HAIR[i], "pencil")


def mouth_ribelle(sv, sk, sex, i):
    # Dark lipstick, still in the shared colour order.
    colour = darker(LIPS[i], 0.5) if sex == "F" else None
    lips(sv, sk, 20, [-2, 1, -4, 0][i], 0, colour, skew=[5, 0, 2, -4][i])
    y = sk["mouth_y"]
    if i in (0, 3):  # lip ring
        sv.ellipse(CX + 10, y + 9, 5, 6, "none", C["steel"], 2.8)
    if i == 2 and sex == "M":
        sv.part([(CX - 10, y + 16), (CX + 10, y + 16), (CX + 6, y + 34), (CX, y + 38), (CX - 6, y + 34)], HAIR[i])


def mouth_stravagante(sv, sk, sex, i):
    # Loud lipstick, still in the shared colour order.
    colour = mix(LIPS[i], C["magenta"], 0.45) if sex == "F" else None
    lips(sv, sk, 24, 7, [7, 0, 8, 0][i], colour, full=3 if sex == "F" else 0)
    y = sk["mouth_y"]
    if i in (0, 2):  # a gold tooth in the grin
        sv.raw(f'<rect x="{CX + 4}" y="{y + 1}" width="7" height="5" fill="{C["gold"]}"/>')
    if sex == "M" and i in (1, 3):
        moustache(sv, sk, HAIR[i], "curl")


# -- ears (tinted) --------------------------------------------------------------------------

def _ears(sv, sk, size=1.0, lobe=1.0, stick=0.0):
    y = sk["eye_y"] + 6
    rx = sk["head_rx"]
    for s in (-1, 1):
        x = CX + s * (rx - 6)
        pts = [(x, y - 18 * size), (x + s * (12 + stick) * size, y - 24 * size), (x + s * (20 + stick) * size, y - 10 * size),
               (x + s * (16 + stick * 0.6) * size, y + 14 * size), (x + s * 8 * size, y + 24 * size * lobe), (x - s * 2, y + 18 * size)]
        sv.path(_closed(pts), C["skin"])
        sv.line(pts, width=3.2, closed=True)
        sv.line([(x + s * 10 * size, y - 12 * size), (x + s * 14 * size, y), (x + s * 8 * size, y + 10 * size)], C["skin_shade"], 3)


def ears_neutro(sv, sk, sex, i):
    k = 0.85 if sex == "F" else 1.0
    _ears(sv, sk, [1, 1.1, 0.95, 1.15, 1, 0.9][i] * k, [1, 1.1, 0.9, 1.2, 1, 1][i], [0, 3, 0, 6, 1, 0][i])
    if sex == "F" and i in (1, 3, 5):
        y = sk["eye_y"] + 6 + 26 * k
        for s in (-1, 1):
            sv.dot(CX + s * (sk["head_rx"] + 1), y, 3.6, [C["gold"], C["pearl"], C["steel"]][i // 2])


def ears_trasandato(sv, sk, sex, i):
    _ears(sv, sk, [1.2, 1.05, 1.25, 1.1][i] * (0.9 if sex == "F" else 1), 1.2, [8, 2, 10, 4][i])
    if i == 3:  # a pencil stub behind the ear
        x = CX + sk["head_rx"] + 6
        y = sk["eye_y"] - 10
        sv.line([(x - 16, y - 10), (x + 12, y + 2)], C["mustard"], 6)


def ears_prezioso(sv, sk, sex, i):
    k = 0.85 if sex == "F" else 1.0
    _ears(sv, sk, k)
    y = sk["eye_y"] + 6 + 24 * k
    for s in (-1, 1):
        x = CX + s * (sk["head_rx"] + 2)
        if i == 0:
            sv.ellipse(x, y + 12, 9, 12, "none", C["gold"], 3.5)
        elif i == 1:
            sv.dot(x, y + 2, 5, C["diamond"])
            sv.ellipse(x, y + 2, 5, 5, "none", C["gold"], 1.5)
        elif i == 2:
            sv.line([(x, y), (x, y + 14)], C["gold"], 2)
            sv.ellipse(x, y + 20, 6, 7, C["pearl"], C["outline"], 1.5)
        else:
            sv.dot(x, y + 2, 4.5, C["emerald"])
            sv.line([(x, y + 6), (x, y + 22)], C["gold"], 2)
            sv.dot(x, y + 24, 3.5, C["emerald"])


def ears_ribelle(sv, sk, sex, i):
    k = 0.85 if sex == "F" else 1.0
    _ears(sv, sk, k)
    y = sk["eye_y"] + 6
    for s in (-1, 1):
        x = CX + s * (sk["head_rx"] + 10 * k)
        if i == 0:  # a row of rings
            for j in range(3):
                sv.ellipse(x + s * (6 - j * 2), y - 14 + j * 12, 4, 5, "none", C["steel"], 2.5)
        elif i == 1:  # a stretched lobe
            sv.ellipse(CX + s * (sk["head_rx"] + 4), y + 22 * k, 7, 7, C["ink"], C["steel"], 2.5)
        elif i == 2:  # a safety pin
            sv.line([(x, y + 12), (x + s * 3, y + 34)], C["steel"], 2.5)
            sv.dot(x + s * 3, y + 35, 3, C["steel"])
        else:  # a cuff and a stud
            sv.line([(x + s * 4, y - 20), (x + s * 8, y - 8)], C["steel"], 4)
            sv.dot(x - s * 2, y + 18 * k, 3.5, C["ink"])
