"""The journal's free gift on the Android profile in a real window, driven as a player would:
xdotool presses the controls at the rectangles of the game's layout dump, never a handler. A saved
start of day with a free gift is continued; the gift's window plays the placeholder video, the
gift is paid once and the journal goes on to the shop. With the video never ready the connection
window opens instead, and its Close ends the flow without a gift. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/free_gift_check.py build/src/app/korvastelle OUT

OUT receives the screenshots and each run's log.
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import FIXTURE, SCRAMBLE_KEY, Failure, Game, arguments, check, fresh, run_checks, write_save  # noqa: E402

PAGE = "Canvas/StartDayCanvass/DailyJournal/AdList/"
OPEN = "Canvas/StartDayCanvass/Cartello/OpenButton"
OFFER = "RewardAdWindowCanvas"
VIDEO = "RewardedVideoCanvas"
CONNECTION = "ConnectionProblemWindowCanvas"
MESSAGE = "GenericWindowCanvas"
VIDEO_SECONDS = 5
with open(FIXTURE) as f:
    SAVED_CASH = json.load(f)["cash"]
    f.seek(0)
    GIFT = json.load(f)["rewardAdList"][0]["effectValue"]


class PhoneGame(Game):
    """A development run on the Android profile, with the rewarded video's settings."""

    def __init__(self, binary, out, data, name, size, video_args=()):
        self.dump_path = os.path.join(out, name + "-dump.json")
        self.log_path = os.path.join(out, name + ".log")
        if os.path.exists(self.dump_path):
            os.remove(self.dump_path)
        command = [binary, "--development", "--platform", "android", "--window-size", size, "--seed", "7",
                   "--layout-dump", self.dump_path, *video_args]
        self.process = subprocess.Popen(command, env=dict(os.environ, XDG_DATA_HOME=data),
                                        stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.out = out


def gift_ad(game):
    return next((b for b in game.dump()["buttons"]
                 if b["path"].startswith(PAGE) and b["path"].endswith("/RewardAd/AdButton")), None)


def saved_cash(data):
    with open(os.path.join(data, "korvastelle", "savegame.dat"), encoding="utf-8") as f:
        units = f.read().encode("utf-16-le")
    text = bytes(b ^ (SCRAMBLE_KEY if i % 2 == 0 else 0) for i, b in enumerate(units)).decode("utf-16-le")
    return json.loads(text)["cash"]


def continue_to_the_journal(game):
    """The consent, the notice and Continue; then every start-of-day message read."""
    game.scene("A0_PreliminaryScene", ["PrivacySettingsWindowCanvas"])
    game.click("PrivacySettingsWindowCanvas/GenericWindow/NoButton")
    game.continue_game(timeout=15)
    # Messages and tips may come a moment after the page: the page counts once it stayed clear.
    end = time.time() + 20
    clear_since = None
    while time.time() < end:
        d = game.dump()
        if [w for w in d["windows"] if not w.startswith("Fad")]:
            clear_since = None
            game.key("Escape")
            # One Escape per window: the next waits until the dump shows this one gone.
            gone = time.time() + 3
            while time.time() < gone and game.dump()["windows"] == d["windows"]:
                time.sleep(0.1)
            continue
        if d["windows"] == [] and gift_ad(game):
            clear_since = clear_since or time.time()
            if time.time() - clear_since > 1.5:
                return
        time.sleep(0.2)
    raise Failure(f"no free gift on the page; the screen was {json.dumps(game.dump())[:800]}")


def open_the_shop(game, data):
    """OPEN, and the shop day's first save, which holds the cash of the morning."""
    saved = os.path.getmtime(os.path.join(data, "korvastelle", "savegame.dat"))
    game.click(OPEN)
    game.wait("the shop day's save",
              lambda d: os.path.getmtime(os.path.join(data, "korvastelle", "savegame.dat")) > saved, timeout=15)
    check(game.dump()["scene"] == "CB_MainGame", "the journal did not go on to the shop")


def watched(binary, out):
    data = fresh(out, "gift-watched")
    write_save(data, windowList=[])
    game = PhoneGame(binary, out, data, "gift-watched", "1920x1080")
    try:
        continue_to_the_journal(game)
        game.shot("gift-page-1920x1080")
        game.click(gift_ad(game)["path"])
        game.scene("CB_MainGame", [OFFER])
        game.shot("gift-offer-1920x1080")
        game.click(OFFER + "/GenericWindow/OkButton")
        game.shot("gift-video-playing-1920x1080")
        game.scene("CB_MainGame", [OFFER, VIDEO])
        time.sleep(VIDEO_SECONDS)
        game.shot("gift-video-earned-1920x1080")
        check(game.dump()["windows"] == [OFFER, VIDEO], "the video closed by itself")
        game.click(VIDEO + "/Video/CloseButton")
        game.scene("CB_MainGame", [MESSAGE])
        game.shot("gift-granted-1920x1080")
        game.click(MESSAGE + "/GenericWindow/OkButton")
        game.scene("CB_MainGame")
        check(gift_ad(game) is None, "the gift can be taken again")
        open_the_shop(game, data)
        cash = saved_cash(data)
        check(cash == SAVED_CASH + GIFT, f"the cash is {cash}, not {SAVED_CASH} and one gift of {GIFT}")
        check(game.log().count("Rewarded video closed") == 1, "the video closed more than once")
    finally:
        game.close()


def never_ready(binary, out):
    data = fresh(out, "gift-never")
    write_save(data, windowList=[])
    game = PhoneGame(binary, out, data, "gift-never", "1280x720", ["--rewarded-video", "never"])
    try:
        continue_to_the_journal(game)
        game.click(gift_ad(game)["path"])
        game.scene("CB_MainGame", [OFFER])
        game.shot("gift-offer-1280x720")
        game.click(OFFER + "/GenericWindow/OkButton")
        game.scene("CB_MainGame", [OFFER, CONNECTION])
        game.shot("gift-connection-1280x720")
        game.click(CONNECTION + "/GenericWindow/CloseButton")
        game.scene("CB_MainGame")
        check(gift_ad(game) is not None, "the gift's ad was marked without a gift")
        open_the_shop(game, data)
        cash = saved_cash(data)
        check(cash == SAVED_CASH, f"the cash is {cash}, not the saved {SAVED_CASH}")
    finally:
        game.close()


def main():
    binary, out = arguments()
    return run_checks([("the video watched: one gift, and the journal goes on", lambda: watched(binary, out)),
                       ("no video ready: the connection window, closed without a gift",
                        lambda: never_ready(binary, out))])


if __name__ == "__main__":
    sys.exit(main())
