"""Hair (colour index) and hats. Hair is drawn in the man's head space and fitted to the
woman's head, so one outline serves both where the styles agree."""

from body import CX
from colours import C, HAIR
from shapes import darker, lighter, mix, smooth, sym

# The head the hair and hats are drawn around: centre and radii.
DRAWN_HEAD = (250, 150, 72, 92)


def fit(sk, pts):
    """Points drawn around DRAWN_HEAD, moved onto this head."""
    mx, my, mrx, mry = DRAWN_HEAD
    hy = sk["head"][1]
    kx, ky = sk["head_rx"] / mrx, sk["head_ry"] / mry
    return [(CX + (p[0] - mx) * kx, hy + (p[1] - my) * ky) + tuple(p[2:]) for p in pts]


def _hair(sv, sk, pts, colour, strands=(), symmetric=True):
    shape = fit(sk, sym(pts) if symmetric else pts)
    sv.part(shape, colour, round_=True)
    for strand in strands:
        sv.line(fit(sk, strand), darker(colour, 0.25), 3)
    return shape


def _mirror(strands):
    return list(strands) + [[(2 * CX - p[0], p[1]) for p in s] for s in strands]


# Hairlines shared by many cuts: the right half from the crown to the middle of the fringe.
SHORT = [(250, 44), (296, 54), (326, 92), (333, 138), (330, 168), (318, 168, "c"), (314, 124), (296, 104), (270, 96), (250, 98)]
CROP = [(250, 50), (294, 58), (322, 94), (326, 140), (322, 160), (316, 160, "c"), (314, 118), (300, 94), (270, 88), (250, 90)]


def hair_man(sv, sk, model, i, colour=None):
    c = colour or HAIR[i]
    if model == "neutro":
        if i == 0:  # short and tidy
            _hair(sv, sk, SHORT, c, _mirror([[(270, 60), (292, 80)]]))
        elif i == 1:  # side parting
            _hair(sv, sk, [(206, 46), (262, 40), (308, 56), (330, 94), (334, 140), (330, 168), (318, 168, "c"), (314, 122), (300, 96), (256, 92),
                           (214, 88), (190, 110), (186, 132), (182, 166, "c"), (170, 166), (168, 120), (176, 80)], c,
                  [[(214, 50), (220, 88)], [(240, 50), (280, 66), (306, 90)]], symmetric=False)
        elif i == 2:  # curls on top
            top = [(250, 30), (272, 32), (290, 40), (310, 50), (324, 66), (332, 90), (334, 130), (330, 166), (318, 166, "c"), (314, 122), (302, 104),
                   (286, 110), (270, 100), (250, 106)]
            _hair(sv, sk, top, c, _mirror([[(262, 50), (272, 64)], [(296, 62), (306, 78)]]))
        elif i == 3:  # thinning on top
            for s in (-1, 1):
                pts = [(CX + s * 60, 96), (CX + s * 78, 106), (CX + s * 84, 140), (CX + s * 80, 168), (CX + s * 68, 168, "c"), (CX + s * 64, 128)]
                sv.part(fit(sk, pts), c, round_=True)
            sv.line(fit(sk, [(232, 70), (250, 64), (268, 70)]), c, 3)
        elif i == 4:  # buzz cut
            _hair(sv, sk, CROP, c)
        else:  # a swept quiff
            _hair(sv, sk, [(220, 36), (270, 24), (310, 40), (330, 80), (334, 130), (330, 166), (318, 166, "c"), (314, 122), (298, 100), (270, 96),
                           (240, 84), (214, 96), (188, 116), (184, 166, "c"), (170, 166), (166, 120), (176, 74), (196, 50)], c,
                  [[(226, 44), (262, 40), (296, 56)], [(214, 70), (246, 66)]], symmetric=False)
    elif model == "professionale":
        if i == 0:  # combed back
            _hair(sv, sk, [(250, 42), (296, 50), (326, 88), (332, 136), (328, 162), (318, 162, "c"), (314, 118), (296, 90), (270, 80), (250, 80)], c,
                  _mirror([[(256, 50), (290, 70)], [(262, 64), (298, 84)]]))
        elif i == 1:  # sharp side parting
            _hair(sv, sk, [(214, 42), (266, 38), (310, 52), (330, 92), (332, 140), (328, 162), (318, 162, "c"), (314, 120), (298, 96), (250, 90, "c"),
                           (218, 84, "c"), (196, 104), (186, 162, "c"), (172, 162), (168, 116), (180, 70)], c,
                  [[(218, 46), (218, 84)], [(232, 56), (300, 70)]], symmetric=False)
        elif i == 2:  # short, neat crop
            _hair(sv, sk, CROP, c, _mirror([[(266, 62), (294, 78)]]))
        else:  # tidy with a touch of grey at the temples
            _hair(sv, sk, SHORT, c)
            for s in (-1, 1):
                sv.line(fit(sk, [(CX + s * 70, 124), (CX + s * 76, 160)]), lighter(c, 0.45), 6)
    elif model == "trasandato":
        if i == 0:  # bed hair
            spikes = [(250, 34), (262, 22), (280, 40), (300, 28), (310, 52), (332, 50), (330, 80), (346, 96), (336, 130), (342, 172), (320, 172, "c"),
                      (314, 126), (300, 106), (284, 116), (268, 100), (250, 108)]
            _hair(sv, sk, spikes, c)
        elif i == 1:  # long and lank
            _hair(sv, sk, [(250, 44), (298, 54), (328, 92), (336, 150), (338, 240), (336, 290), (318, 284, "c"), (316, 200), (312, 130), (296, 100),
                           (272, 108), (250, 98)], c, _mirror([[(326, 150), (326, 270)], [(270, 60), (300, 96)]]))
        elif i == 2:  # a comb-over that gave up
            for s in (-1, 1):
                sv.part(fit(sk, [(CX + s * 60, 100), (CX + s * 80, 110), (CX + s * 86, 150), (CX + s * 82, 172), (CX + s * 68, 172, "c"), (CX + s * 64, 128)]), c,
                        round_=True)
            for k in range(3):
                sv.line(fit(sk, [(190, 100 - k * 8), (240, 68 - k * 6), (300, 78 - k * 4), (318, 98 - k * 6)]), c, 4)
        else:  # shaggy mop
            _hair(sv, sk, [(250, 38), (290, 42), (320, 64), (338, 100), (340, 150), (344, 200), (326, 196), (320, 210), (314, 160, "c"), (308, 120),
                           (292, 124), (282, 108), (266, 126), (250, 112)], c, _mirror([[(270, 56), (286, 90)], [(316, 110), (330, 170)]]))
    elif model == "prezioso":
        if i == 0:  # a glossy pompadour
            _hair(sv, sk, [(250, 18), (286, 20), (314, 40), (330, 80), (332, 130), (328, 160), (318, 160, "c"), (314, 118), (300, 92), (270, 82),
                           (250, 84)], c, _mirror([[(256, 28), (292, 48), (310, 80)]]))
            sv.line(fit(sk, [(226, 32), (252, 26), (276, 32)]), lighter(c, 0.5), 5)
        elif i == 1:  # slicked back with shine
            _hair(sv, sk, [(250, 44), (296, 50), (326, 88), (332, 136), (328, 162), (318, 162, "c"), (314, 118), (296, 90), (270, 80), (250, 78)], c)
            for k in range(3):
                sv.line(fit(sk, [(222 + k * 14, 56), (234 + k * 16, 74)]), lighter(c, 0.5), 3)
        elif i == 2:  # coiffed waves
            _hair(sv, sk, [(250, 34), (274, 30), (300, 42), (322, 62), (334, 100), (334, 140), (328, 164), (318, 164, "c"), (314, 120), (300, 100),
                           (284, 92), (266, 100), (250, 92)], c, _mirror([[(250, 52), (276, 46), (300, 62)], [(262, 72), (290, 70), (314, 90)]]))
        else:  # a silver-fox sweep
            _hair(sv, sk, [(190, 56), (240, 34), (296, 42), (326, 80), (334, 130), (330, 164), (318, 164, "c"), (314, 118), (296, 94), (256, 86),
                           (216, 92), (188, 118), (184, 164, "c"), (170, 164), (166, 116), (174, 76)], c,
                  [[(200, 64), (260, 46), (306, 66)], [(206, 84), (270, 62)]], symmetric=False)
    elif model == "ribelle":
        if i == 0:  # mohawk
            sv.part(fit(sk, [(250, -16), (270, 20), (274, 60), (268, 96, "c"), (232, 96, "c"), (226, 60), (230, 20)]), c)
            for s in (-1, 1):
                sv.path(smooth(fit(sk, [(CX + s * 36, 64), (CX + s * 70, 90), (CX + s * 78, 150), (CX + s * 66, 150), (CX + s * 56, 96)])), c,
                        extra='fill-opacity="0.35"')
        elif i == 1:  # spikes
            spikes = [(250, 4, "c"), (266, 44), (284, 10, "c"), (296, 48), (320, 28, "c"), (320, 66), (348, 64, "c"), (332, 98), (350, 112, "c"),
                      (330, 130), (330, 166), (318, 166, "c"), (314, 122), (296, 104), (270, 96), (250, 100)]
            _hair(sv, sk, spikes, c)
        elif i == 2:  # long rocker mane
            _hair(sv, sk, [(250, 36), (300, 44), (334, 84), (346, 150), (356, 230), (366, 310), (330, 300), (336, 250), (318, 210, "c"), (314, 130),
                           (298, 104), (270, 98), (250, 102)], c, _mirror([[(336, 160), (348, 280)], [(270, 54), (306, 90)]]))
        else:  # shaved sides, a long top swept over
            _hair(sv, sk, [(196, 62), (240, 30), (300, 36), (340, 70), (348, 110), (330, 116), (314, 96), (270, 86), (226, 84), (200, 96)], c,
                  [[(220, 50), (300, 52), (336, 90)]], symmetric=False)
            for s in (-1, 1):
                sv.path(smooth(fit(sk, [(CX + s * 56, 90), (CX + s * 76, 104), (CX + s * 80, 160), (CX + s * 68, 160), (CX + s * 60, 110)])), c,
                        extra='fill-opacity="0.35"')
    else:  # stravagante
        if i == 0:  # a great round afro
            _hair(sv, sk, [(250, 0), (310, 8), (354, 50), (372, 110), (366, 170), (344, 196), (322, 180, "c"), (316, 126), (300, 104), (270, 98),
                           (250, 100)], c, _mirror([[(290, 30), (300, 44)], [(340, 90), (348, 108)], [(262, 40), (268, 60)]]))
        elif i == 1:  # a towering pompadour
            _hair(sv, sk, [(250, -20), (300, -14), (330, 16), (336, 70), (334, 130), (328, 160), (318, 160, "c"), (314, 118), (300, 90), (270, 84),
                           (250, 86)], c, _mirror([[(262, -6), (308, 10), (324, 56)], [(258, 20), (296, 34)]]))
        elif i == 2:  # long flowing curls
            _hair(sv, sk, [(250, 34), (300, 40), (340, 80), (352, 140), (364, 200), (350, 240), (366, 290), (336, 300), (330, 250), (316, 200, "c"),
                           (312, 128), (296, 100), (270, 96), (250, 100)], c, _mirror([[(340, 200), (350, 230), (340, 260)], [(270, 52), (300, 80)]]))
        else:  # a towering crest of curls
            pts = [(250, -8), (272, -2), (286, 14), (310, 14), (324, 36), (344, 48), (344, 78), (356, 100), (340, 126), (332, 166), (318, 166, "c"),
                   (314, 122), (296, 104), (270, 96), (250, 100)]
            _hair(sv, sk, pts, c, _mirror([[(266, 14), (276, 30)], [(318, 48), (326, 66)]]))


def hair_woman(sv, sk, model, i, colour=None):
    c = colour or HAIR[i]
    if model == "neutro":
        if i == 0:  # a bob
            _hair(sv, sk, [(250, 40), (300, 48), (334, 90), (344, 150), (348, 230), (330, 240), (318, 236, "c"), (316, 170), (312, 120), (290, 96),
                           (262, 90), (250, 100)], c, _mirror([[(270, 58), (300, 90)], [(330, 150), (334, 220)]]))
        elif i == 1:  # a ponytail
            sv.part(fit(sk, [(300, 66), (350, 70), (370, 130), (364, 220), (348, 250), (346, 190), (340, 130), (320, 100)]), c)
            _hair(sv, sk, [(250, 44), (298, 52), (328, 90), (334, 140), (330, 176), (318, 176, "c"), (314, 124), (294, 98), (262, 94), (250, 98)], c,
                  _mirror([[(262, 56), (292, 70)]]))
        elif i == 2:  # long and straight
            _hair(sv, sk, [(250, 40), (300, 48), (334, 90), (342, 160), (344, 260), (342, 330), (318, 326, "c"), (318, 200), (312, 120), (286, 90),
                           (262, 100), (250, 94)], c, _mirror([[(330, 170), (332, 310)]]))
        elif i == 3:  # shoulder-length waves
            _hair(sv, sk, [(250, 38), (302, 46), (338, 90), (350, 150), (342, 200), (356, 250), (346, 292), (324, 286), (328, 240), (316, 200, "c"),
                           (312, 120), (292, 100), (266, 104), (250, 96)], c, _mirror([[(338, 200), (344, 240), (334, 272)]]))
        elif i == 4:  # a bun
            sv.part(fit(sk, [(250, 4), (280, 8), (290, 28), (280, 50), (250, 54), (220, 50), (210, 28), (220, 8)]), c, round_=True)
            _hair(sv, sk, [(250, 44), (296, 52), (326, 92), (332, 140), (328, 176), (318, 176, "c"), (314, 124), (294, 96), (264, 88), (250, 90)], c,
                  _mirror([[(256, 50), (300, 80)]]))
        else:  # a pixie cut
            _hair(sv, sk, [(214, 40), (270, 34), (314, 52), (332, 94), (332, 150), (320, 160, "c"), (314, 118), (296, 98), (254, 96), (226, 112),
                           (196, 122), (184, 150), (172, 150), (168, 100), (184, 60)], c, [[(220, 46), (280, 60), (300, 86)]], symmetric=False)
    elif model == "professionale":
        if i == 0:  # a neat bun at the back
            sv.part(fit(sk, [(250, 18), (276, 22), (284, 40), (272, 56), (250, 58), (228, 56), (216, 40), (224, 22)]), c, round_=True)
            _hair(sv, sk, [(250, 44), (296, 52), (326, 92), (332, 140), (328, 170), (318, 170, "c"), (314, 122), (296, 92), (264, 84), (250, 86)], c,
                  _mirror([[(256, 52), (300, 82)]]))
        elif i == 1:  # a sleek bob
            _hair(sv, sk, [(250, 40), (300, 48), (332, 90), (340, 150), (342, 224), (320, 232, "c"), (316, 170), (312, 120), (290, 96), (250, 88, "c")], c,
                  _mirror([[(264, 52), (308, 100)]]))
        elif i == 2:  # a low chignon
            for s in (-1, 1):
                sv.part(fit(sk, [(CX + s * 60, 190), (CX + s * 88, 196), (CX + s * 92, 226), (CX + s * 70, 236), (CX + s * 58, 214)]), c, round_=True)
            _hair(sv, sk, [(250, 44), (298, 52), (328, 94), (334, 150), (330, 200), (318, 196, "c"), (314, 124), (294, 96), (262, 90), (250, 92)], c)
        else:  # shoulder length with a side parting
            _hair(sv, sk, [(222, 40), (280, 42), (322, 70), (340, 130), (344, 220), (342, 290), (320, 288, "c"), (318, 200), (312, 122), (280, 96),
                           (230, 90, "c"), (196, 114), (184, 200), (182, 290, "c"), (158, 290), (156, 200), (160, 110), (182, 62)], c,
                  [[(226, 44), (230, 90)], [(332, 150), (334, 270)], [(168, 150), (166, 270)]], symmetric=False)
    elif model == "trasandato":
        if i == 0:  # a messy bun, strands escaping
            sv.part(fit(sk, [(250, 0), (284, 4), (298, 30), (280, 52), (250, 50), (216, 54), (200, 26), (222, 4)]), c, round_=True)
            _hair(sv, sk, [(250, 44), (298, 52), (328, 92), (334, 140), (330, 176), (318, 176, "c"), (314, 124), (294, 98), (262, 94), (250, 98)], c)
            for strand in ([(326, 110), (338, 170), (330, 210)], [(180, 116), (166, 170), (176, 200)], [(230, 90), (222, 120)]):
                sv.line(fit(sk, strand), c, 3.5)
        elif i == 1:  # frizz
            pts = [(250, 24), (272, 18), (290, 30), (316, 30), (330, 56), (352, 72), (352, 106), (368, 132), (356, 164), (370, 200), (352, 226),
                   (360, 256), (334, 256), (320, 220), (316, 160, "c"), (312, 120), (292, 104), (268, 110), (250, 102)]
            _hair(sv, sk, pts, c)
        elif i == 2:  # long and unwashed
            _hair(sv, sk, [(250, 44), (298, 54), (330, 92), (338, 150), (340, 250), (346, 330), (332, 318), (322, 332), (318, 220, "c"), (312, 124),
                           (296, 104), (272, 112), (250, 100)], c, _mirror([[(330, 160), (334, 300)], [(268, 62), (296, 102)]]))
        else:  # tangled and uneven
            _hair(sv, sk, [(240, 36), (300, 44), (336, 84), (344, 140), (352, 200), (334, 230), (340, 270), (318, 262, "c"), (316, 150), (306, 110),
                           (280, 116), (258, 100), (232, 120), (196, 104), (186, 160), (180, 212, "c"), (160, 206), (156, 150), (164, 80), (196, 48)], c,
                  [[(250, 50), (246, 90)], [(336, 160), (340, 220)]], symmetric=False)
    elif model == "prezioso":
        if i == 0:  # big glamorous curls
            _hair(sv, sk, [(250, 28), (306, 34), (346, 76), (360, 140), (372, 190), (358, 230), (370, 270), (340, 292), (330, 250), (318, 200, "c"),
                           (312, 122), (290, 96), (264, 92), (250, 98)], c, _mirror([[(344, 160), (356, 190), (346, 220)], [(276, 44), (310, 72)]]))
            sv.line(fit(sk, [(274, 42), (300, 50)]), lighter(c, 0.5), 4)
        elif i == 1:  # an up-do with a string of pearls
            sv.part(fit(sk, [(250, -8), (292, 0), (310, 30), (296, 60), (250, 64), (204, 60), (190, 30), (208, 0)]), c, round_=True)
            _hair(sv, sk, [(250, 44), (296, 52), (326, 92), (332, 140), (328, 170), (318, 170, "c"), (314, 122), (296, 92), (264, 84), (250, 86)], c)
            for k in range(7):
                sv.dot(*fit(sk, [(214 + k * 12, 44 - 8 * (1 - abs(k - 3) / 3))])[0], 5, C["pearl"])
        elif i == 2:  # long glossy waves
            _hair(sv, sk, [(222, 40), (284, 40), (326, 70), (346, 130), (352, 200), (340, 250), (356, 310), (326, 314), (322, 240), (316, 180, "c"),
                           (312, 120), (280, 94), (228, 92, "c"), (192, 120), (186, 200), (170, 250), (178, 310), (150, 300), (146, 240), (154, 160),
                           (160, 100), (182, 60)], c, [[(334, 150), (344, 210), (334, 260)], [(166, 160), (156, 220), (166, 270)]], symmetric=False)
            sv.line(fit(sk, [(240, 50), (286, 50), (312, 70)]), lighter(c, 0.5), 4)
        else:  # a French twist with a gold comb
            _hair(sv, sk, [(250, 34), (298, 42), (330, 84), (338, 140), (332, 176), (318, 176, "c"), (314, 124), (294, 96), (264, 88), (250, 90)], c,
                  _mirror([[(262, 46), (306, 78)]]))
            sv.part(fit(sk, [(300, 40), (334, 50), (340, 62), (306, 56)]), C["gold"])
    elif model == "ribelle":
        if i == 0:  # an undercut, long on one side
            _hair(sv, sk, [(190, 56), (240, 34), (300, 40), (338, 80), (346, 150), (350, 240), (326, 236, "c"), (318, 160), (308, 110), (270, 94), (228, 96),
                           (196, 100)], c, [[(250, 44), (320, 80), (340, 200)]], symmetric=False)
            sv.path(smooth(fit(sk, [(186, 96), (178, 150), (186, 166), (194, 140), (196, 102)])), c, extra='fill-opacity="0.35"')
        elif i == 1:  # short and spiky
            spikes = [(250, 20, "c"), (266, 44), (286, 22, "c"), (298, 52), (324, 40, "c"), (322, 74), (344, 84, "c"), (330, 108), (332, 160),
                      (318, 160, "c"), (314, 120), (296, 104), (270, 96), (250, 100)]
            _hair(sv, sk, spikes, c)
        elif i == 2:  # long with one side shaved
            _hair(sv, sk, [(214, 46), (270, 34), (316, 52), (338, 100), (346, 180), (350, 300), (326, 300, "c"), (318, 200), (312, 120), (280, 96),
                           (230, 96), (204, 90)], c, [[(300, 70), (330, 130), (336, 270)]], symmetric=False)
        else:  # punk bunches
            for s in (-1, 1):
                sv.part(fit(sk, [(CX + s * 74, 70), (CX + s * 120, 40), (CX + s * 128, 80), (CX + s * 120, 132), (CX + s * 90, 110)]), c)
                sv.dot(*fit(sk, [(CX + s * 82, 82)])[0], 6, C["scarlet"])
            _hair(sv, sk, SHORT, c, _mirror([[(262, 56), (292, 72)]]))
    else:  # stravagante
        if i == 0:  # a beehive
            _hair(sv, sk, [(250, -50), (296, -40), (324, 0), (330, 60), (334, 120), (330, 176), (318, 176, "c"), (314, 124), (294, 96), (264, 88),
                           (250, 90)], c, _mirror([[(266, -30), (306, 10)], [(262, 10), (310, 46)]]))
        elif i == 1:  # a cloud of curls
            pts = [(250, 8), (280, 2), (306, 16), (338, 24), (352, 56), (376, 84), (372, 124), (388, 160), (370, 200), (376, 236), (346, 250),
                   (326, 226), (318, 170, "c"), (312, 122), (290, 102), (266, 108), (250, 100)]
            _hair(sv, sk, pts, c, _mirror([[(300, 30), (310, 46)], [(350, 120), (360, 140)]]))
        elif i == 2:  # eighties volume, crimped
            _hair(sv, sk, [(250, 10), (310, 14), (358, 56), (378, 130), (384, 210), (370, 280), (340, 284), (330, 220), (318, 170, "c"), (312, 120),
                           (286, 80), (250, 96, "c")], c, _mirror([[(350, 120), (360, 140), (350, 160), (362, 180), (352, 200)]]))
        else:  # long braids with beads
            _hair(sv, sk, SHORT, c)
            for s in (-1, 1):
                for k in range(6):
                    sv.ellipse(*fit(sk, [(CX + s * 80, 170 + k * 24)])[0], 10, 13, c, C["outline"], 3)
                sv.dot(*fit(sk, [(CX + s * 80, 318)])[0], 7, [C["teal"], C["gold"]][s > 0])


# -- hats (drawn over a head without hair) --------------------------------------------------

def _brim(sv, sk, y, half, thick, colour, tilt=0):
    pts = [(CX - half, y + tilt), (CX, y - thick * 0.5), (CX + half, y - tilt), (CX + half * 0.9, y + thick - tilt), (CX, y + thick * 1.3),
           (CX - half * 0.9, y + thick + tilt)]
    sv.part(fit(sk, pts), colour)


def _band(sv, sk, y0, y1, half0, half1, colour):
    sv.part(fit(sk, [(CX - half0, y0, "c"), (CX + half0, y0, "c"), (CX + half1, y1, "c"), (CX - half1, y1, "c")]), colour, flat=True)


BEANIE = [(250, 30), (300, 40), (332, 80), (340, 130), (340, 150, "c"), (250, 156, "c")]
CAP = [(250, 38), (300, 46), (330, 84), (336, 124, "c"), (250, 124, "c")]


def hat(sv, sk, sex, model, i):
    # Drawn a little squat, so the brim sits above the eyebrows.
    sv.group("translate(0 40) scale(1 0.75) translate(0 -40)")
    _hat(sv, sk, sex, model, i)
    sv.end()


def _hat(sv, sk, sex, model, i):
    if model == "trasandato":
        if i == 0:  # a worn knitted beanie
            colour = [C["olive"], C["brick"], C["grey"], C["brown"]][0]
            sv.part(fit(sk, sym(BEANIE)), colour, pattern=sv.stripes(colour, darker(colour, 0.15), 12))
            _band(sv, sk, 118, 152, 92, 92, darker(colour, 0.1))
            sv.part(fit(sk, [(300, 70), (316, 80), (308, 92), (296, 82)]), C["dirt"], flat=True, outline=False)
        elif i == 1:  # a flat cap with a patch
            sv.part(fit(sk, [(166, 120), (180, 66), (250, 44), (320, 56), (342, 96), (380, 118), (340, 132), (250, 128), (170, 132)]), C["khaki"])
            sv.part(fit(sk, [(200, 80), (230, 76), (232, 100), (204, 104)]), C["brown"], flat=True)
            _band(sv, sk, 124, 150, 86, 88, darker(C["khaki"], 0.2))
        elif i == 2:  # a floppy bucket hat
            sv.part(fit(sk, sym(CAP)), C["sage"], round_=True)
            _brim(sv, sk, 124, 118, 22, darker(C["sage"], 0.1), tilt=-6)
        else:  # a faded baseball cap
            sv.part(fit(sk, sym(CAP)), mix(C["plum"], C["grey"], 0.6), round_=True)
            sv.part(fit(sk, [(250, 118), (330, 116), (360, 132), (300, 142), (250, 136)]), darker(mix(C["plum"], C["grey"], 0.6), 0.15))
            _band(sv, sk, 120, 146, 88, 90, mix(C["plum"], C["grey"], 0.6))
    elif model == "prezioso":
        if i == 0:  # a fedora with a silk band
            sv.part(fit(sk, sym([(250, 36), (288, 30), (316, 50), (328, 108, "c"), (250, 112, "c")])), C["charcoal"], round_=True)
            sv.line(fit(sk, [(240, 40), (250, 58), (262, 40)]), darker(C["charcoal"], 0.3), 3)
            _band(sv, sk, 92, 110, 76, 78, C["burgundy"])
            _brim(sv, sk, 116, 118, 18, C["charcoal"])
            _band(sv, sk, 124, 150, 84, 86, C["charcoal"])
        elif i == 1:  # a top hat
            sv.part(fit(sk, [(188, -40, "c"), (312, -40, "c"), (318, 110, "c"), (182, 110, "c")]), C["ink"])
            _band(sv, sk, 80, 104, 66, 67, C["burgundy"])
            _brim(sv, sk, 112, 112, 16, C["ink"])
            _band(sv, sk, 122, 150, 84, 86, C["ink"])
        elif i == 2:  # a cloche with a brooch
            colour = C["plum"] if sex == "F" else C["brown"]
            sv.part(fit(sk, sym([(250, 34), (300, 42), (334, 86), (346, 150), (350, 172, "c"), (250, 150, "c")])), colour, round_=True)
            _band(sv, sk, 112, 130, 88, 90, C["gold"])
            sv.dot(*fit(sk, [(300, 118)])[0], 9, C["emerald"])
        else:  # a velvet beret with a jewel
            sv.part(fit(sk, [(160, 104), (180, 56), (250, 34), (330, 44), (358, 80), (340, 112), (250, 120)]), C["velvet"])
            _band(sv, sk, 108, 150, 84, 86, C["velvet"])
            sv.dot(*fit(sk, [(304, 64)])[0], 8, C["ruby"])
            sv.ellipse(*fit(sk, [(304, 64)])[0], 8, 8, "none", C["gold"], 3)
    elif model == "ribelle":
        if i == 0:  # a cap worn backwards
            sv.part(fit(sk, sym(CAP)), C["ink"], round_=True)
            sv.part(fit(sk, [(140, 120), (176, 104), (200, 122), (168, 136)]), C["ink"])
            _band(sv, sk, 118, 146, 88, 90, C["ink"])
        elif i == 1:  # a bandana
            sv.part(fit(sk, sym([(250, 40), (300, 46), (332, 86), (338, 136, "c"), (250, 130, "c")])), C["scarlet"], round_=True)
            for k in range(4):
                sv.dot(*fit(sk, [(220 + k * 20, 80 + (k % 2) * 14)])[0], 4, C["white"])
            sv.part(fit(sk, [(338, 120), (372, 150), (360, 176), (340, 140)]), C["scarlet"])
        elif i == 2:  # a studded black beanie
            sv.part(fit(sk, sym(BEANIE)), C["leather"], round_=True)
            _band(sv, sk, 118, 152, 92, 92, C["charcoal"])
            for k in range(5):
                sv.dot(*fit(sk, [(190 + k * 30, 134)])[0], 4, C["steel"])
        else:  # a military cap
            sv.part(fit(sk, [(170, 116), (180, 60), (250, 46), (320, 60), (330, 116)]), C["olive"])
            _band(sv, sk, 104, 130, 82, 84, darker(C["olive"], 0.25))
            sv.part(fit(sk, [(186, 126), (250, 118), (314, 126), (300, 146), (200, 146)]), C["ink"])
            sv.dot(*fit(sk, [(250, 82)])[0], 9, C["scarlet"])
    else:  # stravagante
        if i == 0:  # a broad hat with a plume
            sv.part(fit(sk, sym([(250, 30), (300, 34), (318, 104, "c"), (250, 108, "c")])), C["magenta"], round_=True)
            _brim(sv, sk, 110, 150, 18, C["magenta"], tilt=8)
            sv.part(fit(sk, [(300, 60), (346, -20), (372, -24), (350, 30), (320, 80)]), C["teal"])
            sv.line(fit(sk, [(312, 70), (358, -14)]), darker(C["teal"], 0.3), 3)
        elif i == 1:  # a wide cowboy hat in a loud colour
            sv.part(fit(sk, sym([(250, 40), (276, 24), (304, 36), (318, 104, "c"), (250, 108, "c")])), C["orange"], round_=True)
            _band(sv, sk, 86, 104, 66, 68, C["teal"])
            sv.part(fit(sk, [(110, 80), (160, 112), (250, 118), (340, 112), (390, 80), (370, 124), (250, 142), (130, 124)]), C["orange"])
        elif i == 2:  # a jewelled turban
            sv.part(fit(sk, sym([(250, 10), (300, 18), (340, 60), (350, 120), (344, 154, "c"), (250, 150, "c")])), C["lemon"], round_=True)
            for k in range(3):
                sv.line(fit(sk, [(176, 120 - k * 30), (250, 100 - k * 34), (326, 70 - k * 20)]), darker(C["lemon"], 0.25), 3)
            sv.dot(*fit(sk, [(250, 100)])[0], 11, C["emerald"])
            sv.line(fit(sk, [(250, 88), (240, 50), (256, 20)]), C["white"], 5)
        else:  # a tall striped top hat
            sv.part(fit(sk, [(180, -50, "c"), (320, -50, "c"), (316, 110, "c"), (184, 110, "c")]), C["violet"],
                    pattern=sv.stripes(C["violet"], C["lemon"], 6))
            _brim(sv, sk, 112, 114, 16, C["violet"])
            _band(sv, sk, 122, 150, 84, 86, C["violet"])
            sv.part(fit(sk, [(316, 20), (346, 0), (350, 30)]), C["magenta"])
