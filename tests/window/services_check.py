"""The platform services in a real window, driven as a player would: xdotool presses the controls
at the rectangles of the game's layout dump, never a handler. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/services_check.py build/src/app/korvastelle OUT

A development run sends no analytics, so after the development run that answers the consent window
a player's build starts over the same data folder and presses the places that the dump gave. That run
is on the desktop profile: a phone profile without the development flag would look for the phone's
own folders on this machine.
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import Game, arguments, check, fresh, run_checks  # noqa: E402


class PhoneGame(Game):
    """A development run on the Android profile at the desktop's own window size; without the dump,
    a player's build on the desktop profile."""

    def __init__(self, binary, out, data, name, dump=True):
        self.dump_path = os.path.join(out, name + "-dump.json")
        self.log_path = os.path.join(out, name + ".log")
        if os.path.exists(self.dump_path):
            os.remove(self.dump_path)
        command = [binary, "--platform", "android", "--development", "--layout-dump", self.dump_path]
        if not dump:
            command = [binary, "--platform", "desktop"]
        self.process = subprocess.Popen(command, env=dict(os.environ, XDG_DATA_HOME=data),
                                        stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.out = out

    def press(self, rectangle):
        subprocess.run(["xdotool", "mousemove", "--window", self.window(), str(rectangle["x"] + rectangle["w"] // 2),
                        str(rectangle["y"] + rectangle["h"] // 2)], check=True)
        time.sleep(0.05)
        subprocess.run(["xdotool", "click", "1"], check=True)


def analytics_lines(data):
    path = os.path.join(data, "korvastelle", "KV_Analytics.jsonl")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [json.loads(line) for line in f]


def consent_then_new_game(binary, out):
    data = fresh(out, "consent-dump")
    game = PhoneGame(binary, out, data, "consent-dump")
    try:
        game.scene("A0_PreliminaryScene", ["PrivacySettingsWindowCanvas"])
        game.shot("consent-window")
        game.click("PrivacySettingsWindowCanvas/GenericWindow/YesButton")
        game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
        ok = game.control("DisclaimerWindowCanvas/GenericWindow/OkButton")
        game.key("Escape")
        game.scene("AA_MainMenu")
        new_game = game.control("Canvas/NewGameButton")
        check(analytics_lines(data) == [], "a development run wrote analytics")
        with open(os.path.join(data, "korvastelle", "preferences.json")) as f:
            check(json.load(f).get("ANALYTICS_CONSENT") == 1, "the answer was not stored")
    finally:
        game.close()

    game = PhoneGame(binary, out, data, "consent-player", dump=False)
    try:
        game.window()
        time.sleep(2.0)
        game.press(ok)
        time.sleep(1.0)
        game.press(new_game)
        end = time.time() + 5
        while time.time() < end and not analytics_lines(data):
            time.sleep(0.1)
        names = [e["name"] for e in analytics_lines(data)]
        check(names == ["NEW_GAME"], f"the analytics file holds {names}")
    finally:
        game.close()


def update_notice(binary, out):
    data = fresh(out, "update")
    os.makedirs(os.path.join(data, "korvastelle"))
    with open(os.path.join(data, "korvastelle", "KV_RemoteConfig.json"), "w") as f:
        json.dump({"values": {"PRODUCTION_VERSION_ANDROID": 100000}}, f)
    game = PhoneGame(binary, out, data, "update")
    try:
        game.scene("A0_PreliminaryScene", ["PrivacySettingsWindowCanvas"])
        game.click("PrivacySettingsWindowCanvas/GenericWindow/NoButton")
        game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
        game.key("Escape")
        game.wait("the update notice", lambda d: any(
            b["path"] == "Canvas/NewVersionAvailable/StoreButton" and b["interactable"] for b in d["buttons"]))
        game.shot("update-notice")
    finally:
        game.close()


def main():
    binary, out = arguments()
    return run_checks([("consent, then a new game", lambda: consent_then_new_game(binary, out)),
                       ("update notice", lambda: update_notice(binary, out))])


if __name__ == "__main__":
    sys.exit(main())
