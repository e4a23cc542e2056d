"""The counter in a real window, driven as a player would: xdotool presses the controls at the
rectangles of the game's layout dump, never a handler. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/counter_check.py build/src/app/korvastelle OUT [1280x720]

A saved shop day with three customers, each answered with a counter-offer: a seller looked at
through Let's see and bought after a typed price; a customer sent to the back with Later; a buyer
whose price is held up with + and refused with the Delete key; and the customer from the back,
whose scanner and end-of-trade window close with Escape, sold to after a Delete typed in the
field. The cash widget pops at each change of the cash, and the end of day follows the last
customer. OUT receives the screenshots and the log.
"""
import copy
import csv
import glob
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import FIXTURE, SOURCE, Failure, Game, arguments, check, fresh, read_save, run_checks, size_argument, write_save  # noqa: E402
from shop_floor_check import differing_pixels  # noqa: E402

ANSWER = "Canvas/NPCBaloon/NPCBaloonButtons/Button%d"
TRADE = "Canvas/TradeControls/"
FIELD = TRADE + "CounterOfferDisplay/InputField"
SCANNER = "ScanWindowCanvas"
END_TRADE = "EndTradeWindowCanvas"
END_DAY = "Canvas/EndDayCanvas/ContinueButton"
ARRIVAL = "At the counter: "
# Where the cash widget writes its difference, on the 1920x1080 reference.
CASH_DIFFERENCE = (250, 880, 340, 110)
BURST = 4
CASH = 10500
# Three figures as the game draws them, so that the screenshots show whole people at the counter.
FIGURES = [
    {"generality": {"id": 0, "name": "Élodie", "surname": "Peñalosa", "sex": 1},
     "spritePositions": [0, 3, -1, 3, 1, 3, -1, 3, -1, 1, -1, 4, 1, 3],
     "modelPositions": [0, 5, 0, 0, 0, 0, 0, 3, 0, 5, 0, 0, 6, 5], "scaleX": 1.06, "scaleY": 0.98,
     "skinColor": {"r": 1.0, "g": 1.0, "b": 1.0, "a": 1.0}, "spriteName": "Tapestry"},
    {"generality": {"id": 0, "name": "Bruno", "surname": "Keller", "sex": 0},
     "spritePositions": [0, 1, -1, 1, 0, 2, -1, 1, 0, 2, -1, 3, -1, 1],
     "modelPositions": [0, 0, 0, 0, 6, 0, 0, 0, 5, 0, 0, 3, 0, 0], "scaleX": 1.0, "scaleY": 1.04,
     "skinColor": {"r": 0.75, "g": 0.66, "b": 0.51, "a": 1.0}, "spriteName": "Globe"},
    {"generality": {"id": 0, "name": "Lisa", "surname": "Pennyworth", "sex": 1},
     "spritePositions": [0, 1, -1, 1, 0, 2, -1, 1, 0, 2, -1, 3, -1, 1],
     "modelPositions": [0, 0, 0, 0, 6, 0, 0, 0, 5, 0, 0, 3, 0, 0], "scaleX": 1.02, "scaleY": 0.99,
     "skinColor": {"r": 0.6, "g": 0.45, "b": 0.33, "a": 1.0}, "spriteName": "PocketWatch"},
]
TIPS = ["HIDE_START_DAY_TIP", "HIDE_MAIN_GAME_TIP", "HIDE_LETS_DEAL_TIP", "HIDE_END_DAY_TIP",
        "HIDE_SELL_FAKE_TIP", "HIDE_RECURRENT_TIP"]


def english():
    texts = {}
    for name in glob.glob(os.path.join(SOURCE, "content", "localization", "English", "*.csv")):
        with open(name, encoding="utf-8") as f:
            for row in csv.reader(f):
                if len(row) >= 2:
                    texts[row[0]] = row[1]
    return texts


TEXT = english()


def shop_day_save(data):
    """The fixture's game in its shop day: a seller, then two buyers of two inventory items."""
    with open(FIXTURE) as f:
        game = json.load(f)
    base = game["npcAssetInfoList"][0]
    shop = game["shop"]
    shop["employeeTasks"] = []
    shop["activeEmployees"] = []
    cheap = copy.deepcopy(shop["inventoryList"][0])
    cheap["id"] = "00000000-0000-4000-8000-000000000021"
    cheap["item"]["finalPrice"] = 20
    cheap["payed"], cheap["estimatedPrice"] = 10, 20
    dear = copy.deepcopy(shop["inventoryList"][0])
    dear["id"] = "00000000-0000-4000-8000-000000000022"
    dear["item"]["finalPrice"] = 600
    dear["payed"], dear["estimatedPrice"] = 300, 600
    cheap["item"]["baseItem"]["spriteName"] = FIGURES[2]["spriteName"]
    dear["item"]["baseItem"]["spriteName"] = FIGURES[1]["spriteName"]
    shop["inventoryList"] = [cheap, dear]

    def visit(number, kind, item, price, inventory=""):
        v = copy.deepcopy(base)
        v["id"] = "00000000-0000-4000-8000-00000000003%d" % number
        v["npc"]["type"] = kind
        v["npc"]["item"] = copy.deepcopy(item)
        figure = FIGURES[number - 1]
        v["npc"]["generality"] = figure["generality"]
        v["npc"]["item"]["baseItem"]["spriteName"] = figure["spriteName"]
        for field in ("spritePositions", "modelPositions"):
            v["npc"][field] = figure[field]
        for field in ("scaleX", "scaleY", "skinColor"):
            v[field] = figure[field]
        v["npc"]["inventoryId"] = inventory
        v["npc"]["finalPrice"] = v["npc"]["estimatedPrice"] = price
        v["npc"]["impatient"] = False
        v["pcItemEstimatedPrice"] = price
        v["npcStartingSpeech"] = ""
        return v

    seller = visit(1, 1, base["npc"]["item"], 1000)
    later = visit(2, 0, dear["item"], 600, dear["id"])
    buyer = visit(3, 0, cheap["item"], 20, cheap["id"])
    write_save(data, gamePhase=1, shop=shop, npcAssetInfoList=[seller, later, buyer], windowList=[], cash=CASH,
               brainwashAvailable=0, callExpertAvailable=0)
    folder = os.path.join(data, "korvastelle")
    with open(os.path.join(folder, "preferences.json"), "w") as f:
        json.dump({tip: 1 for tip in TIPS}, f)


def controls(game):
    return {b["path"]: b for b in game.dump()["buttons"]}


def shown(b):
    return b is not None and b["w"] > 0 and b["h"] > 0


def answer(game, position, key, timeout=20):
    """Waits for the balloon's answer at a position, popped in and labelled by the key's text."""
    path = ANSWER % position
    game.wait(f"{key} at answer {position}",
              lambda d: any(b["path"] == path and shown(b) and b["label"] == TEXT[key] and b["interactable"]
                            for b in d["buttons"]), timeout)
    return path


def press(game, path):
    """Presses an answer until it pops out: a press that comes before the new answers have settled
    is ignored by the balloon, as it should be, so the player presses again. On a slow game the
    next customer's answers can pop in before a settled screen shows none: the log says so."""
    for _ in range(4):
        arrivals = game.log().count(ARRIVAL)
        game.click(path)
        try:
            game.wait("the answers popped out", lambda d: game.log().count(ARRIVAL) > arrivals or not any(
                b["path"] == path and shown(b) for b in d["buttons"]), timeout=3)
            return
        except Failure:
            pass
    raise Failure(f"{path} does not take a press")


def continued(game, timeout):
    try:
        answer(game, 0, "genericUseContinue", timeout)
        return True
    except Failure:
        return False


def field_value(game):
    return game.control(FIELD)["label"]


def type_price(game, digits):
    game.click(FIELD)
    game.wait("the field emptied for typing", lambda d: any(b["path"] == FIELD and b["label"] == ""
                                                             for b in d["buttons"]))
    subprocess.run(["xdotool", "type", "--delay", "60", digits], check=True)
    game.wait(f"{digits} typed", lambda d: any(b["path"] == FIELD and b["label"] == digits for b in d["buttons"]))


def negotiation(game):
    game.wait("the trade controls", lambda d: any(b["path"] == TRADE + "CounterOfferButton" and b["interactable"]
                                                  for b in d["buttons"]))


def tap_until_end_trade(game, name):
    """The two Continue taps: a tap while the next Continue still pops in is ignored, so tap again.
    Each tap is followed by a burst of screenshots: the cash changes with the tap that ends the
    trade and its difference shows for about a second, sooner than the dump settles."""
    bursts = 0
    for _ in range(6):
        b = controls(game).get(ANSWER % 0)
        if shown(b) and b["label"] == TEXT["genericUseContinue"]:
            game.click(ANSWER % 0)
            bursts += 1
            for shot in range(BURST):
                game.shot(f"{name}-pop{bursts}-{shot}", settle=0.15)
        try:
            game.wait("the end-of-trade window", lambda d: END_TRADE in d["windows"], timeout=0.8)
            break
        except Failure:
            pass
    game.wait("the end-of-trade window", lambda d: END_TRADE in d["windows"])
    time.sleep(2.0)
    game.shot(name + "-after-pop", settle=0)
    scale = game.dump()["window"][0] / 1920
    x, y, w, h = (round(v * scale) for v in CASH_DIFFERENCE)
    # The screenshots are of the whole screen; the dump's rectangles are inside the game's window.
    where = subprocess.run(["xdotool", "getwindowgeometry", "--shell", game.window()], capture_output=True,
                           text=True, check=True).stdout
    corner = dict(line.split("=", 1) for line in where.split())
    x, y = x + int(corner["X"]), y + int(corner["Y"])
    after = os.path.join(game.out, name + "-after-pop.png")
    changed = [differing_pixels(os.path.join(game.out, f"{name}-pop{bursts}-{shot}.png"), after,
                                f"{w}x{h}+{x}+{y}") for shot in range(BURST)]
    check(None in changed or max(changed) > 150, f"the cash widget did not pop at the {name} ({changed} pixels)")


def seller(game, data):
    press(game, answer(game, 0, "baloonButtonLetsSee"))
    game.wait("the scanner", lambda d: SCANNER in d["windows"])
    game.shot("counter-scanner")
    game.click(SCANNER + "/OkButton")
    game.wait("the scanner closed", lambda d: d["windows"] == [])
    press(game, answer(game, 0, "baloonButtonLetsDeal"))
    negotiation(game)
    game.shot("counter-negotiation")
    type_price(game, "995")
    game.key("Return")
    game.wait("the typed price snapped to its step", lambda d: any(b["path"] == FIELD and b["label"] == "990"
                                                                  for b in d["buttons"]))
    check(not continued(game, 1.0) and END_TRADE not in game.dump()["windows"], "Return in the field made a deal")
    game.click(TRADE + "CounterOfferButton")
    # The seller takes the price, or answers with his own: Deal then offers the shown price again.
    for _ in range(8):
        if continued(game, 2.0):
            break
        game.click(TRADE + "DealButton")
    game.shot("counter-seller-verdict")
    tap_until_end_trade(game, "purchase")
    saved = read_save(data)
    check(saved["cash"] < CASH and len(saved["shop"]["inventoryList"]) == 3,
          f"the purchase was not saved: cash {saved['cash']}, {len(saved['shop']['inventoryList'])} items")
    game.click(END_TRADE + "/GenericWindow/OkButton")
    game.wait("the end-of-trade window closed", lambda d: d["windows"] == [])
    return saved["cash"]


def later(game):
    check(TEXT["baloonButtonLater"] == game.control(answer(game, 1, "baloonButtonLater"))["label"], "no Later")
    press(game, ANSWER % 1)


def refused_buyer(game, data, cash):
    press(game, answer(game, 0, "baloonButtonLetsSee"))
    game.wait("the scanner", lambda d: SCANNER in d["windows"])
    game.click(SCANNER + "/OkButton")
    game.wait("the scanner closed", lambda d: d["windows"] == [])
    press(game, answer(game, 0, "baloonButtonLetsDeal"))
    negotiation(game)
    start = int(field_value(game))
    plus = game.control(TRADE + "PlusButton")
    subprocess.run(["xdotool", "mousemove", "--window", game.window(), str(plus["x"] + plus["w"] // 2),
                    str(plus["y"] + plus["h"] // 2)], check=True)
    subprocess.run(["xdotool", "mousedown", "1"], check=True)
    time.sleep(2.0)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    held = game.wait("the held price", lambda d: any(b["path"] == FIELD and b["label"].isdigit()
                                                     and int(b["label"]) >= start + 6 for b in d["buttons"]))
    game.shot("counter-held-plus")
    raised = int(next(b["label"] for b in held["buttons"] if b["path"] == FIELD))
    check(raised <= start + 16, f"two seconds of + stepped from {start} to {raised}")
    game.click(TRADE + "CounterOfferButton")
    check(not continued(game, 1.5), f"the buyer took {raised} for an item he values at 20")
    game.key("Delete")
    game.wait("the trade ended by Delete", lambda d: any(b["path"] == TRADE + "DealButton" and not b["interactable"]
                                                        for b in d["buttons"]))
    check(END_TRADE not in game.dump()["windows"], "a no-deal opened the end-of-trade window")
    check(read_save(data)["cash"] == cash, "a no-deal changed the cash")


def returning_buyer(game, data, cash):
    lets_see = answer(game, 0, "baloonButtonLetsSee")
    check(TEXT["baloonButtonLater"] not in [b["label"] for b in game.dump()["buttons"] if shown(b)],
          "the last customer of the day is offered Later")
    press(game, lets_see)
    game.wait("the scanner", lambda d: SCANNER in d["windows"])
    game.key("Escape")
    game.wait("the scanner closed by Escape", lambda d: d["windows"] == [])
    press(game, answer(game, 0, "baloonButtonLetsDeal"))
    negotiation(game)
    type_price(game, "595")
    game.key("Delete")
    time.sleep(0.5)
    check(field_value(game) == "595" and controls(game)[TRADE + "DealButton"]["interactable"],
          "Delete while typing did more than edit the number")
    game.key("Return")
    game.wait("the typed price snapped up for a buyer",
              lambda d: any(b["path"] == FIELD and b["label"] == "600" for b in d["buttons"]))
    game.click(TRADE + "CounterOfferButton")
    check(continued(game, 10), "the buyer did not take his own price")
    tap_until_end_trade(game, "sale")
    check(read_save(data)["cash"] == cash + 600, "the sale was not saved")
    game.key("Escape")
    game.wait("the end-of-trade window closed by Escape", lambda d: END_TRADE not in d["windows"])


def counter(binary, out, size):
    data = fresh(out, "counter")
    shop_day_save(data)
    with Game(binary, out, data, "counter", size=size) as game:
        game.continue_game(timeout=30)
        game.shot("counter-first-customer")
        cash = seller(game, data)
        later(game)
        refused_buyer(game, data, cash)
        returning_buyer(game, data, cash)
        end = game.wait("the end of day", lambda d: any(b["path"] == END_DAY for b in d["buttons"]), timeout=30)
        check(controls(game)[END_DAY]["label"] == TEXT["genericUseContinue"], "the end of day's button")
        game.shot("counter-end-of-day")
        usable = [b["path"] for b in end["buttons"] if b["interactable"] and b["path"] in
                  [FIELD] + [TRADE + n for n in ("CounterOfferButton", "DealButton", "NoDealButton")]]
        check(not usable, f"the trade stays open at the end of day: {usable}")


def main():
    binary, out = arguments()
    size = size_argument()
    return run_checks([("the counter: three customers served", lambda: counter(binary, out, size))])


if __name__ == "__main__":
    sys.exit(main())
