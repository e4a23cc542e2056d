/*
 * Checks the notebook window: how rows are divided over its two-page spreads, and what its
 * employee, inventory and character tabs allow at the start of a day and during the shop day.
 * Apart from one test of the page arithmetic, each test starts a new game, arranges employees,
 * items or cash directly in the game data, then opens the book and works it through buttons and
 * keys. The order matters, because the notebook draws its records from the data when a tab is
 * shown; a test that changes the data behind an open page has to have that page drawn again.
 * Outcomes are read from the page and from the shop's lists.
 */
#include <gtest/gtest.h>

#include "data/EmployeeTypeMethods.h"
#include "day/CustomerFigure.h"
#include "day/DayCycleDriver.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "rules/PCManager.h"
#include "screens/journal/EventsWorldDetails.h"
#include "screens/journal/InventoryItemRecord.h"
#include "screens/journal/TaccuinoWindowCanvas.h"
#include "screens/shop/PCStory.h"
#include "screens/shop/TableGameInfo.h"
#include "screens/shop/TaskWindow.h"
#include "text/TextManager.h"

namespace korv::screens::journal {
namespace {

using data::NotebookTab;
using day::test::DayCycleDriver;

// A plain character pointer, so it has to be wrapped in std::string before anything can be added
// to it. LEFT and RIGHT are the two faces of the open spread and already end in a slash.
constexpr const char* BOOK = "TaccuinoWindowCanvas/Notebook/";
const std::string LEFT = std::string(BOOK) + "ElementPosition1/";
const std::string RIGHT = std::string(BOOK) + "ElementPosition2/";

TEST(NotebookSpreadsTest, EachTabCountsItsSpreadsAndWhereEachFaceStarts) {
    // Employees and inventory put two rows on a spread, so 3 items need 2 spreads. World events
    // get three places on the first spread and six on each later one: 10 events are 3 + 6 + 1, so
    // 3 spreads. The character tab has 2 spreads even with no outcomes; its outcomes start on the
    // second, six to a spread, so 7 need a third. An empty tab still has a spread to show.
    struct Case {
        NotebookTab tab;
        int rows;
        int spreads;
    } cases[] = {
        {NotebookTab::EMPLOYEES, 0, 1}, {NotebookTab::EMPLOYEES, 2, 1}, {NotebookTab::INVENTORY, 3, 2},
        {NotebookTab::WORLD, 0, 1},     {NotebookTab::WORLD, 3, 1},     {NotebookTab::WORLD, 4, 2},
        {NotebookTab::WORLD, 10, 3},    {NotebookTab::CHARACTER, 0, 2}, {NotebookTab::CHARACTER, 7, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(TaccuinoWindowCanvas::PageTotalFor(c.tab, c.rows), c.spreads)
            << data::EnumToString(c.tab) << " with " << c.rows;
    // The arguments are the spread and the face, both counted from 1, and the result is a row
    // index counted from 0. Spread 2 of the events therefore starts at index 3 on the left and 6
    // on the right, after the three events of spread 1.
    EXPECT_EQ(EventsWorldDetails::FirstEvent(1, 1), 0);
    EXPECT_EQ(EventsWorldDetails::FirstEvent(2, 1), 3);
    EXPECT_EQ(EventsWorldDetails::FirstEvent(2, 2), 6);
    EXPECT_EQ(shop::PCStory::FirstOutcome(2, 1), 0);
    EXPECT_EQ(shop::PCStory::FirstOutcome(2, 2), 3);
    EXPECT_EQ(shop::PCStory::FirstOutcome(3, 1), 6);
}

/// The main game at its first start of day, with the notebook pressed open as a player does.
class NotebookTest : public ::testing::Test {
protected:
    // The book is still closed after this; each test opens it once its own data is in place.
    void SetUp() override {
        driver.StartNewGame();
        driver.Backend().StepFor(0.5);
    }

    engine::GameObject* Find(const std::string& path) { return driver.FindInRoots(path); }
    bool Shown(const std::string& path) { return driver.Shown(path); }
    engine::Button* ButtonAt(const std::string& path) { return Find(path)->GetComponent<engine::Button>(); }
    // Reads the text of the object itself and not of its children, so for a button the path has to
    // go on to its "/Label".
    std::string TextAt(const std::string& path) {
        return Find(path)->GetComponent<engine::Text>()->GetText();
    }
    // Works while the book is closed too, because closing deactivates the window object and does
    // not destroy it.
    TaccuinoWindowCanvas& Notebook() {
        return *Find("TaccuinoWindowCanvas")->GetComponent<TaccuinoWindowCanvas>();
    }
    bool Click(const std::string& path) {
        const bool pressed = driver.Backend().Click(path);
        driver.Backend().Step(2);
        return pressed;
    }
    // The wait lets the opening finish before a test presses anything inside. A failed assertion
    // here ends just this helper, and the calling test goes on.
    void OpenAtStartOfDay(const char* button) {
        ASSERT_TRUE(Click(std::string("Canvas/StartDayCanvass/GameInfo/") + button));
        driver.Backend().StepFor(1.2);
    }
    // The table's button belongs to the shop day, so driver.OpenShop() has to come first.
    void OpenFromTable() {
        ASSERT_TRUE(Click("Canvas/TableGameInfo/InventoryButton"));
        driver.Backend().StepFor(1.5);
    }

    // Returns the employee as stored in the shop, at the end of the active or the passive list
    // depending on the type. Read the Id from that result, since the local employee is never given
    // one. The reference points into the list, so copy what you need before hiring again.
    data::Employee& Hire(data::EmployeeType type, int level, const std::string& name = "Ada") {
        data::Employee employee;
        employee.SetEmployeeType(type);
        employee.SetLevel(level);
        employee.SetCost(100);
        employee.Generality().SetName(name);
        employee.Generality().SetSurname("Rossi");
        rules::ShopManager::Instance()->Hire(employee, true);
        auto& shop = driver.Game().Shop();
        return data::EmployeeTypeMethods::IsEmployeeActive(type) ? shop.ActiveEmployees().back()
                                                                 : shop.PassiveEmployees().back();
    }
    /// n plain items: authentic, without context or personality, of good quality.
    void SetInventory(int n) {
        // Copied before the list is emptied, so the inventory must hold at least one item on
        // entry. The traits are then set explicitly, because the item a new game starts with may
        // have others. The 100 passed to AddItem is the price paid, which the task test later
        // counts on.
        data::Item item = driver.Game().Shop().InventoryList().front().Item();
        item.SetContext(std::nullopt);
        item.SetPersonality(std::nullopt);
        item.SetAuthentic(true);
        item.SetQuality(data::Quality::GOOD);
        rules::ShopManager::Instance()->RemoveAllItems();
        for (int i = 0; i < n; ++i)
            rules::ShopManager::Instance()->AddItem(item, 100, 200, false);
    }
    // Counts from 0 with no range check, and gives the live item, so changes made through it are
    // changes to the game.
    data::InventoryItem& ItemAt(int index) {
        return driver.Game().Shop().InventoryList()[static_cast<std::size_t>(index)];
    }

    DayCycleDriver driver;
};

TEST_F(NotebookTest, ThreeItemsMakeTwoSpreadsAndTheSecondHasOnlyItsLeftPage) {
    SetInventory(3);
    OpenAtStartOfDay("InventoryButton");
    EXPECT_TRUE(Find("TaccuinoWindowCanvas")->ActiveSelf());
    EXPECT_EQ(Notebook().Mode(), NotebookTab::INVENTORY);
    EXPECT_EQ(Notebook().PageTotal(), 2);
    EXPECT_TRUE(Shown(RIGHT + "InventoryItemRecord"));
    // On the first spread there is nothing to go back to, so the button is hidden, not merely
    // disabled.
    EXPECT_FALSE(Shown(std::string(BOOK) + "ListPrevButton"));
    ASSERT_TRUE(Click(std::string(BOOK) + "ListNextButton"));
    EXPECT_EQ(Notebook().Page(), 2);
    EXPECT_TRUE(Shown(LEFT + "InventoryItemRecord"));
    EXPECT_FALSE(Shown(RIGHT + "InventoryItemRecord"));
    EXPECT_FALSE(Shown(std::string(BOOK) + "ListNextButton"));
    EXPECT_TRUE(Shown(std::string(BOOK) + "ListPrevButton"));
    EXPECT_FALSE(ButtonAt(std::string(BOOK) + "InventoryTab")->Interactable()) << "the tab in front";
    // The page keys do the same as the two buttons and respect the same limits.
    driver.Backend().PressKey(engine::Key::PageUp);
    driver.Backend().Step(2);
    EXPECT_EQ(Notebook().Page(), 1);
    driver.Backend().PressKey(engine::Key::PageDown);
    driver.Backend().Step(2);
    EXPECT_EQ(Notebook().Page(), 2);
    driver.Backend().PressKey(engine::Key::PageDown);
    driver.Backend().Step(2);
    EXPECT_EQ(Notebook().Page(), 2) << "no page after the last";
}

TEST_F(NotebookTest, NoEmployeeShowsTheEmptyPageAndFiringReopensTheFirstSpread) {
    OpenAtStartOfDay("EmployeesButton");
    EXPECT_EQ(Notebook().PageTotal(), 1);
    EXPECT_EQ(TextAt(LEFT + "TaccuinoListEmpty/Text"), text::TextManager::NoHiredEmployees());
    EXPECT_FALSE(Shown(std::string(BOOK) + "ListNextButton"));

    // These hires happen while the employee page is already open, so it still shows nobody.
    Hire(data::EmployeeType::ANALYST, 1);
    Hire(data::EmployeeType::CLERK, 1);
    Hire(data::EmployeeType::LUCK, 2, "Bea");
    // The tab in front cannot be pressed, so the page is refreshed by going to another tab and
    // back. Bea, third in line, then stands on the left of the second spread.
    ASSERT_TRUE(Click(std::string(BOOK) + "WorldTab"));
    ASSERT_TRUE(Click(std::string(BOOK) + "EmployeesTab"));
    ASSERT_TRUE(Click(std::string(BOOK) + "ListNextButton"));
    EXPECT_EQ(TextAt(LEFT + "EmployeeRecord/Details/NameValue"), "Bea Rossi");
    ASSERT_TRUE(Click(LEFT + "EmployeeRecord/EmployeeButton"));
    ASSERT_TRUE(Click("EmployeeFireWindowCanvas/GenericWindow/OkButton"));
    // Two employees remain and fit on one spread, so staying on page 2 would leave the book on a
    // spread that no longer exists.
    EXPECT_EQ(driver.Game().Shop().PassiveEmployees().size(), 2u);
    EXPECT_EQ(Notebook().Mode(), NotebookTab::EMPLOYEES);
    EXPECT_EQ(Notebook().Page(), 1);
    EXPECT_EQ(Notebook().PageTotal(), 1);
}

TEST_F(NotebookTest, StoppingATaskDuringTheShopDayLeavesFiringDisabled) {
    SetInventory(1);
    const data::Employee& expert = Hire(data::EmployeeType::EXPERT, 1);
    // The task is put straight into the shop's list, tied to employee and item by their ids, which
    // avoids paying for it through the task window.
    data::EmployeeTask task;
    task.SetEmployeeId(expert.Id());
    task.SetInventoryItemId(ItemAt(0).Id());
    task.SetLife(2);
    driver.Game().Shop().EmployeeTasks().push_back(task);
    driver.OpenShop();
    OpenFromTable();
    ASSERT_TRUE(Click(std::string(BOOK) + "EmployeesTab"));
    // One button serves both purposes: it stops the task while there is one and fires the employee
    // otherwise. After the stop it turns to firing, which is disabled during the shop day.
    EXPECT_EQ(TextAt(LEFT + "EmployeeRecord/EmployeeButton/Label"), text::TextManager::StopTask());
    EXPECT_TRUE(Shown(LEFT + "EmployeeRecord/TaskElements"));
    ASSERT_TRUE(Click(LEFT + "EmployeeRecord/EmployeeButton"));
    ASSERT_TRUE(Click("EmployeeStopTaskWindowCanvas/GenericWindow/OkButton"));
    EXPECT_TRUE(driver.Game().Shop().EmployeeTasks().empty());
    EXPECT_EQ(TextAt(LEFT + "EmployeeRecord/EmployeeButton/Label"), text::TextManager::FireEmployee());
    EXPECT_FALSE(ButtonAt(LEFT + "EmployeeRecord/EmployeeButton")->Interactable());
    EXPECT_FALSE(Shown(LEFT + "EmployeeRecord/TaskElements"));
}

TEST_F(NotebookTest, ATaskStartsAtCashEqualToItsCostPaidIntoThePricePaidAndTrashingEndsIt) {
    SetInventory(1);
    // The order of hiring separates the possible rules: taking the first expert would give Low,
    // taking the last of the best would give Second, and the first of the highest level gives
    // First.
    Hire(data::EmployeeType::EXPERT, 2, "Low");
    const std::string best = Hire(data::EmployeeType::EXPERT, 3, "First").Id();
    Hire(data::EmployeeType::EXPERT, 3, "Second");
    OpenAtStartOfDay("InventoryButton");
    const std::string row = LEFT + "InventoryItemRecord/";
    // The cost is asked of the record itself, so the limits below follow whatever it charges. With
    // a cost of 40, cash of 39 is refused and 40 is enough.
    const int cost = Find(row)->GetComponent<InventoryItemRecord>()->EstimateCost();
    ASSERT_GT(cost, 0);

    driver.Game().InitializeCash(cost - 1);
    ASSERT_TRUE(Click(row + "EstimateButton"));
    EXPECT_FALSE(ButtonAt("TaskWindow/GenericWindow/TaskButton")->Interactable());
    EXPECT_EQ(TextAt("TaskWindow/GenericWindow/TaskButton/Label"), text::TextManager::NotEnoughMoney());
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    ASSERT_FALSE(Shown("TaskWindow"));

    driver.Game().InitializeCash(cost);
    ASSERT_TRUE(Click(row + "EstimateButton"));
    EXPECT_EQ(Find("TaskWindow")->GetComponent<shop::TaskWindow>()->Employee().Id(), best)
        << "the first of the highest level";
    EXPECT_EQ(TextAt("TaskWindow/GenericWindow/TaskButton/Label"), text::TextManager::BeginTask());
    ASSERT_TRUE(Click("TaskWindow/GenericWindow/TaskButton"));
    EXPECT_EQ(driver.Game().Cash(), 0);
    // The fee is added to what the item has cost so far: 100 paid at first and a fee of 40 make
    // 140.
    EXPECT_EQ(ItemAt(0).Payed(), 100 + cost);
    ASSERT_EQ(driver.Game().Shop().EmployeeTasks().size(), 1u);
    // This reference points into the task list and must not be used once the trashing below has
    // removed the task.
    const data::EmployeeTask& task = driver.Game().Shop().EmployeeTasks().front();
    EXPECT_EQ(task.EmployeeId(), best);
    EXPECT_EQ(task.Cost(), cost);
    EXPECT_EQ(task.Life(), rules::ShopManager::Instance()->GetEmployee(best)->GetTaskLife(ItemAt(0).Item()));
    EXPECT_TRUE(Shown(row + "TaskElements"));
    EXPECT_FALSE(Shown(row + "EstimateButton"));

    ASSERT_TRUE(Click(row + "TrashButton"));
    ASSERT_TRUE(Click("TrashItemWindowCanvas/GenericWindow/OkButton"));
    EXPECT_TRUE(driver.Game().Shop().InventoryList().empty());
    EXPECT_TRUE(driver.Game().Shop().EmployeeTasks().empty()) << "trashing ends the item's task";
    EXPECT_EQ(TextAt(LEFT + "TaccuinoListEmpty/Text"), text::TextManager::NoItemsInInventory());
}

TEST_F(NotebookTest, OnlyAnAuthenticPlainItemNotKnownAsFakeCanBeForged) {
    // Each item after the first differs from it in a single trait, so each false in the expected
    // result has one cause: known as fake, with a context, with a personality.
    SetInventory(4);
    ItemAt(1).SetIdentifiedAsCounterfeit(true);
    data::ItemContext context;
    context.SetId(3);
    ItemAt(2).Item().SetContext(context);
    data::ItemPersonality personality;
    personality.SetId(2);
    ItemAt(3).Item().SetPersonality(personality);
    Hire(data::EmployeeType::FORGER, 1);
    OpenAtStartOfDay("InventoryButton");
    std::vector<bool> forgeable;
    // Two spreads of two faces visit the items in list order, which lets the answers be compared
    // by index. The last press finds no next page, so the book stays on the second spread for the
    // check after the loop.
    for (int spread = 0; spread < 2; ++spread) {
        for (const std::string& side : {LEFT, RIGHT})
            forgeable.push_back(ButtonAt(side + "InventoryItemRecord/ForgeButton")->Interactable());
        Click(std::string(BOOK) + "ListNextButton");
    }
    EXPECT_EQ(forgeable, (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(Shown(LEFT + "InventoryItemRecord/EstimateButton")) << "no expert, no estimate button";
}

TEST_F(NotebookTest, TheCounterCustomersWantedItemCannotBeThrownAway) {
    SetInventory(2);
    driver.OpenShop();
    // A visit can be altered once a customer has come into view, so time runs until the visible
    // queue has someone in it.
    driver.StepUntil([] { return !day::NPCQueue::Instance()->VisibleCustomerQueue().empty(); }, "a customer");
    auto& visit = *day::NPCQueue::Instance()->VisibleCustomerQueue().front()->Info();
    // The customer who arrives may want anything, so the visit is rewritten as a buyer of item 1.
    // This is done before the book opens, so that the record is drawn with the item already
    // wanted.
    visit.Npc().SetType(data::NPCType::BUYER);
    visit.Npc().SetInventoryId(ItemAt(1).Id());
    OpenFromTable();
    // Item 0 on the left is wanted by nobody and can still be thrown away, which shows that the
    // block is for the one item and not for the whole shop day.
    EXPECT_TRUE(ButtonAt(LEFT + "InventoryItemRecord/TrashButton")->Interactable());
    EXPECT_FALSE(ButtonAt(RIGHT + "InventoryItemRecord/TrashButton")->Interactable());
    EXPECT_FALSE(ButtonAt(LEFT + "InventoryItemRecord/LockButton")->Interactable())
        << "locking is for mornings";
}

TEST_F(NotebookTest, LockingTakesTheItemOffTheShelvesAndUnlockingPutsItBack) {
    SetInventory(1);
    const std::string picture = ItemAt(0).Item().BaseItem()->SpriteName();
    // Counts by picture name, which is enough because the shop holds a single item. The list is
    // fetched again at each call, so it shows the shelves as they are at that moment.
    auto onShelves = [&] {
        const auto& shown = rules::ShopManager::Instance()->ItemsInShop();
        return std::count(shown.begin(), shown.end(), picture);
    };
    ASSERT_EQ(onShelves(), 1);
    OpenAtStartOfDay("InventoryButton");
    const std::string lock = LEFT + "InventoryItemRecord/LockButton";
    ASSERT_TRUE(Click(lock));
    EXPECT_TRUE(ItemAt(0).Locked());
    EXPECT_EQ(onShelves(), 0);
    // The icon shows the present state, not what a press would do.
    EXPECT_EQ(Find(lock)->GetComponent<engine::Image>()->GetSprite()->name, "IconLock");
    EXPECT_TRUE(rules::ShopManager::Instance()->GetSellableItemsList(true).empty());
    ASSERT_TRUE(Click(lock));
    EXPECT_FALSE(ItemAt(0).Locked());
    EXPECT_EQ(onShelves(), 1);
    EXPECT_EQ(Find(lock)->GetComponent<engine::Image>()->GetSprite()->name, "IconUnlock");
}

TEST_F(NotebookTest, ASkillPointIsBoughtOnlyIfTheCashStillCoversItWhenConfirmed) {
    const int points = driver.Game().Pc().GetPCSkillValue(data::PCSkill::COMPETENCE);
    // The price depends on the points already held, so it is worked out from the current value.
    const int price = rules::PCManager::GetSkillIncrementPrice(points);
    driver.Game().InitializeCash(price);
    OpenAtStartOfDay("CharacterButton");
    const std::string button = RIGHT + "PCSkillsManager/Competence/Button";
    ASSERT_TRUE(ButtonAt(button)->Interactable());
    ASSERT_TRUE(Click(button));
    // The cash drops by one after the confirmation window has opened, so the check made when the
    // button was pressed no longer holds. The purchase has to be refused at OK, with points and
    // cash unchanged.
    driver.Game().InitializeCash(price - 1);
    ASSERT_TRUE(Click("ConfirmSkillIncrementWindowCanvas/GenericWindow/OkButton"));
    EXPECT_EQ(driver.Game().Pc().GetPCSkillValue(data::PCSkill::COMPETENCE), points) << "checked again at OK";
    EXPECT_EQ(driver.Game().Cash(), price - 1);
    EXPECT_FALSE(ButtonAt(button)->Interactable());

    driver.Game().InitializeCash(price);
    // Setting the cash directly does not redraw the open page, and the button was disabled by the
    // refusal. Initialize draws the tab again with the new cash.
    Notebook().Initialize(NotebookTab::CHARACTER, false);
    driver.Backend().Step(2);
    ASSERT_TRUE(Click(button));
    ASSERT_TRUE(Click("ConfirmSkillIncrementWindowCanvas/GenericWindow/OkButton"));
    EXPECT_EQ(driver.Game().Pc().GetPCSkillValue(data::PCSkill::COMPETENCE), points + 1);
    EXPECT_EQ(driver.Game().Cash(), 0);
    EXPECT_EQ(TextAt(RIGHT + "PCSkillsManager/Competence/Value"), std::to_string(points + 1) + " (+0)");
    EXPECT_TRUE(Shown("GenericWindowCanvas")) << "the congratulations";
}

TEST_F(NotebookTest, DuringTheShopDayNoSkillPointIsForSale) {
    // Far more cash than needed, so that the disabled buttons can be put down to the time of day
    // and not to the price.
    driver.Game().InitializeCash(10'000'000);
    driver.OpenShop();
    OpenFromTable();
    ASSERT_TRUE(Click(std::string(BOOK) + "CharacterTab"));
    for (const char* skill : {"Competence", "Charisma", "Insight", "Luck"}) {
        const std::string button = RIGHT + "PCSkillsManager/" + skill + "/Button";
        EXPECT_FALSE(ButtonAt(button)->Interactable()) << skill;
        EXPECT_EQ(TextAt(button + "/Label"), text::TextManager::AvailableInStartDay()) << skill;
    }
}

TEST_F(NotebookTest, TwoQuickBackKeysCloseTheNotebookOnceAndBringTheTableTabBack) {
    driver.OpenShop();
    OpenFromTable();
    ASSERT_TRUE(Find("TaccuinoWindowCanvas")->ActiveSelf());
    driver.Backend().PressKey(engine::Key::Escape);
    // A single step keeps the second key inside the closing animation, which is the moment being
    // tested.
    driver.Backend().Step();
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step();
    EXPECT_TRUE(Notebook().Closing());
    driver.Backend().StepFor(1.5);
    EXPECT_FALSE(Find("TaccuinoWindowCanvas")->ActiveSelf());
    EXPECT_FALSE(Shown("QuitGameWindowCanvas")) << "the second key went to the closing notebook";
    auto* table = Find("Canvas/TableGameInfo");
    EXPECT_TRUE(table->GetComponent<shop::TableGameInfo>()->IsIn());
    EXPECT_EQ(table->GetComponent<engine::Animator>()->CurrentStateName(), "In");
    EXPECT_TRUE(ButtonAt("Canvas/TableGameInfo/InventoryButton")->Interactable());
    // Opening again shows that the closing state was cleared and that the table's button works as
    // before.
    OpenFromTable();
    EXPECT_TRUE(Find("TaccuinoWindowCanvas")->ActiveSelf()) << "and it opens again";
}

}  // namespace
}  // namespace korv::screens::journal
