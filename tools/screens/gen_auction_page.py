"""The live bidding page of the auction monitor, with the building blocks of gen_screens.py.

    from gen_auction_page import bidding_page
    bidding_page("BuyAuctionPage", "ComputerDisplay/BuyAuctionPage", is_storage=False)

gives the page's object for the monitor's template: the lot on the left (one item with its
description, or the four sections of a storage batch), and on the right the countdown, the
highest bid with its bidder, the bid button (Start, then each raise) and the exit button. The
page fills the monitor's glass, laid out on PAGE_W x PAGE_H. The monitor's generator places it;
this module writes nothing itself.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_screens import P, at, bind, button, image, label, node, stretch, text  # noqa: E402

PAGE_W, PAGE_H = 1500, 820
COMPONENT = "AuctionPageManager"
LOT_W, LOT_H = 700, 740
PANEL_X, PANEL_W = 780, 680


def value(name, rect, size, color=P.INK, align="middleCenter", bold=True, outline=0):
    return node(name, rect, [text(size, color, align, bold, outline=outline)])


def item_picture(name, rect, storage):
    """A lot's picture with its rarity rays behind it; a batch's items also show their quality."""
    w, h = rect["size"]
    rays = node("ScaledRays", at(0, 0, w, h), [], [
        node("Rays", stretch(), [image("RarityRays", hit=False)], active=False)])
    picture = node("Image", at(w * 0.1, h * 0.1, w * 0.8, h * 0.8), [image(color="#FFFFFF", hit=False, preserve=True)],
                   [node("ConditionsLayer", stretch(), [image(color="#583E1D00", hit=False, preserve=True)])]
                   if storage else [])
    return node(name, rect, [], [rays, picture])


def single_lot():
    card = node("Card", at(0, 0, LOT_W, LOT_H), [image("AuctionCard", bundle="auction", hit=False)])
    picture = node("Image", at(170, 50, 360, 360), [image(color="#FFFFFF", hit=False, preserve=True)])
    # The description's rarity and condition colours read on paper, in ink, as on the lots' cards;
    # the light ones held by the ink's thin edge.
    paper = node("Paper", at(24, 418, LOT_W - 48, LOT_H - 442), [image("PanelPaper", hit=False)])
    description = value("Text", at(44, 432, LOT_W - 88, LOT_H - 470), P.TYPE_SMALL, bold=False, outline=1)
    return node("ItemDetails", at(40, 40, LOT_W, LOT_H), [], [card, picture, paper, description])


def storage_lot():
    card = node("Card", at(0, 0, LOT_W, LOT_H), [image("AuctionCard", bundle="auction", hit=False)])
    size = 300
    sections = [item_picture("Item%d" % i, at(40 + (size + 20) * (i % 2), 50 + (size + 40) * (i // 2), size, size),
                             True) for i in range(4)]
    return node("ItemDetails", at(40, 40, LOT_W, LOT_H), [], [card, *sections])


def panel():
    """The bidding figures on paper, so the black, green and red of the bids read well."""
    paper = node("Paper", at(0, 0, PANEL_W, 470), [image("PanelPaper", hit=False)])
    return node("Figures", at(PANEL_X, 40, PANEL_W, 470), [], [
        paper,
        label("TimeLeftLabel", at(40, 24, PANEL_W - 80, 50), "auctionBiddingTimeLeft", size=P.TYPE_SMALL,
              color=P.INK_SOFT),
        value("TimeLeftValue", at(40, 74, PANEL_W - 80, 110), P.TYPE_NUMBER + 24),
        label("LastBidLabel", at(40, 200, PANEL_W - 80, 50), "auctionBiddingLastBid", size=P.TYPE_SMALL,
              color=P.INK_SOFT),
        value("LastBidValue", at(40, 250, PANEL_W - 80, 90), P.TYPE_NUMBER),
        value("LastBidder", at(40, 350, PANEL_W - 80, 90), P.TYPE_BODY, bold=False),
    ])


def bidding_page(name, path, is_storage, rect=None):
    """The page object `name`, hidden until the monitor shows it; `path` is where the monitor's
    template puts it (from the template's root), which its references and bindings start from."""
    bid_label = value("Label", at(18, 6, PANEL_W - 36, 150 - 26), P.TYPE_HEADING, P.LIGHT)
    bid_label["components"][0]["outlineWidth"] = 2
    bid_label["components"][0]["outlineColor"] = P.INK
    bid = button("BidButton", at(PANEL_X, 540, PANEL_W, 150), "ButtonGreen", on_click=[bind(path, COMPONENT, "BidButton")],
                 children=[bid_label])
    leave = button("ExitButton", at(PANEL_X + PANEL_W - 300, 720, 300, 96), "ButtonRedSmall", "auctionBiddingLeave",
                   [bind(path, COMPONENT, "ExitAuctionBeforeEnd")], label_size=P.TYPE_SMALL + 4)
    hint = label("BidKeyHint", at(PANEL_X, 720, PANEL_W - 320, 96), "auctionBiddingKeyHint", size=P.TYPE_CAPTION,
                 color=P.LIGHT, align="middleLeft")
    def below(child):
        return path + "/" + child
    manager = {"type": COMPONENT, "isStorageAuction": is_storage, "bidButton": below("BidButton"),
               "itemDetails": below("ItemDetails"), "timeLeftValue": below("Figures/TimeLeftValue"),
               "lastBidValue": below("Figures/LastBidValue"), "lastBidder": below("Figures/LastBidder"),
               "sfx": path}
    lot = storage_lot() if is_storage else single_lot()
    return node(name, rect or at(0, 0, PAGE_W, PAGE_H), [{"type": "AudioSource", "loop": True}, manager],
                [lot, panel(), bid, hint, leave], active=False)
