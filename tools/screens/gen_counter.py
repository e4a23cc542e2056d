#!/usr/bin/env python3
"""Writes the counter's scene documents: the speech balloon, the trade controls, the trade sheet,
the scan buttons, and the end-of-trade, scanner, expert and brainwash windows, with their animator
controllers. The output is committed."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_screens as G  # noqa: E402
from gen_screens import at, bind, sound, stretch  # noqa: E402

OUT = G.SCENES

INK = "#2E2118"
PAPER = "#FFFDF6"
SHADE = "#1A120B99"
CHALK = "#F3EFE0"


def obj(name, rect=None, comps=None, children=None, tag=None, active=None):
    node = {"name": name}
    if tag:
        node["tag"] = tag
    if active is not None:
        node["active"] = active
    if rect:
        node["rect"] = rect
    node["components"] = comps or []
    if children:
        node["children"] = children
    return node


def centred(x, y, w, h):
    return {"position": [x, y], "size": [w, h]}


def sprite(name, bundle="interface"):
    return {"bundle": bundle, "sprite": name}


def image(name=None, color=None, raycast=None, aspect=None):
    c = {"type": "Image"}
    if name:
        c["sprite"] = sprite(name)
    if color:
        c["color"] = color
    if raycast is not None:
        c["raycastTarget"] = raycast
    if aspect:
        c["preserveAspect"] = True
    return c


def text(size, align="middleCenter", color=INK, bold=False, outline=None, value=""):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "raycastTarget": False,
         "color": color}
    if bold:
        c["bold"] = True
    if outline:
        c["outlineWidth"] = 2
        c["outlineColor"] = outline
    return c


def key(k):
    return {"type": "UILocalization", "key": k}


def button(name, rect, picture, on_click, label_key=None, label_size=30, tag=None, extra=None,
           label_name="Label", label_color=PAPER):
    label_comps = [text(label_size, color=label_color, bold=True, outline=INK if label_color == PAPER else None)]
    if label_key:
        label_comps.append(key(label_key))
    w, h = rect["size"]
    comps = [image(picture), {"type": "Button", "onClick": on_click}] + (extra or [])
    return obj(name, rect, comps, [obj(label_name, at(14, 4, w - 28, h - 14), label_comps)], tag=tag)


def scale_clip(length, keys, events=None):
    clip = {"length": length, "tracks": [{"path": "", "property": "scale", "keys": keys}]}
    if events:
        clip["events"] = events
    return clip


def write(doc):
    path = os.path.join(OUT, doc["name"] + ("Controller" if doc["kind"] == "controller" else "") + ".json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, indent=1, ensure_ascii=False)
        f.write("\n")


def template(name, root):
    return {"kind": "template", "name": name, "root": root}


def window_root(name, components, children, sorting=110):
    base = [{"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": sorting, "modal": True},
            {"type": "CanvasResolutionRegulator"}]
    return obj(name, None, base + components + [G.KEYBOARD_CHOICES], [obj("Blocker", stretch(), [image(color=SHADE)])] + children,
               tag="Closable")


# --- Controllers ------------------------------------------------------------------------------------

def balloon_controller():
    return {
        "kind": "controller", "name": "NPCBaloon",
        "parameters": {"popIn": "trigger", "popOut": "trigger", "WTF": "trigger", "IsIn": "bool"},
        "clips": {
            "Hidden": scale_clip(0.1, [[0, 0]]),
            "PopIn": scale_clip(0.3, [[0, 0], [0.2, 1.06], [0.3, 1]]),
            "Shown": scale_clip(0.1, [[0, 1]]),
            "PopOut": scale_clip(0.2, [[0, 1], [0.2, 0]]),
            "WTF": scale_clip(0.45, [[0, 1], [0.1, 1.12], [0.2, 0.94], [0.32, 1.05], [0.45, 1]]),
        },
        "states": {
            "Hidden": {"clip": "Hidden", "hooks": [{"type": "BaloonOutBehaviour"}]},
            "PopIn": {"clip": "PopIn"},
            "Shown": {"clip": "Shown", "hooks": [{"type": "BaloonInBehaviour"}]},
            "PopOut": {"clip": "PopOut"},
            "WTF": {"clip": "WTF"},
        },
        "start": "Hidden",
        "transitions": [
            {"from": "Hidden", "to": "PopIn", "when": [{"parameter": "popIn"}]},
            {"from": "PopIn", "to": "Shown", "when": [], "exitTime": 1},
            {"from": "Shown", "to": "WTF", "when": [{"parameter": "WTF"}]},
            {"from": "WTF", "to": "Shown", "when": [], "exitTime": 1},
            {"from": "*", "to": "PopOut", "when": [{"parameter": "popOut"}]},
            {"from": "PopOut", "to": "Hidden", "when": [], "exitTime": 1},
        ],
    }


def button_controller():
    # Every state answers both triggers, so a pop asked at any moment ends settled where asked.
    settled = [{"time": 0, "handler": "Popped"}]
    return {
        "kind": "controller", "name": "NPCBaloonButton",
        "parameters": {"popIn": "trigger", "popOut": "trigger", "pop": "bool", "IsIn": "bool"},
        "clips": {
            "Hidden": scale_clip(0.1, [[0, 0]]),
            "PopIn": scale_clip(0.25, [[0, 0], [0.16, 1.1], [0.25, 1]], [{"time": 0.25, "handler": "Popped"}]),
            "Shown": scale_clip(0.1, [[0, 1]], settled),
            "PopOut": scale_clip(0.18, [[0, 1], [0.18, 0]], [{"time": 0.18, "handler": "Popped"}]),
        },
        "states": {
            "Hidden": {"clip": "Hidden",
                       "hooks": [{"type": "ButtonPopOutBehaviour"}, {"type": "ButtonPoppedBehaviour"}]},
            "PopIn": {"clip": "PopIn"},
            "Shown": {"clip": "Shown",
                      "hooks": [{"type": "ButtonPopInBehaviour"}, {"type": "ButtonPoppedBehaviour"}]},
            "PopOut": {"clip": "PopOut"},
        },
        "start": "Hidden",
        "transitions": [
            {"from": "*", "to": "PopIn", "when": [{"parameter": "popIn"}]},
            {"from": "*", "to": "PopOut", "when": [{"parameter": "popOut"}]},
            {"from": "PopIn", "to": "Shown", "when": [], "exitTime": 1},
            {"from": "PopOut", "to": "Hidden", "when": [], "exitTime": 1},
        ],
    }


# The board rests over the left wall and the table's back edge, clear of the shelves' items.
SHEET_SIZE = (504, 360)
SHEET_IN_X = -692
SHEET_OUT_X = -1300
SHEET_Y = 60


def sheet_controller():
    def x_clip(length, keys):
        return {"length": length, "tracks": [{"path": "", "property": "position.x", "keys": keys}]}
    return {
        "kind": "controller", "name": "ItemDetails",
        "parameters": {"MoveIn": "bool", "MoveOut": "bool"},
        "clips": {
            "Out": x_clip(0.1, [[0, SHEET_OUT_X]]),
            "MovingIn": x_clip(0.4, [[0, SHEET_OUT_X], [0.3, SHEET_IN_X + 20], [0.4, SHEET_IN_X]]),
            "In": x_clip(0.1, [[0, SHEET_IN_X]]),
            "MovingOut": x_clip(0.35, [[0, SHEET_IN_X], [0.35, SHEET_OUT_X]]),
        },
        "states": {"Out": {"clip": "Out"}, "MovingIn": {"clip": "MovingIn"}, "In": {"clip": "In"},
                   "MovingOut": {"clip": "MovingOut"}},
        "start": "Out",
        "transitions": [
            {"from": "Out", "to": "MovingIn", "when": [{"parameter": "MoveIn"}]},
            {"from": "MovingIn", "to": "In", "when": [], "exitTime": 1},
            {"from": "In", "to": "MovingOut", "when": [{"parameter": "MoveOut"}]},
            {"from": "MovingIn", "to": "MovingOut", "when": [{"parameter": "MoveOut"}]},
            {"from": "MovingOut", "to": "Out", "when": [], "exitTime": 1},
            {"from": "MovingOut", "to": "MovingIn", "when": [{"parameter": "MoveIn"}]},
        ],
    }


def brainwash_controller():
    return {
        "kind": "controller", "name": "BrainwashCanvas",
        "parameters": {},
        "clips": {"Flash": {"length": 1.2, "tracks": [
            {"path": "Blocker", "property": "alpha", "keys": [[0, 0], [0.15, 0.85], [0.45, 0.35], [0.7, 0.8],
                                                              [1.2, 0]]},
            {"path": "Swirl", "property": "scale", "keys": [[0, 0.2], [0.6, 1.6], [1.2, 3]]},
            {"path": "Swirl", "property": "alpha", "keys": [[0, 0], [0.3, 0.9], [1.2, 0]]}],
            "events": [{"time": 1.2, "handler": "Autokill"}]}},
        "states": {"Flash": {"clip": "Flash"}},
        "start": "Flash",
        "transitions": [],
    }


SCAN_X, SCAN_Y = -260, 296
TRADE_X, TRADE_Y = 500, 258
# How far below the table the panel waits while the shop is closed.
PANEL_OUT = 700


def table_controller():
    """The scan buttons and the trade controls slide in when the shop opens and out when it closes."""
    def clip(length, keys, events=None):
        tracks = [{"path": path, "property": "position.y", "keys": [[t, y + drop] for t, drop in keys]}
                  for path, y in (("ScanControls", SCAN_Y), ("TradeControls", TRADE_Y))]
        c = {"length": length, "tracks": tracks}
        if events:
            c["events"] = events
        return c
    return {
        "kind": "controller", "name": "TableControls",
        "parameters": {"comeIn": "bool", "goOut": "trigger"},
        "clips": {
            "Out": clip(0.1, [[0, PANEL_OUT]]),
            "ComingIn": clip(0.4, [[0, PANEL_OUT], [0.3, -12], [0.4, 0]], [{"time": 0.4, "handler": "AnimationDone"}]),
            "In": clip(0.1, [[0, 0]]),
            "GoingOut": clip(0.3, [[0, 0], [0.3, PANEL_OUT]]),
        },
        "states": {"Out": {"clip": "Out"}, "ComingIn": {"clip": "ComingIn"}, "In": {"clip": "In"},
                   "GoingOut": {"clip": "GoingOut"}},
        "start": "Out",
        "transitions": [
            {"from": "Out", "to": "ComingIn", "when": [{"parameter": "comeIn"}]},
            {"from": "ComingIn", "to": "In", "when": [], "exitTime": 1},
            {"from": "ComingIn", "to": "GoingOut", "when": [{"parameter": "goOut"}]},
            {"from": "In", "to": "GoingOut", "when": [{"parameter": "goOut"}]},
            {"from": "GoingOut", "to": "Out", "when": [], "exitTime": 1},
        ],
    }


# --- Scene objects --------------------------------------------------------------------------------

# Above the heads of the queue: the tail ends between the face at the counter and the next one,
# so that no face is covered. The answers keep their place right of the counter.
BALLOON_X, BALLOON_Y, BALLOON_W, BALLOON_H = 300, -415, 1000, 230
ANSWERS_X, ANSWERS_Y = 650, -50


def balloon():
    buttons = []
    for i in range(3):
        rect = centred(ANSWERS_X - BALLOON_X, ANSWERS_Y - BALLOON_Y + i * 108, 360, 96)
        b = button("Button%d" % i, rect, "ButtonWood", [bind("", "NPCBaloon", "ButtonPressed", i)],
                   label_size=30, label_name="Text",
                   extra=[{"type": "NPCBaloonButton"}, {"type": "Animator", "controller": "NPCBaloonButton"},
                          {"type": "NumberKeyButton", "number": i + 1}])
        b["rect"]["scale"] = [0, 0]
        buttons.append(b)
    root = obj("NPCBaloon", centred(BALLOON_X, BALLOON_Y, BALLOON_W, BALLOON_H), [
        image("Balloon", raycast=False),
        {"type": "NPCBaloon", "button": {"bundle": "sounds", "clip": "button"},
         "brainwasherCanvas": "BrainwashCanvas", "itemDetailsWindowPrefab": "ScanWindowCanvas"},
        {"type": "Animator", "controller": "NPCBaloon"},
        {"type": "AudioSource"},
    ], [
        obj("Text", at(50, 18, BALLOON_W - 100, 160), [text(34, "middleCenter")]),
        # The customer's red or green role (or a story character's orange name) sits on the dark
        # strip, edged in chalk as on the trade sheet, so that neither colour sinks into it.
        obj("BuyerSeller", at(-330, 8, 320, 64), [image("PanelDark", raycast=False)], [
            obj("Label", at(12, 4, 296, 56), [text(30, bold=True, color=PAPER, outline=CHALK)])]),
        obj("NPCBaloonButtons", centred(0, 0, 0, 0), [], buttons),
    ])
    root["rect"]["scale"] = [0, 0]
    return template("NPCBaloon", root)


def trade_controls():
    display = obj("CounterOfferDisplay", centred(0, 0, 440, 138), [
        image("CounterOfferPanel", raycast=False),
        {"type": "CounterOfferDisplay", "regulatorButton": {"bundle": "sounds", "clip": "regulatorButton"},
         "inputText": "CounterOfferDisplay/InputField", "displayText": "CounterOfferDisplay/DisplayText"},
        {"type": "AudioSource"},
    ], [
        obj("DisplayText", at(24, 18, 392, 96), [text(64, color="#9CF5A6", bold=True)]),
        obj("InputField", at(20, 16, 400, 104), [
            image(color="#FFFFFF00"),
            {"type": "InputField", "contentType": "digits", "characterLimit": 10, "interactable": False,
             "textComponent": "CounterOfferDisplay/InputField/Text",
             "onValueChanged": [bind("CounterOfferDisplay", "CounterOfferDisplay", "OnValueChanged")],
             "onEndEdit": [bind("CounterOfferDisplay", "CounterOfferDisplay", "OnEndEdit")],
             "onSelect": [bind("CounterOfferDisplay/InputField", "InputFieldAddOn", "OnSelect")]},
            {"type": "InputFieldAddOn"},
        ], [obj("Text", stretch(), [text(40, color="#00000000")])]),
    ])

    def stepper(name, x, increment):
        return obj(name, centred(x, 0, 104, 104), [
            image("PlusButton" if increment else "MinusButton"),
            {"type": "Button",
             "onPointerDown": [bind(name, "PointerListenerInc", "OnPointerDown")],
             "onPointerUp": [bind(name, "PointerListenerInc", "OnPointerUp")], "onClick": []},
            {"type": "PointerListenerInc", "counterOfferDisplay": "CounterOfferDisplay", "increment": increment},
        ])

    def trade_button(name, x, picture, handler, label):
        return button(name, centred(x, 112, 244, 82), picture, [bind("", "TradeControls", handler)],
                      label_key=label, label_size=28, tag="GameController")

    root = obj("TradeControls", centred(TRADE_X, TRADE_Y, 0, 0), [
        {"type": "TradeControls", "counterOfferButton": {"bundle": "sounds", "clip": "counterOfferButton"},
         "dealButton": {"bundle": "sounds", "clip": "dealButton"},
         "nodealButton": {"bundle": "sounds", "clip": "nodealButton"},
         "error": {"bundle": "sounds", "clip": "error"}},
        {"type": "AudioSource"},
    ], [
        display,
        stepper("MinusButton", -290, False),
        stepper("PlusButton", 290, True),
        trade_button("CounterOfferButton", -264, "ButtonBrassSmall", "CounterOfferButton", "counterCounterOffer"),
        trade_button("DealButton", 0, "ButtonGreenSmall", "DealButton", "counterDeal"),
        trade_button("NoDealButton", 264, "ButtonRedSmall", "NoDealButton", "counterNoDeal"),
    ])
    return template("TradeControls", root)


def sheet():
    """The item board of the shop's district, with the item's details in chalk or on the screen:
    drawn at its picture's own aspect (420x300, 6:5 larger), the lines inside its text area."""
    w, h = SHEET_SIZE
    # The customer's role, the rarity and the condition come in their own colours, which the dark
    # board swallows (the rarity's pure blue above all): a chalk edge around the letters keeps
    # each readable there, and every line wears it so that the board reads in one hand.
    lines = [obj("What", at(38, 34, 424, 38), [text(26, "middleLeft", color=CHALK, bold=True, outline=CHALK)])]
    for i, name in enumerate(["Rarity", "Conditions", "EstValue", "Paid"]):
        lines.append(obj(name, at(38, 74 + i * 34, 424, 34), [text(24, "middleLeft", color=CHALK, outline=CHALK)]))
    root = obj("ItemDetails", centred(SHEET_OUT_X, SHEET_Y, w, h), [
        image(color="#FFFFFF", raycast=False) | {"sprite": sprite("ItemBoardChalk", "shops")},
        {"type": "ItemDetails", "displaySound": {"bundle": "sounds", "clip": "display"}},
        {"type": "Animator", "controller": "ItemDetails"},
        {"type": "AudioSource"},
    ], [obj("ItemDescription", stretch(), [], lines + [
        obj("CurrentPrice", at(38, 216, 424, 72), [text(44, bold=True, color="#FFE28A")]),
        obj("TimbroExpert", at(334, 26, 146, 90), [image("StampExpert", raycast=False)], active=False),
        obj("TimbroFake", at(334, 104, 146, 90), [image("StampFake", raycast=False)], active=False),
    ])])
    return template("ItemDetails", root)


def scan_controls():
    def scan_button(name, y, handler, label):
        return button(name, centred(0, y, 250, 84), "ButtonBlueSmall", [bind("", "ScanControls", handler)],
                      label_key=label, label_size=26)
    # Clear of the cash widget's difference, which pops above the widget.
    root = obj("ScanControls", centred(SCAN_X, SCAN_Y, 0, 0), [
        {"type": "ScanControls", "scanWindowPrefab": "ScanWindowCanvas"}], [
        scan_button("ScanItemButton", -48, "ScanItem", "counterScanItem"),
        scan_button("ScanNPCButton", 48, "ScanNPC", "counterScanCustomer"),
    ])
    return template("ScanControls", root)


# --- Windows --------------------------------------------------------------------------------------

def end_trade_window():
    # Raised off the trade table, so that the cash widget's pop shows beside the window.
    body = obj("GenericWindow", centred(0, -70, 1200, 760), [image("WindowGeneric")], [
        obj("EndTradeTitle", at(60, 22, 1000, 110), [text(56, bold=True, color=PAPER, outline=INK)]),
        obj("EndTradeDescription", at(90, 170, 1020, 440), [text(40)]),
        button("OkButton", at(390, 644, 420, 112), "ButtonGreen", [bind("", "EndTradeWindow", "OkButton")],
               label_key="genericUseOk", label_size=40),
    ])
    return template("EndTradeWindowCanvas",
                    window_root("EndTradeWindowCanvas", [sound("popup"), {"type": "EndTradeWindow"}], [body]))


LAYERS = ["Body", "Hair", "Hat", "Eyebrows", "Eyes", "Nose", "Cheeks", "Mouth", "Neck", "Dress", "Arms",
          "Shoes", "Hands", "Ears"]


def figure_set(name):
    return obj(name, centred(0, 40, 0, 0), [],
               [obj("Scanned" + layer, centred(0, 0, 300, 660), [image(raycast=False)]) for layer in LAYERS])


def trait(name, skill, unknown_y, title_key, slider):
    title = obj(name + "Title", at(0, unknown_y, 300, 56), [text(30, "middleLeft", bold=True), key(title_key)])
    unknown = obj(name + "Unknown", at(320, unknown_y, 300, 56), [text(30, "middleLeft", color="#7A6A58"),
                                                                   key("counterTraitUnknown")])
    if slider:
        value = obj(name + "Value", at(320, unknown_y + 8, 360, 40), [], [
            obj("TraitSlider", stretch(), [
                image("SliderTrack", raycast=False),
                {"type": "Slider", "minValue": -3, "maxValue": 3, "wholeNumbers": True, "interactable": False,
                 "disabledColor": "#FFFFFFFF",
                 "fillRect": "ScanDetails/NPCDescription/%sValue/TraitSlider/Fill" % name}],
                [obj("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
                     [image("SliderFill", raycast=False)])])])
    else:
        value = obj(name + "Value", at(320, unknown_y - 8, 72, 72), [
            image("ToggleBox"),
            {"type": "Toggle", "interactable": False, "disabledColor": "#FFFFFFFF",
             "graphic": "ScanDetails/NPCDescription/%sValue/On" % name}],
            [obj("On", stretch(), [image("ToggleCheck", raycast=False)])])
    help_button = obj(name + "Help", at(700, unknown_y - 10, 76, 76), [
        image("HelpButton"),
        {"type": "Button", "onClick": [bind("", "HelpButton", "NPCTraitHelpButton", skill)]}])
    return [title, unknown, value, help_button]


def scan_window():
    lens = obj("Scanner", at(70, 150, 640, 640), [image("ScannerLens", raycast=False)], [
        obj("ElementScannedPosition", centred(0, 0, 520, 520), [], [
            obj("Item", stretch(), [], [
                obj("ScaledRays", centred(0, 0, 512, 512), [], [
                    obj("Rays", stretch(), [image("RarityRays", raycast=False)], active=False)]),
                obj("ScannedItemBody", centred(0, 0, 400, 400), [image(raycast=False, aspect=True)], [
                    obj("ScannedItemConditionsLayer", stretch(), [image(color="#583E1D00", raycast=False,
                                                                     aspect=True)])]),
            ]),
            obj("NPC", centred(0, 0, 520, 520), [], [obj("Figure", centred(0, 0, 0, 0), [], [
                figure_set("Male"), figure_set("Female")])]),
        ]),
    ])
    traits = []
    for i, (name, skill, title_key, slider) in enumerate([
            ("Greed", "GREED", "scanNPCHelpGreedTitle", True),
            ("Competence", "COMPETENCE", "scanNPCHelpCompetenceTitle", True),
            ("Impatient", "IMPATIENCE", "scanNPCHelpImpatienceTitle", False),
            ("Collector", "COLLECTOR", "scanNPCHelpCollectiblesTitle", False)]):
        traits += trait(name, skill, 20 + i * 96, title_key, slider)
    details = obj("ScanDetails", at(760, 150, 790, 640), [], [
        obj("ItemDescription", at(0, 0, 790, 520), [text(30, "upperLeft")]),
        obj("NPCDescription", at(0, 0, 790, 560), [], traits + [
            obj("TraitsMissing", at(0, 420, 790, 120), [text(28, "middleLeft", color="#7A6A58")])]),
        obj("TimbroFake", at(560, 470, 230, 142), [image("StampFake", raycast=False)], active=False),
        obj("TimbroExpert", at(300, 470, 230, 142), [image("StampExpert", raycast=False)], active=False),
    ])
    # The window's parts sit on its root, where the scanner finds them; the frame is drawn first.
    parts = [
        obj("Frame", at(0, 0, 1600, 960), [image("WindowBig")]),
        obj("ScannedItemName", at(60, 22, 1380, 120), [text(52, bold=True, color=PAPER, outline=INK)]),
        obj("ScannedNPCName", at(60, 22, 1380, 120), [text(52, bold=True, color=PAPER, outline=INK)]),
        obj("HelpButtons", at(1464, 44, 80, 80), [image("HelpButton"),
                                                  {"type": "Button",
                                                   "onClick": [bind("", "HelpButton", "NPCScanHelpButton")]}]),
        lens,
        details,
        button("CallExpertButton", at(760, 810, 460, 112), "ButtonBlue",
               [bind("", "ScanWindowCanvas", "CallExpertButton")], label_size=30, label_name="Text"),
        obj("ShareButton", at(1250, 810, 112, 112), [image("ButtonBlueSquare"), {
            "type": "Button", "onClick": [bind("", "ScanWindowCanvas", "ShareButton")]}],
            [obj("Icon", centred(0, 0, 80, 80), [image("IconShare", raycast=False)])], active=False),
        button("OkButton", at(1380, 810, 180, 112), "ButtonGreenSquare",
               [bind("", "ScanWindowCanvas", "OkButton")], label_key="genericUseOk", label_size=36),
    ]
    for part in parts:
        part["rect"]["position"] = [part["rect"]["position"][0] + 160, part["rect"]["position"][1] + 60]
    return template("ScanWindowCanvas", window_root("ScanWindowCanvas", [
        sound("scanner"), {"type": "ScanWindowCanvas", "expertWindowPrefab": "CallExpertWindowCanvas"},
        {"type": "HelpButton"}, {"type": "ShareManager"}], parts))


def expert_window():
    body = obj("GenericWindow", centred(0, 0, 1200, 800), [image("WindowGeneric")], [
        obj("Title", at(60, 22, 1000, 110), [text(52, bold=True, color=PAPER, outline=INK)]),
        obj("Description", at(80, 160, 1040, 450), [text(34)]),
        button("ExpertRightButton", at(130, 644, 420, 112), "ButtonGreen",
               [bind("", "CallExpertWindowCanvas", "ExpertRightButton")], label_size=30, label_name="Text"),
        button("ExpertWrongButton", at(650, 644, 420, 112), "ButtonRed",
               [bind("", "CallExpertWindowCanvas", "ExpertWrongButton")], label_size=30, label_name="Text"),
    ])
    return template("CallExpertWindowCanvas", window_root("CallExpertWindowCanvas", [
        sound("expert"), {"type": "GenericWindow"}, {"type": "CallExpertWindowCanvas"}], [body], sorting=120))


def brainwash():
    root = obj("BrainwashCanvas", None, [
        {"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": 130},
        {"type": "CanvasResolutionRegulator"}, sound("brainwash"), {"type": "BrainwashCanvas"},
        {"type": "Animator", "controller": "BrainwashCanvas"}], [
        obj("Blocker", stretch(), [image(color="#B58CFF00")]),
        obj("Swirl", centred(0, 0, 512, 512), [image("RarityRays", color="#FFFFFF00", raycast=False)]),
    ])
    return template("BrainwashCanvas", root)


def main():
    for doc in [balloon_controller(), button_controller(), sheet_controller(), brainwash_controller(),
                table_controller(), balloon(),
                trade_controls(), sheet(), scan_controls(), end_trade_window(), scan_window(), expert_window(),
                brainwash()]:
        write(doc)


if __name__ == "__main__":
    main()
