"""Checks that the screen generators still write the committed documents: runs them on a copy of
the repository's scenes and windows and names every document that comes out otherwise, so that a
screen is changed by changing its generator, never by hand.

    python3 tools/screens/check_generated.py

The shop floor's generator writes the main game's scene and the others patch their own objects
inside it, so the order of the list matters.
"""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
GENERATORS = ["gen_screens.py", "gen_shop_floor.py", "gen_character_creation.py", "gen_counter.py", "gen_journal.py", "gen_notebook.py",
              "gen_auction.py"]
FOLDERS = [os.path.join("content", "scenes"), os.path.join("content", "art", "genericwindows")]


def differences(copy):
    """The documents of the copy that are not the repository's, as paths from the root."""
    found = []
    for folder in FOLDERS:
        for name in sorted(os.listdir(os.path.join(copy, folder))):
            if not name.endswith(".json"):
                continue
            committed = os.path.join(ROOT, folder, name)
            if not os.path.exists(committed):
                found.append(os.path.join(folder, name) + " (not committed)")
            elif not filecmp.cmp(committed, os.path.join(copy, folder, name), shallow=False):
                found.append(os.path.join(folder, name))
    return found


def main():
    with tempfile.TemporaryDirectory() as copy:
        shutil.copytree(os.path.join(ROOT, "tools", "screens"), os.path.join(copy, "tools", "screens"),
                        ignore=shutil.ignore_patterns("__pycache__"))
        os.makedirs(os.path.join(copy, "tools", "art"))
        shutil.copy(os.path.join(ROOT, "tools", "art", "palette.py"), os.path.join(copy, "tools", "art"))
        for folder in FOLDERS:
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(copy, folder))
        for generator in GENERATORS:
            subprocess.run([sys.executable, os.path.join(copy, "tools", "screens", generator)], cwd=copy,
                           check=True, env=dict(os.environ, PYTHONDONTWRITEBYTECODE="1"))
        found = differences(copy)
    for path in found:
        print(f"FAIL  {path} is not what its generator writes")
    print(f"{len(GENERATORS)} generators: {len(found)} documents differ")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
