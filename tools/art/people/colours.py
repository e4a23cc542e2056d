"""The people's colours, by the names the drawings use, all taken from the game's palette. The
shared colour index of hair, eyebrows, cheeks and mouth is a position in HAIR, LIPS and ROUGE:
every sheet of those layers lists its pictures in this order, so index i is the same hair colour
on every one of them."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

import palette as P  # noqa: E402

HAIR, LIPS, ROUGE, IRIS = P.HAIR, P.LIPS, P.ROUGE, P.IRIS

C = dict(P.CLOTH)
C.update(P.JEWEL)
C.update({
    "outline": P.INK,
    "ink": P.CLOTH["black"],
    "skin": P.SKIN,
    "skin_shade": P.SKIN_SHADE,
    "nostril": P.SKIN_LINE,
    "lid": P.SKIN_SHADE,
    "bags": P.SKIN_LINE,
    "eye_white": P.LIGHT,
    "pupil": P.CLOTH["black"],
    "mouth_dark": P.RED_DARK,
    "lip_shade": P.SKIN_LINE,
    "gold": P.BRASS,
    "steel": P.SILVER,
    "glass": P.GLASS,
    "teal": P.TEAL,
    "violet": P.PURPLE,
    "orange": P.ORANGE,
    "scarlet": P.RED,
    "navy": P.NIGHT,
    "white": P.PAPER,
    "cream": P.CREAM,
    "brown": P.WOOD_DARK,
})

# The customers' skin tints of the game, for the contact sheet.
SKIN_TINTS = [(255, 255, 255)] * 4 + [(253, 247, 158)] * 2 + [(227, 188, 118), (191, 169, 129)] + [(158, 140, 110)] * 2
