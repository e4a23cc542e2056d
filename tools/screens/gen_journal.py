"""Writes the start-of-day journal: the page's block in the main game's scene (the newspaper with
its ten ad places and calendar, the OPEN sign and its highlight), its animator, the six ad
templates and the answer windows, with the building blocks of gen_screens.py.

    python3 tools/screens/gen_journal.py

Writes content/scenes/{StartDayCanvass,<Ad>,<Window>}.json and patches the object
"Canvas/StartDayCanvass" of content/scenes/CB_MainGame.json in place, keeping the notebook's
"GameInfo" child that gen_notebook.py puts there. Places follow the journal pictures' layout in
content/art/README.md. Commit the script and its output together.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_screens as G  # noqa: E402
from gen_screens import P, at, bind, button, image, label, node, stretch, text  # noqa: E402

SCENES = G.SCENES
TAG = "JournalArticle"
C = "Canvas/StartDayCanvass"
PAGE_X, PAGE_Y, PAGE_SCALE = 40, 24, 0.86
# The page's centre as an offset from the screen's, so that it pops from its middle.
PAGE_CX, PAGE_CY = PAGE_X + 820 * PAGE_SCALE - 960, PAGE_Y + 500 * PAGE_SCALE - 540
AD_W, AD_H = 700, 140
EXIT_TIME = 0.7


def sprite(name, bundle="journal"):
    return {"bundle": bundle, "sprite": name}


def clip(name):
    return {"bundle": "sounds", "clip": name}


def scene_template(name, root):
    G.write(SCENES, name, {"kind": "template", "name": name, "root": root})


# ---------------------------------------------------------------- the ads

def ad(name, component, picture, window_field, window, answerable=True, title_key=None, extra=()):
    """An ad filling its place: the picture, the title right of its drawing and, for the kinds
    that can be answered, the pressable "AdButton" and the cross "XText" over it all."""
    press = {"type": "Button", "onClick": [bind("", component, "AdButton")]}
    title_style = dict(size=P.TYPE_SMALL, color=P.INK, bold=True)
    title = label("Title", at(160, 10, 500, AD_H - 20), title_key, **title_style) if title_key else \
        node("Title", at(160, 10, 500, AD_H - 20), [text(**title_style)])
    kids = [*extra, title]
    own = [image(picture, bundle="journal", hit=not answerable), {"type": "AudioSource", "clip": clip("article")},
           {"type": component, window_field: window}]
    if answerable:
        kids.append(node("AdButton", stretch(), [image(color="#00000000"), press]))
        kids.append(node("XText", stretch(), [image("AdCross", bundle="journal", hit=False)]))
    else:
        own.append(press)
    scene_template(name, node(name, stretch(), own, kids, tag=TAG))


def ads():
    ad("EmployeeAd", "EmployeeAdAsset", "AdEmployee", "NPCForHireWindowPrefab", "EmployeeHireWindowCanvas")
    ad("ShopAd", "ShopForRentAdAsset", "AdShop", "shopForRentWindowPrefab", "ShopRentWindowCanvas",
       title_key="journalShopAdTitle")
    ad("EventAd", "EventAdAsset", "AdEvent", "eventAdWindowPrefab", "EventAdWindowCanvas", answerable=False,
       extra=[node("Circle", at(12, 8, 126, 126), [image("EventCircle", bundle="journal", hit=False)])])
    ad("RewardAd", "RewardAdAsset", "AdReward", "rewardAdWindowPrefab", "RewardAdWindowCanvas",
       title_key="journalRewardAdTitle")
    ad("AuctionAd", "AuctionAdAsset", "AdAuction", "AuctionAdWindowPrefab", "AuctionAdWindowCanvas")
    ad("DummyAd", "DummyAdAsset", "AdFiller", "dummyAdWindowPrefab", "DummyAdWindowCanvas", answerable=False)


# ---------------------------------------------------------------- the answer windows

def value(name, rect, size=P.TYPE_BODY, color=P.INK, align="middleCenter", bold=False, outline=0):
    return node(name, rect, [text(size, color, align, bold, outline=outline)])


def answer_window(name, component, middle, ok=True, extra=None, ok_key=None, generic=True):
    """A generic window with its title, its own middle, the close cross and, for the answers,
    cancel and an OK whose label the code writes (or, with ok_key, the label of that key). Without
    generic its own component answers the back key and fills the panel."""
    def content(w, h, band, band_y):
        kids = [G.title(w, band, band_y), *middle(w, h, band + band_y),
                G.close_button(w - 132, band_y + (band - 104) // 2, [bind("", component, "CancelButton")])]
        row = []
        if ok:
            row.append((420, lambda r: button("CancelButton", r, "ButtonRed", "labelCancel",
                                              [bind("", component, "CancelButton")])))
            ok_label = label("Label", at(18, 6, 424, 86), ok_key, size=P.TYPE_BUTTON - 6, color=P.LIGHT, bold=True,
                             outline=2) if ok_key else value("Label", at(18, 6, 424, 86), P.TYPE_BUTTON - 6, P.LIGHT,
                                                             bold=True, outline=2)
            row.append((460, lambda r: button("OkButton", r, "ButtonGreen", None, [bind("", component, "OkButton")],
                                              children=[ok_label])))
        else:
            row.append((420, lambda r: button("OkButton", r, "ButtonGreen", "genericUseOk",
                                              [bind("", component, "CancelButton")], default=True)))
        return kids + G.ok_row(w, h, row)
    components = [{"type": "GenericWindow"}] if generic else []
    components.append({"type": component, **(extra or {})})
    scene_template(name, G.window(name, "generic", components, content, clip="blip"))


def money_row(name, key, x, y):
    return [label(name + "Label", at(x, y, 300, 50), key, size=P.TYPE_SMALL, color=P.INK_SOFT, align="middleLeft"),
            value(name, at(x + 300, y, 230, 50), P.TYPE_SMALL + 4, P.GREEN_DARK, "middleRight", bold=True)]


def hire_middle(w, h, top):
    stars = [node("Liv%d" % (i + 1), at(86 * i, 0, 72, 72), [image("StarEmpty", hit=False)]) for i in range(3)]
    return [node("Image", at(80, top + 40, 300, 300), [image(color="#FFFFFF", hit=False, preserve=True)]),
            node("ExperienceValue", at(105, top + 360, 250, 72), [], stars),
            G.description(420, top + 30, w - 490, 330),
            *money_row("StartingCostValue", "journalHireStartingCost", 420, top + 370),
            *money_row("CostValue", "journalHireCost", 420, top + 425)]


def rent_middle(w, h, top):
    return [node("Image", at(70, top + 50, 420, 380), [image(color="#FFFFFF", hit=False, preserve=True)]),
            G.description(520, top + 30, w - 590, h - top - 220)]


def gift_middle(w, h, top):
    return [node("GiftImage", at(60, top + 90, 440, 220), [image(color="#FFFFFF", hit=False, preserve=True)]),
            G.description(530, top + 30, w - 600, h - top - 220)]


def text_middle(w, h, top):
    return [G.description(70, top + 30, w - 140, h - top - 220)]


def windows():
    answer_window("EmployeeHireWindowCanvas", "EmployeeHireWindowCanvas", hire_middle,
                  extra={"errorSound": clip("warning"), "multipleEmpWindowPrefab": "MultipleEmployeeNotAllowedWindowCanvas",
                         "expStarSprite": sprite("StarFull", "interface")})
    answer_window("ShopRentWindowCanvas", "ShopRentWindowCanvas", rent_middle)
    answer_window("RewardAdWindowCanvas", "RewardAdWindowCanvas", gift_middle, ok_key="rewardAdWatchVideo",
                  extra={"connectionProblemWindowPrefab": "ConnectionProblemWindowCanvas"}, generic=False)
    answer_window("EventAdWindowCanvas", "EventAdWindowCanvas", text_middle, ok=False)
    answer_window("DummyAdWindowCanvas", "DummyAdWindowCanvas", text_middle, ok=False)
    warning = G.window("MultipleEmployeeNotAllowedWindowCanvas", "generic",
                       [{"type": "GenericWindow"}, {"type": "MultipleEmployeeNotAllowedWindowCanvas"}],
                       G.generic_content(), clip="warning")
    scene_template("MultipleEmployeeNotAllowedWindowCanvas", warning)
    auction_window()


def auction_window():
    """The auction ad's answer: the kind's hammer, what the auction is, and OK to the monitor."""
    c = "AuctionAdWindowCanvas"

    def content(w, h, band, band_y):
        top = band + band_y
        def ok(r):
            return button("OkButton", r, "ButtonGreen", None, [bind("", c, "OkButton")],
                          children=[value("Text", at(18, 6, 424, 86), P.TYPE_BUTTON - 6, P.LIGHT, bold=True, outline=2)])
        return [G.title(w, band, band_y),
                node("AuctionHammerImage", at(80, top + 60, 300, 300), [image(hit=False, preserve=True)]),
                G.description(420, top + 30, w - 490, h - top - 220),
                G.close_button(w - 132, band_y + (band - 104) // 2, [bind("", c, "CancelButton")]),
                *G.ok_row(w, h, [(420, lambda r: button("CancelButton", r, "ButtonRed", "labelCancel",
                                                        [bind("", c, "CancelButton")])),
                                 (460, ok)])]
    components = [{"type": "GenericWindow"}, {"type": c, "auctionCanvas": "AuctionCanvas",
                                              "auctionBuyImage": sprite("AuctionHammerBuy", "auction"),
                                              "auctionSellImage": sprite("AuctionHammerSell", "auction"),
                                              "storageAuctionImage": sprite("AuctionHammerStorage", "auction")}]
    scene_template(c, G.window(c, "generic", components, content, clip="blip"))


# ---------------------------------------------------------------- the page in the scene

def page():
    places = [node("AdPosition%d" % (i + 1), at(60 + 780 * (i // 5), 220 + 144 * (i % 5), AD_W, AD_H))
              for i in range(10)]
    ad_list = node("AdList", at(0, 0, 1640, 1000), [{"type": "AdList", "NPCAdPrefab": "EmployeeAd",
                   "shopAdPrefab": "ShopAd", "eventAdPrefab": "EventAd", "rewardAdPrefab": "RewardAd",
                   "auctionAdPrefab": "AuctionAd", "dummyAdPrefab": "DummyAd"}], places)
    cal_x = 1670
    rect = {"position": [PAGE_CX, PAGE_CY], "size": [1640, 1000], "scale": [PAGE_SCALE, PAGE_SCALE]}
    return node("DailyJournal", rect, [image("JournalPage", bundle="journal", hit=False)], [
        label("Masthead", at(80, 58, 1450, 106), "journalMasthead", size=76, color=P.INK, bold=True),
        ad_list,
        node("Calendar", at(cal_x, 0, 300, 320), [image("Calendar", bundle="journal", hit=False)]),
        label("CalendarDayLabel", at(cal_x + 20, 106, 260, 34), "journalCalendarDay", size=P.TYPE_CAPTION,
              color=P.INK_SOFT),
        value("CalendarDayValue", at(cal_x, 136, 300, 74), 64, P.INK, bold=True),
        label("CalendarWeekLabel", at(cal_x + 20, 210, 260, 30), "journalCalendarWeek", size=P.TYPE_CAPTION,
              color=P.INK_SOFT),
        value("CalendarWeekValue", at(cal_x, 238, 300, 60), 48, P.INK, bold=True)])


def sign():
    x, y, w, h = 1390, 600, 500, 304
    k = w / 560
    board = at(int(56 * k), int(96 * k), int(448 * k), int(198 * k))
    open_button = node("OpenButton", board, [image(color="#00000000"), {"type": "Button", "onClick": [
        bind(C, "StartDayCanvass", "OpenButton")]}], [
        value("Text", stretch(), 96, P.LIGHT, bold=True, outline=4)])
    return [node("OpenHighlight", at(x - 30, y - 30, w + 60, h + 60), [image(color=P.BRASS_LIGHT + "59", hit=False)]),
            node("Cartello", at(x, y, w, h), [image("OpenSign", bundle="journal", hit=False)], [open_button])]


def controller():
    page_y = PAGE_CY
    def hold(v):
        return {"length": 0.1, "tracks": [{"path": "", "property": "position.y", "keys": [[0, v]]}]}

    def slide(a, b):
        return {"length": 0.4, "tracks": [{"path": "", "property": "position.y", "keys": [[0, a], [0.4, b]]}]}
    pop = {"length": 0.45, "tracks": [
        {"path": "", "property": "position.y", "keys": [[0, 0]]},
        {"path": "DailyJournal", "property": "position.y", "keys": [[0, page_y]]},
        {"path": "DailyJournal", "property": "scale", "keys": [[0, PAGE_SCALE * 0.8], [0.3, PAGE_SCALE * 1.02],
                                                               [0.45, PAGE_SCALE]]},
        {"path": "DailyJournal", "property": "alpha", "keys": [[0, 0], [0.2, 1]]}]}
    leave = {"length": EXIT_TIME, "tracks": [
        {"path": "DailyJournal", "property": "position.y", "keys": [[0, page_y], [0.15, page_y + 30],
                                                                    [EXIT_TIME, page_y - 1200]]},
        {"path": "Cartello", "property": "scale", "keys": [[0, 1], [0.3, 1.08], [EXIT_TIME, 1]]}],
        "events": [{"time": 0.3, "handler": "ClearCartello"}, {"time": EXIT_TIME, "handler": "OpenShop"}]}
    closed = {"length": 0.1, "tracks": [{"path": "DailyJournal", "property": "position.y",
                                         "keys": [[0, page_y - 1200]]}]}
    move = [{"parameter": "move"}]
    G.write(SCENES, "StartDayCanvass", {
        "kind": "controller", "name": "StartDayCanvass", "parameters": {"move": "trigger", "exit": "bool"},
        "clips": {"PopIn": pop, "SlidingOut": slide(0, -1200), "Hidden": hold(-1200), "SlidingIn": slide(-1200, 0),
                  "Exit": leave, "Closed": closed},
        "states": {"PopIn": {"clip": "PopIn", "hooks": [{"type": "StartDayPopupIn"}]},
                   "SlidingOut": {"clip": "SlidingOut"}, "Hidden": {"clip": "Hidden"},
                   "SlidingIn": {"clip": "SlidingIn"}, "Exit": {"clip": "Exit"}, "Closed": {"clip": "Closed"}},
        "start": "PopIn",
        "transitions": [{"from": "PopIn", "to": "Exit", "when": [{"parameter": "exit"}]},
                        {"from": "PopIn", "to": "SlidingOut", "when": move},
                        {"from": "SlidingOut", "to": "Hidden", "when": [], "exitTime": 1},
                        {"from": "Hidden", "to": "SlidingIn", "when": move},
                        {"from": "SlidingIn", "to": "PopIn", "when": [], "exitTime": 1},
                        {"from": "Exit", "to": "Closed", "when": [], "exitTime": 1},
                        {"from": "Closed", "to": "PopIn", "when": [{"parameter": "exit", "equals": False}]}]})


def patch_scene():
    path = os.path.join(SCENES, "CB_MainGame.json")
    scene = json.load(open(path, encoding="utf-8"))
    canvas = next(o for o in scene["objects"] if o["name"] == "Canvas")
    old = next(c for c in canvas["children"] if c["name"] == "StartDayCanvass")
    kept = [c for c in old.get("children", []) if c["name"] == "GameInfo"]
    old.clear()
    old.update(node("StartDayCanvass", stretch(), [
        {"type": "AudioSource"},
        {"type": "StartDayCanvass", "journalSound": clip("journal"), "taccuinoSound": clip("taccuino"),
         "employeeFireSound": clip("employeeFire")},
        {"type": "Animator", "controller": "StartDayCanvass"}, G.KEYBOARD_CHOICES],
        [node("Backdrop", stretch(), [image(color="#1A120B8C", hit=False)]), page(), *sign(), *kept], active=False))
    G.write(SCENES, "CB_MainGame", scene)


def main():
    ads()
    windows()
    controller()
    patch_scene()


if __name__ == "__main__":
    main()
