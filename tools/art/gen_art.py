#!/usr/bin/env python3
"""Writes every generated picture under content/art/ from the palette. Run it after changing a
generator or the palette, look at the contact sheets, and commit the output with the code."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import gen_kit  # noqa: E402
import gen_shops  # noqa: E402
import gen_items  # noqa: E402
import gen_screens  # noqa: E402
import gen_holidays  # noqa: E402
import gen_endgame  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "content", "art")


def main():
    for generator in (gen_kit, gen_shops, gen_items, gen_screens, gen_holidays, gen_endgame):
        generator.generate(ROOT)


if __name__ == "__main__":
    main()
