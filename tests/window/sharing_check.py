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
from front_end_check import arguments, check, fresh, run_checks, write_save  # noqa: E402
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
    """A development run on a phone profile whose link opener is the stand-in."""

    def __init__(self, binary, out, data, name, path, platform="android"):
        self.dump_path = os.path.join(out, name + "-dump.json")
        self.log_path = os.path.join(out, name + ".log")
        if os.path.exists(self.dump_path):
            os.remove(self.dump_path)
        env = dict(os.environ, XDG_DATA_HOME=data, PATH=path + os.pathsep + os.environ["PATH"])
        self.process = subprocess.Popen(
            [binary, "--platform", platform, "--development", "--seed", "7", "--layout-dump", self.dump_path],
            env=env, stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.out = out


def opened_links(record, count):
    end = time.time() + 5
    while time.time() < end and (not os.path.exists(record) or len(open(record).readlines()) < count):
        time.sleep(0.1)
    if not os.path.exists(record):
        return []
    with open(record) as f:
        return [line.rstrip("\n") for line in f]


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
        opened = opened_links(record, 2)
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


def rate_us(binary, out):
    """A phone's game saved at the end of day 49: continuing it runs the end of day again, which
    asks for a rating; Rate opens the store's review page and the question does not come back."""
    data = fresh(out, "rate-us")
    write_save(data, day=49, gamePhase=2)
    with open(os.path.join(data, "korvastelle", "preferences.json"), "w") as f:
        json.dump({"ANALYTICS_CONSENT": 0, "LOCALIZATION_ID": "English", "HIDE_END_DAY_TIP": 1}, f)
    bin_folder, record = stand_in_opener(out)
    game = LinkGame(binary, out, data, "rate-us", bin_folder, platform="iphone")
    try:
        game.to_menu()
        game.click("Canvas/ContinueButton")
        game.wait("the rate-us window", lambda d: d["scene"] == "CB_MainGame" and "RateUsWindowCanvas" in d["windows"],
                  timeout=20)
        game.shot("rate-us-window")
        game.click("RateUsWindowCanvas/GenericWindow/RateButton")
        opened = opened_links(record, 1)
        check(opened == ["1 https://korvastelle.example/store/iphone?action=write-review"], f"the opener got {opened}")
        game.wait("the window closed", lambda d: "RateUsWindowCanvas" not in d["windows"])
        game.shot("end-of-week-panel")
        with open(os.path.join(data, "korvastelle", "preferences.json")) as f:
            check(json.load(f).get("RATE_US_DISPLAYED") == 1, "the answer was not stored")
    finally:
        game.close()


def main():
    binary, out = arguments()
    return run_checks([("share from the menu, roadmap and privacy links", lambda: share_and_links(binary, out)),
                       ("rate us at the end of day 49", lambda: rate_us(binary, out))])


if __name__ == "__main__":
    sys.exit(main())
