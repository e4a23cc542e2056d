"""The notebook in a real window, driven as a player would: xdotool presses the controls at the
rectangles of the game's layout dump, never a handler. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/notebook_check.py build/src/app/korvastelle OUT [1280x720]

A saved morning with three items and a free expert: the inventory tab is locked, unlocked, paged,
trashed from, and an item is given to the expert; then the shop opens and the notebook opened from
the table closes once under two quick Escapes; the customers are sent away, the task's cost is in
the day's accounts, and the next morning the notebook shows the expert's estimate. OUT receives
the screenshots and the log.
"""
import copy
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from counter_check import TEXT  # noqa: E402
from front_end_check import Failure, Game, arguments, check, fresh, read_save, run_checks, size_argument, write_save  # noqa: E402

NOTEBOOK = "TaccuinoWindowCanvas"
BOOK = NOTEBOOK + "/Notebook/"
LEFT = BOOK + "ElementPosition1/InventoryItemRecord/"
RIGHT = BOOK + "ElementPosition2/InventoryItemRecord/"
ANSWERS = "Canvas/NPCBaloon/NPCBaloonButtons/"
END_DAY = "Canvas/EndDayCanvas/ContinueButton"
GAME_INFO = "Canvas/StartDayCanvass/GameInfo/"
TASKED = "00000000-0000-4000-8000-000000000010"
PAID = 300
CASH = 10500


def morning_save(data):
    """The fixture's game at a start of day: three plain items, a free expert, no messages."""
    from front_end_check import FIXTURE
    import json
    with open(FIXTURE) as f:
        game = json.load(f)
    shop = game["shop"]
    item = shop["inventoryList"][0]
    item["item"]["baseItem"]["spriteName"] = "PocketWatch"
    item["item"]["personality"] = {"id": 0, "priceModifier": 0.0, "rarity": 0, "yearMin": 0, "yearMax": 0}
    item["item"]["description"] = ""
    items = []
    for n in range(3):
        copy_ = copy.deepcopy(item)
        copy_["id"] = "00000000-0000-4000-8000-00000000001%d" % n
        items.append(copy_)
    shop["inventoryList"] = items
    shop["employeeTasks"] = []
    # An expert of the top level is done in a day; a short queue ends the shop day soon.
    shop["activeEmployees"][0]["level"] = 3
    shop["baseShop"]["maximumQueueSize"] = 2
    write_save(data, gamePhase=0, shop=shop, windowList=[], cash=CASH)


def controls(game):
    return {b["path"]: b for b in game.dump()["buttons"]}


def close_windows(game, keep=()):
    """Escape, one window at a time: each press waits for the dump to lose that window."""
    for _ in range(10):
        extra = [w for w in game.dump()["windows"] if w not in keep]
        if not extra:
            return
        count = len(game.dump()["windows"])
        game.key("Escape")
        game.wait("a window closed", lambda d: len(d["windows"]) < count)
        time.sleep(0.2)
    raise Failure("windows stayed open: %s" % game.dump()["windows"])


def settle(game, keep=()):
    """Closes what opens until nothing new comes for a second: tips come when their screen is ready."""
    for _ in range(10):
        close_windows(game, keep)
        time.sleep(1.0)
        if not [w for w in game.dump()["windows"] if w not in keep]:
            return
    raise Failure("windows kept opening: %s" % game.dump()["windows"])


def wait_control(game, path, interactable=True, timeout=10):
    return game.wait(path, lambda d: any(b["path"] == path and b["interactable"] == interactable
                                         for b in d["buttons"]), timeout)


def morning(game):
    game.continue_game(timeout=20)
    settle(game)
    wait_control(game, GAME_INFO + "InventoryButton")
    game.shot("start-of-day")
    game.click(GAME_INFO + "InventoryButton")
    game.wait("the notebook", lambda d: NOTEBOOK in d["windows"])
    settle(game, keep=[NOTEBOOK])
    wait_control(game, LEFT + "LockButton")
    game.shot("notebook-inventory")

    game.click(LEFT + "LockButton")
    game.wait("the lock tip", lambda d: "TutorialWindowCanvas" in d["windows"])
    game.shot("notebook-lock-tip")
    close_windows(game, keep=[NOTEBOOK])
    game.shot("notebook-locked")
    game.click(LEFT + "LockButton")
    time.sleep(0.5)
    check(game.dump()["windows"] == [NOTEBOOK], "unlocking showed a window: %s" % game.dump()["windows"])

    game.click(BOOK + "ListNextButton")
    wait_control(game, BOOK + "ListPrevButton")
    check(BOOK + "ListNextButton" not in controls(game), "the second of two spreads offers a next page")
    check(RIGHT + "LockButton" not in controls(game), "the third item's spread has a right page")
    game.shot("notebook-spread-2")
    game.click(BOOK + "ListPrevButton")
    wait_control(game, BOOK + "ListNextButton")

    game.click(RIGHT + "TrashButton")
    game.wait("the trash window", lambda d: "TrashItemWindowCanvas" in d["windows"])
    game.shot("notebook-trash")
    game.click("TrashItemWindowCanvas/GenericWindow/OkButton")
    game.wait("the notebook again", lambda d: d["windows"] == [NOTEBOOK])
    time.sleep(0.3)
    check(BOOK + "ListNextButton" not in controls(game), "two items left need no second spread")

    game.click(LEFT + "EstimateButton")
    game.wait("the task window", lambda d: "TaskWindow" in d["windows"])
    game.shot("notebook-task")
    game.click("TaskWindow/GenericWindow/TaskButton")
    game.wait("the notebook after the task", lambda d: d["windows"] == [NOTEBOOK])
    time.sleep(0.3)
    check(LEFT + "EstimateButton" not in controls(game), "the tasked item still offers its task")
    game.shot("notebook-tasked")

    game.click(BOOK + "CharacterTab")
    settle(game, keep=[NOTEBOOK])
    game.shot("notebook-character")
    game.click(BOOK + "WorldTab")
    settle(game, keep=[NOTEBOOK])
    game.shot("notebook-world")
    game.click(BOOK + "EmployeesTab")
    settle(game, keep=[NOTEBOOK])
    game.shot("notebook-staff")
    game.click(BOOK + "ExitButton")
    game.wait("the notebook closed", lambda d: d["windows"] == [], timeout=5)
    wait_control(game, GAME_INFO + "InventoryButton")


def shop_day(game):
    game.click("Canvas/StartDayCanvass/Cartello/OpenButton")
    game.wait("the shop day's tip", lambda d: "TutorialWindowCanvas" in d["windows"], timeout=10)
    settle(game)
    game.click("Canvas/TableGameInfo/InventoryButton")
    game.wait("the notebook from the table", lambda d: NOTEBOOK in d["windows"])
    settle(game, keep=[NOTEBOOK])
    game.shot("notebook-from-table")
    game.key("Escape")
    game.key("Escape")
    game.wait("the notebook closed", lambda d: NOTEBOOK not in d["windows"], timeout=5)
    check(game.dump()["windows"] == [], "a second Escape opened %s" % game.dump()["windows"])
    wait_control(game, "Canvas/TableGameInfo/InventoryButton")


def send_customers_away(game):
    """Not interested to every customer (a story character takes its first answer) up to the end of day."""
    end = time.time() + 150
    while time.time() < end:
        d = game.dump()
        buttons = {b["path"]: b for b in d["buttons"]}
        if END_DAY in buttons:
            return
        answers = [b for p, b in buttons.items() if p.startswith(ANSWERS) and b["w"] > 0 and b["interactable"]]
        if [w for w in d["windows"] if not w.startswith("Fad")]:
            game.key("Escape")
        elif answers:
            away = [b for b in answers if b["label"] == TEXT["baloonButtonNotInterested"]]
            game.click((away or answers)[0]["path"])
        time.sleep(0.5)
    raise Failure("the shop day did not end; the screen was %s" % game.dump())


def next_morning(game, data):
    send_customers_away(game)
    saved = read_save(data)
    tasked = next(i for i in saved["shop"]["inventoryList"] if i["id"] == TASKED)
    cost = tasked["payed"] - PAID
    check(cost > 0, "the task's cost is not in the item's price paid")
    check(saved["cash"] == CASH - cost, "the cash %d is not %d less the task's %d" % (saved["cash"], CASH, cost))
    check([t["inventoryItemId"] for t in saved["shop"]["employeeTasks"]] == [TASKED], "the task was not saved")
    game.shot("notebook-end-of-day")
    end = time.time() + 40
    while GAME_INFO + "InventoryButton" not in controls(game):
        check(time.time() < end, "the next morning did not come; the screen was %s" % game.dump())
        d = game.dump()
        if [w for w in d["windows"] if not w.startswith("Fad")]:
            game.key("Escape")
        elif END_DAY in controls(game):
            game.click(END_DAY)
        time.sleep(0.5)
    settle(game)
    wait_control(game, GAME_INFO + "InventoryButton")
    game.click(GAME_INFO + "InventoryButton")
    game.wait("the notebook", lambda d: NOTEBOOK in d["windows"])
    settle(game, keep=[NOTEBOOK])
    wait_control(game, LEFT + "LockButton")
    game.shot("notebook-task-done")
    check(not controls(game)[LEFT + "EstimateButton"]["interactable"],
          "the item estimated by the expert can be given to him again")
    saved = read_save(data)
    item = next(i for i in saved["shop"]["inventoryList"] if i["id"] == TASKED)
    check(item["estimatedByExpert"] and not saved["shop"]["employeeTasks"], "the expert's task did not end")


def notebook(binary, out, size):
    data = fresh(out, "notebook")
    morning_save(data)
    with Game(binary, out, data, "notebook", size=size) as game:
        morning(game)
        shop_day(game)
        next_morning(game, data)


def main():
    binary, out = arguments()
    size = size_argument()
    return run_checks([("the notebook at the start of day and from the shop's table",
                        lambda: notebook(binary, out, size))])


if __name__ == "__main__":
    sys.exit(main())
