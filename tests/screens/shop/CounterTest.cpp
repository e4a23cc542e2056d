/*
 * Plays the counter of the shop day with its real screens: the balloon's answers, the scanner, the
 * composed offer and the expert. The fixture brings a new game to the first customer, and many
 * tests then reshape that customer in place rather than wait for a suitable one. The customer is
 * changed first and the trade opened again afterwards, so that it starts from the new values.
 * Where an outcome depends on chance, scripted draws decide it, and frames are stepped after input
 * so that buttons and windows have settled before they are read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/EmployeeTypeMethods.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "day/CustomerFigure.h"
#include "day/DayCycleDriver.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "rules/TradeService.h"
#include "screens/KeyboardSteps.h"
#include "screens/shop/CounterOfferDisplay.h"
#include "screens/shop/NPCBaloon.h"
#include "screens/shop/NPCBaloonButton.h"
#include "screens/shop/ScanControls.h"
#include "screens/shop/ScanWindowCanvas.h"
#include "screens/shop/TradeControls.h"
#include "services/ShareSheet.h"
#include "text/TextManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::shop {
namespace {

using day::test::DayCycleDriver;

/// The shop day of a new game with the counter's real screens, up to the first customer's answers.
class CounterTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.StartNewGame();
        driver.StepUntil([this] { return driver.InState("StartDay"); }, "the start of day");
        // The condition also acts: as long as a window is open, each check presses Escape. It is
        // met when no window is open and the manager has none left to show, as a closed message
        // may be followed by another.
        driver.StepUntil(
            [this] {
                if (driver.WindowOpen())
                    driver.Backend().PressKey(engine::Key::Escape);
                return !day::StartDayManager::Instance()->ShowingWindows() && !driver.WindowOpen();
            },
            "the start-of-day messages closed");
        day::StartDayManager::Instance()->ClearJournal();
        day::MainGameDirector::Instance()->GoToMainGame();
        // The first button being in marks the point where the customer can be answered, from which
        // the tests set out.
        driver.StepUntil([this] { return Balloon().GetButtonByPosition(0)->IsIn(); }, "the first answers");
    }

    NPCBaloon& Balloon() { return *NPCBaloon::Instance(); }
    TradeControls& Controls() { return *driver.GetEngine().Scene().FindObjectOfType<TradeControls>(); }
    CounterOfferDisplay& Display() { return *Controls().Display(); }
    std::string Label(int position) { return Balloon().GetButtonByPosition(position)->Label(); }
    void Press(int position) {
        ASSERT_TRUE(
            driver.Backend().Click("Canvas/NPCBaloon/NPCBaloonButtons/Button" + std::to_string(position)));
        driver.Backend().StepFor(0.6);
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(driver.Backend().Click(path)) << path;
        driver.Backend().Step(2);
    }

    // The front of the visible queue is the customer at the counter. Visit returns his live data,
    // so a test that changes it changes the customer himself. Neither helper can be used with an
    // empty queue.
    day::CustomerFigure& Figure() { return *day::NPCQueue::Instance()->VisibleCustomerQueue().front(); }
    data::NPCAssetInfo& Visit() { return *Figure().Info(); }
    /// The customer at the counter made a seller of an item, the trade opened again on him.
    void MakeSeller(bool authentic, int finalPrice) {
        // The data is set before Initialize, so that the trade starts from the finished values.
        Visit().Npc().SetType(data::NPCType::SELLER);
        Visit().Npc().Item().SetAuthentic(authentic);
        Visit().Npc().SetFinalPrice(finalPrice);
        day::TradeManager::Instance()->Initialize(Figure());
    }
    static data::DialogueChoice Choice(int id, data::DialogueChoiceConditionKey condition,
                                       std::string value) {
        data::DialogueChoice choice;
        choice.SetId(id);
        choice.SetTextKey("genericUseOk");
        choice.SetConditionKey(condition);
        choice.SetConditionValue(std::move(value));
        return choice;
    }

    ScanControls& Scan() { return *driver.GetEngine().Scene().FindObjectOfType<ScanControls>(); }
    ScanWindowCanvas* Scanner() { return driver.GetEngine().Scene().FindObjectOfType<ScanWindowCanvas>(); }
    void CloseScanner() {
        if (ScanWindowCanvas* scanner = Scanner())
            scanner->OkButton();
        driver.Backend().Step(2);
    }
    void HireExpert() {
        data::Employee expert;
        expert.SetEmployeeType(data::EmployeeType::EXPERT);
        expert.SetLevel(1);
        rules::ShopManager::Instance()->Hire(expert, true);
    }

    DayCycleDriver driver;
};

// Uses a driver of its own because CounterTest would already have carried the day to the first
// customer.
TEST(ScanButtonsTest, AtTheStartOfDayTheyAreUnusableAndNobodyCanBeScanned) {
    DayCycleDriver driver;
    driver.StartNewGame();
    for (const char* path : {"Canvas/ScanControls/ScanItemButton", "Canvas/ScanControls/ScanNPCButton"})
        EXPECT_FALSE(driver.FindInRoots(path)->GetComponent<engine::Button>()->Interactable()) << path;
    auto& scan = *driver.GetEngine().Scene().FindObjectOfType<ScanControls>();
    // Called directly, past the disabled buttons, so the refusal must lie behind them.
    scan.ScanItem();
    scan.ScanNPC();
    driver.Backend().Step(2);
    EXPECT_EQ(driver.GetEngine().Scene().FindObjectOfType<ScanWindowCanvas>(), nullptr);
}

TEST_F(CounterTest, StepsUseTheStepOfTheValueShownAndSaturate) {
    struct Case {
        int start;
        bool up;
        std::vector<int> values;
    };
    // The step is taken from the value shown: 99 goes up by 1 to 100, and from 100 the step is 2,
    // giving 102. Going down, 100 loses 2 and 98 loses 1. From 1 the first press reaches 0 and the
    // second stays there, and one below the maximum the value ends on it.
    const Case cases[] = {
        {99, true, {100, 102}},
        {100, false, {98, 97}},
        {1, false, {0, 0}},
        {CounterOfferDisplay::MAXIMUM_OFFER - 1, true, {CounterOfferDisplay::MAXIMUM_OFFER}},
    };
    for (const Case& c : cases) {
        Display().Inizialize(c.start, -1);
        Controls().SetCounterOffer(c.start);
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            Display().ExecuteOfferUpdate(c.up);
            seen.push_back(Controls().CounterOffer());
        }
        EXPECT_EQ(seen, c.values) << "from " << c.start;
    }
}

TEST_F(CounterTest, HoldingPlusStepsAtOnceThenFasterAndStopsAtTheCap) {
    Display().Inizialize(0, -1);
    Display().SetIncrementOfferButton(true);
    std::vector<double> steps;
    int last = Controls().CounterOffer();
    const double start = driver.GetEngine().Time().GameTime();
    for (double t = 0; t < 1.35; t += 1.0 / 60) {
        driver.Backend().Step();
        // Records the time at which the value changed, not the value, so growing step sizes do not
        // disturb the timing check.
        if (Controls().CounterOffer() != last)
            steps.push_back(driver.GetEngine().Time().GameTime() - start);
        last = Controls().CounterOffer();
    }
    Display().SetIncrementOfferButton(false);
    // The gaps shrink from 0.3 to 0.2 and then 0.1 seconds. The loop ends at 1.35, before a
    // further step at 1.4 could fall due, and the tolerance of 0.04 is a little over two frames of
    // 1/60.
    const double expected[] = {0, 0.3, 0.6, 0.8, 1.0, 1.2, 1.3};
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], expected[i], 0.04) << "step " << i;

    // The cap of 300 is ten above the start, and two seconds of holding would go past it if
    // nothing stopped the steps.
    Display().Inizialize(290, 300);
    Display().SetIncrementOfferButton(true);
    driver.Backend().StepFor(2);
    Display().SetIncrementOfferButton(false);
    EXPECT_EQ(Controls().CounterOffer(), 300) << "stepping up stops at the cap";
}

TEST_F(CounterTest, ASellersCapIsHisCashRoundedDownAndATypedPriceSnapsToItsStep) {
    MakeSeller(true, 3'000);
    driver.Game().InitializeCash(2'345);
    Controls().SetupCounterOfferSlider();
    // The cash of 2,345 is rounded down to 2,300, so an offer at the cap can still be paid.
    EXPECT_EQ(Display().MaxOffer(), 2'300);
    // 567 lies between the steps 560 and 570; the side it falls to depends on the customer's type.
    Display().OnEndEdit("567");
    EXPECT_EQ(Controls().CounterOffer(), 560) << "down for a seller";
    Visit().Npc().SetType(data::NPCType::BUYER);
    Display().OnEndEdit("567");
    EXPECT_EQ(Controls().CounterOffer(), 570) << "up for a buyer";
    Display().OnEndEdit("12x");
    EXPECT_EQ(Controls().CounterOffer(), 570) << "unreadable text changes nothing";
}

TEST_F(CounterTest, TheComposedOfferStartsFromWhatTheCustomerAndThePlayerKnow) {
    struct Case {
        const char* what;
        data::NPCType type;
        bool namesAPrice;
        int estimate;
        int cash;
        int start;
    };
    const data::InventoryItem& wanted = driver.Game().Shop().InventoryList().front();
    // What the shop paid, rounded to a price step; it is the start value expected where there is
    // no estimate.
    const int paid = data::Utils::GetPriceRoundedByIncrement(wanted.Payed(), 0, false);
    // The customer's price is his final price, 700; the step of every start value here is 10.
    const Case cases[] = {
        {"a seller waiting for a price", data::NPCType::SELLER, false, 650, 5'000, 650},
        {"a seller waiting, above the cash", data::NPCType::SELLER, false, 650, 600, 600},
        {"a seller's price", data::NPCType::SELLER, true, 650, 5'000, 700},
        {"a seller's price, above the cash", data::NPCType::SELLER, true, 650, 500, 500},
        {"a buyer waiting for a price", data::NPCType::BUYER, false, 650, 5'000, 650},
        {"a buyer waiting, no estimate", data::NPCType::BUYER, false, 0, 5'000, paid},
        {"a buyer's price", data::NPCType::BUYER, true, 650, 5'000, 700},
    };
    // MakeSeller gives each case a freshly opened trade with a final price of 700. The type, the
    // cash and the estimate are set after it and before Restart, so nothing carries over from the
    // case before.
    for (const Case& c : cases) {
        MakeSeller(true, 700);
        Visit().Npc().SetType(c.type);
        Visit().Npc().SetInventoryId(wanted.Id());
        driver.Game().InitializeCash(c.cash);
        day::TradeManager& trade = *day::TradeManager::Instance();
        trade.SetEstimatedPrice(c.estimate);
        data::ScriptedRandom ask;
        // A draw of 0 makes the customer name his price and a draw of 1 makes him wait for one.
        // The inner scope limits the script to Restart, so other draws keep their usual source.
        ask.PushValue(c.namesAPrice ? 0.0f : 1.0f);
        {
            data::ScopedRandomStream scope(ask);
            trade.TradeService()->Restart();
        }
        // A seller's start is the smaller of price and cash: an estimate of 650 with 600 in cash
        // gives 600, a named price of 700 with 500 gives 500. For a buyer it is his named price,
        // else the estimate, else what was paid.
        Controls().SetupCounterOfferSlider();
        EXPECT_EQ(Controls().CounterOffer(), c.start) << c.what;
    }
}

TEST_F(CounterTest, TwoPressesInOneFrameRunOnlyTheFirstAnswer) {
    ASSERT_EQ(Label(0), text::TextManager::LetsSee());
    // No frame is stepped between the two presses, so the second arrives before the balloon has
    // had a frame to react to the first.
    Balloon().ButtonPressed(0);
    Balloon().ButtonPressed(1);
    driver.Backend().StepFor(1);
    EXPECT_FALSE(driver.GetEngine().Scene().FindObjectsWithTag("Closable").empty()) << "the scanner opened";
    EXPECT_EQ(day::NPCQueue::Instance()->VisibleCustomerQueue().front()->Info().get(), &Visit())
        << "the customer is still at the counter";
}

TEST_F(CounterTest, TheNumberKeysAnswerFromTheTopAndTheArrowsWithReturnCloseTheScanner) {
    ASSERT_EQ(Label(0), text::TextManager::LetsSee());
    driver.Backend().PressKey(engine::Key::Digit1);
    driver.Backend().StepFor(1);
    ASSERT_NE(Scanner(), nullptr) << "1 is the top answer";
    // Kept by address before the key is pressed, so a change of customer would be noticed.
    const data::NPCAssetInfo* visit = &Visit();
    driver.Backend().PressKey(engine::Key::Digit2);
    driver.Backend().StepFor(1);
    EXPECT_EQ(&Visit(), visit) << "the answers under the scanner take no key";
    ASSERT_TRUE(test::ChooseWithArrows(driver.GetEngine(), driver.Backend(), "ScanWindowCanvas/OkButton"));
    driver.Backend().PressKey(engine::Key::Return);
    driver.Backend().StepFor(1);
    EXPECT_EQ(Scanner(), nullptr);
}

TEST_F(CounterTest, TheArrowsReachTheTableOnlyWhileNoOfferIsComposedAndLeaveItsKeysAlone) {
    using test::ChooseWithArrows;
    using test::ChosenPath;
    auto& engine = driver.GetEngine();
    auto press = [this](engine::Key key) {
        driver.Backend().PressKey(key);
        driver.Backend().StepFor(1);
    };
    auto stepper = [this] {
        return driver.FindInRoots("Canvas/TradeControls/PlusButton")->GetComponent<engine::Button>();
    };
    EXPECT_FALSE(stepper()->Interactable()) << "no offer to step";
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), "Canvas/ScanControls/ScanNPCButton"));
    press(engine::Key::Return);
    ASSERT_NE(Scanner(), nullptr);
    EXPECT_FALSE(Scanner()->IsItem()) << "the customer is scanned";
    press(engine::Key::Escape);
    ASSERT_EQ(Scanner(), nullptr);

    // Digit 1 picks the top answer, which opens the scanner. Once that is closed the top answer is
    // Let's deal, and the next Digit 1 starts composing the offer.
    press(engine::Key::Digit1);
    CloseScanner();
    driver.Backend().StepFor(1);
    ASSERT_EQ(Label(0), text::TextManager::LetsDeal());
    press(engine::Key::Digit1);
    ASSERT_TRUE(Display().ButtonsActive());
    EXPECT_TRUE(stepper()->Interactable());
    EXPECT_EQ(ChosenPath(engine), "") << "the choice is dropped while the offer is composed";
    EXPECT_FALSE(ChooseWithArrows(engine, driver.Backend(), "Canvas/ScanControls/ScanItemButton"));
    // A price the customer haggles on, up to his final one.
    const int start = Controls().CounterOffer();
    // Raises the offer to at least a sixth above its start, in integer arithmetic: from 600 the
    // loop runs until 700 is reached. The checks below need the customer to answer with a last
    // call, neither a deal nor a refusal.
    while (Controls().CounterOffer() < start + start / 6)
        press(engine::Key::PageUp);
    const int composed = Controls().CounterOffer();
    press(engine::Key::Return);
    const rules::Trade& trade = day::TradeManager::Instance()->TradeService()->Trade();
    EXPECT_EQ(trade.PcOffer(), composed) << "Return still offers";
    ASSERT_TRUE(trade.LastCall() && !trade.Deal() && !trade.NoDeal());
    EXPECT_FALSE(Display().ButtonsActive()) << "a final price freezes the offer";
    EXPECT_FALSE(stepper()->Interactable());
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), "Canvas/TradeControls/NoDealButton"))
        << "a final price gives the arrows back";
    press(engine::Key::Return);
    ASSERT_FALSE(driver.FindInRoots("Canvas/TradeControls/NoDealButton")
                     ->GetComponent<engine::Button>()
                     ->Interactable())
        << "Return pressed the chosen No deal";
    EXPECT_TRUE(ChooseWithArrows(engine, driver.Backend(), "Canvas/TableGameInfo/InventoryButton"))
        << "the arrows come back once the offer is closed";
    press(engine::Key::Return);
    EXPECT_TRUE(driver.Shown("TaccuinoWindowCanvas")) << "the notebook opens";
}

TEST_F(CounterTest, AnExposedFakeIsDiscountedOncePerVisitAndStaysKnownWhenHeComesBack) {
    MakeSeller(false, 1'000);
    const int discounted = rules::TradeService::GetFakeDiscountedPrice(1'000);
    Balloon().ItsAFake();
    // The second call must not discount again: the price is expected to be the discount of 1,000,
    // not the discount of that result.
    Balloon().ItsAFake();
    EXPECT_EQ(Visit().Npc().FinalPrice(), discounted);
    EXPECT_TRUE(Visit().ItemExposedAsFake());
    day::TradeManager::Instance()->Initialize(Figure());  // back from the end of the queue
    EXPECT_TRUE(day::TradeManager::Instance()->IdentifiedAsFake());
    Balloon().ItsAFake();
    EXPECT_EQ(Visit().Npc().FinalPrice(), discounted);
}

TEST_F(CounterTest, CallingThePoliceGivesTenReputationAndTheWindowSendsTheSellerAway) {
    MakeSeller(false, 1'000);
    const data::NPCAssetInfo* seller = &Visit();
    const int reputation = driver.Game().Reputation();
    Balloon().FakeCallPolice();
    driver.Backend().Step(2);
    EXPECT_EQ(driver.Game().Reputation(), reputation + 10);
    EXPECT_TRUE(day::NPCQueue::Instance()->DoNextPlease());
    Click("EndTradeWindowCanvas/GenericWindow/OkButton");
    const auto& visible = day::NPCQueue::Instance()->VisibleCustomerQueue();
    // After he leaves the queue may be empty, may have an empty front place or may show someone
    // else; each of these counts as gone.
    EXPECT_TRUE(visible.empty() || !visible.front() || visible.front()->Info().get() != seller);
}

TEST_F(CounterTest, TheBrainwashWorksOnlyWhileTheNegotiationIsOpen) {
    // Two uses are available: the call before the negotiation leaves 2, the one during it takes
    // one, and the one after EndVisit leaves the remaining 1.
    driver.Game().SetBrainwashAvailable(2);
    Balloon().ResetNegotiation();
    EXPECT_EQ(driver.Game().BrainwashAvailable(), 2) << "before Let's deal";
    MakeSeller(true, 1'000);
    driver.Game().InitializeCash(5'000);
    Balloon().LetsDeal();
    driver.Backend().Step(2);
    Balloon().ResetNegotiation();
    EXPECT_EQ(driver.Game().BrainwashAvailable(), 1);
    Balloon().EndVisit();
    Balloon().ResetNegotiation();
    EXPECT_EQ(driver.Game().BrainwashAvailable(), 1) << "after the visit";
}

TEST_F(CounterTest, AFailingChoiceIsSkippedAndAStepWithoutChoicesOffersContinue) {
    using data::DialogueChoiceConditionKey;
    Balloon().ResetAllButtons();
    driver.Backend().StepFor(0.5);
    // The first choice asks for more cash than the shop has, so it takes no button and the other
    // two move up to places 0 and 1, leaving place 2 empty.
    Balloon().PopDialogueButtons({Choice(1, DialogueChoiceConditionKey::HAS_CASH, "999999999"),
                                  Choice(2, DialogueChoiceConditionKey::NONE, ""),
                                  Choice(3, DialogueChoiceConditionKey::NONE, "")});
    driver.Backend().StepFor(0.5);
    // A button holds either the id of a dialogue choice or a BalloonAction. Reading the wrong kind
    // throws, so these lines also check the kind.
    EXPECT_EQ(std::get<int>(Balloon().Buttons()[0]), 2);
    EXPECT_EQ(std::get<int>(Balloon().Buttons()[1]), 3);
    EXPECT_FALSE(Balloon().GetButtonByPosition(2)->IsIn());

    Balloon().ResetAllButtons();
    driver.Backend().StepFor(0.5);
    Balloon().PopDialogueButtons({Choice(1, DialogueChoiceConditionKey::HAS_CASH, "999999999")});
    driver.Backend().StepFor(0.5);
    // The sole choice fails its condition, and a Continue takes its place with the action
    // LetsNotDeal, so the player still has a way on.
    EXPECT_EQ(Label(0), text::WindowTexts::Continue());
    EXPECT_EQ(std::get<BalloonAction>(Balloon().Buttons()[0]), BalloonAction::LetsNotDeal);
}

TEST_F(CounterTest, AButtonPoppedInWhileShownOrPoppingOutEndsShownAndSettled) {
    NPCBaloonButton& button = *Balloon().GetButtonByPosition(0);
    ASSERT_TRUE(button.IsIn());
    button.PopIn();
    driver.Backend().StepFor(0.5);
    EXPECT_TRUE(button.IsIn());
    EXPECT_FALSE(button.Pop());
    button.PopOut();
    // Two frames are too few for the button to leave, so PopIn interrupts it on its way out.
    driver.Backend().Step(2);
    button.PopIn();
    driver.Backend().StepFor(0.5);
    EXPECT_TRUE(button.IsIn());
    EXPECT_FALSE(button.Pop());
}

TEST_F(CounterTest, OnAPhoneTheScannerSharesAScreenshotOfTheItemButNotOfTheCustomer) {
    data::ScopedPlatform phone(data::Platform::Android);
    services::ShareSheet sheet(driver.DataFolder());
    services::ShareSheet::Use(&sheet);
    Click("ScanControls/ScanItemButton");
    ASSERT_NE(driver.GetEngine().Scene().Find("ScanWindowCanvas/ShareButton"), nullptr)
        << "shown for the item";
    Click("ScanWindowCanvas/ShareButton");
    sheet.Flush();
    int shared = 0;
    for (const auto& file : std::filesystem::directory_iterator(sheet.Outbox()))
        shared += file.path().string().ends_with("_screenshot.png");
    EXPECT_EQ(shared, 1);
    Click("ScanWindowCanvas/OkButton");
    Click("ScanControls/ScanNPCButton");
    ASSERT_NE(driver.GetEngine().Scene().Find("ScanWindowCanvas"), nullptr);
    EXPECT_EQ(driver.GetEngine().Scene().Find("ScanWindowCanvas/ShareButton"), nullptr)
        << "hidden for the customer";
    // Withdrawn before the local sheet is destroyed, as the global pointer would otherwise outlive
    // it.
    services::ShareSheet::Use(nullptr);
}

TEST(TradePanelTest, TheCountersControlsAreInSightOnlyDuringTheShopDay) {
    DayCycleDriver driver;
    driver.StartNewGame();
    auto inSight = [&driver](const char* path) {
        // A second lets the panel finish moving before its place is read.
        driver.Backend().StepFor(1);
        const engine::Rect& r = driver.FindInRoots(path)->GetTransform().screenRect;
        // The rectangle counts as in sight as soon as it overlaps the screen's height: with a
        // height of 1080, one starting at 1080 is just outside, and so is one ending at 0. The
        // horizontal position is not looked at.
        return r.y + r.height > 0 && r.y < driver.GetEngine().ScreenSize().y;
    };
    const char* controls[] = {"Canvas/ScanControls/ScanItemButton", "Canvas/TradeControls/DealButton"};
    for (const char* path : controls)
        EXPECT_FALSE(inSight(path)) << "under the journal: " << path;
    day::StartDayManager::Instance()->ClearJournal();
    day::MainGameDirector::Instance()->GoToMainGame();
    for (const char* path : controls)
        EXPECT_TRUE(inSight(path)) << "the shop open: " << path;
    day::MainGameDirector::Instance()->GoToEndDay();
    for (const char* path : controls)
        EXPECT_FALSE(inSight(path)) << "the end of day: " << path;
}

TEST_F(CounterTest, AStoryCharacterWithoutAnItemCanOnlyBeLookedAt) {
    Visit().Npc().SetType(data::NPCType::RECURRENT);
    // A character with no base item leaves nothing to scan, so ScanItem opens no window while
    // ScanNPC still works.
    Visit().Npc().Item().SetBaseItem(std::nullopt);
    Scan().ScanItem();
    driver.Backend().Step(2);
    EXPECT_EQ(Scanner(), nullptr);
    Scan().ScanNPC();
    driver.Backend().Step(2);
    ASSERT_NE(Scanner(), nullptr);
    EXPECT_FALSE(Scanner()->IsItem());
}

TEST_F(CounterTest, TheExpertIsOfferedOnASellersItemBeforeTheNegotiationOnceAVisit) {
    struct Case {
        const char* what;
        data::NPCType type;
        bool expert;
        bool called;
        int callsLeft;
        bool negotiating;
        bool shown;
        bool usable;
    };
    // In this order: the expert is hired once, and the negotiation once opened stays open.
    const Case cases[] = {
        {"no expert employed", data::NPCType::SELLER, false, false, 1, false, false, false},
        {"a seller", data::NPCType::SELLER, true, false, 1, false, true, true},
        {"a buyer", data::NPCType::BUYER, true, false, 1, false, false, false},
        {"called on this visit", data::NPCType::SELLER, true, true, 1, false, true, false},
        {"no call left today", data::NPCType::SELLER, true, false, 0, false, true, false},
        {"the negotiation open", data::NPCType::SELLER, true, false, 1, true, false, false},
    };
    MakeSeller(true, 1'000);
    driver.Game().InitializeCash(5'000);
    for (const Case& c : cases) {
        // Hired at the first case that asks for him; later cases find him employed and hire no
        // second one.
        if (c.expert && !rules::ShopManager::Instance()->HasEmployee(data::EmployeeType::EXPERT))
            HireExpert();
        // LetsDeal runs in the last case alone, after the earlier ones have been judged before the
        // negotiation.
        if (c.negotiating && !Balloon().IsNegotiationTime()) {
            Balloon().LetsDeal();
            driver.Backend().Step(2);
        }
        Visit().Npc().SetType(c.type);
        Visit().SetExpertCalled(c.called);
        driver.Game().SetCallExpertAvailable(c.callsLeft);
        Scan().ScanItem();
        driver.Backend().Step(2);
        ASSERT_NE(Scanner(), nullptr) << c.what;
        // Shown and usable are separate: a call already made or no call left keeps the button in
        // view but disabled, while a buyer, a missing expert or an open negotiation removes it.
        EXPECT_EQ(driver.Shown("ScanWindowCanvas/CallExpertButton"), c.shown) << c.what;
        if (c.shown) {
            EXPECT_EQ(driver.FindInRoots("ScanWindowCanvas/CallExpertButton")
                          ->GetComponent<engine::Button>()
                          ->Interactable(),
                      c.usable)
                << c.what;
        }
        CloseScanner();
    }
}

TEST_F(CounterTest, AnExpertWhoCannotEstimateTheItemStillUsesTheCall) {
    MakeSeller(true, 1'000);
    Visit().Npc().Item().SetFinalRarity(data::Rarity::LEGENDARY);
    HireExpert();
    driver.Game().SetCallExpertAvailable(2);
    Scan().ScanItem();
    driver.Backend().Step(2);
    ASSERT_NE(Scanner(), nullptr);
    data::ScriptedRandom failedCheck;
    // A draw of 1 makes the expert's check fail. The script is active for this one call, so the
    // count of draws below belongs to it alone.
    failedCheck.PushValue(1.0f);
    {
        data::ScopedRandomStream scope(failedCheck);
        Scanner()->CallExpertButton();
    }
    EXPECT_EQ(failedCheck.DrawCount(), 1)
        << "no estimate and no fake verdict is drawn after the failed check";
    // The call is used up although it brought no estimate: two calls become one, and the visit is
    // marked so that he cannot be called again.
    EXPECT_EQ(driver.Game().CallExpertAvailable(), 1);
    EXPECT_TRUE(Visit().ExpertCalled());
    EXPECT_FALSE(driver.FindInRoots("ScanWindowCanvas/CallExpertButton")
                     ->GetComponent<engine::Button>()
                     ->Interactable());
    driver.Backend().Step(2);
    // The failure is told in the general window, with the item's name, and the expert's own window
    // stays closed.
    EXPECT_FALSE(driver.Shown("CallExpertWindowCanvas"));
    engine::GameObject* description = driver.FindInRoots("GenericWindowCanvas/GenericWindow/Description");
    ASSERT_NE(description, nullptr);
    EXPECT_EQ(description->GetComponent<engine::Text>()->GetText(),
              text::WindowTexts::CallExpertFailWindowDescription(
                  text::TextManager::LocalizedItemName(Visit().Npc().Item())));
}

}  // namespace
}  // namespace korv::screens::shop
