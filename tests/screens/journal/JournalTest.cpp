/*
 * Checks the daily page of ads, from the random draw of its slots to what an answered ad changes
 * in the game. One test drives an AdList by itself; the others share a fixture that starts a new
 * game, finds objects by their path in the scene and presses them through the driver's backend.
 * Results are read from the screen, as labels, colours and open windows, and from the game data,
 * as cash, employees and shop. A test that edits the ad lists has to call Repopulate before it
 * looks at the page, since the ads already there were built from the earlier data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/EmployeeTypeMethods.h"
#include "data/RandomStream.h"
#include "day/DayCycleDriver.h"
#include "day/StartDayManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/ShopManager.h"
#include "screens/KeyboardSteps.h"
#include "screens/journal/AdList.h"
#include "screens/journal/DummyAdAsset.h"
#include "screens/journal/EmployeeAdAsset.h"
#include "screens/journal/EventAdAsset.h"
#include "screens/journal/ShopForRentAdAsset.h"
#include "screens/menus/GenericWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {
namespace {

using day::test::DayCycleDriver;
using text::TextManager;

// These prefixes end in a slash so that a child's name can be added directly.
const std::string PAGE = "Canvas/StartDayCanvass/DailyJournal/AdList/";
const std::string HIRE = "EmployeeHireWindowCanvas/GenericWindow/";
const std::string RENT = "ShopRentWindowCanvas/GenericWindow/";

// Slots count from 1, not 0, and the path has no trailing slash, so callers add "/" before a
// child's name.
std::string Slot(int n) {
    return PAGE + AdList::POSITION_PREFIX + std::to_string(n);
}

TEST(AdListDrawTest, TenDrawsTakeEverySlotOnceAndTheLastIsAlwaysSlotTen) {
    AdList list;
    // The draw is random, so one lucky order would prove little; fixed seeds give forty repeatable
    // orders. The same list serves them all, so InitializeAdPositionsList also has to refill a
    // list that the previous round emptied.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        data::RandomStream::Seed(seed);
        list.InitializeAdPositionsList();
        std::set<int> taken;
        for (int draw = 1; draw <= AdList::TOTAL_ARTICLE_SLOTS; ++draw) {
            const int slot = list.GetNextRandomFreePosition();
            // Slot 10 is refused for draws 1 to 9. Together with the ten distinct values checked
            // below, that leaves slot 10 for the tenth draw.
            if (draw < AdList::TOTAL_ARTICLE_SLOTS) {
                EXPECT_NE(slot, 10) << "seed " << seed << " draw " << draw;
            }
            taken.insert(slot);
        }
        EXPECT_EQ(taken.size(), 10u);
        // An exhausted list answers -1 instead of repeating a slot.
        EXPECT_EQ(list.GetNextRandomFreePosition(), -1);
    }
}

/// The main game at its first start of day, its page pressed as a player does.
class JournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        driver.StartNewGame();
        driver.Backend().StepFor(1.0);
    }

    engine::GameObject* Find(const std::string& path) { return driver.FindInRoots(path); }
    bool Shown(const std::string& path) { return driver.Shown(path); }
    // Counts instead of just finding, so that a window opened twice by a double press shows up as
    // 2. A closed window may still be among the roots until it is destroyed, so those pending
    // destruction are left out.
    int OpenCount(const std::string& root) {
        int n = 0;
        for (const auto& object : driver.GetEngine().Scene().Roots())
            n += object->Name() == root && !object->PendingDestroy();
        return n;
    }
    // The result tells whether the press reached something, and is taken before the three steps
    // that let its effects happen. Tests ignore it on purpose for a second press that may be
    // blocked.
    bool Click(const std::string& path) {
        const bool pressed = driver.Backend().Click(path);
        driver.Backend().Step(3);
        return pressed;
    }
    // Neither the object nor its button is checked for null, so the path must exist when this is
    // called.
    engine::Button& ButtonAt(const std::string& path) { return *Find(path)->GetComponent<engine::Button>(); }
    std::string Label(const std::string& path) {
        return Find(path)->GetComponentInChildren<engine::Text>(true)->GetText();
    }
    /// The first slot holding an ad of that kind.
    template <class Ad>
    std::string SlotOf() {
        // Gives the path of the ad itself, not of its slot, for example Slot(4) + "/" + the ad's
        // name. With no such ad it gives an empty string, which callers should assert against
        // before building longer paths from it.
        for (int n = 1; n <= AdList::TOTAL_ARTICLE_SLOTS; ++n)
            if (engine::GameObject* slot = Find(Slot(n)); slot && !slot->Children().empty())
                if (slot->Children().front()->GetComponent<Ad>())
                    return Slot(n) + "/" + slot->Children().front()->Name();
        return {};
    }
    /// The page drawn again from the game's lists, as a reloaded start of day does.
    void Repopulate() {
        // The step between clearing and filling gives the old ads time to go. SlotOf takes a
        // slot's first child without asking whether it is pending destruction, so an old ad left
        // in place could be mistaken for the new one.
        day::StartDayManager::Instance()->ClearJournal();
        driver.Backend().Step(1);
        AdList::Instance()->PopulatePage();
        driver.Backend().Step(1);
    }
    // A multiset keeps two ads with equal titles apart from one, yet ignores which slot each ad
    // was drawn into.
    std::multiset<std::string> PageTitles() {
        std::multiset<std::string> titles;
        for (int n = 1; n <= AdList::TOTAL_ARTICLE_SLOTS; ++n)
            for (const auto& ad : Find(Slot(n))->Children())
                if (!ad->PendingDestroy())
                    titles.insert(ad->Find("Title")->GetComponent<engine::Text>()->GetText());
        return titles;
    }

    DayCycleDriver driver;
};

TEST_F(JournalTest, TheDayOpensOnTenAdsWithAFillerInTheTenthSlot) {
    const data::Game& game = driver.Game();
    EXPECT_EQ(game.EmployeeAdList().size() + game.ShopAdList().size() + game.EventAdList().size() +
                  game.RewardAdList().size() + game.AuctionAdList().size() + game.DummyAdList().size(),
              10u);
    EXPECT_TRUE(game.RewardAdList().empty()) << "no rewarded video on the desktop: a filler instead";
    // This has to be a fatal check: the next expectation takes the front child of slot 10, which
    // must not be done on an empty list.
    for (int n = 1; n <= AdList::TOTAL_ARTICLE_SLOTS; ++n)
        ASSERT_EQ(Find(Slot(n))->Children().size(), 1u) << "slot " << n;
    EXPECT_NE(Find(Slot(10))->Children().front()->GetComponent<DummyAdAsset>(), nullptr);
    EXPECT_EQ(Label("Canvas/StartDayCanvass/Cartello/OpenButton"), "OPEN");
    EXPECT_EQ(Label("Canvas/StartDayCanvass/DailyJournal/CalendarDayValue"), "1");
}

TEST_F(JournalTest, AReloadedStartOfDayShowsTheSameAdsAndDrawsNothingNew) {
    const auto titles = PageTitles();
    const int day = driver.Game().Day();
    // Reads the list through the driver at each call, so the second call sees the game as loaded,
    // while the first result is a copy that outlives the reload. The cost is joined to the name so
    // that a candidate drawn anew under the same name would still be noticed.
    auto names = [this] {
        std::vector<std::string> all;
        for (const auto& employee : driver.Game().EmployeeAdList())
            all.push_back(employee.Generality().Name() + " " + std::to_string(employee.Cost()));
        return all;
    };
    const auto employees = names();
    driver.ReloadFromSave();
    driver.Backend().StepFor(1.0);
    EXPECT_EQ(driver.Game().Day(), day);
    EXPECT_EQ(names(), employees);
    EXPECT_EQ(PageTitles(), titles);
}

TEST_F(JournalTest, TheEventCircleIsGreenForAGoodEventAndRedForABadOne) {
    for (bool positive : {true, false}) {
        data::DirectEvent event;
        event.SetId(1);
        event.SetPositive(positive);
        // Replaces the whole list with one event, so the event ad that SlotOf finds can be no
        // other.
        driver.Game().EventAdList() = {event};
        Repopulate();
        const std::string ad = SlotOf<EventAdAsset>();
        ASSERT_FALSE(ad.empty());
        const data::Color want = positive ? TextManager::GREEN_TEXT_COLOR : TextManager::RED_TEXT_COLOR;
        const engine::Color got = Find(ad + "/Circle")->GetComponent<engine::Image>()->GetColor();
        EXPECT_EQ(got.r, want.r) << positive;
        EXPECT_EQ(got.g, want.g) << positive;
        // Unlike a job or rent ad, which is used up once accepted, an event ad can be read again
        // after its window is closed.
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(Click(ad));
            EXPECT_EQ(OpenCount("EventAdWindowCanvas"), 1) << "every press opens the window again";
            ASSERT_TRUE(Click("EventAdWindowCanvas/GenericWindow/OkButton"));
        }
    }
}

TEST_F(JournalTest, PressingOpenTwiceClosesThePageOnce) {
    const std::string open = "Canvas/StartDayCanvass/Cartello/OpenButton";
    ASSERT_TRUE(Click(open));
    EXPECT_FALSE(ButtonAt(open).Interactable());
    // The result is ignored because the button is already disabled; what matters is that this
    // press does not disturb the closing.
    Click(open);
    driver.StepUntil([this] { return driver.InState("MainGame"); }, "the shop day");
    // Runs on past the change of state, so that a second closing set off by the extra press would
    // have time to show.
    driver.Backend().StepFor(1.0);
    EXPECT_TRUE(driver.InState("MainGame"));
    EXPECT_TRUE(
        driver.GetEngine().Scene().FindObjectsWithTag(day::StartDayManager::JOURNAL_ARTICLE_TAG).empty());
    EXPECT_FALSE(Shown("Canvas/StartDayCanvass"));
}

TEST_F(JournalTest, HiringNeedsTheWholeCostAndTheAnsweredAdTakesNoMorePresses) {
    const std::string ad = SlotOf<EmployeeAdAsset>();
    ASSERT_FALSE(ad.empty());
    // A copy, because the cost is still needed after presses that may change the ad.
    const data::Employee candidate = Find(ad)->GetComponent<EmployeeAdAsset>()->Employee();
    struct Case {
        int cash;
        bool hires;
    } cases[] = {{candidate.Cost() - 1, false}, {candidate.Cost(), true}};
    // The refused case comes first, since a successful hire uses up the ad. For a cost of 500,
    // cash of 499 gives a disabled button and a cancelled window, then cash of 500 gives a hire
    // that leaves 0.
    for (const Case& c : cases) {
        driver.Game().InitializeCash(c.cash);
        ASSERT_TRUE(Click(ad + "/AdButton"));
        Click(ad + "/AdButton");
        ASSERT_EQ(OpenCount("EmployeeHireWindowCanvas"), 1) << "an open window blocks the page";
        EXPECT_EQ(ButtonAt(HIRE + "OkButton").Interactable(), c.hires) << c.cash;
        EXPECT_EQ(Label(HIRE + "OkButton"),
                  c.hires ? TextManager::HireEmployee() : TextManager::NotEnoughMoney());
        if (!c.hires) {
            ASSERT_TRUE(Click(HIRE + "CancelButton"));
            continue;
        }
        ASSERT_TRUE(Click(HIRE + "OkButton"));
        // A second press on OK must not hire or charge again; the count of 1 and the cash of 0
        // below would show it.
        Click(HIRE + "OkButton");
    }
    EXPECT_EQ(rules::ShopManager::Instance()->TotalEmployeeCount(), 1);
    EXPECT_EQ(driver.Game().Cash(), 0);
    EXPECT_EQ(OpenCount("EmployeeHireWindowCanvas"), 0);
    EXPECT_EQ(OpenCount("GenericWindowCanvas"), 1) << "the congratulation";
    EXPECT_TRUE(Shown(ad + "/XText"));
    EXPECT_FALSE(Click(ad + "/AdButton")) << "an answered ad has nothing to press";
}

TEST_F(JournalTest, TheArrowsChooseAnAdAndReturnOpensItButHiresOnlyWhenTheHireIsChosen) {
    using test::ChooseWithArrows;
    const std::string ad = SlotOf<EmployeeAdAsset>();
    ASSERT_FALSE(ad.empty());
    // Plenty of cash keeps the hire button usable, so a Return that hires nobody cannot be
    // explained by lack of money.
    driver.Game().InitializeCash(1'000'000);
    auto& engine = driver.GetEngine();
    auto press = [this](engine::Key key) {
        driver.Backend().PressKey(key);
        driver.Backend().StepFor(0.5);
    };
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), Find(ad + "/AdButton")->Path()));
    press(engine::Key::Return);
    ASSERT_EQ(OpenCount("EmployeeHireWindowCanvas"), 1);
    // The newly opened window has no answer chosen yet. Without this, holding or repeating Return
    // on the ad would hire by accident.
    press(engine::Key::Return);
    EXPECT_EQ(OpenCount("EmployeeHireWindowCanvas"), 1) << "Return alone answers nothing";
    EXPECT_EQ(rules::ShopManager::Instance()->TotalEmployeeCount(), 0);
    ASSERT_TRUE(ChooseWithArrows(engine, driver.Backend(), HIRE + "OkButton"));
    press(engine::Key::Return);
    EXPECT_EQ(rules::ShopManager::Instance()->TotalEmployeeCount(), 1);
}

TEST_F(JournalTest, AnEmployeeOfAKindAlreadyFullShowsTheWarningAndKeepsTheHireWindow) {
    const std::string ad = SlotOf<EmployeeAdAsset>();
    ASSERT_FALSE(ad.empty());
    const data::Employee candidate = Find(ad)->GetComponent<EmployeeAdAsset>()->Employee();
    // Makes room for ten, so that the limit met below is the one for the kind of employee and not
    // the size of the shop.
    driver.Game().Shop().BaseShop()->SetWorkingLocations(10);
    // An active kind is full at three employees, any other at one.
    const int full = data::EmployeeTypeMethods::IsEmployeeActive(candidate.EmployeeType()) ? 3 : 1;
    for (int i = 0; i < full; ++i)
        rules::ShopManager::Instance()->Hire(candidate, true);
    // Set after the hires above, so their effect on cash does not matter. Cash equal to the cost
    // also keeps OK enabled: the full kind is discovered when OK is pressed, not shown by the
    // button.
    driver.Game().InitializeCash(candidate.Cost());
    ASSERT_TRUE(Click(ad + "/AdButton"));
    ASSERT_TRUE(ButtonAt(HIRE + "OkButton").Interactable());
    ASSERT_TRUE(Click(HIRE + "OkButton"));
    EXPECT_EQ(OpenCount("MultipleEmployeeNotAllowedWindowCanvas"), 1);
    EXPECT_EQ(OpenCount("EmployeeHireWindowCanvas"), 1);
    EXPECT_EQ(rules::ShopManager::Instance()->TotalEmployeeCount(), full);
    EXPECT_EQ(driver.Game().Cash(), candidate.Cost());
}

TEST_F(JournalTest, RentingNeedsTheWholePriceAndPaysItOnce) {
    const std::string ad = SlotOf<ShopForRentAdAsset>();
    ASSERT_FALSE(ad.empty());
    const data::BaseShop offered = Find(ad)->GetComponent<ShopForRentAdAsset>()->NewShop();
    // Poorer case first, as renting uses up the ad. At a price of 800, cash of 799 is refused and
    // 800 is accepted, leaving 0.
    for (int cash : {offered.Price() - 1, offered.Price()}) {
        driver.Game().InitializeCash(cash);
        ASSERT_TRUE(Click(ad + "/AdButton"));
        const bool enough = cash == offered.Price();
        EXPECT_EQ(ButtonAt(RENT + "OkButton").Interactable(), enough) << cash;
        if (!enough) {
            EXPECT_EQ(Label(RENT + "OkButton"), TextManager::NotEnoughMoney());
            ASSERT_TRUE(Click(RENT + "CancelButton"));
            continue;
        }
        ASSERT_TRUE(Click(RENT + "OkButton"));
        Click(RENT + "OkButton");
    }
    EXPECT_EQ(driver.Game().Shop().BaseShop()->Id(), offered.Id());
    EXPECT_EQ(driver.Game().Cash(), 0);
    EXPECT_EQ(OpenCount("GenericWindowCanvas"), 1);
    EXPECT_TRUE(Shown(ad + "/XText"));
}

TEST_F(JournalTest, AShopThatBringsANewLevelShowsTheLevelUpAfterTheCongratulation) {
    auto& shops = driver.Game().ShopAdList();
    ASSERT_FALSE(shops.empty());
    const data::PCLevel before = driver.Game().Level();
    // Every offer is changed because the one SlotOf will find is not known beforehand. Fame above
    // that of the present shop is what raises the level, and the price of 0 keeps cash out of the
    // test.
    for (data::BaseShop& shop : shops) {
        shop.SetFamePoints(driver.Game().Shop().BaseShop()->FamePoints() + 8);
        shop.SetPrice(0);
        shop.SetInventorySize(100);
    }
    Repopulate();
    const std::string ad = SlotOf<ShopForRentAdAsset>();
    ASSERT_TRUE(Click(ad + "/AdButton"));
    ASSERT_TRUE(ButtonAt(RENT + "OkButton").Interactable()) << Label(RENT + "OkButton");
    ASSERT_TRUE(Click(RENT + "OkButton"));
    ASSERT_EQ(OpenCount("GenericWindowCanvas"), 1);
    EXPECT_EQ(Label("GenericWindowCanvas/GenericWindow/Title"), TextManager::CongratsTitle());
    // The level has already risen while the congratulation is still open; just its announcement
    // waits for OK.
    ASSERT_GT(driver.Game().Level(), before);
    ASSERT_TRUE(Click("GenericWindowCanvas/GenericWindow/OkButton"));
    // Both messages use the same window name, so the count shows that they don't overlap and the
    // title tells which one is open.
    ASSERT_EQ(OpenCount("GenericWindowCanvas"), 1);
    EXPECT_EQ(Label("GenericWindowCanvas/GenericWindow/Title"), TextManager::NextLevelReachedTitle());
}

}  // namespace
}  // namespace korv::screens::journal
