"""Sharing and links in a real window, driven as a player would: xdotool presses the controls at
the rectangles of the game's layout dump. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/sharing_check.py build/src/app/korvastelle OUT

The run is on the Android profile, where sharing needs no sign-in. The desktop's opener is a stand-in
found first on PATH that records its arguments, so no browser starts.
"""
import json
import os
import stat
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import Failure, check, fresh  # noqa: E402
from services_check import PhoneGame  # noqa: E402


def stand_in_opener(out):
    folder = os.path.join(out, "bin")
    os.makedirs(folder, exist_ok=True)
    record = os.path.join(out, "opened.txt")
    if os.path.exists(record):
        os.remove(record)
    opener = os.path.join(folder, "xdg-open")
    with open(opener, "w") as f:
        f.write(f"#!/bin/sh\nprintf '%s %s\\n' \"$#\" \"$1\" >> {record}\n")
    os.chmod(opener, stat.S_IRWXU)
    return folder, record


class LinkGame(PhoneGame):
    def __init__(self, binary, out, data, name, path):
        old = os.environ["PATH"]
        os.environ["PATH"] = path + os.pathsep + old
        try:
            super().__init__(binary, out, data, name)
        finally:
            os.environ["PATH"] = old


def outbox(data):
    folder = os.path.join(data, "korvastelle", "KV_Outbox")
    if not os.path.isdir(folder):
        return []
    entries = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name)) as f:
                entries.append(json.load(f))
    return entries


def share_and_links(binary, out):
    data = fresh(out, "sharing")
    bin_folder, record = stand_in_opener(out)
    game = LinkGame(binary, out, data, "sharing", bin_folder)
    try:
        game.scene("A0_PreliminaryScene", ["PrivacySettingsWindowCanvas"])
        game.click("PrivacySettingsWindowCanvas/GenericWindow/NoButton")
        game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
        game.shot("information-window")
        game.click("DisclaimerWindowCanvas/GenericWindow/RoadmapButton")
        game.click("DisclaimerWindowCanvas/GenericWindow/PrivacyButton")
        end = time.time() + 5
        while time.time() < end and (not os.path.exists(record) or len(open(record).readlines()) < 2):
            time.sleep(0.1)
        check(os.path.exists(record), "the opener never started")
        with open(record) as f:
            opened = [line.rstrip("\n") for line in f]
        check(opened == ["1 https://korvastelle.example/roadmap", "1 https://korvastelle.example/privacy"],
              f"the opener got {opened}")
        game.key("Escape")
        game.scene("AA_MainMenu")
        game.shot("menu-with-share")
        game.click("Canvas/ShareButton")
        end = time.time() + 5
        while time.time() < end and not outbox(data):
            time.sleep(0.1)
        entries = outbox(data)
        check(len(entries) == 1, f"the outbox holds {entries}")
        store = "https://play.google.com/store/apps/details?id=org.korvastelle.game"
        check(entries[0]["text"].endswith(": " + store), f"the shared text is {entries[0]['text']!r}")
        check(entries[0]["title"] and "file" not in entries[0], f"the share is {entries[0]}")
    finally:
        game.close()


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    binary, out = os.path.abspath(args[0]), os.path.abspath(args[1])
    os.makedirs(out, exist_ok=True)
    failed = 0
    for name, run in [("share from the menu, roadmap and privacy links", lambda: share_and_links(binary, out))]:
        try:
            run()
            print(f"ok    {name}")
        except Failure as e:
            failed += 1
            print(f"FAIL  {name}: {e}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
