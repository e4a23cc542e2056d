"""Character creation and the shop floor in a real window, driven as a player would: xdotool presses
the controls at the rectangles of the game's layout dump, never a handler. Run under a virtual X
server:

    xvfb-run -a -s "-screen 0 1920x1080x24" python3 tests/window/shop_floor_check.py build/src/app/korvastelle OUT

OUT receives the screenshots and each run's log. Without imagemagick the walking and the faces are
not compared, the rest still runs.
"""
import os
import shutil
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from front_end_check import TIP, Game, arguments, check, fresh, new_game, run_checks  # noqa: E402


def differing_pixels(first, second, crop=None):
    """How many pixels of two screenshots differ (inside a crop "WxH+X+Y"); None without imagemagick."""
    if not shutil.which("compare"):
        return None
    files = [first, second]
    if crop:
        files = []
        for name in (first, second):
            cropped = name[:-4] + "-crop.png"
            subprocess.run(["convert", name, "-crop", crop, "+repage", cropped], check=True)
            files.append(cropped)
    result = subprocess.run(["compare", "-metric", "AE", "-fuzz", "2%", files[0], files[1], "null:"],
                            capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def shop_floor(binary, out):
    data = fresh(out, "shop")
    game = Game(binary, out, data, "shop")
    try:
        new_game(game)
        time.sleep(2.0)
        game.shot("shop-morning")
        game.click("Canvas/StartDayCanvass/Cartello/OpenButton")
        game.wait("the shop day's tip", lambda d: TIP in d["windows"], timeout=10)
        game.click(TIP + "/GenericWindow/OkButton")
        game.wait("the tip closed", lambda d: d["windows"] == [], timeout=5)
        walk = [os.path.join(out, f"shop-walk{i}.png") for i in range(2)]
        game.shot("shop-walk0")
        time.sleep(0.2)
        game.shot("shop-walk1")
        moved = differing_pixels(*walk)
        check(moved is None or moved > 1000, f"a walking customer did not move in 0.2 s ({moved} pixels)")
        time.sleep(12)
        game.shot("shop-counter")
        game.key("Escape")
        game.scene("CB_MainGame", ["QuitGameWindowCanvas"])
        game.click("QuitGameWindowCanvas/GenericWindow/OkButton")
        status = game.process.wait(5)
        check(status == 0, f"the game ended with status {status}")
    finally:
        game.close()

    game = Game(binary, out, data, "shop-continued")
    try:
        game.scene("AA_MainMenu", ["DisclaimerWindowCanvas"])
        game.click("DisclaimerWindowCanvas/GenericWindow/OkButton")
        game.scene("AA_MainMenu")
        game.click("Canvas/ContinueButton")
        game.wait("the shop day", lambda d: d["scene"] == "CB_MainGame", timeout=15)
        time.sleep(14)
        game.shot("shop-counter-continued")
        # The first two customers stand at the counter and behind it again; the strips cross their
        # bodies where no shelf place lies (the shelves are drawn anew with each scene).
        before, after = (os.path.join(out, name + ".png") for name in ("shop-counter", "shop-counter-continued"))
        for strip in ("110x270+730+430", "120x400+1000+300", "60x80+760+290", "80x80+1005+295"):
            changed = differing_pixels(before, after, strip)
            check(changed is None or changed < 1500,
                  f"a customer looks different after continuing ({changed} pixels in {strip})")
    finally:
        game.close()


def main():
    binary, out = arguments()
    return run_checks([("character creation and the shop floor", lambda: shop_floor(binary, out))])


if __name__ == "__main__":
    sys.exit(main())
