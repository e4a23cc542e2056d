"""The games service and the cloud save in a real window, driven as a player would: xdotool presses
the controls at the rectangles of the game's layout dump, never a handler. On the Android profile a
player signs in from the games-service window and uploads the save; then a second device (a fresh
data folder sharing the same service folder) signs in, downloads it, and continues the game on its
day. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/games_service_check.py build/src/app/korvastelle OUT

OUT receives the screenshots and each run's log.
"""
import json
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import SCRAMBLE_KEY, Failure, Game, arguments, check, fresh, run_checks, write_save  # noqa: E402

WINDOW = "GPGWindowCanvas/GenericWindow/"
RESULT = "GenericWindowCanvas/GenericWindow/OkButton"
DAY = 23


class PhoneGame(Game):
    """A development run on the Android profile over its own data folder and the shared service."""

    def __init__(self, binary, out, data, service, name):
        self.dump_path = os.path.join(out, name + "-dump.json")
        self.log_path = os.path.join(out, name + ".log")
        if os.path.exists(self.dump_path):
            os.remove(self.dump_path)
        command = [binary, "--platform", "android", "--development", "--seed", "7", "--layout-dump", self.dump_path,
                   "--games-service-folder", service]
        self.process = subprocess.Popen(command, env=dict(os.environ, XDG_DATA_HOME=data),
                                        stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.out = out


def read_save(data):
    with open(os.path.join(data, "korvastelle", "savegame.dat"), encoding="utf-8") as f:
        units = f.read().encode("utf-16-le")
    plain = bytes(b ^ (SCRAMBLE_KEY if i % 2 == 0 else 0) for i, b in enumerate(units)).decode("utf-16-le")
    return json.loads(plain)


def interactable(game, path):
    return any(b["path"] == path and b["interactable"] for b in game.dump()["buttons"])


def to_menu(game):
    game.scene("A0_PreliminaryScene", ["PrivacySettingsWindowCanvas"])
    game.click("PrivacySettingsWindowCanvas/GenericWindow/NoButton")
    game.to_menu()


def open_window(game):
    game.click("Canvas/GPGButton")
    game.scene("AA_MainMenu", ["GPGWindowCanvas"])


def result(game, name):
    game.wait("the result window", lambda d: d["windows"] == ["GPGWindowCanvas", "GenericWindowCanvas"] and any(
        b["path"] == RESULT and b["interactable"] for b in d["buttons"]), timeout=15)
    game.shot(name)
    game.click(RESULT)
    game.scene("AA_MainMenu", ["GPGWindowCanvas"])


def close_windows(game, attempts=10):
    """Presses the topmost window's OK until none is open; a press that lands while a window
    still pops in is pressed again."""
    for _ in range(attempts):
        d = game.dump()
        if not d["windows"]:
            return
        ok = next(b for b in d["buttons"] if b["path"].endswith("/GenericWindow/OkButton"))
        game.click(ok["path"])
        try:
            game.wait("the window closed", lambda e, n=len(d["windows"]): len(e["windows"]) < n, timeout=3)
        except Failure:
            pass
    raise Failure(f"windows stayed open: {game.dump()['windows']}")


def upload(binary, out, service):
    data = fresh(out, "cloud-upload")
    write_save(data, day=DAY)
    # A player who has not asked to sign in yet: the sign-in starts from the window.
    with open(os.path.join(data, "korvastelle", "preferences.json"), "w") as f:
        json.dump({"LOGIN_WITH_GPG": 0}, f)
    game = PhoneGame(binary, out, data, service, "cloud-upload")
    try:
        to_menu(game)
        open_window(game)
        check(not interactable(game, WINDOW + "GPGUploadToCloud"), "upload offered before signing in")
        game.shot("cloud-signed-out")
        game.click(WINDOW + "GPGLogin")
        game.wait("the signed-in window", lambda d: interactable(game, WINDOW + "GPGUploadToCloud"))
        game.shot("cloud-signed-in")
        game.click(WINDOW + "GPGUploadToCloud")
        result(game, "cloud-uploaded")
        snapshot = os.path.join(service, "saves", "KV_1.json")
        check(os.path.exists(snapshot), "no snapshot in the service folder")
    finally:
        game.close()


def download(binary, out, service):
    data = fresh(out, "cloud-download")
    game = PhoneGame(binary, out, data, service, "cloud-download")
    try:
        to_menu(game)
        check(not interactable(game, "Canvas/ContinueButton"), "a fresh data folder offers a game to continue")
        open_window(game)
        # This device was never told not to sign in: it signs in at start.
        game.wait("the signed-in window", lambda d: interactable(game, WINDOW + "GPGDownloadFromCloud"))
        game.click(WINDOW + "GPGDownloadFromCloud")
        result(game, "cloud-downloaded")
        check(read_save(data)["day"] == DAY, "the downloaded save is not the uploaded game")
        game.key("Escape")
        game.scene("AA_MainMenu")
        game.click("Canvas/ContinueButton")
        game.wait("the shop", lambda d: d["scene"] == "CB_MainGame" and d["windows"], timeout=20)
        # The saved start-of-day message and the tip, then the day's journal.
        close_windows(game)
        game.shot("cloud-continued")
        check(read_save(data)["day"] == DAY, "the continued game left its day")
    finally:
        game.close()


def main():
    binary, out = arguments()
    service = os.path.join(out, "games-service")
    shutil.rmtree(service, ignore_errors=True)
    return run_checks([("sign in and upload", lambda: upload(binary, out, service)),
                       ("download on another device and continue", lambda: download(binary, out, service))],
                      each_needs_the_last=True)


if __name__ == "__main__":
    sys.exit(main())
