"""The auction monitor in a real window, driven as a player would: xdotool presses the controls at
the rectangles of the game's layout dump, never a handler. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/auction_check.py build/src/app/korvastelle OUT [1280x720]

A saved morning at level 2 with an auction of two lots: the ad opens its window, OK opens the
monitor, a lot is joined, started, left through the exit question (Escape cancels it first), and
the monitor is closed through its question. A second morning puts an item up for sale: the sale
is confirmed, the alert's OK closes the monitor and the ad takes no further press. A third, at
level 3, joins a storage batch, starts it with Return, pauses it with Escape, resumes it with
Cancel and leaves it. OUT receives the screenshots and the logs.
"""
import json
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import FIXTURE, Game, arguments, check, fresh, run_checks, size_argument, write_save  # noqa: E402
from notebook_check import controls, settle, wait_control  # noqa: E402

PAGE = "Canvas/StartDayCanvass/DailyJournal/AdList/"
WINDOW = "AuctionAdWindowCanvas"
MONITOR = "AuctionCanvas"
DISPLAY = MONITOR + "/ComputerDisplay/"
ALERT = DISPLAY + "AlertWindow/"
TO_BUY, TO_SELL, TO_BUY_STORAGE = 1, 2, 3


def auction_save(data, kind, items):
    with open(FIXTURE) as f:
        game = json.load(f)
    if kind == TO_BUY_STORAGE:
        game["pc"]["competence"] += 3  # a storage batch wants level 3
    shop = game["shop"]
    shop["employeeTasks"] = []
    item = shop["inventoryList"][0]["item"]
    item["baseItem"]["spriteName"] = "PocketWatch"
    item["description"] = ""
    write_save(data, gamePhase=0, windowList=[], cash=50000, shop=shop, pc=game["pc"],
               auctionAdList=[{"itemsNumber": items, "auctionType": kind}])


def start_of_day(game):
    game.continue_game(timeout=20)
    settle(game)
    time.sleep(1.0)


def auction_ad(game):
    ads = [p for p in controls(game) if p.startswith(PAGE) and p.endswith("/AuctionAd/AdButton")]
    check(len(ads) == 1, "no auction ad on the page: %s" % sorted(controls(game)))
    return ads[0]


def enter_monitor(game, name):
    ad = auction_ad(game)
    game.click(ad)
    game.wait("the auction window", lambda d: d["windows"] == [WINDOW])
    game.shot(name + "-window")
    game.click(WINDOW + "/GenericWindow/OkButton")
    game.wait("the monitor", lambda d: d["windows"] == [MONITOR])
    time.sleep(0.5)
    check(controls(game).get(ad) is None, "the answered ad can still be pressed")
    return ad


def alert_shown(game, button):
    return wait_control(game, ALERT + button)


def buy(game):
    enter_monitor(game, "auction-buy")
    wait_control(game, DISPLAY + "BuyMainPage/Auction1/JoinButton")
    game.shot("auction-buy-page")
    check(DISPLAY + "BuyMainPage/Auction2/JoinButton" not in controls(game), "a third lot of two")
    game.click(DISPLAY + "BuyMainPage/Auction0/JoinButton")
    wait_control(game, DISPLAY + "BuyAuctionPage/BidButton")
    game.shot("auction-bidding")
    game.click(DISPLAY + "BuyAuctionPage/BidButton")
    time.sleep(1.2)
    game.shot("auction-bidding-started")
    game.key("Escape")
    alert_shown(game, "CancelButton")
    game.shot("auction-exit-question")
    game.key("Escape")
    game.wait("the question answered", lambda d: ALERT + "CancelButton" not in [b["path"] for b in d["buttons"]])
    game.click(DISPLAY + "BuyAuctionPage/ExitButton")
    alert_shown(game, "DoItButton")
    game.click(ALERT + "DoItButton")
    wait_control(game, DISPLAY + "BuyMainPage/Auction0/JoinButton")
    check(DISPLAY + "BuyMainPage/Auction1/JoinButton" not in controls(game), "the lot left is still listed")
    game.click(DISPLAY + "BuyMainPage/CloseButton")
    alert_shown(game, "DoItButton")
    game.shot("auction-quit-question")
    game.click(ALERT + "DoItButton")
    game.wait("the monitor closed", lambda d: d["windows"] == [], timeout=5)


def sell(game):
    ad = enter_monitor(game, "auction-sell")
    wait_control(game, DISPLAY + "SellMainPage/ItemAsset0/SellButton")
    game.shot("auction-sell-page")
    game.click(DISPLAY + "SellMainPage/ItemAsset0/SellButton")
    alert_shown(game, "DoItButton")
    game.key("Return")
    alert_shown(game, "OkButton")
    game.shot("auction-sold")
    game.click(ALERT + "OkButton")
    game.wait("the monitor closed", lambda d: d["windows"] == [], timeout=5)
    time.sleep(0.3)
    check(controls(game).get(ad) is None, "the sale's ad can be pressed again")


def storage(game):
    enter_monitor(game, "auction-storage")
    wait_control(game, DISPLAY + "BuyStorageMainPage/JoinButton")
    time.sleep(1.5)
    game.shot("auction-storage-page")
    game.click(DISPLAY + "BuyStorageMainPage/JoinButton")
    bid = DISPLAY + "BuyStorageAuctionPage/BidButton"
    wait_control(game, bid)
    game.key("Return")
    game.key("Escape")
    alert_shown(game, "CancelButton")
    game.shot("auction-storage-paused")
    game.click(ALERT + "CancelButton")
    game.wait("the bidding again", lambda d: ALERT + "CancelButton" not in [b["path"] for b in d["buttons"]])
    game.click(DISPLAY + "BuyStorageAuctionPage/ExitButton")
    alert_shown(game, "DoItButton")
    game.click(ALERT + "DoItButton")
    game.wait("the monitor closed", lambda d: d["windows"] == [], timeout=5)


def run(binary, out, size, name, kind, items, flow):
    data = fresh(out, name)
    auction_save(data, kind, items)
    with Game(binary, out, data, name, size=size) as game:
        start_of_day(game)
        flow(game)


def main():
    binary, out = arguments()
    size = size_argument()
    flows = [("auction-buy", TO_BUY, 2, buy), ("auction-sell", TO_SELL, 1, sell),
             ("auction-storage", TO_BUY_STORAGE, 3, storage)]
    return run_checks([(flow[0], lambda flow=flow: run(binary, out, size, *flow)) for flow in flows])


if __name__ == "__main__":
    sys.exit(main())
