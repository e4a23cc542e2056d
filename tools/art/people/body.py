"""The figure's skeleton: one canvas, one pivot (the feet at the bottom centre) and the places of
head, limbs and torso for each sex, so that every layer drawn from it lands on every other."""

import math

WIDTH, HEIGHT = 500, 1000
CX = 250

SKELETONS = {
    "M": dict(
        head=(250, 146), head_rx=80, head_ry=100, chin=0.26,
        neck_w=58, neck_top=226, shoulder_y=294, shoulder_x=98,
        chest_x=94, waist_y=545, waist_x=80, hip_y=600, hip_x=84,
        arm=[(104, 318), (118, 440), (124, 552)], arm_w=[40, 33, 27],
        hand=(126, 580), hand_r=(17, 25),
        leg=[(44, 600), (43, 770), (39, 922)], leg_w=[70, 52, 38],
        foot_y=948, eye_y=158, eye_dx=33, brow_y=141, nose_y=194, mouth_y=220,
    ),
    "F": dict(
        head=(250, 152), head_rx=75, head_ry=96, chin=0.30,
        neck_w=46, neck_top=232, shoulder_y=298, shoulder_x=80,
        chest_x=80, waist_y=475, waist_x=58, hip_y=590, hip_x=86,
        arm=[(86, 318), (99, 436), (107, 545)], arm_w=[33, 27, 22],
        hand=(109, 570), hand_r=(14, 21),
        leg=[(42, 600), (37, 770), (32, 922)], leg_w=[66, 44, 30],
        foot_y=948, eye_y=164, eye_dx=30, brow_y=147, nose_y=198, mouth_y=224,
    ),
}


def head_point(sk, degrees, grow=0.0, grow_y=None):
    """A point of the head's outline: 0 degrees at the crown, clockwise, widened by `grow`."""
    a = math.radians(degrees - 90)
    cx, cy = sk["head"]
    s = math.sin(a)
    narrow = 1 - sk["chin"] * max(0.0, s) ** 2
    gy = grow if grow_y is None else grow_y
    return (cx + (sk["head_rx"] + grow) * math.cos(a) * narrow, cy + (sk["head_ry"] + gy) * s)


def head_outline(sk, grow=0.0, steps=20):
    return [head_point(sk, 360.0 * i / steps, grow) for i in range(steps)]


def side(p, s):
    """The point on side s (1 right, -1 left) of the axis."""
    return (CX + s * p[0], p[1])


def arm_spine(sk, s):
    return [side(p, s) for p in sk["arm"]]


def leg_spine(sk, s):
    return [side(p, s) for p in sk["leg"]]


def torso(sk, top=None, bottom=None, grow=0.0, neck_open=0.0):
    """The torso's outline from the shoulders to the hips, widened by `grow`."""
    g = grow
    sy = sk["shoulder_y"] if top is None else top
    by = sk["hip_y"] + 10 if bottom is None else bottom
    nx = sk["neck_w"] / 2 + 4 + neck_open
    right = [
        (CX, sy - 10 + neck_open * 0.8),
        (CX + nx, sy - 10, "c"),
        (CX + sk["shoulder_x"] * 0.7 + g, sy - 4),
        (CX + sk["shoulder_x"] + g, sy + 18),
        (CX + sk["chest_x"] + g, sy + 90),
        (CX + sk["waist_x"] + g, sk["waist_y"]),
        (CX + sk["hip_x"] + g, by, "c"),
        (CX, by + 4),
    ]
    left = [(2 * CX - p[0], p[1]) + tuple(p[2:]) for p in reversed(right[1:-1])]
    return right + left


def hand_points(sk, s):
    """A hand hanging at the side, its thumb towards the body."""
    hx, hy = side(sk["hand"], s)
    rx, ry = sk["hand_r"]
    pts = [(-0.75, -1.0), (0.75, -1.0), (1.0, -0.15), (0.98, 0.6), (0.55, 1.08), (-0.15, 1.12), (-0.7, 0.85),
           (-0.9, 0.4), (-1.12, 0.12), (-1.08, -0.3), (-0.85, -0.55)]
    return [(hx + s * u * rx, hy + v * ry) for u, v in pts]


def draw_body(sv, sex, legs=True):
    """The tinted body: skin from head to feet, drawn in the lightest skin tone (a bust leaves
    out the legs)."""
    from colours import C
    from shapes import limb

    skin, shade_skin = C["skin"], C["skin_shade"]
    sk = SKELETONS[sex]
    for s in (1, -1) if legs else ():
        sv.part(limb(leg_spine(sk, s), sk["leg_w"]), skin)
    for s in (1, -1):
        sv.part(limb(arm_spine(sk, s), sk["arm_w"]), skin)
        sv.part(hand_points(sk, s), skin)
        hx, hy = side(sk["hand"], s)
        rx, ry = sk["hand_r"]
        sv.line([(hx - s * rx * 0.2, hy + ry * 0.1), (hx - s * rx * 0.75, hy + ry * 0.5)], shade_skin, 3)
    sv.part(torso(sk), skin)
    nw = sk["neck_w"] / 2
    top = sk["neck_top"]
    neck = [(CX - nw, top), (CX + nw, top), (CX + nw + 2, sk["shoulder_y"] - 4), (CX + nw + 10, sk["shoulder_y"] + 4, "c"),
            (CX - nw - 10, sk["shoulder_y"] + 4, "c"), (CX - nw - 2, sk["shoulder_y"] - 4)]
    sv.part(neck, skin)
    sv.line([(CX - nw + 6, top + 28), (CX, top + 38), (CX + nw - 6, top + 28)], shade_skin, 3)
    sv.part(head_outline(sk), skin, round_=True)
