"""Writes the notebook: its block in the main game's scene (the notebook itself, the start of day's
notebook buttons, the table's link to it), its page templates, its windows and its slide
animations, with the building blocks of gen_screens.py.

    python3 tools/screens/gen_notebook.py

Writes the slide controller content/scenes/TaccuinoWindowCanvas.json (the start of day's, which slides
the page away for the notebook, is gen_journal.py's), the page
and window templates content/scenes/<Name>.json, and patches content/scenes/CB_MainGame.json in place (the
object "TaccuinoWindowCanvas", the object "StartDayCanvass/GameInfo", the start of day's animator
and the table's "taccuinoWindow"); run it after gen_shop_floor.py, which rewrites the table.
Commit the script and its output together.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_screens as G  # noqa: E402
from gen_screens import P, at, bind, button, image, label, node, stretch, text  # noqa: E402

SCENES = G.SCENES
NOTEBOOK_ORDER = 60
PAGE_W, PAGE_H = 705, 830
BOOK_W, BOOK_H, BOOK_Y = 1600, 949, 50
HIDDEN_Y = 1250
SLIDE = 0.4
RECORD_TAG = "TaccuinoRecord"


def scene_template(name, root):
    G.write(SCENES, name, {"kind": "template", "name": name, "root": root})


def sprite(name, bundle="interface"):
    return {"bundle": bundle, "sprite": name}


def clip(name):
    return {"bundle": "sounds", "clip": name}


def value(name, rect, size=P.TYPE_SMALL, align="middleLeft", bold=False, color=P.INK, wrap=True):
    return node(name, rect, [text(size, color, align, bold=bold, wrap=wrap)])


def caption(name, rect, key):
    return label(name, rect, key, size=P.TYPE_SMALL, color=P.INK_SOFT, align="middleLeft")


def page(name, components, children):
    """A notebook page's content, laid on the page's rectangle; the notebook clears it by its tag."""
    return node(name, at(0, 0, PAGE_W, PAGE_H), components, children, tag=RECORD_TAG)


def heading(key, y=0):
    return label("Heading", at(0, y, PAGE_W, 70), key, size=P.TYPE_HEADING, bold=True, color=P.WOOD_DARK)


def slider(name, rect, fill_color=None, background=True):
    """A read-only bar: "Background", and "FillMask/FillArea/Fill" with the text over it."""
    path = name + "/FillMask/FillArea/Fill"
    track = node("Background", stretch(), [image("SliderTrack", hit=False)]) if background else None
    fill = node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
                [image("SliderFill", color=fill_color, hit=False)])
    # Light with an ink outline: readable over the track and over every fill colour, the dark
    # reputation greens and reds too.
    text_over = node("Text", stretch(), [text(P.TYPE_CAPTION, P.LIGHT, "middleCenter", bold=True, outline=2)])
    mask = node("FillMask", stretch(), [], [node("FillArea", stretch(), [], [fill, text_over])])
    kids = [track, mask] if track else [mask]
    return name, node(name, rect, [{"type": "Slider", "interactable": False, "disabledColor": "#FFFFFFFF",
                                    "fillRect": path}], kids)


def task_elements(y):
    name, bar = slider("CurrentTaskSlider", at(116, 28, 569, 44))
    bar["components"][0]["fillRect"] = "TaskElements/" + bar["components"][0]["fillRect"]
    return node("TaskElements", at(10, y, 685, 100), [], [
        node("CurrentTaskIcon", at(0, 2, 96, 96), [image(hit=False, preserve=True)]), bar], active=False)


def small_button(name, rect, sprite_name, on_click, key=None, icon=None):
    kids = [node("Icon", at(18, 14, rect["size"][0] - 36, rect["size"][1] - 40),
                 [image(icon, hit=False, preserve=True)])] if icon else []
    return button(name, rect, sprite_name, key, on_click, label_size=P.TYPE_SMALL, children=kids)


def help_button(name, rect, on_click):
    return node(name, rect, [image("HelpButton"), {"type": "Button", "onClick": on_click}, {"type": "HelpButton"}])


# ---------------------------------------------------------------- page templates


def employee_record():
    r = "EmployeeRecord"
    stars = [node("Liv%d" % (i + 1), at(80 * i, 0, 72, 72), [image("StarEmpty", hit=False)]) for i in range(3)]
    details = node("Details", at(0, 0, PAGE_W, PAGE_H), [], [
        value("NameValue", at(290, 18, 400, 80), size=P.TYPE_BODY, bold=True),
        value("ProfessionValue", at(290, 100, 400, 64), color=P.INK_SOFT),
        caption("EffectCaption", at(10, 205, 685, 44), "notebookLabelEffect"),
        value("EffectValue", at(10, 250, 685, 120), size=P.TYPE_SMALL, align="upperLeft"),
        caption("CostCaption", at(10, 385, 330, 60), "notebookLabelWage"),
        value("CostValue", at(340, 385, 355, 60), size=P.TYPE_BODY, align="middleRight", bold=True),
        caption("ExperienceCaption", at(10, 455, 330, 72), "notebookLabelExperience"),
        node("ExperienceValue", at(455, 455, 232, 72), [], stars),
    ])
    root = page(r, [{
        "type": "EmployeeRecord", "EmployeeFireWindowPrefab": "EmployeeFireWindowCanvas",
        "EmployeeStopTaskWindowPrefab": "EmployeeStopTaskWindowCanvas", "expStarSprite": sprite("StarFull"),
        "estimateIcon": sprite("IconEstimate"), "repairIcon": sprite("IconRepair"), "forgeIcon": sprite("IconForge")}], [
        node("Card", at(0, 0, PAGE_W, 186), [image("NotebookRow", hit=False, bundle="notebook")]),
        node("Image", at(18, 12, 252, 162), [image(hit=False, preserve=True)]),
        details,
        task_elements(550),
        button("EmployeeButton", at(10, 690, 420, 112), "ButtonRed", None, [bind("", r, "EmployeeButton")],
               children=[value("Label", at(18, 6, 384, 86), size=P.TYPE_BUTTON - 6, align="middleCenter", bold=True,
                               color=P.LIGHT)]),
        help_button("HelpButton", at(600, 706, 80, 80), [bind("", r, "HelpButton")]),
    ])
    scene_template(r, root)


def item_record():
    r = "InventoryItemRecord"
    figures = []
    for i, (key, name) in enumerate([("notebookLabelCondition", "Conditions"), ("notebookLabelRarity", "Rarity"),
                                     ("notebookLabelEstimate", "EstimatedPriceValue"), ("notebookLabelPaid", "PaidValue")]):
        y = 200 + 56 * i
        figures += [caption(name + "Caption", at(10, y, 330, 52), key),
                    value(name, at(340, y, 355, 52), size=P.TYPE_SMALL + 2, align="middleRight", bold=True)]

    def task(name, employee_type, icon, x):
        return small_button(name, at(x, 705, 100, 100), "ButtonBlueSquare",
                            [bind("", r, "TaskButton", employee_type)], icon=icon)

    root = page(r, [{
        "type": "InventoryItemRecord", "taskWindowPrefab": "TaskWindow", "trashItemWindowPrefab": "TrashItemWindowCanvas",
        "lockedItemSprite": sprite("IconLock"), "unlockedItemSprite": sprite("IconUnlock"),
        "lockButtonImage": "LockButton", "itemImage": "ItemImage", "conditionsLayer": "ItemImage/ConditionsLayer",
        "description": "Description", "conditions": "Conditions", "rarity": "Rarity",
        "estimatedPriceValue": "EstimatedPriceValue", "paidValue": "PaidValue", "timbroFake": "TimbroFake",
        "timbroExpert": "TimbroExpert", "repairButton": "RepairButton", "estimateButton": "EstimateButton",
        "forgeButton": "ForgeButton", "trashItemButton": "TrashButton", "repairIcon": sprite("IconRepair"),
        "estimateIcon": sprite("IconEstimate"), "forgeIcon": sprite("IconForge"),
        "lockUnlockSound": clip("lockUnlock")}], [
        node("Card", at(0, 0, PAGE_W, 186), [image("NotebookRow", hit=False, bundle="notebook")]),
        node("ItemImage", at(20, 8, 170, 170), [image(hit=False, preserve=True)],
             [node("ConditionsLayer", stretch(), [image(hit=False, preserve=True)])]),
        value("Description", at(205, 14, 486, 158), size=P.TYPE_CAPTION + 2, align="middleLeft"),
        *figures,
        node("TimbroExpert", at(70, 428, 260, 160), [image("StampExpert", hit=False)], active=False),
        node("TimbroFake", at(375, 428, 260, 160), [image("StampFake", hit=False)], active=False),
        task_elements(592),
        task("EstimateButton", "EXPERT", "IconEstimate", 10),
        task("RepairButton", "RESTORER", "IconRepair", 120),
        task("ForgeButton", "FORGER", "IconForge", 230),
        node("LockButton", at(345, 705, 100, 100), [image("IconUnlock", preserve=True),
                                                     {"type": "Button", "onClick": [bind("", r, "LockItemButton")]}]),
        button("TrashButton", at(455, 711, 250, 85), "ButtonRedSmall", "notebookItemTrash",
               [bind("", r, "TrashItemButton")], label_size=P.TYPE_SMALL),
    ])
    scene_template(r, root)


def list_empty():
    scene_template("TaccuinoListEmpty", page("TaccuinoListEmpty", [], [
        value("Text", at(40, 200, PAGE_W - 80, 300), size=P.TYPE_BODY, align="middleCenter", color=P.INK_SOFT)]))


def pc_info():
    r = "PCInfo"
    level_name, level = slider("LevelSlider", at(10, 250, 685, 90))
    rep_name, reputation = slider("ReputationSlider", at(10, 500, 685, 70))
    root = page(r, [{"type": r, "pcName": "Name", "currentLevelObject": level_name, "nextLevelObject": "NextLevel/Value",
                     "reputationSliderObject": rep_name}], [
        node("Card", at(0, 0, PAGE_W, 186), [image("NotebookRow", hit=False, bundle="notebook")]),
        node("Portrait", at(48, 36, 100, 100), [image("StarFull", hit=False, preserve=True)]),
        value("Name", at(200, 20, 490, 146), size=P.TYPE_HEADING, align="middleCenter", bold=True, color=P.WOOD_DARK),
        caption("LevelCaption", at(10, 200, 685, 48), "notebookLabelLevel"),
        level,
        node("NextLevel", at(10, 350, 685, 52), [], [
            caption("Caption", at(0, 0, 330, 52), "notebookLabelNextLevel"),
            value("Value", at(340, 0, 345, 52), size=P.TYPE_SMALL, align="middleRight", bold=True)]),
        caption("ReputationCaption", at(10, 440, 560, 52), "notebookLabelReputation"),
        help_button("HelpButton", at(610, 428, 80, 80), [bind("HelpButton", "HelpButton", "PCReputationLevelHelpButton")]),
        reputation,
    ])
    scene_template(r, root)


SKILLS = [("competence", "Competence", "COMPETENCE"), ("charisma", "Charisma", "CHARISMA"),
          ("insight", "Insight", "INSIGHT"), ("luck", "Luck", "LUCK")]


def pc_skills():
    r = "PCSkillsManager"
    rows = []
    for i, (skill, name, tag) in enumerate(SKILLS):
        y = 110 + 170 * i
        rows.append(node(name, at(0, y, PAGE_W, 150), [], [
            label("Name", at(10, 0, 420, 60), "charCust%sName" % name, size=P.TYPE_BODY, bold=True, align="middleLeft"),
            node("Value", at(430, 0, 180, 60), [text(P.TYPE_BODY, P.INK, "middleRight", bold=True)], tag=tag),
            help_button("HelpButton", at(620, -10, 80, 80),
                        [bind(name + "/HelpButton", "HelpButton", "SkillHelpButton", skill)]),
            button("Button", at(10, 66, 685, 80), "ButtonGreenSmall", None, [bind("", r, "ButtonPressed", skill)],
                   children=[value("Label", at(18, 4, 649, 58), size=P.TYPE_SMALL, align="middleCenter", bold=True,
                                   color=P.LIGHT)]),
        ]))
    refs = {}
    for skill, name, _ in SKILLS:
        refs[skill + "Value"] = name + "/Value"
        refs[skill + "Button"] = name + "/Button"
    root = page(r, [{"type": r, "skillIncrementConfirmWindowPrefab": "ConfirmSkillIncrementWindowCanvas", **refs}], [
        heading("notebookLabelSkills", 10),
        help_button("HelpButton", at(620, 6, 80, 80), [bind("HelpButton", "HelpButton", "MainSkillHelpButton")]),
        *rows])
    scene_template(r, root)


def slots(prefix, count, y0, h):
    return [node("%s%d" % (prefix, i), at(0, y0 + h * i, PAGE_W, h - 16), [], [
        value("Title", at(10, 0, 685, 56), size=P.TYPE_SMALL + 2, bold=True, color=P.WOOD_DARK),
        value("Description", at(10, 58, 685, h - 80), size=P.TYPE_CAPTION + 2, align="upperLeft")])
        for i in range(count)]


def pc_story():
    root = page("PCStory", [{"type": "PCStory"}], [
        heading("notebookPCStoryTitle", 10),
        help_button("HelpButton", at(620, 6, 80, 80), [bind("HelpButton", "HelpButton", "MyStoryHelpButton")]),
        *slots("Story", 3, 100, 240)])
    scene_template("PCStory", root)


def world_pages():
    scene_template("ShopWorldDetails", page("ShopWorldDetails", [{"type": "ShopWorldDetails"}], [
        heading("notebookLabelShop", 10),
        value("ShopDetailsDescription", at(20, 100, PAGE_W - 40, 700), size=P.TYPE_SMALL, align="upperLeft")]))
    scene_template("EventsWorldDetails", page("EventsWorldDetails", [{"type": "EventsWorldDetails"}], [
        heading("notebookLabelEvents", 10), *slots("Event", 3, 100, 240)]))


# ---------------------------------------------------------------- windows


def question_window(name, component, ok_key="genericUseOk", ok_name="OkButton", ok_handler="OkButton",
                    cancel=True, extra=None, cancel_handler=True):
    cancel_target = (component, "CancelButton") if cancel_handler else ("GenericWindow", "OkButton")

    def content(w, h, band, band_y):
        kids = [G.title(w, band, band_y), G.description(70, band_y + band + 30, w - 140, h - band - band_y - 220),
                G.close_button(w - 132, band_y + (band - 104) // 2, [bind("", "GenericWindow", "OkButton")])]
        row = []
        if cancel:
            row.append((420, lambda rr: button("CancelButton", rr, "ButtonRed", "labelCancel",
                                               [bind("", *cancel_target)])))
        def ok(rr):
            b = button(ok_name, rr, "ButtonGreen", ok_key, [bind("", component, ok_handler)])
            if ok_key is None:
                b["children"] = [value("Label", at(18, 6, 384, 86), size=P.TYPE_BUTTON - 4, align="middleCenter",
                                       bold=True, color=P.LIGHT)]
            return b
        row.append((420, ok))
        return kids + G.ok_row(w, h, row)
    components = [{"type": "GenericWindow"}, {"type": component, **(extra or {})}]
    root = G.window(name, "generic", components, content, clip="blip")
    scene_template(name, root)


def windows():
    question_window("EmployeeFireWindowCanvas", "EmployeeFireWindowCanvas", extra={"fireSound": clip("employeeFire")})
    question_window("EmployeeStopTaskWindowCanvas", "EmployeeStopTaskWindowCanvas")
    question_window("TrashItemWindowCanvas", "TrashItemWindowCanvas", extra={"trashSound": clip("trash")},
                    cancel_handler=False)
    question_window("ConfirmSkillIncrementWindowCanvas", "ConfirmSkillIncrementWindowCanvas")
    question_window("TaskWindow", "TaskWindow", ok_key=None, ok_name="TaskButton", ok_handler="TaskButton",
                    cancel=False)


# ---------------------------------------------------------------- animations


def slide_controller(name, parameter, kind, path, shown, hidden, done=None, start="Hidden"):
    def hold(v):
        return {"length": 0.1, "tracks": [{"path": path, "property": "position.y", "keys": [[0, v]]}]}

    def move(a, b):
        c = {"length": SLIDE, "tracks": [{"path": path, "property": "position.y", "keys": [[0, a], [SLIDE, b]]}]}
        if done:
            c["events"] = [{"time": SLIDE, "handler": done}]
        return c
    when = [{"parameter": parameter}]
    G.write(SCENES, name, {
        "kind": "controller", "name": name, "parameters": {parameter: kind},
        "clips": {"Shown": hold(shown), "SlidingOut": move(shown, hidden), "Hidden": hold(hidden),
                  "SlidingIn": move(hidden, shown)},
        "states": {s: {"clip": s} for s in ("Shown", "SlidingOut", "Hidden", "SlidingIn")},
        "start": start,
        "transitions": [{"from": "Hidden", "to": "SlidingIn", "when": when},
                        {"from": "SlidingIn", "to": "Shown", "when": [], "exitTime": 1},
                        {"from": "Shown", "to": "SlidingOut", "when": when},
                        {"from": "SlidingOut", "to": "Hidden", "when": [], "exitTime": 1}]})


# ---------------------------------------------------------------- the scene's block

TABS = [("employee", "Employees", "EmployeeButton", "notebookTabEmployees"),
        ("inventory", "Inventory", "InventoryButton", "notebookTabInventory"),
        ("pc", "Character", "PCButton", "notebookTabCharacter"),
        ("world", "World", "WorldButton", "notebookTabWorld")]


def notebook():
    c = "TaccuinoWindowCanvas"
    tabs = []
    refs = {}
    for i, (field, kind, handler, key) in enumerate(TABS):
        name = kind + "Tab"
        tabs.append(node(name, at(150 + 260 * i, -100, 240, 130),
                         [image(color="#00000000"), {"type": "Button", "onClick": [bind(c, c, handler)]}], [
            node("Active", stretch(), [image("Tab%sActive" % kind, hit=False, bundle="notebook")]),
            node("Inactive", stretch(), [image("Tab%sInactive" % kind, hit=False, bundle="notebook")])]))
        base = "%s/Notebook/%s/" % (c, name)
        refs[{"employee": "employeesButton"}.get(field, field + "Button")] = base[:-1]
        refs[field + "Active"] = base + "Active"
        refs[field + "Inactive"] = base + "Inactive"
    book = node("Notebook", G.centred(BOOK_W, BOOK_H, 0, HIDDEN_Y), [], [
        *tabs,
        node("Spread", at(0, 0, BOOK_W, BOOK_H), [image("NotebookSpread", bundle="notebook")]),
        node("ElementPosition1", at(60, 50, PAGE_W, PAGE_H)),
        node("ElementPosition2", at(828, 50, PAGE_W, PAGE_H)),
        button("ListPrevButton", at(-70, 420, 104, 104), "ArrowLeftButton", on_click=[bind(c, c, "PrevPage")]),
        button("ListNextButton", at(BOOK_W - 34, 420, 104, 104), "ArrowRightButton", on_click=[bind(c, c, "NextPage")]),
        button("ExitButton", at(BOOK_W - 70, -40, 104, 104), "CloseButton", on_click=[bind(c, c, "ExitWindow")]),
    ])
    return node(c, None, [
        *G.canvas_components(NOTEBOOK_ORDER, True), {"type": "AudioSource"}, G.KEYBOARD_CHOICES,
        {"type": c, "taccuinoSound": clip("taccuino"), "pageSound": clip("page"), "stopTaskSound": clip("stopTask"),
         "listPrevButton": c + "/Notebook/ListPrevButton", "listNextButton": c + "/Notebook/ListNextButton",
         "employeeRecordPrefab": "EmployeeRecord", "itemRecordPrefab": "InventoryItemRecord", "pcInfoPrefab": "PCInfo",
         "pcSkillsPrefab": "PCSkillsManager", "pcStoryPrefab": "PCStory", "shopInfoPrefab": "ShopWorldDetails",
         "eventsInfoPrefab": "EventsWorldDetails", "listEmptyPrefab": "TaccuinoListEmpty",
         "exitButton": c + "/Notebook/ExitButton", **refs, "page1": c + "/Notebook/ElementPosition1",
         "page2": c + "/Notebook/ElementPosition2", "tableGameInfo": "Canvas/TableGameInfo",
         "startDayCanvas": "Canvas/StartDayCanvass"},
        {"type": "Animator", "controller": c}], [G.blocker(), book], tag="Closable", active=False)


def game_info():
    g = "Canvas/StartDayCanvass/GameInfo"
    buttons = [button(kind + "Button", at(260 * (i % 2), 108 * (i // 2), 240, 88), "ButtonWoodSmall", key,
                      [bind(g, "GameInfo", handler)], label_size=P.TYPE_SMALL)
               for i, (_, kind, handler, key) in enumerate(TABS)]
    # Two by two between the newspaper's calendar and the shop's sign.
    return node("GameInfo", {"position": [690, -80], "size": [500, 196]},
                [{"type": "GameInfo", "taccuinoWindow": "TaccuinoWindowCanvas"}], buttons)


def patch_scene():
    path = os.path.join(SCENES, "CB_MainGame.json")
    scene = json.load(open(path, encoding="utf-8"))
    objects = [o for o in scene["objects"] if o["name"] != "TaccuinoWindowCanvas"]
    objects.insert(next(i for i, o in enumerate(objects) if o["name"] == "Canvas") + 1, notebook())
    scene["objects"] = objects
    canvas = next(o for o in objects if o["name"] == "Canvas")
    for child in canvas["children"]:
        if child["name"] == "TableGameInfo":
            next(c for c in child["components"] if c["type"] == "TableGameInfo")["taccuinoWindow"] = \
                "TaccuinoWindowCanvas"
        if child["name"] == "StartDayCanvass":
            child["components"] = [c for c in child.get("components", []) if c["type"] != "Animator"] + [
                {"type": "Animator", "controller": "StartDayCanvass"}]
            child["children"] = [c for c in child["children"] if c["name"] != "GameInfo"] + [game_info()]
    G.write(SCENES, "CB_MainGame", scene)


def main():
    employee_record()
    item_record()
    list_empty()
    pc_info()
    pc_skills()
    pc_story()
    world_pages()
    windows()
    slide_controller("TaccuinoWindowCanvas", "move", "bool", "Notebook", BOOK_Y, HIDDEN_Y, done="AnimationDone")
    patch_scene()


if __name__ == "__main__":
    main()
