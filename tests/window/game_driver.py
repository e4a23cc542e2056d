"""A scripted player for the window checks: it plays shop days through the screens as a player
would, pressing what the layout dump offers, and waits on the dump, never on fixed sleeps."""
import time

from counter_check import ANSWER, END_DAY, END_TRADE, SCANNER, TEXT, TRADE, shown
from front_end_check import Failure

OPEN = "Canvas/StartDayCanvass/Cartello/OpenButton"
GAME_INFO = "Canvas/StartDayCanvass/GameInfo/"
# The answers a dealing player gives, best first; anything else on the balloon comes after them.
DEALING = [TEXT[k] for k in ("genericUseContinue", "baloonButtonLetsDeal", "baloonButtonLetsSee")]


def buttons(d):
    return {b["path"]: b for b in d["buttons"]}


def windows(d):
    # The fading panel covers a change of scene; Escape then would open the quit window after it.
    return [w for w in d["windows"] if not w.startswith("Fad")]


def usable(d, b):
    """Interactable and inside the window: a control slid out of sight takes no press."""
    width, height = d["window"]
    return b["interactable"] and shown(b) and 0 <= b["x"] and b["x"] + b["w"] <= width and 0 <= b["y"] \
        and b["y"] + b["h"] <= height


def answers(d):
    return [b for p, b in buttons(d).items() if p.startswith(ANSWER[:-2]) and usable(d, b)]


def changed(game, before, timeout=5):
    """Waits for the dump to differ from `before`, so each press is answered before the next; a press
    that lands while its control still pops in is ignored, and the caller presses again."""
    try:
        return game.wait("the screen to answer", lambda d: d != before, timeout)
    except Failure:
        return None


class Player:
    """Serves every customer with one counter-offer and then the customer's own price."""

    def __init__(self, game):
        self.game = game
        self.countered = 0
        self.offered = False
        self.served = 0
        # A trade refused before any haggling (no cash for a seller) is not asked for again.
        self.refused = False
        # Called after each trade; a true answer stops the day there.
        self.after_trade = lambda: False

    def step(self, d):
        """One press on the shop-day screen `d`; False when the day's figures show or the caller's
        question after a trade says stop."""
        game, controls = self.game, buttons(d)
        if END_DAY in controls:
            return False
        open_windows = windows(d)
        if END_TRADE in open_windows:
            game.click(END_TRADE + "/GenericWindow/OkButton")
            game.wait("the end-of-trade window closed", lambda d: END_TRADE not in d["windows"])
            if not self.offered:
                self.refused = True
                return True
            self.served += 1
            self.offered = False
            return not self.after_trade()
        elif SCANNER in open_windows:
            game.click(SCANNER + "/OkButton")
        elif open_windows:
            game.key("Escape")
        elif TRADE + "CounterOfferButton" in controls and usable(d, controls[TRADE + "CounterOfferButton"]):
            # One counter-offer a customer, then the customer's price is taken.
            if not self.offered:
                game.click(TRADE + "CounterOfferButton")
                self.offered = True
                self.countered += 1
            else:
                game.click(TRADE + "DealButton")
        elif answers(d):
            offered = answers(d)
            label = {b["label"]: b for b in offered}
            wanted = [TEXT["baloonButtonNotInterested"]] if self.refused else DEALING
            choice = next((label[t] for t in wanted if t in label), offered[0])
            self.refused = False
            if choice["label"] != TEXT["genericUseContinue"]:
                self.offered = False
            game.click(choice["path"])
        else:
            return True
        changed(game, d)
        return True

    def shop_day(self, timeout=240):
        """Plays the shop from its open sign to the day's figures."""
        end = time.time() + timeout
        while time.time() < end:
            if not self.step(self.game.wait("the shop day", lambda d: True)):
                return
            time.sleep(0.1)
        raise Failure("the shop day did not end; the screen was %s" % str(self.game.dump())[:800])


def open_shop(game, timeout=30):
    """Presses the OPEN sign once the morning's tips are closed, and waits for the page to go."""
    end = time.time() + timeout
    while time.time() < end:
        d = game.wait("the OPEN sign", lambda d: True)
        if OPEN not in buttons(d):
            return
        if windows(d):
            game.key("Escape")
        elif buttons(d)[OPEN]["interactable"]:
            game.click(OPEN)
        changed(game, d)
    raise Failure("the shop did not open; the screen was %s" % str(game.dump())[:800])


def to_next_morning(game, timeout=60):
    """Through the day's figures and their tips to the next journal page."""
    end = time.time() + timeout
    while time.time() < end:
        d = game.wait("the end of day", lambda d: True)
        controls = buttons(d)
        if OPEN in controls and not windows(d):
            return d
        if windows(d):
            game.key("Escape")
            changed(game, d)
        elif END_DAY in controls and controls[END_DAY]["interactable"]:
            game.click(END_DAY)
            changed(game, d)
        time.sleep(0.1)
    raise Failure("the next morning did not come; the screen was %s" % str(game.dump())[:800])
