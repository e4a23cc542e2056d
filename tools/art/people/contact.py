#!/usr/bin/env python3
"""Draws the people through the game's picture reader: forty random customers composed as the
shop composes them (styles from their traits, the shared colour index, skin tint and build), the
seven recurrent characters, and every employee portrait, wide beside narrow:
    python3 tools/art/people/contact.py [--out build/contact] [--seed N]
writes people.png, characters.png and portraits.png. Reads the pictures from content/art (or
--art), so a drawing can be checked before it is bundled."""

import argparse
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(1, os.path.dirname(HERE))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))

import figure  # noqa: E402
from colours import SKIN_TINTS  # noqa: E402

ANTICONTEXT = {
    "professionale": {"HAT", "EYEBROWS", "NOSE", "CHEEKS", "MOUTH", "NECK", "EARS"},
    "trasandato": {"NOSE"},
    "stravagante": {"NOSE", "EARS"},
}


class Composer:
    """One customer's layers, chosen by the rules the shop uses."""

    def __init__(self, rng, sheets_folder):
        self.rng = rng
        self.folder = sheets_folder

    def length(self, sex, slot, model):
        path = os.path.join(self.folder, figure.sheet_name(sex, slot, model))
        return len(os.listdir(path)) if os.path.isdir(path) else 0

    def position(self, sex, slot, model):
        n = self.length(sex, slot, model)
        if n == 0:
            return -1
        drawn = self.rng.randrange(n)
        if slot not in figure.COLOUR_INDEX:
            return drawn
        if self.hair_colour < 0:
            self.hair_colour = drawn
            return drawn
        return self.hair_colour if self.hair_colour < n else 0

    def take(self, sex, model, chosen, free):
        candidates = [s for s in free if s not in ANTICONTEXT.get(model, set())]
        slot = self.rng.choice(candidates)
        chosen[slot] = (model, self.position(sex, slot, model))
        self.remove(free, slot)

    @staticmethod
    def remove(free, slot):
        for s in [slot] + ({"HAIR": ["HAT"], "HAT": ["HAIR"]}.get(slot, [])):
            if s in free:
                free.remove(s)

    def compose(self, sex, traits):
        self.hair_colour = -1
        free = list(figure.SLOTS)
        chosen = {"BODY": ("neutro", 0)}
        self.remove(free, "BODY")
        if traits["impatient"]:
            chosen["EYES"] = ("impaziente", self.position(sex, "EYES", "impaziente"))
            self.remove(free, "EYES")
        for _ in range(abs(traits["competence"])):
            self.take(sex, "professionale" if traits["competence"] > 0 else "trasandato", chosen, free)
        if traits["collector"]:
            self.take(sex, "stravagante", chosen, free)
        for _ in range(abs(traits["greed"])):
            self.take(sex, "prezioso" if traits["greed"] > 0 else "ribelle", chosen, free)
        for slot in list(free):
            chosen[slot] = ("neutro", self.position(sex, slot, "neutro"))
        return chosen


def figure_layers(folder, sex, chosen, tint, rect):
    layers = []
    for slot in figure.SLOTS:
        if slot not in chosen:
            continue
        model, position = chosen[slot]
        if position < 0:
            continue
        layer = {"file": os.path.join(folder, figure.sheet_name(sex, slot, model), f"{position}.svg"), "rect": rect}
        if slot in figure.TINTED:
            layer["tint"] = list(tint)
        layers.append(layer)
    return layers


def random_traits(rng, index):
    # Every style shows up: one trait direction leads each figure in turn.
    lead = index % 7
    traits = {"impatient": lead == 1 or rng.random() < 0.2, "competence": rng.randint(-1, 1), "collector": lead == 6 or rng.random() < 0.1,
              "greed": rng.randint(-1, 1)}
    if lead in (2, 3):
        traits["competence"] = rng.randint(2, 3) * (1 if lead == 2 else -1)
    if lead in (4, 5):
        traits["greed"] = rng.randint(2, 3) * (1 if lead == 4 else -1)
    if lead == 0:
        traits = {"impatient": False, "competence": 0, "collector": False, "greed": 0}
    return traits


def draw(plan, out):
    """Draws the plan's figures, layer by layer and tinted, through SDL2_image."""
    import ctypes

    import contact_sheet as cs

    cs.SDL.SDL_SetSurfaceColorMod.argtypes = [cs.SurfacePtr, ctypes.c_uint8, ctypes.c_uint8, ctypes.c_uint8]
    cs.SDL.SDL_SetClipRect.argtypes = [cs.SurfacePtr, ctypes.POINTER(cs.Rect)]
    cell_w, cell_h = plan["cell"]
    columns = plan["columns"]
    rows = (len(plan["figures"]) + columns - 1) // columns
    sheet = cs.SDL.SDL_CreateRGBSurfaceWithFormat(0, columns * cell_w, rows * cell_h, 32, cs.RGBA32)
    r, g, b = plan["background"]
    cs.SDL.SDL_FillRect(sheet, None, 0xFF000000 | b << 16 | g << 8 | r)
    for n, fig in enumerate(plan["figures"]):
        x0, y0 = n % columns * cell_w, n // columns * cell_h
        cs.SDL.SDL_SetClipRect(sheet, ctypes.byref(cs.Rect(x0, y0, cell_w, cell_h)))
        for layer in fig["layers"]:
            x, y, w, h = layer["rect"]
            rw = cs.SDL.SDL_RWFromFile(layer["file"].encode(), b"rb")
            picture = cs.IMG.IMG_LoadSizedSVG_RW(rw, w, h)
            if not picture:
                raise SystemExit(f"{layer['file']}: cannot be drawn: {cs.SDL.SDL_GetError().decode()}")
            if "tint" in layer:
                cs.SDL.SDL_SetSurfaceColorMod(picture, *layer["tint"])
            cs.SDL.SDL_UpperBlit(picture, None, sheet, ctypes.byref(cs.Rect(x0 + x, y0 + y, 0, 0)))
            cs.SDL.SDL_FreeSurface(picture)
    cs.IMG.IMG_SavePNG(sheet, out.encode())
    cs.SDL.SDL_FreeSurface(sheet)
    print(f"Drew {len(plan['figures'])} figures into {out}")


def customers(args, out):
    rng = random.Random(args.seed)
    folder = os.path.join(args.art, "spritesheets")
    composer = Composer(rng, folder)
    cell_w, cell_h = args.cell
    figures = []
    for index in range(args.count):
        sex = "MF"[rng.randrange(2)]
        chosen = composer.compose(sex, random_traits(rng, index))
        tint = SKIN_TINTS[rng.randrange(len(SKIN_TINTS))]
        sx, sy = 1 + rng.uniform(-0.1, 0.15), 1 + rng.uniform(-0.05, 0.05)
        w, h = int(cell_w * 0.9 * sx), int(cell_h * 0.96 * sy)
        rect = [(cell_w - w) // 2, cell_h - h, w, h]
        figures.append({"layers": figure_layers(folder, sex, chosen, tint, rect)})
    draw({"cell": [cell_w, cell_h], "columns": args.columns, "background": BACKGROUND, "figures": figures}, out)


def characters(args, out):
    folder = os.path.join(args.art, "recurrentcharacters")
    cell_w, cell_h = args.cell
    figures = [{"layers": [{"file": os.path.join(folder, name), "rect": [0, 0, cell_w, cell_h]}]} for name in sorted(os.listdir(folder))]
    draw({"cell": [cell_w, cell_h], "columns": len(figures), "background": BACKGROUND, "figures": figures}, out)


def portraits(args, out):
    folder = os.path.join(args.art, "employees")
    figures = []
    for name in sorted(os.listdir(folder)):
        wide, narrow = (os.path.join(folder, name, f"{i}.svg") for i in (0, 1))
        figures.append({"layers": [{"file": wide, "rect": [8, 32, 400, 256]}, {"file": narrow, "rect": [416, 0, 256, 320]}]})
    draw({"cell": [680, 328], "columns": 3, "background": BACKGROUND, "figures": figures}, out)


BACKGROUND = [232, 222, 204]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--art", default=os.path.join(ROOT, "content", "art"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "contact"))
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--columns", type=int, default=10)
    parser.add_argument("--cell", type=int, nargs=2, default=[220, 484])
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    customers(args, os.path.join(args.out, "people.png"))
    characters(args, os.path.join(args.out, "characters.png"))
    portraits(args, os.path.join(args.out, "portraits.png"))


if __name__ == "__main__":
    main()
