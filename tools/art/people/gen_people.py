#!/usr/bin/env python3
"""Writes the people's pictures into content/art: the customer figures' sheets (spritesheets),
the recurrent characters (recurrentcharacters) and the employee portraits (employees).

The build bundles the committed SVG files and never runs this script; run it by hand after
changing the drawings:
    python3 tools/art/people/gen_people.py
"""

import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ART = os.path.join(ROOT, "content", "art")

import characters  # noqa: E402
import figure  # noqa: E402
import portraits  # noqa: E402


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_figures(art):
    folder = os.path.join(art, "spritesheets")
    fresh(folder)
    count = 0
    for sex, slot, model, name, length in figure.sheets():
        for i in range(length):
            write(os.path.join(folder, name, f"{i}.svg"), figure.picture(sex, slot, model, i))
            count += 1
    return count


def write_characters(art):
    folder = os.path.join(art, "recurrentcharacters")
    fresh(folder)
    for name, draw in characters.CHARACTERS.items():
        write(os.path.join(folder, f"{name}.svg"), draw())
    return len(characters.CHARACTERS)


def write_portraits(art):
    folder = os.path.join(art, "employees")
    fresh(folder)
    for name, pictures in portraits.sheets():
        for i, text in enumerate(pictures):
            write(os.path.join(folder, name, f"{i}.svg"), text)
    return len(portraits.TYPES) * 3


def main():
    art = sys.argv[1] if len(sys.argv) > 1 else ART
    print(f"{write_figures(art)} figure pictures")
    print(f"{write_characters(art)} recurrent characters")
    print(f"{write_portraits(art)} employee portraits")


if __name__ == "__main__":
    main()
