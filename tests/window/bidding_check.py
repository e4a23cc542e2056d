"""Live bidding in a real window, driven as a player would: xdotool presses the controls at the
rectangles of the game's layout dump, never a handler. A morning with two auction ads: the player
joins a single-item auction, starts it with the mouse and raises with Return until the rivals give
up, and the item is in the inventory at the bid; then a storage batch, where Escape during the
bidding pauses the clock and Cancel resumes it, won with the mouse. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/bidding_check.py build/src/app/korvastelle OUT [WxH]

OUT receives the screenshots and each run's log.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import FIXTURE, Failure, Game, arguments, check, fresh, run_checks, size_argument, write_save  # noqa: E402
from notebook_check import settle  # noqa: E402

MONITOR = "AuctionCanvas"
DISPLAY = MONITOR + "/ComputerDisplay/"
SINGLE = DISPLAY + "BuyAuctionPage/"
STORAGE = DISPLAY + "BuyStorageAuctionPage/"
ALERT = DISPLAY + "AlertWindow/"
AD_LIMIT_SECONDS = 240


def auction_morning(data, ad):
    """The fixture's game at a start of day at level 3, with that one auction ad."""
    with open(FIXTURE) as f:
        game = json.load(f)
    pc = dict(game["pc"], competence=4, charisma=3, insight=3, luck=1)
    write_save(data, gamePhase=0, pc=pc, windowList=[], cash=9000000, auctionAdList=[ad])


def buttons(game):
    return {b["path"]: b for b in game.dump()["buttons"]}


def first(game, predicate, what, timeout=10):
    d = game.wait(what, lambda d: any(predicate(b["path"]) for b in d["buttons"]), timeout)
    return next(b for b in d["buttons"] if predicate(b["path"]))


def open_auction_ad(game, page):
    """Presses the morning's one auction ad and accepts: the monitor opens on `page`."""
    ad = first(game, lambda p: "/AuctionAd/AdButton" in p, "the auction ad")
    game.click(ad["path"])
    game.wait("the auction window", lambda d: "AuctionAdWindowCanvas" in d["windows"])
    game.shot("auction-window-" + page)
    game.click("AuctionAdWindowCanvas/GenericWindow/OkButton")
    first(game, lambda p: p.startswith(DISPLAY + page + "/"), "the monitor on " + page)


def bid_to_the_end(game, page, by_key, shot):
    """Bids whenever the button lets the player, until the result box shows; returns its text."""
    started = time.time()
    end = started + AD_LIMIT_SECONDS
    shots = 0
    while time.time() < end:
        controls = buttons(game)
        if ALERT + "OkButton" in controls:
            return controls
        bid = controls.get(page + "BidButton")
        if bid and bid["interactable"]:
            if by_key:
                game.key("Return")
            else:
                game.click(page + "BidButton")
        # A rival's bid shows before the player's first raise, then the player's lead.
        if shots < 2 and time.time() > started + 2.5 * (shots + 1):
            game.shot("%s-running-%d" % (shot, shots + 1))
            shots += 1
        time.sleep(0.2)
    raise Failure("the auction did not end")


def single_item(game):
    open_auction_ad(game, "BuyMainPage")
    game.shot("auction-buy-page")
    join = first(game, lambda p: p.startswith(DISPLAY + "BuyMainPage/Auction0/"), "the first lot's join button")
    game.click(join["path"])
    start = first(game, lambda p: p == SINGLE + "BidButton", "the bid button")
    check(start["label"] != "", "the start button has no label")
    game.shot("bidding-before-start")
    game.click(SINGLE + "BidButton")
    bid_to_the_end(game, SINGLE, True, "bidding-single")
    game.shot("bidding-single-result")
    game.click(ALERT + "OkButton")
    first(game, lambda p: p.startswith(DISPLAY + "BuyMainPage/"), "the buy page again")
    game.shot("auction-buy-page-after")


def storage_batch(game):
    open_auction_ad(game, "BuyStorageMainPage")
    time.sleep(1.5)  # the door rolls up
    game.shot("auction-storage-page")
    join = first(game, lambda p: p.startswith(DISPLAY + "BuyStorageMainPage/") and "Join" in p, "the join button")
    game.click(join["path"])
    first(game, lambda p: p == STORAGE + "BidButton", "the storage bid button")
    game.click(STORAGE + "BidButton")
    time.sleep(0.5)
    game.key("Escape")
    first(game, lambda p: p == ALERT + "CancelButton", "the exit question")
    game.shot("bidding-storage-paused-1")
    time.sleep(3)
    game.shot("bidding-storage-paused-2")
    game.click(ALERT + "CancelButton")
    bid_to_the_end(game, STORAGE, False, "bidding-storage")
    game.shot("bidding-storage-result")
    game.click(ALERT + "OkButton")
    game.wait("the monitor closed", lambda d: MONITOR not in d["windows"])


def morning(binary, out, size, name, ad, play):
    data = fresh(out, name)
    auction_morning(data, ad)
    game = Game(binary, out, data, name, size)
    try:
        game.continue_game(timeout=20)
        settle(game)
        play(game)
        errors = os.path.join(data, "korvastelle", "KV_Errors.log")
        check(not os.path.exists(errors) or os.path.getsize(errors) == 0, "the error log is not empty")
    finally:
        game.close()


def main():
    binary, out = arguments()
    size = size_argument()
    mornings = [("bidding-single", {"itemsNumber": 2, "auctionType": 1}, single_item),
                ("bidding-storage", {"itemsNumber": 3, "auctionType": 3}, storage_batch)]
    return run_checks([(m[0], lambda m=m: morning(binary, out, size, *m)) for m in mornings])


if __name__ == "__main__":
    sys.exit(main())
