#!/usr/bin/env python3
"""Lays one shop out as the shop scene's default layout does (room, shelves full of items, item
board, sign, trade table, money on the counter) into a 1920x1080 PNG, for review.

    python3 tools/art/shop_preview.py ShopDowntown2 [--out build/contact/ShopDowntown2.png]
"""

import argparse
import ctypes
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import contact_sheet as C  # noqa: E402
import gen_shops as G  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ART = os.path.join(ROOT, "content", "art")


def blit(target, path, x, y, w, h):
    rw = C.SDL.SDL_RWFromFile(path.encode(), b"rb")
    picture = C.IMG.IMG_LoadSizedSVG_RW(rw, int(w), int(h))
    if not picture:
        print(f"{path}: cannot be drawn", file=sys.stderr)
        return
    C.SDL.SDL_SetSurfaceBlendMode(picture, 1)
    C.SDL.SDL_UpperBlit(picture, None, target, ctypes.byref(C.Rect(int(x), int(y), 0, 0)))
    C.SDL.SDL_FreeSurface(picture)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("shop")
    parser.add_argument("--out")
    args = parser.parse_args()
    district = next(d for name, d, v in G.SHOPS if name == args.shop)
    out = args.out or os.path.join(ROOT, "build", "contact", f"{args.shop}.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    C.SDL.SDL_SetSurfaceBlendMode.argtypes = [C.SurfacePtr, ctypes.c_int]
    screen = C.SDL.SDL_CreateRGBSurfaceWithFormat(0, G.W, G.H, 32, C.RGBA32)
    shops = os.path.join(ART, "shops")
    blit(screen, os.path.join(shops, f"{args.shop}.svg"), 0, 0, G.W, G.H)
    ox, oy = G.SHELF_ORIGIN
    blit(screen, os.path.join(shops, f"{district}_shelves.svg"), ox, oy, *G.SHELF_SIZE)
    items = sorted(f for f in os.listdir(os.path.join(ART, "items")) if f.endswith(".svg"))
    rnd = random.Random(args.shop)
    size = G.ITEM_ON_SHELF
    for x, y in G.shelf_places(district):
        blit(screen, os.path.join(ART, "items", rnd.choice(items)), x - size / 2, y - size / 2, size, size)
    board = "ItemBoardChalk" if district == "suburb" else "ItemBoardMonitor"
    bx, by = G.ITEM_BOARD
    blit(screen, os.path.join(shops, f"{board}.svg"), bx, by, 420, 300)
    blit(screen, os.path.join(shops, "ShopSignBackground.svg"), G.SIGN[0], G.SIGN[1], 560, 190)
    blit(screen, os.path.join(shops, "ShopSign.svg"), G.SIGN[0], G.SIGN[1], 560, 190)
    blit(screen, os.path.join(shops, f"{district}_table.svg"), 0, G.TABLE_Y, G.W, G.H - G.TABLE_Y)
    blit(screen, os.path.join(ART, "money", "MoneyTier6.svg"), G.W / 2 - 128, G.TABLE_Y - 150, 256, 256)
    C.IMG.IMG_SavePNG(screen, out.encode())
    print(out)


if __name__ == "__main__":
    main()
