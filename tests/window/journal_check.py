"""The start-of-day journal in a real window, driven as a player would: xdotool presses the
controls at the rectangles of the game's layout dump, never a handler. A new game reads a filler
article, looks at a shop for rent, hires an employee from an ad (the ad takes no further press), opens the shop, and the
page leaves. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/journal_check.py build/src/app/korvastelle OUT

OUT receives the screenshots and each run's log.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import MESSAGE, TIP, Failure, Game, arguments, check, fresh, new_game, run_checks  # noqa: E402

PAGE = "Canvas/StartDayCanvass/DailyJournal/AdList/"
OPEN = "Canvas/StartDayCanvass/Cartello/OpenButton"
HIRE = "EmployeeHireWindowCanvas"


def controls(game, part):
    return [b for b in game.dump()["buttons"] if b["path"].startswith(PAGE) and part in b["path"]]


def control(game, path):
    return next((b for b in game.dump()["buttons"] if b["path"] == path), None)


def read_filler(game):
    fillers = controls(game, "/DummyAd")
    check(len(fillers) >= 1, "no filler article on the page")
    check(any(b["path"] == PAGE + "AdPosition10/DummyAd" for b in fillers), "slot 10 holds no filler")
    game.click(fillers[0]["path"])
    game.scene("CB_MainGame", ["DummyAdWindowCanvas"])
    game.shot("journal-filler")
    game.click("DummyAdWindowCanvas/GenericWindow/OkButton")
    game.wait("the article closed", lambda d: d["windows"] == [], timeout=5)


def look_at_rent(game):
    shops = controls(game, "/ShopAd/AdButton")
    check(len(shops) >= 1, "no shop for rent on the page")
    game.click(shops[0]["path"])
    game.scene("CB_MainGame", ["ShopRentWindowCanvas"])
    game.shot("journal-rent")
    game.click("ShopRentWindowCanvas/GenericWindow/CancelButton")
    game.wait("the rent window closed", lambda d: d["windows"] == [], timeout=5)


def hire(game):
    for ad in controls(game, "/EmployeeAd/AdButton"):
        game.click(ad["path"])
        game.scene("CB_MainGame", [HIRE])
        game.shot("journal-hire")
        ok = control(game, HIRE + "/GenericWindow/OkButton")
        if ok and ok["interactable"]:
            game.click(ok["path"])
            game.scene("CB_MainGame", [MESSAGE])
            game.shot("journal-hired")
            game.click(MESSAGE + "/GenericWindow/OkButton")
            game.wait("the congratulation closed", lambda d: d["windows"] == [], timeout=5)
            check(control(game, ad["path"]) is None, "the answered ad can still be pressed")
            return
        game.click(HIRE + "/GenericWindow/CancelButton")
        game.wait("the hire window closed", lambda d: d["windows"] == [], timeout=5)
    raise Failure("no employee on the page could be hired")


def journal(binary, out):
    game = Game(binary, out, fresh(out, "journal"), "journal")
    try:
        new_game(game)
        time.sleep(1.0)
        game.shot("journal-page")
        check(len(controls(game, "/")) >= 6, "the page shows too few ads to press")
        read_filler(game)
        look_at_rent(game)
        hire(game)
        game.click(OPEN)
        game.click(OPEN)
        game.wait("the shop day's tip", lambda d: TIP in d["windows"], timeout=10)
        game.click(TIP + "/GenericWindow/OkButton")
        game.wait("the page gone", lambda d: d["windows"] == [] and not controls(game, "/"), timeout=10)
        check(control(game, OPEN) is None, "the OPEN sign stayed on screen")
        game.shot("journal-shop-open")
    finally:
        game.close()


def main():
    binary, out = arguments()
    return run_checks([("the journal: an article, a hire and the shop opened", lambda: journal(binary, out))])


if __name__ == "__main__":
    sys.exit(main())
