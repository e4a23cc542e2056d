"""The item pictures: every picture name of the content catalogue, each drawn by its kind's
function in the items_*.py modules, on one canvas and floor line."""

import csv
import os

import itemkit
import items_a  # noqa: F401  (each module registers its pictures)

KINDS = [items_a]
try:
    import items_b  # noqa: F401
    KINDS.append(items_b)
    import items_c  # noqa: F401
    KINDS.append(items_c)
except ImportError:
    pass


def catalogue_names(root):
    path = os.path.join(os.path.dirname(root), "db", "BaseItem.csv")
    with open(path, encoding="utf-8") as f:
        return {row["SpriteName"] for row in csv.DictReader(f)}


def generate(root):
    out = f"{root}/items"
    wanted = catalogue_names(root) | {"DummyBox2"}
    missing = sorted(wanted - itemkit.ITEMS.keys())
    if missing:
        print("items still to draw:", " ".join(missing))
    for name in sorted(itemkit.ITEMS):
        itemkit.new(name).write(f"{out}/{name}.svg")
