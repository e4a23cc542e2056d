"""Writes the front end's scene documents and the generic window templates from one place, so
every screen shares the same frames, buttons, type sizes and colours (those of tools/art/palette.py).

    python3 tools/screens/gen_screens.py

Writes content/scenes/{A0,AA,AB,DA,DB,EA}_*.json, the animator controllers of the fader, the
fading panel and the rewarded video, and content/art/genericwindows/*.json. Commit the script and
its output together (tools/screens/check_generated.py tells when they part); the build never runs
Python. Layouts are on the 1920x1080 reference; a rectangle is
(x, y, width, height) inside its parent, from the parent's top left.
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools", "art"))
import palette as P  # noqa: E402

SCENES = os.path.join(ROOT, "content", "scenes")
WINDOWS = os.path.join(ROOT, "content", "art", "genericwindows")
WINDOW_ORDER = 100
FADER_ORDER = 1000
# The rewarded video plays over every window, under the fader.
VIDEO_ORDER = 500

# ---------------------------------------------------------------- building blocks


def node(name, rect=None, components=(), children=(), tag=None, active=None):
    n = {"name": name}
    if tag:
        n["tag"] = tag
    if active is not None:
        n["active"] = active
    if rect:
        n["rect"] = rect
    if components:
        n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def at(x, y, w, h):
    """A fixed rectangle from the parent's top left."""
    return {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "position": [x, y], "size": [w, h]}


def centred(w, h, dx=0, dy=0):
    return {"position": [dx, dy], "size": [w, h]}


def stretch(inset=0):
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-2 * inset, -2 * inset]}


def image(sprite=None, color=None, hit=True, preserve=False, bundle="interface"):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = {"bundle": bundle, "sprite": sprite}
    if color:
        c["color"] = color
    if preserve:
        c["preserveAspect"] = True
    if not hit:
        c["raycastTarget"] = False
    return c


def text(size=P.TYPE_BODY, color=P.INK, align="middleCenter", bold=False, value="", outline=0, wrap=True):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "raycastTarget": False}
    if color:
        c["color"] = color
    if bold:
        c["bold"] = True
    if outline:
        c["outlineWidth"] = outline
        c["outlineColor"] = P.INK
    if not wrap:
        c["wrap"] = False
    return c


def localized(key):
    return {"type": "UILocalization", "key": key}


def bind(target, component, handler, argument=None):
    b = {"target": target, "component": component, "handler": handler}
    if argument is not None:
        b["argument"] = argument
    return b


def label(name, rect, key, **style):
    return node(name, rect, [text(**style), localized(key)])


def button(name, rect, sprite, key=None, on_click=(), label_size=P.TYPE_BUTTON, active=None, label_color=P.LIGHT,
           extra=(), children=(), default=False):
    """A kit button; its label sits on the button's face (the kit's faces leave 14 px below for the lip).
    A default button is pressed by Return as well."""
    w, h = rect["size"]
    kids = list(children)
    if key:
        kids.insert(0, node("Label", at(18, 6, w - 36, h - 26),
                            [text(label_size, label_color, bold=True, outline=2 if label_color == P.LIGHT else 0),
                             localized(key)]))
    extra = [*extra, {"type": "DefaultButton"}] if default else list(extra)
    return node(name, rect, [image(sprite), {"type": "Button", "onClick": list(on_click)}, *extra], kids, active=active)


def close_button(x, y, on_click):
    return button("XButton", at(x, y, 104, 104), "CloseButton", on_click=on_click)


# The arrows choose among a screen's or a window's controls and Return presses the chosen one.
KEYBOARD_CHOICES = {"type": "KeyboardChoices"}


def blocker():
    return node("Blocker", stretch(), [image(color="#1A120B99")])


def canvas_components(order=0, modal=False):
    c = {"type": "Canvas", "matchWidthOrHeight": 0, "sortingOrder": order}
    if modal:
        c["modal"] = True
    return [c, {"type": "CanvasResolutionRegulator"}]


def sound(clip):
    return {"type": "AudioSource", "clip": {"bundle": "sounds", "clip": clip}}


def toggle(name, rect, key, handler_target, component, handler, label_width=700):
    """A check box with its label; the whole row takes the click."""
    x, y = rect["position"]
    return node(name, at(x, y, 72 + 24 + label_width, 72), [image(color="#00000000"), {
        "type": "Toggle", "isOn": True, "graphic": path_join(name, "Box/Check", handler_target[1]),
        "onValueChanged": [bind(handler_target[0], component, handler)]}], [
        node("Box", at(0, 0, 72, 72), [image("ToggleBox", hit=False)],
             [node("Check", stretch(), [image("ToggleCheck", hit=False)])]),
        label("Label", at(96, 0, label_width, 72), key, size=P.TYPE_SMALL, align="middleLeft"),
    ])


def path_join(name, rest, prefix):
    return "/".join(p for p in (prefix, name, rest) if p)


def write(folder, name, document):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1, ensure_ascii=False)
        out.write("\n")


def template(name, root):
    write(WINDOWS, name, {"kind": "template", "name": name, "root": root})


# ---------------------------------------------------------------- windows

FRAMES = {"generic": ("WindowGeneric", 1200, 800, 110, 22), "big": ("WindowBig", 1600, 960, 120, 22),
          "small": ("WindowSmall", 900, 600, 0, 0)}


def window(name, frame, components, content, closable=True, clip="popup"):
    """A window template: its canvas over the scene, the blocker first, then the frame named
    "GenericWindow" (the fixed child paths of the windows start there)."""
    sprite, w, h, band, band_y = FRAMES[frame]
    panel = node("GenericWindow", centred(w, h), [image(sprite)], content(w, h, band, band_y))
    return node(name, None, [*canvas_components(WINDOW_ORDER, True), sound(clip), *components, KEYBOARD_CHOICES],
                [blocker(), panel], tag="Closable" if closable else None)


def title(w, band, band_y, key=None):
    """At heading size: a long title (a headline, a question in French) takes two lines inside the band."""
    style = dict(size=P.TYPE_HEADING, color=P.LIGHT, bold=True, outline=2)
    rect = at(60, band_y, w - 200, band)
    return label("Title", rect, key, **style) if key else node("Title", rect, [text(**style)])


def description(x, y, w, h, key=None, size=P.TYPE_BODY):
    style = dict(size=size, color=P.INK, align="middleCenter")
    return label("Description", at(x, y, w, h), key, **style) if key else node("Description", at(x, y, w, h),
                                                                              [text(**style)])


def ok_row(w, h, buttons):
    """Buttons centred along the window's foot."""
    gap = 40
    total = sum(b[0] for b in buttons) + gap * (len(buttons) - 1)
    x = (w - total) // 2
    row = []
    for width, make in buttons:
        row.append(make(at(x, h - 112 - 44, width, 112)))
        x += width + gap
    return row


def generic_content(with_toggle=False, ok_target=("", "GenericWindow", "OkButton"), ok_key="genericUseOk"):
    def content(w, h, band, band_y):
        kids = [title(w, band, band_y), description(70, band_y + band + 30, w - 140, h - band - band_y - 250)]
        if with_toggle:
            kids.append(toggle("HideTutorialToggle", centred(0, 0) | {"position": [70, h - 250]}, "labelDontShowAgain",
                               ("", "GenericWindow"), ok_target[1], "HideTutorial"))
        kids.append(close_button(w - 132, band_y + (band - 104) // 2, [bind(*ok_target[:2], close_handler(ok_target))]))
        kids += ok_row(w, h, [(420, lambda r: button("OkButton", r, "ButtonGreen", ok_key, [bind(*ok_target)],
                                                     default=True))])
        return kids
    return content


def close_handler(target):
    return {"GenericWindow": "OkButton", "TutorialWindowCanvas": "XButton"}.get(target[1], "XButton")


def generic_windows():
    template("GenericWindowCanvas", window("GenericWindowCanvas", "generic", [{"type": "GenericWindow"}],
                                           generic_content()))
    template("GenericBigWindowCanvas", window("GenericBigWindowCanvas", "big", [{"type": "GenericWindow"}],
                                              generic_content()))
    template("TutorialWindowCanvas", window(
        "TutorialWindowCanvas", "generic", [{"type": "GenericWindow"}, {"type": "TutorialWindowCanvas"}],
        generic_content(True, ("", "TutorialWindowCanvas", "XButton"))))
    template("InfiniteModeWindowCanvas", window(
        "InfiniteModeWindowCanvas", "generic", [{"type": "GenericWindow"}, {"type": "InfiniteModeWindowCanvas"}],
        generic_content(True, ("", "InfiniteModeWindowCanvas", "OkButton"), "genericUseContinue")))
    # The close cross of the notice closes it without going on.
    notice = json.load(open(os.path.join(WINDOWS, "InfiniteModeWindowCanvas.json")))
    for child in notice["root"]["children"][1]["children"]:
        if child["name"] == "XButton":
            child["components"][1]["onClick"] = [bind("", "InfiniteModeWindowCanvas", "XButton")]
        if child["name"] == "HideTutorialToggle":
            child["components"][1]["onValueChanged"] = [
                bind("", "InfiniteModeWindowCanvas", "HideTutorial")]
    write(WINDOWS, "InfiniteModeWindowCanvas", notice)

    def question(w, h, band, band_y):
        target = ("", "GenericOkCancelWindowCanvas")
        return [title(w, band, band_y), description(70, band_y + band + 30, w - 140, h - band - band_y - 220),
                close_button(w - 132, band_y + (band - 104) // 2, [bind(*target, "CancelButton")]),
                *ok_row(w, h, [(420, lambda r: button("CancelButton", r, "ButtonRed", "labelCancel",
                                                      [bind(*target, "CancelButton")])),
                               (420, lambda r: button("OkButton", r, "ButtonGreen", "genericUseOk",
                                                      [bind(*target, "OkButton")]))])]
    template("GenericOkCancelWindowCanvas", window(
        "GenericOkCancelWindowCanvas", "generic", [{"type": "GenericWindow"}, {"type": "GenericOkCancelWindowCanvas"}],
        question, clip="warning"))

    def quit_content(w, h, band, band_y):
        target = ("", "QuitGameWindowCanvas")
        return [label("Heading", at(60, 40, w - 120, 80), "labelQuit", size=P.TYPE_HEADING, bold=True),
                description(60, 130, w - 120, h - 130 - 190),
                *ok_row(w, h, [(260, lambda r: button("CancelButton", r, "ButtonRedSmall", "labelCancel",
                                                      [bind(*target, "CancelButton")], label_size=P.TYPE_SMALL + 4)),
                               (260, lambda r: button("OkButton", r, "ButtonGreenSmall", "genericUseOk",
                                                      [bind(*target, "OkButton")], label_size=P.TYPE_SMALL + 4))])]
    # Code closes the quit window (a second Escape), so it carries no "Closable".
    template("QuitGameWindowCanvas", window(
        "QuitGameWindowCanvas", "small", [{"type": "GenericWindow"}, {"type": "QuitGameWindowCanvas"}], quit_content,
        closable=False, clip="warning"))

    def connection_problem(w, h, band, band_y):
        target = ("", "ConnectionProblemWindowCanvas")
        # The close label is a fixed English word or countdown, written by the button itself.
        close_label = node("Label", at(18, 6, 420 - 36, 112 - 26), [text(P.TYPE_BUTTON, P.LIGHT, bold=True, outline=2)])
        return [title(w, band, band_y, "labelConnectionProblemTitle"),
                description(70, band_y + band + 30, w - 140, h - band - band_y - 220),
                *ok_row(w, h, [(420, lambda r: button("CloseButton", r, "ButtonRed", None,
                                                      [bind(*target, "CloseButton")],
                                                      extra=[{"type": "ConnectionWindowCloseButton"}],
                                                      children=[close_label])),
                               (420, lambda r: button("RetryButton", r, "ButtonGreen", "labelRetry",
                                                      [bind(*target, "RetryButton")]))])]
    template("ConnectionProblemWindowCanvas", window(
        "ConnectionProblemWindowCanvas", "generic", [{"type": "ConnectionProblemWindowCanvas"}], connection_problem,
        clip="warning"))

    def info(w, h, band, band_y):
        target = ("", "DisclaimerWindowCanvas")
        return [title(w, band, band_y, "labelInfoTitle"),
                description(90, band_y + band + 40, w - 180, h - band - band_y - 260, "labelInfoText"),
                close_button(w - 132, band_y + (band - 104) // 2, [bind(*target, "XButton")]),
                button("RoadmapButton", at(90, h - 156, 420, 112), "ButtonBlue", "labelRoadmap",
                       [bind(*target, "RoadmapButton")], label_size=P.TYPE_SMALL),
                button("PrivacyButton", at(w - 510, h - 156, 420, 112), "ButtonBlue", "labelPrivacy",
                       [bind(*target, "PrivacyButton")], label_size=P.TYPE_SMALL),
                *ok_row(w, h, [(420, lambda r: button("OkButton", r, "ButtonGreen", "genericUseOk",
                                                      [bind(*target, "XButton")], default=True))])]
    template("DisclaimerWindowCanvas", window("DisclaimerWindowCanvas", "big", [{"type": "DisclaimerWindowCanvas"}],
                                              info))

    def rate_us(w, h, band, band_y):
        target = ("", "RateUsWindowCanvas")
        small = P.TYPE_SMALL + 4
        return [title(w, band, band_y, "labelRateUsTitle"),
                description(70, band_y + band + 30, w - 140, h - band - band_y - 220),
                close_button(w - 132, band_y + (band - 104) // 2, [bind(*target, "Later")]),
                *ok_row(w, h, [(340, lambda r: button("CancelButton", r, "ButtonRed", "labelNoThanks",
                                                      [bind(*target, "Cancel")], label_size=small)),
                               (340, lambda r: button("LaterButton", r, "ButtonBlue", "labelLater",
                                                      [bind(*target, "Later")], label_size=small)),
                               (340, lambda r: button("RateButton", r, "ButtonGreen", "labelRate",
                                                      [bind(*target, "RateUsButton")], label_size=small))])]
    template("RateUsWindowCanvas", window("RateUsWindowCanvas", "generic", [{"type": "RateUsWindowCanvas"}], rate_us))


def gpg_window():
    """The games-service window: the player's name in the band, sign-in, the cloud and the
    service's screens."""
    target = ("", "GPGWindowCanvas")

    def content(w, h, band, band_y):
        bw, bh, left, right = 560, 112, 180, w - 180 - 560
        # The sign-in label says sign in or sign out: the window writes it.
        login_label = node("Label", at(18, 6, bw - 36, bh - 26), [text(P.TYPE_BUTTON, P.LIGHT, bold=True, outline=2)])
        # The band holds the player's name or the longer not-signed-in sentence: body size keeps
        # that on one line in every language.
        heading = node("Title", at(60, band_y, w - 200, band),
                       [text(P.TYPE_BODY, P.LIGHT, bold=True, outline=2)])
        return [heading,
                close_button(w - 132, band_y + (band - 104) // 2, [bind(*target, "XButton")]),
                button("GPGLogin", at((w - bw) // 2, 230, bw, bh), "ButtonBlue", None,
                       [bind(*target, "GPGLoginButton")], children=[login_label]),
                button("GPGUploadToCloud", at(left, 440, bw, bh), "ButtonGreen", "labelUploadToCloud",
                       [bind(*target, "UploadToCloud")], label_size=P.TYPE_SMALL + 4),
                button("GPGDownloadFromCloud", at(right, 440, bw, bh), "ButtonGreen", "labelDownloadFromCloud",
                       [bind(*target, "DownloadFromCloud", False)], label_size=P.TYPE_SMALL + 4),
                button("GPGAchievements", at(left, 640, bw, bh), "ButtonWood", "labelAchievements",
                       [bind(*target, "GPGAchievementsButton")], label_size=P.TYPE_SMALL + 4),
                button("GPGLeaderboards", at(right, 640, bw, bh), "ButtonWood", "labelLeaderboards",
                       [bind(*target, "GPGLeaderboardsButton")], label_size=P.TYPE_SMALL + 4)]
    template("GPGWindowCanvas", window(
        "GPGWindowCanvas", "big",
        [{"type": "GPGWindowCanvas", "warningSound": {"bundle": "sounds", "clip": "warning"},
          "overrideGameWindow": "GenericOkCancelWindowCanvas", "completedWindow": "GenericWindowCanvas"}], content))


def sequel_window():
    """The sequel's window from the main menu: what it is, and the button to its store page."""
    def content(w, h, band, band_y):
        # The window writes the button's label: announced or released, as the platform says.
        store_label = node("Label", at(18, 6, 384, 86), [text(P.TYPE_SMALL - 2, P.LIGHT, bold=True, outline=2)])
        return [title(w, band, band_y, "tolmarWindowTitle"),
                description(90, band_y + band + 40, w - 180, h - band - band_y - 260, "tolmarWindowDescription",
                            size=P.TYPE_BODY + 4),
                close_button(w - 132, band_y + (band - 104) // 2, [bind("", "GenericWindow", "OkButton")]),
                *ok_row(w, h, [(420, lambda r: button("GetTolmarButton", r, "ButtonBrass", None,
                                                      [bind("", "GetTolmarWindowCanvas", "GetTolmarButton")],
                                                      children=[store_label]))])]
    template("GetTolmarWindowCanvas", window(
        "GetTolmarWindowCanvas", "big", [{"type": "GenericWindow"}, {"type": "GetTolmarWindowCanvas"}], content,
        clip="premium"))


def privacy_window():
    """The consent question on a phone's first start: no and yes, and nothing else closes it."""
    def content(w, h, band, band_y):
        def answer(name, x, sprite, key, consent):
            return button(name, at(x, h - 156, 420, 112), sprite, key,
                          [bind("", "PrivacyWindowCanvasManager", "ConsentButton", consent)], label_size=P.TYPE_BODY)
        return [title(w, band, band_y, "privacyWindowTitle"),
                description(90, band_y + band + 40, w - 180, h - band - band_y - 260, "privacyWindowDescription",
                            size=P.TYPE_BODY + 4),
                answer("NoButton", 290, "ButtonRed", "privacyWindowNo", False),
                answer("YesButton", w - 290 - 420, "ButtonGreen", "privacyWindowYes", True)]
    template("PrivacySettingsWindowCanvas", window(
        "PrivacySettingsWindowCanvas", "big", [{"type": "PrivacyWindowCanvasManager"}], content, closable=False))


def rewarded_video():
    """The local advertising service's video: a full-window placeholder over every window, the
    game's logo pulsing in a dark frame, the countdown to the gift with its bar, and the close
    cross that ends it at any time (the back key too)."""
    w, h = 1600, 900
    target = ("", "RewardedVideoPlaceholder")
    giftin = node("GiftIn", at(0, h - 250, w, 110), [], [
        label("Label", at(300, 0, 620, 110), "rewardedVideoGiftIn", size=P.TYPE_HEADING, color=P.LIGHT,
              align="middleRight", bold=True),
        node("Countdown", at(940, 0, 200, 110), [text(P.TYPE_NUMBER, P.BRASS_LIGHT, "middleLeft", True)])])
    earned = label("Earned", at(100, h - 250, w - 200, 110), "rewardedVideoGiftEarned", size=P.TYPE_HEADING,
                   color=P.BRASS_LIGHT, bold=True)
    earned["active"] = False
    progress = node("Progress", at(200, h - 110, w - 400, 40), [image("SliderTrack", hit=False), {
        "type": "Slider", "interactable": False, "disabledColor": "#FFFFFFFF", "fillRect": "Video/Progress/Fill"}],
                    [node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
                          [image("SliderFill", hit=False)])])
    video = node("Video", centred(w, h), [image("PanelDark")], [
        label("Advert", at(60, 40, 700, 60), "rewardedVideoAdvert", size=P.TYPE_SMALL, color=P.SILVER,
              align="middleLeft"),
        node("Picture", centred(1040, 440, 0, -90), [image("Logo", hit=False, preserve=True)]),
        giftin, earned, progress,
        button("CloseButton", at(w - 144, 40, 104, 104), "CloseButton", on_click=[bind(*target, "CloseButton")])])
    root = node("RewardedVideoCanvas", None, [
        *canvas_components(VIDEO_ORDER, True), {"type": "RewardedVideoPlaceholder"},
        {"type": "Animator", "controller": "RewardedVideoCanvas"}],
        [node("Blocker", stretch(), [image(color="#0B0806F2")]), video], tag="Closable")
    template("RewardedVideoCanvas", root)
    beat = 1.2
    write(SCENES, "RewardedVideoCanvas", {
        "kind": "controller", "name": "RewardedVideoCanvas", "parameters": {},
        "clips": {"Playing": {"length": beat, "loop": True, "tracks": [
            {"path": "Video/Picture", "property": "scale", "keys": [[0, 1], [beat / 2, 1.06], [beat, 1]]}]}},
        "states": {"Playing": {"clip": "Playing"}}, "start": "Playing", "transitions": []})


def options_window():
    target = ""
    w, h, band, band_y = 1600, 960, 120, 22

    def volume(name, y, key, element, clip_icon):
        return node(name, at(120, y, 1360, 104), [], [
            node("Icon", at(0, 4, 96, 96), [image(clip_icon, hit=False)]),
            label("Label", at(120, 0, 420, 104), key, size=P.TYPE_BODY, align="middleLeft", bold=True),
            button("Less", at(560, -8, 120, 120), "MinusButton", on_click=[bind(target, "OptionsWindow", "ButtonLess",
                                                                                  element)]),
            node("Slider", at(700, 32, 520, 40), [image("SliderTrack", hit=False), {
                "type": "Slider", "interactable": False, "disabledColor": "#FFFFFFFF",
                "fillRect": "Options/" + name + "/Slider/Fill"}],
                 [node("Fill", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [0, 0]},
                       [image("SliderFill", hit=False)])]),
            button("More", at(1240, -8, 120, 120), "PlusButton", on_click=[bind(target, "OptionsWindow", "ButtonMore",
                                                                                 element)]),
        ])

    def switch(name, y, key, handler, active=None):
        return node(name, at(120, y, 1360, 96), [], [
            label("Label", at(120, 0, 1060, 96), key, size=P.TYPE_BODY, align="middleLeft"),
            node("Toggle", at(1216, 12, 144, 72), [image("SwitchOff"), {
                "type": "Toggle", "graphic": "Options/" + name + "/Toggle/On",
                "onValueChanged": [bind(target, "OptionsWindow", handler)]}],
                 [node("On", stretch(), [image("SwitchOn", hit=False)])]),
        ], active=active)

    tips = node("Tips", at(120, 570, 1360, 112), [], [
        label("Label", at(120, 0, 500, 112), "labelTips", size=P.TYPE_BODY, align="middleLeft", bold=True),
        button("HideTutorialButton", at(640, 0, 340, 112), "ButtonBlueSmallDisabled", "labelHideTips",
               [bind(target, "OptionsWindow", "HideTutorialButton")], label_size=P.TYPE_SMALL, label_color=P.LIGHT),
        button("ShowTutorialButton", at(1020, 0, 340, 112), "ButtonBlueSmallDisabled", "labelShowTips",
               [bind(target, "OptionsWindow", "ShowTutorialButton")], label_size=P.TYPE_SMALL, label_color=P.LIGHT),
    ])
    foot_y = h - 170
    content = [
        label("Title", at(60, band_y, w - 200, band), "labelOptions", size=P.TYPE_TITLE, color=P.LIGHT, bold=True,
              outline=2),
        close_button(w - 132, band_y + (band - 104) // 2, [bind(target, "OptionsWindow", "XButton")]),
        volume("FXVolume", 180, "labelEffectsVolume", "FX", "IconSound"),
        volume("MusicVolume", 300, "labelMusicVolume", "MUSIC", "IconMusic"),
        switch("SkipAnimation", 430, "labelSkipQueue", "ChangeAnimationToggle"),
        switch("ShowBetaUpdates", 700, "labelShowBetaUpdates", "ChangeShowBetaUpdatesToggle", active=False),
        tips,
        label("FullScreenHint", at(240, 700, 1240, 60), "labelFullScreenHint", size=P.TYPE_SMALL, color=P.INK_SOFT,
              align="middleLeft"),
        button("PrivacySettingsButton", at(1060, foot_y, 420, 112), "ButtonBlue", "labelPrivacySettings",
               [bind(target, "OptionsWindow", "PrivacySettingsButton")], label_size=P.TYPE_SMALL + 4, active=False),
        button("GoBackToMenuButton", at(120, foot_y, 420, 112), "ButtonWood", "labelBackToMenu",
               [bind(target, "OptionsWindow", "GoBackToMenuButton")]),
        button("QuitGameButton", at(590, foot_y, 420, 112), "ButtonRed", "labelQuit",
               [bind(target, "OptionsWindow", "QuitGameButton")]),
    ]
    root = node("OptionsWindowCanvas", None, [
        *canvas_components(WINDOW_ORDER, True), sound("popup"),
        {"type": "OptionsWindow", "quitWindowCanvasPrefab": "QuitGameWindowCanvas",
         "PrivacySettingsWindowCanvasPrefab": "PrivacySettingsWindowCanvas",
         "ticSound": {"bundle": "sounds", "clip": "tic"}, "buttonSound": {"bundle": "sounds", "clip": "button"}},
        KEYBOARD_CHOICES],
        [blocker(), node("Options", centred(w, h), [image("WindowBig")], content)], tag="Closable")
    template("OptionsWindowCanvas", root)


def fader():
    # The fader covers the screen and stops clicks for the whole change of scene: while it is
    # there the screen counts as under a window.
    root = node("FaderCanvass", None, [
        {"type": "Canvas", "sortingOrder": FADER_ORDER, "modal": True}, {"type": "FaderCanvass"},
        {"type": "Animator", "controller": "FaderCanvass"}],
        [node("Blocker", stretch(), [image(color="#1A120B00")])])
    template("FaderCanvass", root)
    fade = 0.35
    write(SCENES, "FaderCanvass", {
        "kind": "controller", "name": "FaderCanvass",
        "parameters": {"fadeOut": "bool", "fadeIn": "bool"},
        "clips": {
            "FadeOut": {"length": fade, "tracks": [{"path": "Blocker", "property": "alpha", "keys": [[0, 0], [fade, 1]]}],
                        "events": [{"time": fade, "handler": "FadeDone"}]},
            "Covered": {"length": 0.1, "loop": True,
                        "tracks": [{"path": "Blocker", "property": "alpha", "keys": [[0, 1], [0.1, 1]]}]},
            "FadeIn": {"length": fade, "tracks": [{"path": "Blocker", "property": "alpha", "keys": [[0, 1], [fade, 0]]}],
                       "events": [{"time": fade, "handler": "ExecuteDestroy"}]}},
        "states": {"FadeOut": {"clip": "FadeOut"}, "Covered": {"clip": "Covered"}, "FadeIn": {"clip": "FadeIn"}},
        "start": "FadeOut",
        "transitions": [
            {"from": "FadeOut", "to": "Covered", "when": [{"parameter": "fadeOut", "equals": False}]},
            {"from": "Covered", "to": "FadeIn", "when": [{"parameter": "fadeIn", "equals": True}]}]})
    write(SCENES, "FadingPanelCanvas", {
        "kind": "controller", "name": "FadingPanelCanvas", "parameters": {"Play": "trigger"},
        "clips": {"Idle": {"length": 0.1, "loop": True,
                           "tracks": [{"path": "Panel", "property": "alpha", "keys": [[0, 0], [0.1, 0]]}]},
                  "Fade": {"length": 0.5, "tracks": [{"path": "Panel", "property": "alpha",
                                                       "keys": [[0, 0], [0.25, 1], [0.5, 0]]}]}},
        "states": {"Idle": {"clip": "Idle"}, "Fade": {"clip": "Fade"}},
        "start": "Idle",
        "transitions": [{"from": "Idle", "to": "Fade", "when": [{"parameter": "Play"}]},
                        {"from": "Fade", "to": "Idle", "exitTime": 1}]})


# ---------------------------------------------------------------- scenes

MUSIC = {"type": "MusicPlayer", **{field: {"bundle": "sounds", "clip": clip} for field, clip in [
    ("mainThemeClip", "mainTheme"), ("suburbsClip", "suburbs"), ("commercialClip", "commercial"),
    ("downtownClip", "downtown"), ("mainStreetClip", "mainStreet"), ("loseGameClip", "loseGame"),
    ("winGameClip", "winGame"), ("creditsClip", "credits")]}}


def managers(preliminary=False):
    """The managers of every scene; the preliminary scene, where every run starts, also opens the
    error log, loads the bundles and fetches the remote configuration for the whole run."""
    def plain(*names):
        return [node(n, None, [{"type": n}]) for n in names]
    objects = plain("ExceptionManager", "AssetBundleManager") if preliminary else []
    objects += plain("DatabaseManager", "GameManager", "ShopManager", "PCManager")
    objects.append(node("LevelManager", None, [{"type": "LevelManager", "faderPrefab": "FaderCanvass",
                                                "quitPopupPrefab": "QuitGameWindowCanvas"}]))
    objects.append(node("MusicPlayer", None, [MUSIC]))
    if preliminary:
        objects += plain("RemoteConfigManager")
    objects.append(node("AdsManager", None, [{"type": "AdsManager"}]))
    objects.append(node("ConnectivityCheckerManager", None, [{"type": "ConnectivityCheckerManager"}]))
    objects.append(node("GameServicesManager", None, [{"type": "GameServicesManager"}]))
    return objects


def backdrop():
    """The night-blue room behind the menus, lit from the top left."""
    return [node("Background", stretch(), [image(color=P.NIGHT)]),
            node("Floor", {"anchorMin": [0, 0.86], "anchorMax": [1, 1], "size": [0, 0]},
                 [image(color=P.WOOD_DARK, hit=False)]),
            node("FloorEdge", {"anchorMin": [0, 0.86], "anchorMax": [1, 0.86], "pivot": [0.5, 0], "size": [0, 8]},
                 [image(color=P.BRASS_DARK, hit=False)])]


def logo(y=60, scale_w=1040, scale_h=440):
    return node("Logo", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "position": [0, y],
                         "size": [scale_w, scale_h]}, [image("Logo", hit=False)], [
        label("Title", at(104 * scale_w // 1040, 150 * scale_h // 440, 832 * scale_w // 1040, 210 * scale_h // 440),
              "labelGameTitle", size=int(96 * scale_h / 440), color=P.INK, bold=True)])


def scene(name, objects):
    write(SCENES, name, {"kind": "scene", "name": name, "objects": objects})


def canvas(components, children, floor=True):
    back = backdrop() if floor else backdrop()[:1]
    return node("Canvas", None, [*canvas_components(), *components, KEYBOARD_CHOICES], [*back, *children])


def column(x_centre, top, entries, width=520, height=112, gap=22):
    """Buttons one under the other, centred on x_centre."""
    out = []
    y = top
    for entry in entries:
        name, sprite, key, clicks, *rest = entry
        out.append(button(name, {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                 "position": [x_centre, y], "size": [width, height]}, sprite, key, clicks,
                          **(rest[0] if rest else {})))
        y += height + gap
    return out


def preliminary():
    scene("A0_PreliminaryScene", managers(preliminary=True) + [
        node("PreSceneCanvasManager", None, [{"type": "PreSceneCanvasManager",
                                              "privacyWindowPrefab": "PrivacySettingsWindowCanvas"}]),
        canvas([], [logo(320)])])


def main_menu():
    menu = "Canvas"
    buttons = column(0, 404, [
        ("ContinueButton", "ButtonGreen", None, [bind(menu, "MainMenuManager", "ContinueGame", False)],
         {"children": [node("Label", at(18, 6, 384, 86), [text(P.TYPE_BUTTON, P.LIGHT, bold=True, outline=2)])]}),
        ("NewGameButton", "ButtonWood", "labelNewGame", [bind(menu, "MainMenuManager", "StartGame", False)]),
        ("OptionsButton", "ButtonWood", "labelOptions", [bind(menu, "GameOptionsButton", "OpenOptionsWindow")]),
        ("LanguageButton", "ButtonWood", "labelLanguage", [bind(menu, "MainMenuManager", "ChangeLanguageButton")]),
        ("CreditsButton", "ButtonWood", "labelCredits", [bind(menu, "ViewCreditsButton", "ViewCredits")]),
    ], width=420, gap=12)
    corner = [
        button("InfoButton", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "position": [40, -40],
                              "size": [260, 88]}, "ButtonBlueSmall", "labelInfo",
               [bind(menu, "MainMenuManager", "ViewInfoButton")], label_size=P.TYPE_SMALL),
        button("GPGButton", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "position": [-40, 40],
                             "size": [420, 112]}, "ButtonBlue", None, [bind(menu, "MainMenuManager", "GPGButton")],
               children=[node("Nickname", at(18, 6, 384, 86), [text(P.TYPE_CAPTION, P.LIGHT, bold=True)])]),
        # The menu writes the sequel's label: announced or released, as the platform says.
        button("GoTolmarButton", at(40, 40, 420, 112), "ButtonBrass", None,
               [bind(menu, "MainMenuManager", "GetTolmarButton")],
               children=[node("Label", at(18, 6, 384, 86), [text(P.TYPE_SMALL - 2, P.INK, bold=True)])]),
        new_version(at(40, 176, 420, 112)),
        button("ShareButton", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-40, -40],
                               "size": [112, 112]}, "ButtonBlueSquare", None,
               [bind(menu, "MainMenuManager", "ShareButton")],
               children=[node("Icon", stretch(8), [image("IconShare", hit=False)])]),
        node("Version", {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "position": [-340, -60],
                         "size": [400, 50]}, [text(P.TYPE_CAPTION, P.PAPER_DARK, align="middleRight")]),
    ]
    scene("AA_MainMenu", managers() + [canvas([
        {"type": "MainMenuManager", "disclaimerWindowPrefab": "DisclaimerWindowCanvas",
         "infiniteModeWindowPrefab": "InfiniteModeWindowCanvas", "GetTolmarWindowPrefab": "GetTolmarWindowCanvas",
         "gpgWindowPrefab": "GPGWindowCanvas", "overrideGameWindow": "GenericOkCancelWindowCanvas",
         "gpgButton": "Canvas/GPGButton", "goTolmarButton": "Canvas/GoTolmarButton", "shareButton": "Canvas/ShareButton",
         "continueButton": "Canvas/ContinueButton", "versionObject": "Canvas/Version",
         "buttonSound": {"bundle": "sounds", "clip": "button"}, "warningSound": {"bundle": "sounds", "clip": "warning"},
         "premiumSound": {"bundle": "sounds", "clip": "premium"}},
        sound("button"),
        {"type": "GameOptionsButton", "optionsWindow": "OptionsWindowCanvas"},
        {"type": "ViewCreditsButton"}, {"type": "ShareManager"}],
        [logo(24, 832, 352), holiday_content(), *buttons, *corner])])


def holiday_content():
    """The holiday theme's picture beside the menu, one child per holiday, shown by the theme."""
    pictures = [node(holiday, stretch(), [image(color="#FFFFFF00", hit=False, preserve=True)], active=False)
                for holiday in ("XMAS", "EASTER", "SUMMER", "HALLOWEEN")]
    return node("HolidayContent", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                                   "position": [-80, 40], "size": [560, 420]},
                [{"type": "HolidayContentManager", "position": "MAIN_MENU"}], pictures)


def new_version(rect):
    """The update notice over the sequel's button; the whole notice opens the store."""
    path = "Canvas/NewVersionAvailable"
    return node("NewVersionAvailable", rect, [
        text(P.TYPE_SMALL + 2, P.LIGHT, bold=True, outline=2), localized("newVersionAvailable"),
        {"type": "NewVersionAvailable"}], [
        node("StoreButton", stretch(), [image(color="#00000000"),
                                        {"type": "Button", "onClick": [bind(path, "NewVersionAvailable",
                                                                            "OpenStoreURL")]}])])


def paper_panel(w, h, dy, children):
    return node("Panel", centred(w, h, 0, dy), [image("PanelPaper")], children)


def language():
    target = "Canvas"
    panel = paper_panel(1200, 640, 60, [
        label("Heading", at(60, 50, 1080, 90), "labelLanguageTitle", size=P.TYPE_TITLE, bold=True),
        button("PrevButton", at(90, 230, 104, 104), "ArrowLeftButton",
               on_click=[bind(target, "LocalizationCanvas", "PrevLanguage")]),
        label("LanguageName", at(230, 220, 740, 124), "labelLanguageName", size=72, bold=True, color=P.WOOD_DARK),
        button("NextButton", at(1006, 230, 104, 104), "ArrowRightButton",
               on_click=[bind(target, "LocalizationCanvas", "NextLanguage")]),
        label("Sample", at(90, 370, 1020, 90), "labelLanguageSample", size=P.TYPE_BODY, color=P.INK_SOFT),
        button("CloseButton", at(390, 490, 420, 112), "ButtonGreen", "labelBack",
               [bind(target, "LocalizationCanvas", "XButton")]),
    ])
    scene("AB_Localization", managers() + [canvas([{"type": "LocalizationCanvas"}], [
        logo(30, 624, 264), panel,
        button("XButton", {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0], "position": [-40, 40],
                           "size": [104, 104]}, "CloseButton", on_click=[bind(target, "LocalizationCanvas", "XButton")]),
    ])])


def end_scene(name, heading_key, canvas_type, buttons, colour, picture):
    # The shop front frames the panel: its awning above, its windows at the sides.
    front = node("ShopFront", stretch(), [image(picture, hit=False)])
    panel = paper_panel(1400, 560, -40, [
        label("Heading", at(60, 40, 1280, 110), heading_key, size=80, bold=True, color=colour),
        node("Rule", at(200, 160, 1000, 6), [image(color=P.BRASS, hit=False)]),
    ])
    description = node("Description", centred(1200, 300, 0, 10), [text(P.TYPE_HEADING, P.INK)])
    scene(name, managers() + [canvas([{"type": canvas_type}, *buttons[0]], [
        front, logo(20, 520, 220), panel, description, *buttons[1]], floor=False)])


def end_scenes():
    target = "Canvas"
    win_buttons = [{"type": "EndGameLinks", "infiniteModeWindowPrefab": "InfiniteModeWindowCanvas"}, sound("button")]
    row_y = 860
    win = [button("ContinueButton", centred(420, 112, -470, row_y - 540), "ButtonGreen", "labelKeepPlaying",
                  [bind(target, "EndGameLinks", "ContinueGame", False)]),
           button("NewGameButton", centred(420, 112, 0, row_y - 540), "ButtonWood", "labelNewGame",
                  [bind(target, "EndGameLinks", "NewGame")]),
           button("MainMenuButton", centred(420, 112, 470, row_y - 540), "ButtonBlue", "labelBackToMenu",
                  [bind(target, "EndGameLinks", "GoToMainMenu")])]
    end_scene("DA_EndGameWin", "labelYouWon", "EndGameWinCanvas", (win_buttons, win), P.GREEN_DARK,
              "EndGameWin")
    lose = [button("MainMenuButton", centred(420, 112, 0, row_y - 540), "ButtonBlue", "labelBackToMenu",
                   [bind(target, "EndGameMenu", "MainMenuButton")], default=True)]
    end_scene("DB_EndGameLose", "labelYouLost", "EndGameLoseCanvas", ([{"type": "EndGameMenu"}], lose), P.RED_DARK,
              "EndGameLose")


def credits():
    target = "Canvas"
    # The text scrolls inside a window that ends above the menu button (its top at y 928).
    view = node("ScrollRect", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 1], "pivot": [0.5, 0],
                               "position": [0, 40], "size": [1400, -240]},
                [image(color="#00000000"), {"type": "RectMask"},
                 {"type": "ScrollRect", "content": "Canvas/ScrollRect/Text", "verticalScrollbar": "Canvas/Scrollbar",
                  "fitContentToText": True, "scrollSensitivity": 60}],
                [node("Text", {"size": [1400, 1000]}, [text(P.TYPE_BODY, P.PAPER, align="upperCenter")])])
    # The text fades in and out at the window's edges rather than being cut; the fades span the
    # screen out to its edges, so that they meet the background nowhere but where they are clear.
    fades = [node(name, {"anchorMin": [0, anchor], "anchorMax": [1, anchor], "pivot": [0.5, anchor], "position": [0, 0],
                         "size": [0, height]}, [image(picture, hit=False)])
             for name, anchor, height, picture in (("FadeTop", 0, 200, "FadeNightTop"),
                                                   ("FadeBottom", 1, 360, "FadeNightBottom"))]
    bar = node("Scrollbar", {"anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "position": [-40, 0],
                             "size": [36, -200]}, [image("ScrollbarTrack"), {
        "type": "Scrollbar", "handleRect": "Canvas/Scrollbar/Handle", "interactable": False,
        "disabledColor": "#FFFFFFFF"}],
        [node("Handle", {"anchorMin": [0, 0], "anchorMax": [1, 0.2], "size": [0, 0]},
              [image("ScrollbarHandle", hit=False)])])
    menu = button("MenuButton", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "position": [40, -40],
                                 "size": [420, 112]}, "ButtonWood", "labelBackToMenu",
                  [bind(target, "CreditsCanvas", "GoToMenuButton")])
    scene("EA_Credits", managers() + [canvas(
        [{"type": "CreditsCanvas"}, {"type": "CreditsScrollingText", "scrollbar": "Canvas/Scrollbar"}],
        [view, *fades, bar, menu], floor=False)])


def main():
    fader()
    generic_windows()
    gpg_window()
    sequel_window()
    privacy_window()
    rewarded_video()
    options_window()
    preliminary()
    main_menu()
    language()
    end_scenes()
    credits()


if __name__ == "__main__":
    main()
