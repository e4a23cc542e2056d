"""Whole game days in a real window, driven as a player would: xdotool presses the controls at the
rectangles of the game's layout dump, never a handler. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/whole_game_check.py build/src/app/korvastelle OUT

A day from the menu: a new game is created, the journal read, an employee hired (the notebook's
staff tab shows them), the shop opened, three customers served with a counter-offer each, the
notebook opened from the table, and the next morning brings new ads. Then ten days in a row with a
scripted player, quitting on day 5 and continuing: nothing is logged as an error, and the save
after day 10 loads with the day, cash and counters of the days played. OUT receives the
screenshots and the logs. ONLY=day or ONLY=ten runs one of the two.
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import TIP, Failure, Game, arguments, check, create_character, fresh, read_save, run_checks  # noqa: E402
from game_driver import GAME_INFO, Player, answers, buttons, changed, open_shop, to_next_morning, windows  # noqa: E402
from journal_check import PAGE, hire  # noqa: E402
from notebook_check import BOOK, NOTEBOOK, settle  # noqa: E402

# A seed whose first day brings three customers the player can still deal with after the hire;
# SEED=N tries another.
SEED = int(os.environ.get("SEED", "11"))
DEALS, CUSTOMERS = 19, 18
TABLE_NOTEBOOK = "Canvas/TableGameInfo/InventoryButton"


def new_game(binary, out, name):
    data = fresh(out, name)
    game = Game(binary, out, data, name, seed=SEED)
    create_character(game)
    game.click(TIP + "/GenericWindow/OkButton")
    game.wait("the journal", lambda d: PAGE + "AdPosition10/DummyAd" in buttons(d) and not windows(d))
    return game, data


def ads(d):
    return sorted((p, b["label"]) for p, b in buttons(d).items() if p.startswith(PAGE))


def staff_shows_one(game):
    game.click(GAME_INFO + "EmployeesButton")
    game.wait("the notebook", lambda d: NOTEBOOK in d["windows"])
    settle(game, keep=[NOTEBOOK])
    records = game.wait("the staff tab's record", lambda d: any("EmployeeRecord" in p for p in buttons(d)))
    game.shot("day-staff")
    hired = {p.split("EmployeeRecord")[0] for p in buttons(records) if "EmployeeRecord" in p}
    check(len(hired) == 1, f"the staff tab shows {sorted(hired)} after one hire")
    game.click(BOOK + "ExitButton")
    game.wait("the notebook closed", lambda d: d["windows"] == [])


def notebook_from_table(game):
    settle(game)
    game.wait("the table's notebook", lambda d: buttons(d).get(TABLE_NOTEBOOK, {}).get("interactable")
              and not windows(d))
    game.click(TABLE_NOTEBOOK)
    game.wait("the notebook from the table", lambda d: NOTEBOOK in d["windows"])
    settle(game, keep=[NOTEBOOK])
    game.shot("day-notebook")
    game.key("Escape")
    game.wait("the notebook closed", lambda d: NOTEBOOK not in d["windows"])


def one_day(binary, out):
    game, _ = new_game(binary, out, "day")
    try:
        first = game.dump()
        game.shot("day-journal")
        hire(game)
        staff_shows_one(game)
        open_shop(game)
        player = Player(game)

        def look_once():
            if player.served == 1:
                notebook_from_table(game)
            return False

        player.after_trade = look_once
        player.shop_day()
        check(player.countered >= 3, f"only {player.countered} customers got a counter-offer")
        game.shot("day-end")
        morning = to_next_morning(game)
        game.shot("day-next-journal")
        check(ads(morning) != ads(first), "the next morning's journal shows the same ads")
    except Failure:
        game.shot("day-failure")
        raise
    finally:
        game.close()


def errors(game, data):
    logged = [line for line in game.log().splitlines() if "[error]" in line]
    check(not logged, f"the game logged errors: {logged[:5]}")
    errors_file = os.path.join(data, "korvastelle", "KV_Errors.log")
    if os.path.exists(errors_file):
        with open(errors_file, errors="replace") as f:
            text = f.read().strip()
        check(not text, f"the error log holds: {text[:500]}")


def continued(binary, out, data, name):
    game = Game(binary, out, data, name, seed=SEED)
    game.continue_game(timeout=30)
    return game


def first_customer(game, timeout=60):
    end = time.time() + timeout
    while time.time() < end:
        d = game.wait("the first customer", lambda d: True)
        if answers(d) and not windows(d):
            return
        if windows(d):
            game.key("Escape")
            changed(game, d)
        time.sleep(0.1)
    raise Failure("no customer came; the screen was %s" % str(game.dump())[:800])


def quit_game(game):
    game.wait("a screen without windows", lambda d: not windows(d))
    game.key("Escape")
    game.wait("the quit window", lambda d: "QuitGameWindowCanvas" in d["windows"])
    game.click("QuitGameWindowCanvas/GenericWindow/OkButton")
    status = game.process.wait(30)
    check(status == 0, f"the game ended with status {status}")


def totals(save):
    stats = save["gameStats"]["stats"]
    table = dict(zip(stats["keys"], stats["values"]))
    return {key: table.get(key, {}).get("gameTotal", 0) for key in (DEALS, CUSTOMERS)}


def ten_days(binary, out):
    game, data = new_game(binary, out, "ten")
    served = countered = 0
    started = time.time()
    try:
        for day in range(1, 11):
            if day > 1:
                morning = to_next_morning(game)
                game.shot(f"ten-morning-{day}")
                check(read_save(data)["day"] == day, f"the save's day is not {day}")
            open_shop(game)
            player = Player(game)
            if day == 5:
                # Quit with the first customer at the counter, then continue where the day stood.
                first_customer(game)
                game.shot("ten-before-quit")
                quit_game(game)
                errors(game, data)
                game = continued(binary, out, data, "ten-continued")
                game.shot("ten-continued")
                player = Player(game)
            player.shop_day()
            served += player.served
            countered += player.countered
            game.shot(f"ten-end-{day}")
        to_next_morning(game)
        game.shot("ten-morning-11")
        after = read_save(data)
        errors(game, data)
        quit_game(game)
    except Failure:
        game.shot("ten-failure")
        raise
    finally:
        game.close()
    print(f"      ten days in {time.time() - started:.0f} s: {served} trades, {countered} counter-offers")
    check(after["day"] == 11, f"the save after ten days is on day {after['day']}")
    check(totals(after)[DEALS] == served, f"the save counts {totals(after)} deals, the screens showed {served}")
    game = continued(binary, out, data, "ten-loaded")
    try:
        to_next_morning(game)
        game.shot("ten-loaded")
        quit_game(game)
        errors(game, data)
    finally:
        game.close()
    loaded = read_save(data)
    for field in ("day", "cash"):
        check(loaded[field] == after[field], f"the loaded game's {field} {loaded[field]} is not {after[field]}")
    check(totals(loaded) == totals(after), f"the loaded game's counters {totals(loaded)} are not {totals(after)}")


def main():
    binary, out = arguments()
    return run_checks([("day", lambda: one_day(binary, out)), ("ten", lambda: ten_days(binary, out))])


if __name__ == "__main__":
    sys.exit(main())
