/*
 * Plays the auction from the journal's ad to the end of the sale: the window that admits or
 * refuses, the monitor with its lots, the alert box, the bidding pages and the selling page. The
 * fixture starts a new game with an empty stock, PlaceAd puts one auction ad into the journal, and
 * EnterMonitor goes through the ad's window into the monitor. From there the tests press buttons
 * or keys, step frames and compare the screen with the game's stock and cash. Pointers to pages
 * belong to the open monitor and must not be used once it has closed. The last test checks the
 * selling price alone.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "data/PCLevelMethods.h"
#include "data/Utils.h"
#include "day/DayCycleDriver.h"
#include "day/StartDayManager.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "rules/AuctionPricing.h"
#include "rules/ShopManager.h"
#include "screens/KeyboardSteps.h"
#include "screens/journal/AdList.h"
#include "screens/journal/AuctionAdAsset.h"
#include "screens/journal/AuctionBuyMainPageManager.h"
#include "screens/journal/AuctionPageManager.h"
#include "screens/journal/AuctionSellMainPageManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {
namespace {

using data::AuctionType;
using data::PCLevel;
using day::test::DayCycleDriver;
using text::TextManager;

const std::string WINDOW = "AuctionAdWindowCanvas/GenericWindow/";
// The paths below are built from this one, and constants of one file are initialised in the order
// they are written, so it has to stand before them.
const std::string MONITOR = "AuctionCanvas/ComputerDisplay/";
const std::string ALERT = MONITOR + "AlertWindow/";
const std::string BUY = MONITOR + "BuyMainPage/";
const std::string STORAGE = MONITOR + "BuyStorageMainPage/";
const std::string SELL = MONITOR + "SellMainPage/";

/// The first start of day with one auction ad on the page, pressed as a player does.
class AuctionMonitorTest : public ::testing::Test {
protected:
    // The second of game time lets the start of day come up. The stock is emptied because the
    // tests count items and must know each one in it.
    void SetUp() override {
        driver.StartNewGame();
        driver.Backend().StepFor(1.0);
        shop().RemoveAllItems();
    }

    rules::ShopManager& shop() { return *rules::ShopManager::Instance(); }
    engine::GameObject* Find(const std::string& path) { return driver.FindInRoots(path); }
    bool Shown(const std::string& path) { return driver.Shown(path); }
    // The result tells whether something took the press. The three frames give windows time to
    // open or close before the next look, so two presses in the same frame cannot be made with
    // this.
    bool Click(const std::string& path) {
        const bool pressed = driver.Backend().Click(path);
        driver.Backend().Step(3);
        return pressed;
    }
    void Key(engine::Key key) {
        driver.Backend().PressKey(key);
        driver.Backend().Step(3);
    }
    // A missing object counts as not interactable, but one that is found must carry a Button.
    bool Interactable(const std::string& path) {
        engine::GameObject* object = Find(path);
        return object && object->GetComponent<engine::Button>()->Interactable();
    }
    // The object must exist and hold a text in itself or below it, since neither is checked.
    std::string Text(const std::string& path) {
        return Find(path)->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    // A window already marked for destruction is still among the roots but no longer counts as
    // open.
    int OpenCount(const std::string& root) {
        int n = 0;
        for (const auto& object : driver.GetEngine().Scene().Roots())
            n += object->Name() == root && !object->PendingDestroy();
        return n;
    }
    // The game's fame is the shop's own plus a rest from elsewhere, so just the shop's part is
    // moved. With a total of 120, of which the shop has 100, a level from 500 sets the shop to
    // 480. The 20 places set here are what the full-stock cases count on.
    void SetLevel(PCLevel level) {
        data::BaseShop& base = *driver.Game().Shop().BaseShop();
        const int others = driver.Game().FamePoints() - base.FamePoints();
        base.SetFamePoints(data::PCLevelMethods::GetMinimumPointsForLevel(level) - others);
        base.SetInventorySize(20);
    }
    // Hands back a reference and not a copy, so a caller can lock the very item that is in stock.
    data::InventoryItem& AddItem(bool knownFake = false) {
        return shop().AddItem(rules::AuctionPricing::GenerateNewAuctionItem(1), 100, 400, knownFake);
    }
    /// The page drawn again with this one auction ad; the path of its ad.
    std::string PlaceAd(AuctionType type, int itemsNumber) {
        data::AuctionEvent event;
        event.SetAuctionType(type);
        event.SetItemsNumber(itemsNumber);
        data::Game& game = driver.Game();
        // The first auction ad takes the place of a dummy ad, which keeps the number of ads the
        // same. Later calls replace the auction ad and remove nothing more.
        if (game.AuctionAdList().empty())
            game.DummyAdList().pop_back();
        game.AuctionAdList() = {event};
        // A frame runs after the clearing so that the old ads are gone before new ones fill the
        // slots, and another after the filling so that the ad can be pressed.
        day::StartDayManager::Instance()->ClearJournal();
        driver.Backend().Step(1);
        AdList::Instance()->PopulatePage();
        driver.Backend().Step(1);
        const std::string page = "Canvas/StartDayCanvass/DailyJournal/AdList/";
        // The page decides which slot the ad gets, so the slots are searched for the one that
        // holds an auction ad. The path stays empty when none does.
        for (int n = 1; n <= AdList::TOTAL_ARTICLE_SLOTS; ++n) {
            const std::string slot = page + AdList::POSITION_PREFIX + std::to_string(n);
            for (const auto& ad : Find(slot)->Children())
                if (ad->GetComponent<AuctionAdAsset>())
                    return slot + "/" + ad->Name();
        }
        return {};
    }
    /// Through the ad and its window into the monitor.
    void EnterMonitor(AuctionType type, int itemsNumber) {
        // An ASSERT that fails in here ends this method but not the test that called it.
        const std::string ad = PlaceAd(type, itemsNumber);
        ASSERT_TRUE(Click(ad + "/AdButton"));
        ASSERT_TRUE(Interactable(WINDOW + "OkButton")) << Text(WINDOW + "Description");
        ASSERT_TRUE(Click(WINDOW + "OkButton"));
        ASSERT_TRUE(Shown("AuctionCanvas"));
    }

    DayCycleDriver driver;
};

TEST_F(AuctionMonitorTest, TheWindowLetsTheAuctionInOnlyAtItsLevelAndWithRoomOrSomethingToSell) {
    struct Case {
        AuctionType type;
        PCLevel level;
        int items, locked, fakes, batch;
        bool ok;
        bool limitShown;
    } cases[] = {
        {AuctionType::TO_BUY, PCLevel::NOVICE, 0, 0, 0, 3, false, true},
        {AuctionType::TO_BUY, PCLevel::BEGINNER, 0, 0, 0, 3, true, false},
        {AuctionType::TO_BUY, PCLevel::BEGINNER, 20, 0, 0, 3, false, false},
        {AuctionType::TO_BUY_STORAGE, PCLevel::BEGINNER, 0, 0, 0, 3, false, true},
        {AuctionType::TO_BUY_STORAGE, PCLevel::APPRENTICE, 18, 0, 0, 3, false, false},
        {AuctionType::TO_BUY_STORAGE, PCLevel::APPRENTICE, 17, 0, 0, 3, true, false},
        {AuctionType::TO_SELL, PCLevel::BEGINNER, 0, 2, 0, 1, false, false},
        {AuctionType::TO_SELL, PCLevel::BEGINNER, 0, 0, 2, 1, false, false},
        {AuctionType::TO_SELL, PCLevel::BEGINNER, 1, 2, 2, 1, true, false},
    };
    for (const Case& c : cases) {
        shop().RemoveAllItems();
        SetLevel(c.level);
        for (int i = 0; i < c.items; ++i)
            AddItem();
        for (int i = 0; i < c.locked; ++i)
            AddItem().SetLocked(true);
        for (int i = 0; i < c.fakes; ++i)
            AddItem(true);
        const std::string ad = PlaceAd(c.type, c.batch);
        ASSERT_TRUE(Click(ad + "/AdButton"));
        const std::string label = testing::PrintToString(c.type) + " level " +
                                  testing::PrintToString(c.level) + " items " + std::to_string(c.items);
        EXPECT_EQ(Interactable(WINDOW + "OkButton"), c.ok) << label;
        EXPECT_EQ(Text(WINDOW + "OkButton/Text"), TextManager::GetAuctionAdButtonLabel(c.type)) << label;
        // The description names the required level just when the level is the reason; a full stock
        // or nothing to sell must be refused without it.
        const std::string limit = c.type == AuctionType::TO_BUY_STORAGE ? "Apprentice" : "Beginner";
        EXPECT_EQ(Text(WINDOW + "Description").find(limit) != std::string::npos, c.limitShown) << label;
        // Closing the window here matters for the next round, whose paths would otherwise meet the
        // old one.
        ASSERT_TRUE(Click(WINDOW + "CancelButton"));
        EXPECT_EQ(OpenCount("AuctionAdWindowCanvas"), 0);
    }
}

TEST_F(AuctionMonitorTest, AcceptingOpensOneMonitorAndTheAnsweredAdTakesNoMorePresses) {
    SetLevel(PCLevel::BEGINNER);
    const std::string ad = PlaceAd(AuctionType::TO_BUY, 3);
    ASSERT_TRUE(Click(ad + "/AdButton"));
    // The result is left unchecked; what counts is that no second window opens.
    Click(ad + "/AdButton");
    EXPECT_EQ(OpenCount("AuctionAdWindowCanvas"), 1) << "an open window blocks the page";
    auto& ok = *Find(WINDOW + "OkButton")->GetComponent<engine::Button>();
    // The handler is called directly, twice before any frame runs, as a fast double press would.
    // The reference ends with the window, so it is not used after the step.
    ok.OnPointerClick({});
    ok.OnPointerClick({});
    driver.Backend().Step(3);
    EXPECT_EQ(OpenCount("AuctionCanvas"), 1) << "OK runs once";
    EXPECT_EQ(OpenCount("AuctionAdWindowCanvas"), 0);
    EXPECT_TRUE(Shown(ad + "/XText"));
    EXPECT_FALSE(Click(ad + "/AdButton")) << "an answered ad has nothing to press";
    // The press aims at a button beneath the monitor. That button is still interactable
    // afterwards, which shows that the cover stopped the press and not a disabled button.
    Click("Canvas/StartDayCanvass/Cartello/OpenButton");
    EXPECT_TRUE(driver.InState("StartDay")) << "the monitor covers the journal";
    EXPECT_TRUE(Interactable("Canvas/StartDayCanvass/Cartello/OpenButton"));

    auto* list = Find(MONITOR + "BuyMainPage")->GetComponent<AuctionBuyMainPageManager>();
    ASSERT_EQ(list->AuctionList().size(), 3u);
    // The page has four places for lots, and a batch of three must leave the last one hidden.
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(Shown(BUY + "Auction" + std::to_string(p)), p < 3) << p;
    for (const auto& lot : list->AuctionList()) {
        EXPECT_TRUE(lot.Npc().Item().Authentic());
        EXPECT_GE(lot.Npc().Item().FinalRarity(), data::Rarity::RARE);
    }
    EXPECT_FALSE(Shown(ALERT));
}

TEST_F(AuctionMonitorTest, TheBackKeyCancelsAQuestionAndTheQuestionsOkClosesTheMonitorOnce) {
    SetLevel(PCLevel::BEGINNER);
    EnterMonitor(AuctionType::TO_BUY, 2);
    // On the list page the back key asks before leaving, with Do it and Cancel in place of a lone
    // OK.
    Key(engine::Key::Escape);
    ASSERT_TRUE(Shown(ALERT + "DoItButton"));
    EXPECT_FALSE(Shown(ALERT + "OkButton"));
    Click(BUY + "Auction0/JoinButton");
    EXPECT_FALSE(Shown(MONITOR + "BuyAuctionPage")) << "the box covers the page";
    Key(engine::Key::Escape);
    EXPECT_FALSE(Shown(ALERT)) << "the back key cancels a question";
    EXPECT_TRUE(Shown(BUY + "Auction0"));
    ASSERT_TRUE(Click(BUY + "CloseButton"));
    ASSERT_TRUE(Shown(ALERT));
    // Nothing was chosen with the arrows, so Return gives the question's own answer and the
    // monitor closes.
    Key(engine::Key::Return);
    EXPECT_EQ(OpenCount("AuctionCanvas"), 0);
    EXPECT_TRUE(Shown("Canvas/StartDayCanvass/Cartello/OpenButton")) << "the journal is still there";
}

// Counterpart to the test before: once the arrows stand on an answer, Return presses that one and
// no longer the default.
TEST_F(AuctionMonitorTest, TheArrowsReachTheAlertsAnswersAndReturnPressesTheChosenOne) {
    using test::ChooseWithArrows;
    SetLevel(PCLevel::BEGINNER);
    EnterMonitor(AuctionType::TO_BUY, 2);
    auto& engine = driver.GetEngine();
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), BUY + "CloseButton"));
    Key(engine::Key::Return);
    ASSERT_TRUE(Shown(ALERT + "CancelButton"));
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), ALERT + "CancelButton"));
    Key(engine::Key::Return);
    EXPECT_FALSE(Shown(ALERT)) << "Return presses the chosen Cancel, not Do it";
    ASSERT_TRUE(Shown(BUY + "Auction0"));
    // The box has closed, so the arrows are back among the page's controls and the way to the
    // close button is walked anew.
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), BUY + "CloseButton"));
    Key(engine::Key::Return);
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), ALERT + "DoItButton"));
    Key(engine::Key::Return);
    EXPECT_EQ(OpenCount("AuctionCanvas"), 0);
}

TEST_F(AuctionMonitorTest, JoiningALotOpensItsBiddingPageAndLeavingItDropsThatLot) {
    SetLevel(PCLevel::BEGINNER);
    EnterMonitor(AuctionType::TO_BUY, 2);
    auto* list = Find(MONITOR + "BuyMainPage")->GetComponent<AuctionBuyMainPageManager>();
    // Copied before joining, because the list shrinks when the other lot is dropped and a
    // reference into it might not last.
    const std::string kept = list->AuctionList()[0].Id();
    ASSERT_TRUE(Click(BUY + "Auction1/JoinButton"));
    ASSERT_TRUE(Shown(MONITOR + "BuyAuctionPage"));
    EXPECT_FALSE(Shown(MONITOR + "BuyMainPage"));
    auto* bidding = Find(MONITOR + "BuyAuctionPage")->GetComponent<AuctionPageManager>();
    EXPECT_EQ(bidding->AuctionPosition(), 1);
    Key(engine::Key::Escape);
    ASSERT_TRUE(Shown(ALERT + "DoItButton"));
    // The clock stands while the question is open, so the auction cannot run on behind the box.
    EXPECT_TRUE(bidding->IsAuctionPaused());
    ASSERT_TRUE(Click(ALERT + "DoItButton"));
    ASSERT_TRUE(Shown(MONITOR + "BuyMainPage"));
    EXPECT_FALSE(Shown(MONITOR + "BuyAuctionPage"));
    ASSERT_EQ(list->AuctionList().size(), 1u);
    EXPECT_EQ(list->AuctionList()[0].Id(), kept);
    // The lot that remains moves up to the first place, so the second place is the one that
    // empties.
    EXPECT_FALSE(Shown(BUY + "Auction1"));
    EXPECT_EQ(driver.Game().Shop().InventoryList().size(), 0u);
}

TEST_F(AuctionMonitorTest, AStorageBatchWonCostsExactlyTheBidSpreadOverItsItems) {
    SetLevel(PCLevel::APPRENTICE);
    // A large round sum, so that money does not end the bidding and the cost can be read off as
    // the difference.
    driver.Game().InitializeCash(1'000'000);
    EnterMonitor(AuctionType::TO_BUY_STORAGE, 3);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Shown(STORAGE + "Unit/Item" + std::to_string(i)), i < 3) << i;
    EXPECT_FALSE(Text(STORAGE + "ItemsDescription").empty());
    ASSERT_TRUE(Click(STORAGE + "JoinButton"));
    const std::string page = MONITOR + "BuyStorageAuctionPage/";
    ASSERT_TRUE(Shown(page + "ItemDetails"));
    auto* bidding = Find(MONITOR + "BuyStorageAuctionPage")->GetComponent<AuctionPageManager>();

    // Asks and cancels once before the first bid, to show that a question leaves the auction able
    // to go on.
    Key(engine::Key::Escape);
    ASSERT_TRUE(bidding->IsAuctionPaused());
    ASSERT_TRUE(Click(ALERT + "CancelButton"));
    EXPECT_FALSE(bidding->IsAuctionPaused()) << "cancel resumes the clock";

    ASSERT_TRUE(Click(page + "BidButton"));
    // Bids whenever the button allows it, a second at a time, until the result box appears. The
    // limit of 600 rounds keeps an auction that never ends from hanging the test.
    for (int second = 0; second < 600 && !Shown(ALERT); ++second) {
        if (Interactable(page + "BidButton"))
            Click(page + "BidButton");
        driver.Backend().StepWithDelta(1.0);
    }
    ASSERT_TRUE(Shown(ALERT + "OkButton")) << "the result";
    ASSERT_TRUE(bidding->IsPgWinning());
    // Read while the monitor is still open, since the page goes with it.
    const int bid = bidding->CurrentBid();
    const auto& bought = driver.Game().Shop().InventoryList();
    ASSERT_EQ(bought.size(), 3u);
    // The shares must add up to the bid with nothing lost in the division: a bid of 1000 over
    // three items may not come back as 3 times 333, which is 999.
    const int paid =
        std::accumulate(bought.begin(), bought.end(), 0,
                        [](int sum, const data::InventoryItem& item) { return sum + item.Payed(); });
    EXPECT_EQ(paid, bid);
    EXPECT_EQ(driver.Game().Cash(), 1'000'000 - bid);
    Key(engine::Key::Escape);
    EXPECT_EQ(OpenCount("AuctionCanvas"), 0) << "the back key answers a result like OK";
}

TEST_F(AuctionMonitorTest, FiveSellableItemsMakeTwoPagesAndTheChosenOneGoesUpForSale) {
    SetLevel(PCLevel::BEGINNER);
    for (int i = 0; i < 4; ++i)
        AddItem();
    // A copy, so its id can still be read after the stock has changed.
    const data::InventoryItem fake = AddItem(true);
    AddItem().SetLocked(true);
    EnterMonitor(AuctionType::TO_SELL, 1);
    auto* page = Find(MONITOR + "SellMainPage")->GetComponent<AuctionSellMainPageManager>();
    // Six items are in stock, but the locked one is not offered. The five left fill one page of
    // four and put one on a second.
    EXPECT_EQ(page->PageTotal(), 2);
    EXPECT_TRUE(Interactable(SELL + "NextItemsButton"));
    EXPECT_FALSE(Interactable(SELL + "PrevItemsButton"));
    Key(engine::Key::PageDown);
    EXPECT_EQ(page->CurrentPage(), 2);
    EXPECT_FALSE(Interactable(SELL + "NextItemsButton"));
    EXPECT_TRUE(Interactable(SELL + "PrevItemsButton"));
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(Shown(SELL + "ItemAsset" + std::to_string(p)), p == 0) << p;
    // The fake was added last of the offered items, so it is the one alone on the second page:
    // shown and stamped, but not for sale.
    EXPECT_EQ(page->GetInvItemId(0), fake.Id());
    EXPECT_TRUE(Shown(SELL + "ItemAsset0/StampFake"));
    EXPECT_FALSE(Interactable(SELL + "ItemAsset0/SellButton")) << "a known fake cannot be chosen";
    ASSERT_TRUE(Click(SELL + "PrevItemsButton"));
    EXPECT_EQ(page->CurrentPage(), 1);

    // The id is noted before the sale, because the item leaves the stock with it.
    const std::string chosen = page->GetInvItemId(2);
    ASSERT_TRUE(Click(SELL + "ItemAsset2/SellButton"));
    ASSERT_TRUE(Shown(ALERT + "DoItButton"));
    auto& doIt = *Find(ALERT + "DoItButton")->GetComponent<engine::Button>();
    // Two presses with no frame between them must sell a single item, which the count of 5 out of
    // 6 confirms below.
    doIt.OnPointerClick({});
    doIt.OnPointerClick({});
    driver.Backend().Step(3);
    const data::AuctionSell& sale = driver.Game().CurrentAuctionSell();
    EXPECT_EQ(sale.ItemOnAuction().Id(), chosen);
    EXPECT_GT(sale.ItemOnAcutionSellingPrice(), 0);
    EXPECT_EQ(shop().FindInventoryItem(chosen), nullptr);
    EXPECT_EQ(driver.Game().Shop().InventoryList().size(), 5u) << "one item, sold once";
    // The same box now shows the result, with OK in place of the question's two buttons, and that
    // OK closes the monitor.
    ASSERT_TRUE(Shown(ALERT + "OkButton"));
    EXPECT_EQ(Text(ALERT + "Title"), TextManager::GetAuctionItemSoldOnAuctionTitle());
    ASSERT_TRUE(Click(ALERT + "OkButton"));
    EXPECT_EQ(OpenCount("AuctionCanvas"), 0);
}

TEST(AuctionSellPriceTest, ABuyerPriceOfAThousandSellsForAFifthMoreAtMostOnItsStep) {
    // Each quarter of the draw adds 40 here, from 1060 at 0 to 1140 at one half, so even the
    // lowest draw lies above the buyer's 1000.
    struct Case {
        float draw;
        int price;
    } cases[] = {{0.0f, 1060}, {0.25f, 1100}, {0.5f, 1140}};
    for (const Case& c : cases) {
        data::ScriptedRandom script;
        // The scripted value is the draw the price is made from, so it has to be in place before
        // the call. The script is declared before the scope and so outlives it.
        script.PushValue(c.draw);
        data::ScopedRandomStream scoped(script);
        const int price = AuctionSellMainPageManager::GetNpcMaxBid(1000);
        EXPECT_EQ(price, c.price) << c.draw;
        // The step is taken from the finished price and not from the 1000 it started with, since
        // the step depends on the amount.
        EXPECT_EQ(price % data::Utils::GetCounterOfferIncrement(price), 0) << c.draw;
    }
}

}  // namespace
}  // namespace korv::screens::journal
