"""The customer figure's sheets: which slot and style has a sheet, how many pictures it holds,
and what draws them. Every layer shares the canvas of body.py; the figure stands on the bottom
centre, with room above the head for tall hats and hair."""

import body
import clothes
import face
import hair
from body import HEIGHT, SKELETONS, WIDTH
from colours import C
from shapes import Svg

# The canvas holds the figure's skeleton moved down by this much.
TOP_ROOM = 100
CANVAS = (WIDTH, HEIGHT + TOP_ROOM)

SLOTS = ["BODY", "HAIR", "HAT", "EYEBROWS", "EYES", "NOSE", "CHEEKS", "MOUTH", "NECK", "DRESS", "ARMS", "SHOES", "HANDS", "EARS"]
PART_WORDS = {
    "HAIR": "capelli", "HAT": "cappello", "EYEBROWS": "sopracciglia", "EYES": "occhi", "NOSE": "naso", "CHEEKS": "guance",
    "MOUTH": "bocca", "NECK": "collo", "DRESS": "vestiti", "ARMS": "braccia", "SHOES": "scarpe", "HANDS": "mano", "EARS": "orecchie",
}
MODELS = ["neutro", "impaziente", "professionale", "trasandato", "prezioso", "ribelle", "stravagante"]
TINTED = {"BODY", "NOSE", "HANDS", "EARS"}
COLOUR_INDEX = {"HAIR", "EYEBROWS", "CHEEKS", "MOUTH"}

_ALL_BUT_IMPATIENT = ["neutro", "professionale", "trasandato", "prezioso", "ribelle", "stravagante"]
_STYLED = ["trasandato", "prezioso", "ribelle", "stravagante"]
# The styles that have a sheet, per slot. Two of the combinations the naming allows are never
# drawn (a shabby nose and an extravagant ear fall in their styles' excluded slots), so they
# have no sheet.
SHEET_MODELS = {
    "HAIR": _ALL_BUT_IMPATIENT, "DRESS": _ALL_BUT_IMPATIENT, "SHOES": _ALL_BUT_IMPATIENT,
    "EYES": MODELS,
    "EYEBROWS": ["neutro"] + _STYLED, "MOUTH": ["neutro"] + _STYLED, "EARS": ["neutro", "trasandato", "prezioso", "ribelle"],
    "NOSE": ["neutro", "prezioso", "ribelle"],
    "HANDS": ["professionale"] + _STYLED,
    "HAT": _STYLED, "CHEEKS": _STYLED, "NECK": _STYLED, "ARMS": _STYLED,
}
NEVER_DRAWN = {("NOSE", "trasandato"), ("EARS", "stravagante")}


def sheet_length(slot, model):
    """Six pictures in a neutral sheet, four in the others; the body has one."""
    if slot == "BODY":
        return 1
    return 6 if model == "neutro" else 4


def sheet_name(sex, slot, model):
    if slot == "BODY":
        return "donna_body" if sex == "F" else "body"
    name = f"{PART_WORDS[slot]}_{model}"
    return "donna_" + name if sex == "F" else name


def _draw(sv, sex, slot, model, i):
    sk = SKELETONS[sex]
    if slot == "BODY":
        body.draw_body(sv, sex)
    elif slot == "HAIR":
        (hair.hair_woman if sex == "F" else hair.hair_man)(sv, sk, model, i)
    elif slot == "HAT":
        hair.hat(sv, sk, sex, model, i)
    elif slot == "EYEBROWS":
        getattr(face, "brows_" + model)(sv, sk, sex, i)
    elif slot == "EYES":
        getattr(face, "eyes_" + model)(sv, sk, sex, i)
    elif slot == "NOSE":
        getattr(face, "nose_" + model)(sv, sk, sex, i)
    elif slot == "CHEEKS":
        (face.cheeks_woman if sex == "F" else face.cheeks_man)(sv, sk, model, i)
    elif slot == "MOUTH":
        getattr(face, "mouth_" + model)(sv, sk, sex, i)
    elif slot == "EARS":
        getattr(face, "ears_" + model)(sv, sk, sex, i)
    elif slot == "NECK":
        clothes.draw_neck(sv, sex, model, i)
    elif slot == "DRESS":
        clothes.draw_dress(sv, sex, model, i)
    elif slot == "ARMS":
        clothes.draw_arms(sv, sex, model, i)
    elif slot == "SHOES":
        clothes.draw_shoes(sv, sex, model, i)
    elif slot == "HANDS":
        clothes.draw_hands(sv, sex, model, i)


def picture(sex, slot, model, i):
    """The SVG text of picture i of the sheet."""
    sv = Svg(*CANVAS, C["outline"])
    sv.group(f"translate(0 {TOP_ROOM})")
    _draw(sv, sex, slot, model, i)
    sv.end()
    return sv.text()


def sheets():
    """Every sheet as (sex, slot, model, name, length), in slot order."""
    out = []
    for sex in ("M", "F"):
        for slot in SLOTS:
            for model in ["neutro"] if slot == "BODY" else SHEET_MODELS[slot]:
                out.append((sex, slot, model, sheet_name(sex, slot, model), sheet_length(slot, model)))
    return out
