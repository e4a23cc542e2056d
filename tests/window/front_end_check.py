"""The front end in a real window, driven as a player would: xdotool presses the controls at the
rectangles that the game's layout dump gives, never a handler. Run under a virtual X server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/front_end_check.py build/src/app/korvastelle OUT

OUT receives the screenshots (every screen in English and German at 1920x1080 and 1280x720) and
each run's log. --quick leaves out the two checks that wait for the credits to end (100 s).
"""
import json
import os
import shutil
import subprocess
import sys
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIXTURE = os.path.join(SOURCE, "tests", "fixtures", "save", "small-game.json")
SCRAMBLE_KEY = ord("K")
CREATION = "Canvas/Window/"
MESSAGE = "GenericWindowCanvas"
TIP = "TutorialWindowCanvas"


class Failure(Exception):
    pass


class Game:
    """One run of the game in its own data folder."""

    def __init__(self, binary, out, data, name, size="1920x1080", seed=7):
        self.dump_path = os.path.join(out, name + "-dump.json")
        self.log_path = os.path.join(out, name + ".log")
        if os.path.exists(self.dump_path):
            os.remove(self.dump_path)
        env = dict(os.environ, XDG_DATA_HOME=data, XDG_CONFIG_HOME=os.path.join(data, "config"))
        self.process = subprocess.Popen(
            [binary, "--development", "--window-size", size, "--seed", str(seed), "--layout-dump", self.dump_path],
            env=env, stdout=open(self.log_path, "w"), stderr=subprocess.STDOUT)
        self.out = out
        self.name = name

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        # A failed check leaves a screenshot of what the screen showed.
        if kind is Failure:
            self.shot(self.name + "-failure")
        self.close()

    def dump(self):
        try:
            with open(self.dump_path) as f:
                return json.load(f)
        except (OSError, ValueError):
            return None

    def wait(self, what, predicate, timeout=10.0):
        end = time.time() + timeout
        while time.time() < end:
            if self.process.poll() is not None:
                raise Failure(f"the game ended (status {self.process.returncode}) while waiting for {what}")
            d = self.dump()
            if d and predicate(d):
                return d
            time.sleep(0.05)
        raise Failure(f"timed out waiting for {what}; the screen was {json.dumps(self.dump())[:800]}")

    def scene(self, name, windows=(), timeout=10.0):
        return self.wait(f"{name} with {list(windows)}",
                         lambda d: d["scene"] == name and d["windows"] == list(windows), timeout)

    def to_menu(self, timeout=30.0):
        """Past the information window that greets every start, by the back key. A fresh start
        under the sanitizers on a busy machine can take most of the timeout."""
        self.scene("AA_MainMenu", ["DisclaimerWindowCanvas"], timeout)
        self.key("Escape")
        self.scene("AA_MainMenu")

    def continue_game(self, timeout=30.0):
        """From the information window into the saved game's shop; a slow start may take the
        whole timeout to reach the menu."""
        self.to_menu(timeout)
        self.click("Canvas/ContinueButton")
        return self.wait("the saved game", lambda d: d["scene"] == "CB_MainGame", timeout)

    def control(self, path):
        for b in self.dump()["buttons"]:
            if b["path"] == path:
                return b
        raise Failure(f"no control {path} on screen: {[b['path'] for b in self.dump()['buttons']]}")

    def click(self, path):
        b = self.control(path)
        if not b["interactable"]:
            raise Failure(f"{path} is not interactable")
        subprocess.run(["xdotool", "mousemove", "--window", self.window(), str(b["x"] + b["w"] // 2),
                        str(b["y"] + b["h"] // 2)], check=True)
        time.sleep(0.05)
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(0.15)

    def window(self):
        """The game's X window: the dump's rectangles are inside it, wherever it was placed."""
        if not getattr(self, "window_id", None):
            found = subprocess.run(["xdotool", "search", "--sync", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True, check=True).stdout.split()
            self.window_id = found[-1]
        return self.window_id

    def key(self, name):
        subprocess.run(["xdotool", "key", name], check=True)
        time.sleep(0.15)

    def shot(self, name, settle=0.3):
        # Screenshots are for looking at; without imagemagick the checks still run.
        if not shutil.which("import"):
            return
        time.sleep(settle)
        subprocess.run(["import", "-window", "root", os.path.join(self.out, name + ".png")], check=True)

    def log(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def check(condition, message):
    if not condition:
        raise Failure(message)


def write_save(data, **changes):
    """The small fixture game, changed, scrambled and written as the game's save and backup."""
    with open(FIXTURE) as f:
        game = json.load(f)
    game.update(changes)
    game["language"] = "English"
    text = json.dumps(game)
    units = text.encode("utf-16-le")
    scrambled = bytes(b ^ (SCRAMBLE_KEY if i % 2 == 0 else 0) for i, b in enumerate(units)).decode("utf-16-le")
    folder = os.path.join(data, "korvastelle")
    os.makedirs(folder, exist_ok=True)
    for name in ("savegame.dat", "savegame.bak"):
        with open(os.path.join(folder, name), "w", encoding="utf-8") as f:
            f.write(scrambled)


def read_save(data):
    """The game's save as the game wrote it, unscrambled."""
    with open(os.path.join(data, "korvastelle", "savegame.dat"), encoding="utf-8") as f:
        units = f.read().encode("utf-16-le")
    return json.loads(bytes(b ^ (SCRAMBLE_KEY if i % 2 == 0 else 0) for i, b in enumerate(units)).decode("utf-16-le"))


def preferences(data):
    path = os.path.join(data, "korvastelle", "preferences.json")
    with open(path) as f:
        return json.load(f)


def settled_preferences(data, predicate, timeout=5.0):
    """The preferences once they hold what was asked: a loaded machine can lag a click behind."""
    end = time.time() + timeout
    prefs = preferences(data)
    while not predicate(prefs) and time.time() < end:
        time.sleep(0.05)
        prefs = preferences(data)
    return prefs


def fresh(out, name):
    data = os.path.join(out, "data-" + name)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(data)
    return data


def create_character(game):
    """A new game from the menu: the creation's refusals (no name, points left), then its start,
    which opens the shop's morning under the first tip."""
    game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
    game.click("DisclaimerWindowCanvas/GenericWindow/OkButton")
    game.scene("AA_MainMenu")
    game.click("Canvas/NewGameButton")
    game.scene("BA_CharacterCustomization")
    time.sleep(1.0)
    for _ in range(4):
        game.click(CREATION + "Competence/PlusButton")
    game.shot("creation-three-points")
    game.click(CREATION + "StartButton")
    game.scene("BA_CharacterCustomization", [MESSAGE])
    game.shot("creation-empty-name")
    game.click(MESSAGE + "/GenericWindow/OkButton")
    game.scene("BA_CharacterCustomization")
    game.click(CREATION + "Nickname")
    subprocess.run(["xdotool", "type", "--delay", "40", "Greta"], check=True)
    game.click(CREATION + "StartButton")
    game.scene("BA_CharacterCustomization", [MESSAGE])
    game.shot("creation-points-left")
    game.click(MESSAGE + "/GenericWindow/OkButton")
    game.scene("BA_CharacterCustomization")
    for _ in range(2):
        game.click(CREATION + "Luck/PlusButton")
    game.click(CREATION + "StartButton")
    game.scene("CB_MainGame", [TIP], timeout=15)


def new_game(game):
    """A character made and the first tip read: the shop's first morning, its journal open."""
    create_character(game)
    game.click(TIP + "/GenericWindow/OkButton")
    game.scene("CB_MainGame")


def menu_and_quit(binary, out):
    data = fresh(out, "empty")
    start = time.time()
    game = Game(binary, out, data, "menu")
    try:
        game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"], timeout=3)
        check(time.time() - start < 3.5, "the menu took more than 3 s")
        check(not game.control("Canvas/ContinueButton")["interactable"], "Continue is enabled without a save")
        game.key("Escape")
        game.scene("AA_MainMenu")
        game.key("Escape")
        game.scene("AA_MainMenu", ["QuitGameWindowCanvas"])
        game.key("Escape")
        game.scene("AA_MainMenu")
        game.key("Escape")
        game.scene("AA_MainMenu", ["QuitGameWindowCanvas"])
        game.click("QuitGameWindowCanvas/GenericWindow/OkButton")
        status = game.process.wait(5)
        check(status == 0, f"the game ended with status {status}")
    finally:
        game.close()


def labels(dump):
    return {b["path"]: b["label"] for b in dump["buttons"]}


def language(binary, out):
    data = fresh(out, "language")
    game = Game(binary, out, data, "language")
    try:
        game.to_menu()
        game.click("Canvas/LanguageButton")
        seen = [game.scene("AB_Localization")]
        for press in range(7):
            before = seen[-1]
            game.click("Canvas/Panel/NextButton")
            after = game.wait("the next language", lambda d: d["language"] != before["language"])
            changed = [p for p in labels(before) if labels(before)[p] and labels(after)[p] == labels(before)[p]]
            check(not changed, f"{after['language']}: unchanged labels {changed}")
            seen.append(after)
        check(seen[-1]["language"] == "English", "seven presses did not come round")
        game.click("Canvas/Panel/NextButton")
        game.click("Canvas/Panel/NextButton")
        game.click("Canvas/Panel/NextButton")
        game.wait("Deutsch", lambda d: d["language"] == "German")
        game.click("Canvas/Panel/CloseButton")
        menu = game.scene("AA_MainMenu")
        check(labels(menu)["Canvas/NewGameButton"] == "Neues Spiel", f"the menu is not German: {labels(menu)}")
    finally:
        game.close()
    game = Game(binary, out, data, "language-again")
    try:
        menu = game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
        check(menu["language"] == "German", "the language did not survive a relaunch")
    finally:
        game.close()


def options(binary, out):
    data = fresh(out, "options")
    game = Game(binary, out, data, "options", size="1280x720")
    try:
        game.to_menu()
        game.click("Canvas/OptionsButton")
        game.scene("AA_MainMenu", ["OptionsWindowCanvas"])
        for _ in range(9):
            game.click("OptionsWindowCanvas/Options/MusicVolume/More")
            game.click("OptionsWindowCanvas/Options/FXVolume/Less")
        prefs = settled_preferences(
            data, lambda p: abs(p["MUSIC_VOLUME"] - 0.95) < 1e-3 and abs(p["FX_VOLUME"] - 0.05) < 1e-3)
        check(abs(prefs["MUSIC_VOLUME"] - 0.95) < 1e-3 and abs(prefs["FX_VOLUME"] - 0.05) < 1e-3, f"volumes {prefs}")
        game.click("OptionsWindowCanvas/Options/MusicVolume/More")
        game.click("OptionsWindowCanvas/Options/FXVolume/Less")
        prefs = settled_preferences(data, lambda p: p["MUSIC_VOLUME"] == 1 and p["FX_VOLUME"] == 0)
        check(prefs["MUSIC_VOLUME"] == 1 and prefs["FX_VOLUME"] == 0, f"the volumes did not snap: {prefs}")
        skip = game.control("OptionsWindowCanvas/Options/SkipAnimation/Toggle")["value"]
        game.click("OptionsWindowCanvas/Options/SkipAnimation/Toggle")
        game.wait("the skip toggle", lambda d: any(b["path"].endswith("SkipAnimation/Toggle") and b["value"] != skip
                                                   for b in d["buttons"]))
        game.shot("options-set")
        window = game.dump()["window"]
        game.key("F11")
        full = game.wait("full screen", lambda d: d["window"] != window)
        check(full["window"] == [1920, 1080], f"full screen is {full['window']}")
        game.key("F11")
        game.wait("the window again", lambda d: d["window"] == window)
    finally:
        game.close()
    game = Game(binary, out, data, "options-again")
    try:
        game.to_menu()
        game.click("Canvas/OptionsButton")
        game.scene("AA_MainMenu", ["OptionsWindowCanvas"])
        check(game.control("OptionsWindowCanvas/Options/SkipAnimation/Toggle")["value"] == (not skip),
              "the skip toggle did not survive a relaunch")
    finally:
        game.close()


def credits(binary, out, quick):
    data = fresh(out, "credits")
    game = Game(binary, out, data, "credits")
    try:
        game.to_menu()
        game.click("Canvas/CreditsButton")
        game.scene("EA_Credits")
        time.sleep(1.5)
        check("Setting music credits and delay 1" in game.log(), "the credits tune was not set after the delay")
        game.click("Canvas/MenuButton")
        started = time.time()
        game.scene("AA_MainMenu", timeout=3)
        check(time.time() - started < 2, "the menu button did not return at once")
        check("Setting music mainTheme and delay 1" in game.log(), "the main theme did not come back")
        if quick:
            return
        game.click("Canvas/CreditsButton")
        game.scene("EA_Credits")
        started = time.time()
        game.scene("AA_MainMenu", timeout=115)
        took = time.time() - started
        check(90 < took < 110, f"the credits took {took:.0f} s")
        time.sleep(3)
        check(game.dump()["scene"] == "AA_MainMenu", "the menu did not stay")
    finally:
        game.close()


def play_to(game, scene, timeout=30):
    """Through the end of day: its tip closed with Escape, its figures continued."""
    end = time.time() + timeout
    while time.time() < end:
        d = game.wait("the day", lambda d: True)
        if d["scene"] == scene:
            return game.scene(scene)
        paths = [b["path"] for b in d["buttons"]]
        # The fading panel covers a change of scene; Escape then would open the quit window after it.
        if [w for w in d["windows"] if not w.startswith("Fad")]:
            game.key("Escape")
        elif "Canvas/EndDayCanvas/ContinueButton" in paths:
            game.click("Canvas/EndDayCanvas/ContinueButton")
        time.sleep(0.5)
    raise Failure(f"{scene} was not reached; the screen was {json.dumps(game.dump())[:600]}")


def end_screens(binary, out):
    data = fresh(out, "lost")
    write_save(data, gamePhase=2, cash=-500, preFailCashTimesAvailable=0)
    game = Game(binary, out, data, "lost")
    try:
        game.to_menu()
        game.click("Canvas/ContinueButton")
        play_to(game, "DB_EndGameLose")
        game.shot("lose-1920x1080-English")
    finally:
        game.close()
    data = fresh(out, "won")
    write_save(data, gamePhase=2, cash=600000000)
    game = Game(binary, out, data, "won")
    try:
        game.to_menu()
        game.click("Canvas/ContinueButton")
        play_to(game, "DA_EndGameWin")
        game.shot("win-1920x1080-English")
        game.click("Canvas/ContinueButton")
        game.scene("DA_EndGameWin", ["InfiniteModeWindowCanvas"])
        game.shot("endless-1920x1080-English")
        game.click("InfiniteModeWindowCanvas/GenericWindow/OkButton")
        game.wait("the main game", lambda d: d["scene"] == "CB_MainGame", timeout=10)
        check("Game saved" in game.log(), "the end of day did not run again")
    finally:
        game.close()


def new_game_over_save(binary, out):
    data = fresh(out, "newgame")
    write_save(data)
    game = Game(binary, out, data, "newgame")
    try:
        game.to_menu()
        check(game.control("Canvas/ContinueButton")["interactable"], "Continue is off with a save")
        game.click("Canvas/NewGameButton")
        game.scene("AA_MainMenu", ["GenericOkCancelWindowCanvas"])
        game.key("Escape")
        game.scene("AA_MainMenu")
        game.click("Canvas/NewGameButton")
        game.scene("AA_MainMenu", ["GenericOkCancelWindowCanvas"])
        game.click("GenericOkCancelWindowCanvas/GenericWindow/OkButton")
        game.wait("character creation", lambda d: d["scene"] == "BA_CharacterCustomization")
    finally:
        game.close()


def screenshots(binary, out):
    for size in ("1920x1080", "1280x720"):
        for language_presses, language in ((0, "English"), (3, "German")):
            data = fresh(out, f"shots-{size}-{language}")
            write_save(data)
            game = Game(binary, out, data, f"shots-{size}-{language}", size=size)
            tag = f"{size}-{language}"
            try:
                game.to_menu()
                game.click("Canvas/LanguageButton")
                game.scene("AB_Localization")
                for _ in range(language_presses):
                    game.click("Canvas/Panel/NextButton")
                game.wait(language, lambda d: d["language"] == language)
                game.shot("language-" + tag)
                game.click("Canvas/Panel/CloseButton")
                game.scene("AA_MainMenu")
                game.shot("menu-" + tag)
                game.click("Canvas/InfoButton")
                game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
                game.shot("info-" + tag)
                game.key("Escape")
                game.scene("AA_MainMenu")
                game.click("Canvas/OptionsButton")
                game.scene("AA_MainMenu", ["OptionsWindowCanvas"])
                game.shot("options-" + tag)
                game.key("Escape")
                game.scene("AA_MainMenu")
                game.key("Escape")
                game.scene("AA_MainMenu", ["QuitGameWindowCanvas"])
                game.shot("quit-" + tag)
                game.key("Escape")
                game.scene("AA_MainMenu")
                game.click("Canvas/NewGameButton")
                game.scene("AA_MainMenu", ["GenericOkCancelWindowCanvas"])
                game.shot("newgame-" + tag)
                game.key("Escape")
                game.scene("AA_MainMenu")
                game.click("Canvas/CreditsButton")
                game.scene("EA_Credits")
                time.sleep(6)
                game.shot("credits-" + tag)
            finally:
                game.close()


def positional():
    return [a for a in sys.argv[1:] if not a.startswith("--")]


def arguments():
    """The game's binary and the folder for what the checks write, from the command line."""
    args = positional()
    binary, out = os.path.abspath(args[0]), os.path.abspath(args[1])
    os.makedirs(out, exist_ok=True)
    return binary, out


def size_argument():
    """The window size that a third argument names, 1920x1080 without one."""
    args = positional()
    return args[2] if len(args) > 2 else "1920x1080"


def choose(game, path, tries=40):
    """Down until the arrows stand on the control at the path, as the layout dump shows it."""
    for _ in range(tries):
        if any(b["path"] == path and b.get("chosen") for b in (game.dump() or {}).get("buttons", [])):
            return
        game.key("Down")
        time.sleep(0.2)
    raise Failure(f"the arrows never chose {path}")


def keyboard_only(binary, out):
    """A new game made with the keyboard alone: Return answers the information window, the arrows
    and Return play the menu and the character creation, and Return reads the first tip."""
    game = Game(binary, out, fresh(out, "keyboard"), "keyboard")
    try:
        game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
        game.key("Return")
        game.scene("AA_MainMenu")
        choose(game, "Canvas/NewGameButton")
        game.shot("keyboard-menu-chosen")
        game.key("Return")
        game.scene("BA_CharacterCustomization")
        time.sleep(1.0)
        choose(game, CREATION + "Nickname")
        game.key("Return")
        subprocess.run(["xdotool", "type", "--delay", "40", "Greta"], check=True)
        game.key("Return")
        for path, presses in [("Competence/PlusButton", 3), ("Luck/PlusButton", 2)]:
            choose(game, CREATION + path)
            for _ in range(presses):
                game.key("Return")
                time.sleep(0.2)
        choose(game, CREATION + "StartButton")
        game.key("Return")
        game.scene("CB_MainGame", [TIP], timeout=15)
        game.key("Return")
        game.scene("CB_MainGame")
    finally:
        game.close()


def run_checks(checks, each_needs_the_last=False):
    """Runs each (name, check) whose name holds $ONLY, if set; prints ok or FAIL; 1 if any failed.
    Checks that each go on from the last one's state stop at the first failure."""
    only = os.environ.get("ONLY")
    failed = 0
    for name, run in checks:
        if only and only not in name:
            continue
        try:
            run()
            print(f"ok    {name}")
        except Failure as e:
            failed += 1
            print(f"FAIL  {name}: {e}")
            if each_needs_the_last:
                break
    return 1 if failed else 0


def main():
    quick = "--quick" in sys.argv
    binary, out = arguments()
    checks = [("menu and quit", lambda: menu_and_quit(binary, out)), ("language", lambda: language(binary, out)),
              ("options", lambda: options(binary, out)), ("credits", lambda: credits(binary, out, quick)),
              ("end screens", lambda: end_screens(binary, out)),
              ("new game over a save", lambda: new_game_over_save(binary, out)),
              ("keyboard only", lambda: keyboard_only(binary, out))]
    if not quick:
        checks.append(("screenshots", lambda: screenshots(binary, out)))
    return run_checks(checks)


if __name__ == "__main__":
    sys.exit(main())
