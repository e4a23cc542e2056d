#!/usr/bin/env python3
"""Draws every picture of the art bundles through the game's own reader (SDL2_image) into PNG
contact sheets, one per bundle, each picture under its name, for review.

    python3 tools/art/contact_sheet.py [--art content/art] [--out build/contact] [--cell 256] [bundle ...]
"""

import argparse
import ctypes
import ctypes.util
import os
import re
import sys

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Color(ctypes.Structure):
    _fields_ = [("r", ctypes.c_uint8), ("g", ctypes.c_uint8), ("b", ctypes.c_uint8), ("a", ctypes.c_uint8)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int), ("h", ctypes.c_int)]


def load(name):
    path = ctypes.util.find_library(name) or f"lib{name}.so"
    return ctypes.CDLL(path)


SDL = load("SDL2-2.0")
IMG = load("SDL2_image-2.0")
TTF = load("SDL2_ttf-2.0")
SurfacePtr = ctypes.POINTER(Surface)
SDL.SDL_CreateRGBSurfaceWithFormat.restype = SurfacePtr
SDL.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_uint32]
SDL.SDL_RWFromFile.restype = ctypes.c_void_p
SDL.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
SDL.SDL_FillRect.argtypes = [SurfacePtr, ctypes.POINTER(Rect), ctypes.c_uint32]
SDL.SDL_UpperBlit.argtypes = [SurfacePtr, ctypes.POINTER(Rect), SurfacePtr, ctypes.POINTER(Rect)]
SDL.SDL_FreeSurface.argtypes = [SurfacePtr]
SDL.SDL_GetError.restype = ctypes.c_char_p
IMG.IMG_LoadSizedSVG_RW.restype = SurfacePtr
IMG.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
IMG.IMG_SavePNG.argtypes = [SurfacePtr, ctypes.c_char_p]
TTF.TTF_OpenFont.restype = ctypes.c_void_p
TTF.TTF_OpenFont.argtypes = [ctypes.c_char_p, ctypes.c_int]
TTF.TTF_RenderUTF8_Blended.restype = SurfacePtr
TTF.TTF_RenderUTF8_Blended.argtypes = [ctypes.c_void_p, ctypes.c_char_p, Color]
RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888, the RGBA byte order on little-endian machines


def svg_size(path):
    with open(path, encoding="utf-8") as f:
        head = f.read(600)
    w = re.search(r'width="([\d.]+)', head)
    h = re.search(r'height="([\d.]+)', head)
    return float(w.group(1)), float(h.group(1))


def pictures(folder):
    """(name, file) in the bundle's order: sprites by name, a sheet's pictures by position."""
    out = []
    for entry in sorted(os.listdir(folder)):
        path = os.path.join(folder, entry)
        if os.path.isdir(path):
            frames = sorted(os.listdir(path), key=lambda f: int(re.match(r"\d+", f).group()))
            out += [(f"{entry}[{i}]", os.path.join(path, f)) for i, f in enumerate(frames)]
        elif entry.endswith(".svg"):
            out.append((entry[:-4], path))
    return out


def draw_sheet(bundle, items, out, cell, font):
    cols = max(1, min(8, len(items)))
    rows = (len(items) + cols - 1) // cols
    label = 30
    sheet = SDL.SDL_CreateRGBSurfaceWithFormat(0, cols * cell, rows * (cell + label), 32, RGBA32)
    SDL.SDL_FillRect(sheet, None, 0xFF8A9AA6)
    for i, (name, path) in enumerate(items):
        x, y = (i % cols) * cell, (i // cols) * (cell + label)
        tile = Rect(x + 2, y + 2, cell - 4, cell - 4)
        SDL.SDL_FillRect(sheet, ctypes.byref(tile), 0xFFB7C3CC if (i // cols + i) % 2 else 0xFFA9B6C0)
        w, h = svg_size(path)
        fit = min((cell - 8) / w, (cell - 8) / h)
        rw = SDL.SDL_RWFromFile(path.encode(), b"rb")
        picture = IMG.IMG_LoadSizedSVG_RW(rw, max(1, int(w * fit)), max(1, int(h * fit)))
        if not picture:
            print(f"{path}: cannot be drawn: {SDL.SDL_GetError().decode()}", file=sys.stderr)
        else:
            p = picture.contents
            SDL.SDL_UpperBlit(picture, None, sheet, ctypes.byref(Rect(x + (cell - p.w) // 2, y + (cell - p.h) // 2, 0, 0)))
            SDL.SDL_FreeSurface(picture)
        text = TTF.TTF_RenderUTF8_Blended(font, f"{name} {int(w)}x{int(h)}".encode(), Color(20, 20, 20, 255))
        if text:
            SDL.SDL_UpperBlit(text, None, sheet, ctypes.byref(Rect(x + 4, y + cell + 4, 0, 0)))
            SDL.SDL_FreeSurface(text)
    target = os.path.join(out, f"{bundle}.png")
    IMG.IMG_SavePNG(sheet, target.encode())
    SDL.SDL_FreeSurface(sheet)
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--art", default=os.path.join(root, "content", "art"))
    parser.add_argument("--out", default=os.path.join(root, "build", "contact"))
    parser.add_argument("--cell", type=int, default=256)
    parser.add_argument("bundles", nargs="*")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    TTF.TTF_Init()
    font = TTF.TTF_OpenFont(FONT.encode(), 15)
    for bundle in args.bundles or sorted(os.listdir(args.art)):
        items = pictures(os.path.join(args.art, bundle))
        if items:
            print(draw_sheet(bundle, items, args.out, args.cell, font))


if __name__ == "__main__":
    main()
