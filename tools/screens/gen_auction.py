"""Writes the auction monitor's template: the computer screen over the journal with its buy,
storage and sell pages, the two bidding pages (gen_auction_page.py) and the alert box, with the
building blocks of gen_screens.py.

    python3 tools/screens/gen_auction.py

Writes content/scenes/AuctionCanvas.json and the door's controller StorageAuctionDoor.json. The
pages lie on the monitor's glass (content/art/README.md); a page is PAGE_W x PAGE_H from the
glass's top left. Commit the script and its output together.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_screens as G  # noqa: E402
from gen_auction_page import bidding_page  # noqa: E402
from gen_screens import P, at, bind, button, centred, image, label, node, stretch, text  # noqa: E402

SCENES = G.SCENES
NAME = "AuctionCanvas"
C = "AuctionCanvasManager"
DISPLAY = "ComputerDisplay"
MONITOR_W, MONITOR_H = 1640, 1000
PAGE_X, PAGE_Y, PAGE_W, PAGE_H = 70, 65, 1500, 820
CARD_W, CARD_H, CARD_GAP = 360, 600, 20
DOOR_SECONDS = 1.2


def clip(name):
    return {"bundle": "sounds", "clip": name}


def path(*parts):
    """An object's path from the template's root, as references and bindings name it."""
    return "/".join((DISPLAY,) + parts)


def rebind(tree, target):
    """Points the bindings that name no object at the page's own object: in a template an empty
    target is the template's root."""
    for component in tree.get("components", []):
        for event in ("onClick", "onValueChanged"):
            for b in component.get(event, []):
                if b["target"] == "":
                    b["target"] = target
    for child in tree.get("children", []):
        rebind(child, target)
    return tree


def value(name, rect, size=P.TYPE_CAPTION, align="upperLeft", color=P.LIGHT, bold=False, outline=0):
    return node(name, rect, [text(size, color, align, bold, outline=outline)])


def heading(key, width=1100):
    return label("Heading", at(0, 0, width, 90), key, size=P.TYPE_HEADING, color=P.LIGHT, bold=True,
                 align="middleLeft", outline=2)


def close(component, handler):
    return button("CloseButton", at(PAGE_W - 104, 0, 104, 104), "CloseButton", on_click=[bind("", component, handler)])


def page(name, component, fields, children):
    return rebind(node(name, at(PAGE_X, PAGE_Y, PAGE_W, PAGE_H), [{"type": component, **fields}, G.KEYBOARD_CHOICES],
                       children, active=False), path(name))


def card(name, position, extra, action):
    """A lot's card: the item's picture, its text below and the card's button under it."""
    x = position * (CARD_W + CARD_GAP)
    return node(name, at(x, 100, CARD_W, 720), [], [
        node("Card", at(0, 0, CARD_W, CARD_H), [image("AuctionCard", bundle="auction", hit=False)]),
        node("Image", at(40, 40, 280, 270), [image(hit=False, preserve=True)]),
        *extra,
        # The lot's text lies on paper, in ink: the rarity and condition colours, light and dark
        # alike, stay readable there, the light ones held by the ink's thin edge.
        node("Paper", at(12, 318, CARD_W - 24, CARD_H - 330), [image("PanelPaper", hit=False)]),
        value("Text", at(26, 332, CARD_W - 52, CARD_H - 346), color=P.INK, outline=1),
        action])


def buy_page():
    m = "BuyMainPageManager"
    component = "AuctionBuyMainPageManager"
    slots = [card("Auction%d" % p, p, [], button(
        "JoinButton", at(50, 612, 260, 88), "ButtonBrassSmall", "startDayAdAuctionJoin",
        [bind("", component, "JoinAuction", p)], label_size=P.TYPE_SMALL)) for p in range(4)]
    fields = {"auction%d" % p: path("BuyMainPage", "Auction%d" % p) for p in range(4)}
    return page("BuyMainPage", component, fields, [heading("auctionBuyPageTitle"), *slots,
                                                    close(component, "CloseAuctionMainPage")])


def storage_section(i):
    """A batch item inside the unit: its rays behind it, its picture and its quality overlay."""
    w, h = 290, 330
    return node("Item%d" % i, at(12 + (w + 12) * (i % 2), 14 + (h + 12) * (i // 2), w, h), [], [
        node("ScaledRays", centred(w, w), [], [node("Rays", stretch(), [image("RarityRays", hit=False)], active=False)]),
        node("Image", centred(w - 40, w - 40), [image(hit=False, preserve=True)],
             [node("ConditionsLayer", stretch(), [image(hit=False, preserve=True)])])])


def storage_page():
    component = "AuctionBuyStorageMainPageManager"
    unit = at(0, 100, 620, 700)
    base = path("BuyStorageMainPage")
    fields = {"itemSection%d" % i: base + "/Unit/Item%d" % i for i in range(4)}
    fields["itemsDescription"] = base + "/ItemsDescription"
    door = node("Door", unit, [image("StorageDoor", bundle="auction", hit=False), G.sound("storageDoor"),
                               {"type": "StorageAuctionDoor", "storageDoorSound": clip("storageDoor")},
                               {"type": "Animator", "controller": "StorageAuctionDoor"}])
    return page("BuyStorageMainPage", component, fields, [
        heading("auctionStoragePageTitle"),
        node("Unit", unit, [image("PanelDark", hit=False)], [storage_section(i) for i in range(4)]),
        door,
        value("ItemsDescription", at(660, 110, PAGE_W - 660, 580), size=P.TYPE_SMALL - 2),
        button("JoinButton", at(PAGE_W - 420, PAGE_H - 112, 420, 112), "ButtonBrass", "startDayAdAuctionJoin",
               [bind("", component, "JoinStorageAuction")]),
        close(component, "CloseStorageAuctionMainPage")])


def sell_page():
    component = "AuctionSellMainPageManager"
    stamps = [node("StampExpert", at(24, 190, 200, 123), [image("StampExpert", hit=False)], active=False),
              node("StampFake", at(136, 30, 200, 123), [image("StampFake", hit=False)], active=False)]
    cards = [card("ItemAsset%d" % p, p, stamps, button(
        "SellButton", at(50, 612, 260, 88), "ButtonGreenSmall", "startDayAdAuctionSell",
        [bind("", component, "SellItemButton", p)], label_size=P.TYPE_SMALL)) for p in range(4)]
    base = path("SellMainPage")
    fields = {"itemAsset%d" % p: base + "/ItemAsset%d" % p for p in range(4)}
    fields.update({"prevItemsButton": base + "/PrevItemsButton", "nextItemsButton": base + "/NextItemsButton"})
    return page("SellMainPage", component, fields, [
        heading("auctionSellPageTitle", 1000), *cards,
        button("PrevItemsButton", at(PAGE_W - 344, 0, 104, 104), "ArrowLeftButton",
               on_click=[bind("", component, "PrevItemsPageButton")]),
        button("NextItemsButton", at(PAGE_W - 232, 0, 104, 104), "ArrowRightButton",
               on_click=[bind("", component, "NextItemsPageButton")]),
        close(component, "CloseAuctionMainPage")])


def alert():
    """The alert box over the page, which its blocker keeps from being pressed."""
    component = "AuctionAlertWindowManager"
    w, h = 980, 560
    base = path("AlertWindow")
    fields = {"title": base + "/Title", "description": base + "/Description", "doItButton": base + "/DoItButton",
              "okButton": base + "/OkButton", "cancelButton": base + "/CancelButton"}

    # Return answers OK or Do it unless the arrows chose the other answer.
    def white(name, dx, key, handler):
        return button(name, centred(420, 112, dx, h // 2 - 100), "ButtonWhite", key, [bind("", component, handler)],
                      default=handler == "OkButton")
    return rebind(node("AlertWindow", at(50, 50, MONITOR_W - 110, MONITOR_H - 150),
                       [image(color="#0B121F99"), {"type": component, **fields}, G.KEYBOARD_CHOICES], [
        node("Bordo", centred(w + 56, h + 56), [image("AuctionAlertFrame", bundle="auction", hit=False)]),
        node("Panel", centred(w, h), [image("PanelPaper", hit=False)]),
        node("Title", centred(w - 80, 90, 0, -h // 2 + 70), [text(P.TYPE_TITLE - 8, P.INK, bold=True)]),
        node("Description", centred(w - 100, 250, 0, -20), [text(P.TYPE_BODY - 2, P.INK)]),
        white("DoItButton", -230, "genericUseOk", "OkButton"),
        white("CancelButton", 230, "labelCancel", "CancelButton"),
        white("OkButton", 0, "genericUseOk", "OkButton")], active=False), path("AlertWindow"))


def monitor():
    pages = [buy_page(),
             rebind(bidding_page("BuyAuctionPage", path("BuyAuctionPage"), False, at(PAGE_X, PAGE_Y, PAGE_W, PAGE_H)),
                    path("BuyAuctionPage")),
             storage_page(),
             rebind(bidding_page("BuyStorageAuctionPage", path("BuyStorageAuctionPage"), True,
                                 at(PAGE_X, PAGE_Y, PAGE_W, PAGE_H)), path("BuyStorageAuctionPage")),
             sell_page()]
    display = node(DISPLAY, centred(MONITOR_W, MONITOR_H), [image("AuctionMonitor", bundle="auction")], [
        node("Bordo", stretch(), [image("AuctionMonitorBorder", bundle="auction", hit=False)]), *pages, alert()])
    refs = {field: path(obj) for field, obj in [
        ("buyMainPage", "BuyMainPage"), ("buyAuctionPage", "BuyAuctionPage"),
        ("buyStorageMainPage", "BuyStorageMainPage"), ("buyStorageAuctionPage", "BuyStorageAuctionPage"),
        ("sellMainPage", "SellMainPage"), ("alertWindow", "AlertWindow")]}
    sounds = {field: clip(name) for field, name in [
        ("myBidSound", "myBid"), ("alertSound", "alert"), ("endAuctionWinSound", "endAuctionWin"),
        ("endAuctionFailSound", "endAuctionFail"), ("choiceSound", "choice"), ("clockSound", "clock")]}
    root = node(NAME, None, [*G.canvas_components(G.WINDOW_ORDER, True), {"type": "AudioSource"},
                             {"type": C, **refs, **sounds}], [G.blocker(), display], tag="Closable")
    G.write(SCENES, NAME, {"kind": "template", "name": NAME, "root": root})


def door_controller():
    roll = {"length": DOOR_SECONDS, "tracks": [
        {"path": "", "property": "scale.y", "keys": [[0, 1], [0.25, 1.02], [DOOR_SECONDS, 0.08]]}],
        "events": [{"time": 0.05, "handler": "PlayStorageDoorSound"}]}
    opened = {"length": 0.1, "tracks": [{"path": "", "property": "scale.y", "keys": [[0, 0.08]]}]}
    G.write(SCENES, "StorageAuctionDoor", {
        "kind": "controller", "name": "StorageAuctionDoor", "parameters": {},
        "clips": {"Rolling": roll, "Open": opened},
        "states": {"Rolling": {"clip": "Rolling"}, "Open": {"clip": "Open"}}, "start": "Rolling",
        "transitions": [{"from": "Rolling", "to": "Open", "when": [], "exitTime": 1}]})


def main():
    monitor()
    door_controller()


if __name__ == "__main__":
    main()
