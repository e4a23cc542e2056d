/*
 * Builds journal, shop, task report and auction texts through TextManager and compares each whole
 * string with a literal. The fixture installs a small English table whose texts bracket their
 * placeholders, so a wrong value, a wrong order or an absent part shows up in the result. Small
 * factory functions make the worker, item, shop and auction that go in, with ids that match keys
 * of the table. A scripted random stream stands in for chance, so a test that reaches a text with
 * variants has to queue the variant number before the call.
 */
#include <gtest/gtest.h>

#include "data/AuctionEvent.h"
#include "data/AuctionSell.h"
#include "data/BaseShop.h"
#include "data/Employee.h"
#include "data/EmployeeTask.h"
#include "data/InventoryItem.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "text/LocalizationTestTables.h"
#include "text/TextManager.h"

using namespace korv;
using data::EventEffect;
using data::ScriptedRandom;
using text::TextManager;

namespace {

// Each text shows its placeholders in brackets, so a result shows what filled which and in what order.
constexpr const char* FIXTURE = R"csv(Key,Text
eventEffectWon,won
eventEffectLost,lost
eventEffectValuable,valuable
eventEffectLast,last[{eventLife}]
eventEffectMore,more
eventEffectLess,less
eventEffectIncreased,up
eventEffectDecreased,down
eventEffectBetter,better
eventEffectWorse,worse
eventEffectWinLoseItem,item[{wonLost}|{eventValue}|{valuable}|{details}]
eventEffectWinLoseCash,cash[{wonLost}|{eventValue}]
eventEffectWinLoseEmp,emp[{wonLost}|{eventValue}|{details}]
eventEffectWinLoseSkill,skill[{wonLost}|{eventValue}|{details}]
eventEffectModItemPrice,price[{eventValue}|{moreLess}|{eventLast}]
eventEffectModQueue,queue[{eventValue}|{moreLess}|{eventLast}]
eventEffectModWeeklyCosts,weekly[{increasedDecreased}|{eventValue}|{eventLast}]
eventEffectModFake,fake[{increasedDecreased}|{eventValue}|{eventLast}]
eventEffectChangeRep,rep[{increasedDecreased}]
eventEffectChangeItemQuality,quality[{betterWorse}|{details}]
eventEffectChangeItemQualityAll,all[{betterWorse}]
Nice3,Nice!
shopPositionDowntown,downtown
startDayAdShopDescription,{nice}|{location}|{fPoints}{fPointsDiff}|{invSize}{invSizeDiff}|{maxCustomers}{maxCustomersDiff}|{workingLocations}{workingLocationsDiff}|{startCost}|{wCost}{wCostDiff}
startDayAdShopTitle,rent {shopName}
shopName4,Corner Shop
genericUseEmpExpert,expert
genericUseEmpRestorer,restorer
genericUseEmpForger,forger
itemName_42,Lamp
notebookItemJobDoneDesc,done[{employ}|{item}]
notebookItemJobDoneTreasureFound,treasure
notebookItemJobDoneFake,fake[{fake}]
notebookItemJobDoneFakeWord,Fake
notebookItemJobDoneAuthentic,auth[{authentic}]
notebookItemJobDoneAuthWord,genuine
notebookItemJobDoneNewEstPrice,est[{price}|{priceDifference}]
notebookItemJobDoneUnkownWord,unknown
notebookItemJobDoneFakeCreated,forged[{cost}]
notebookItemJobDoneFakeFailed,no copy
startDayAdAuctionToBuyDescription,buy[{itemsNumber}|{enoughSpace}]
startDayAdAuctionToBuyStorageDescription,storage[{itemsNumber}|{enoughSpace}]
startDayAdAuctionToBuyEnoughSpace,room
startDayAdAuctionToSellDescription,sell
startDayAdAuctionDescriptionLimit,+limit[{fameLevel}]
notebookPcLevelTalented,Talented
startDayAuctionSellResultDescriptionAuthentic,sold[{itemName}|{estimatedValue}|{sellingPrice}|{gainValue}]
startDayAuctionSellResultDescriptionFake,caught[{itemName}|{fake}]
startDayAuctionBidder,by[{currentBidder}]
startDayAuctionEndedDescription,ended[{currentBid}|{currentBidder}]
)csv";

// Expected strings are put together from these tags. Red goes with a negative difference and with
// the word for a fake, green with a difference of zero or more and with the word for a genuine
// item. The same end tag closes both.
const std::string GREEN = "<color=#248F29>";
const std::string RED = "<color=#C63B27>";
const std::string END = "</color>";

// The finished-task reports show the profession and the first name, "Expert Ada", so the surname
// set here must not turn up in them.
data::Employee Worker(data::EmployeeType type) {
    data::Employee employee;
    employee.SetEmployeeType(type);
    data::Generality name;
    name.SetName("Ada");
    name.SetSurname("Byron");
    employee.SetGenerality(name);
    return employee;
}

// Id 42 leads to the key itemName_42, which is why this item reads as "Lamp" in the results. The
// two flags are independent: authentic is what the item is, counterfeit is what it has been
// identified as. In the reports an estimate of 0 reads as unknown, and a previous estimate of 0
// leaves out the price difference.
data::InventoryItem Owned(int estimate, int previous, bool counterfeit, bool authentic = true) {
    data::BaseItem base;
    base.SetId(42);
    data::Item item;
    item.SetBaseItem(base);
    item.SetAuthentic(authentic);
    data::InventoryItem owned;
    owned.SetItem(item);
    owned.SetEstimatedPrice(estimate);
    owned.SetPreviousEstimatedPrice(previous);
    owned.SetIdentifiedAsCounterfeit(counterfeit);
    return owned;
}

// Id 4 selects shopName4 and the DOWNTOWN position selects shopPositionDowntown. Changing either
// means adding a matching row to the table, or the text shows an error marker instead of the name.
data::BaseShop Shop(int fame, int inventory, int queue, int workplaces, int price, int weekly) {
    data::BaseShop shop;
    shop.SetId(4);
    shop.SetPosition(data::Position::DOWNTOWN);
    shop.SetFamePoints(fame);
    shop.SetInventorySize(inventory);
    shop.SetMaximumQueueSize(queue);
    shop.SetWorkingLocations(workplaces);
    shop.SetPrice(price);
    shop.SetWeeklyPrice(weekly);
    return shop;
}

// Sets just the type, which picks the sentence, and the number of items, which fills {itemsNumber}
// in the two buying sentences.
data::AuctionEvent Auction(data::AuctionType type, int items) {
    data::AuctionEvent event;
    event.SetAuctionType(type);
    event.SetItemsNumber(items);
    return event;
}

// Member order matters: randomScope_ takes a reference to random_, so random_ has to be declared
// first. Destruction runs in reverse, which ends the scope while the stream it refers to still
// exists.
class JournalTextsTest : public ::testing::Test {
protected:
    test::EnglishFixtureTexts texts_{FIXTURE};
    ScriptedRandom random_;
    data::ScopedRandomStream randomScope_{random_};
};

}  // namespace

// The sign of the value goes into a word and the number is shown without it: -2 on the queue gives
// "2|less". For a text with {eventLast}, the life first fills the eventEffectLast row and that
// result is then inserted, so a life of 5 becomes last[5].
TEST_F(JournalTextsTest, EventEffectsFillTheirPlaceholdersInOrder) {
    struct Case {
        EventEffect effect;
        int value;
        int life;
        std::string details;
        std::string expected;
    };
    // Several edges are pinned here. Cash is grouped (12,000) while an item value is not (1200).
    // Details get a leading ": " when there are some and nothing when empty, and the "x" given to
    // LOSE_CASH vanishes because its row has no {details}. A reputation change of 0 counts as
    // down. SELL_FROM_AUCTION and ERROR have no sentence and give "---".
    const Case cases[] = {
        {EventEffect::QUEUE_MOD, -2, 5, "", "queue[2|less|last[5]]"},
        {EventEffect::ITEM_PRICE_MOD, 10, 3, "", "price[10|more|last[3]]"},
        {EventEffect::WIN_CASH, 12000, 1, "", "cash[won|12,000]"},
        {EventEffect::LOSE_CASH, 1500, 1, "x", "cash[lost|1,500]"},
        {EventEffect::WIN_ITEM, 2, 1, "", "item[won|2||]"},
        {EventEffect::LOSE_RARE_ITEM, 1200, 1, "Lamp", "item[lost|1200|valuable|: Lamp]"},
        {EventEffect::WIN_EMP, 1, 1, "Ada", "emp[won|1|: Ada]"},
        {EventEffect::LOSE_SKILL, 1, 1, "", "skill[lost|1|]"},
        {EventEffect::WEEKLY_COST_MOD, -20, 7, "", "weekly[down|20|last[7]]"},
        {EventEffect::FALSE_MOD, 15, 2, "", "fake[up|15|last[2]]"},
        {EventEffect::CHANGE_REP, 0, 1, "", "rep[down]"},
        {EventEffect::CHANGE_ITEM_QUALITY, 1, 1, "Lamp", "quality[better|: Lamp]"},
        {EventEffect::CHANGE_ITEM_QUALITY_ALL, -1, 1, "", "all[worse]"},
        {EventEffect::SELL_FROM_AUCTION, 1, 1, "", "---"},
        {EventEffect::ERROR, 1, 1, "", "---"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextManager::GenerateEventEffectDescription(c.effect, c.value, c.life, c.details),
                  c.expected)
            << data::EnumToString(c.effect);
}

// The first shop is the one on offer and the second is the one it is measured against. Each
// difference is offered minus current, and the start cost is shown without one.
TEST_F(JournalTextsTest, ShopAdColoursEveryDifferenceByItsSignAlone) {
    // The queued 3 picks the row Nice3 for the opening word.
    random_.PushRange(3);
    const auto same = Shop(5, 20, 8, 2, 50000, 1200);
    const std::string zero = "(" + GREEN + "+0" + END + ")";
    EXPECT_EQ(TextManager::GenerateShopAdDescription(same, same),
              "Nice!|downtown|5" + zero + "|20" + zero + "|8" + zero + "|2" + zero + "|50,000|1,200" + zero);

    // Fame 5 against 6 gives a red -1 and inventory 20 against 10 a green +10. The weekly cost of
    // 1,200 against 1,000 is a green +200 too, although it is a cost: the colour looks at the sign
    // and not at whether the change is welcome. The current shop's price of 0 leaves no trace in
    // the text.
    random_.PushRange(3);
    const auto current = Shop(6, 10, 8, 2, 0, 1000);
    EXPECT_EQ(TextManager::GenerateShopAdDescription(same, current),
              "Nice!|downtown|5(" + RED + "-1" + END + ")|20(" + GREEN + "+10" + END + ")|8" + zero + "|2" +
                  zero + "|50,000|1,200(" + GREEN + "+200" + END + ")");
    // Both queued numbers are used up, one for each description.
    EXPECT_EQ(random_.Remaining(), 0u);
    EXPECT_EQ(TextManager::GenerateShopAdTitle(same), "<color=#20A7DF>rent Corner Shop" + END);
}

// The profession decides which parts follow the opening: an expert gives a verdict and an
// estimate, a restorer the estimate alone, a forger the estimate and then the outcome of the copy.
// A treasure is reported right after the opening, before the verdict.
TEST_F(JournalTextsTest, FinishedTaskReportFollowsTheProfession) {
    data::EmployeeTask task;
    task.SetCost(700);
    data::EmployeeTask treasureTask = task;
    treasureTask.SetTreasure(true);
    data::EmployeeTask failedForgery = task;
    // A cost of -1 marks a forgery that failed, so the report ends with "no copy" instead of a
    // cost.
    failedForgery.SetCost(-1);
    struct Case {
        data::EmployeeType type;
        data::InventoryItem item;
        data::EmployeeTask task;
        std::string expected;
    };
    // The price difference is new estimate minus previous: 1500 - 2000 gives a red "- $ 500" and
    // 300 - 200 a green "+ $ 100". With an estimate of 0 the previous 300 is ignored and the
    // second slot stays empty. The table holds "Fake" with a capital, yet the verdict must read
    // "fake", so the builder lowers the word.
    const Case cases[] = {
        {data::EmployeeType::EXPERT, Owned(1500, 2000, true), treasureTask,
         "done[Expert Ada|Lamp] treasure fake[" + RED + "fake" + END + "] est[$ 1,500| (" + RED + "- $ 500" +
             END + ")]"},
        {data::EmployeeType::EXPERT, Owned(900, 0, false), task,
         "done[Expert Ada|Lamp] auth[" + GREEN + "genuine" + END + "] est[$ 900|]"},
        {data::EmployeeType::RESTORER, Owned(0, 300, false), task, "done[Restorer Ada|Lamp] est[unknown|]"},
        {data::EmployeeType::FORGER, Owned(300, 200, false), task,
         "done[Forger Ada|Lamp] est[$ 300| (" + GREEN + "+ $ 100" + END + ")] forged[" + RED + "$ 700" + END +
             "]"},
        {data::EmployeeType::FORGER, Owned(300, 0, false), failedForgery,
         "done[Forger Ada|Lamp] est[$ 300|] no copy"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextManager::JobDoneDescription(Worker(c.type), c.item, c.task), c.expected)
            << data::EnumToString(c.type);
}

// The second argument decides whether the level limit is appended, and the level given as the
// third argument is then shown by its name from the table. With false the level has no effect on
// the text.
TEST_F(JournalTextsTest, AuctionAdDescriptions) {
    using data::AuctionType;
    EXPECT_EQ(
        TextManager::GetAuctionAdDescription(Auction(AuctionType::TO_BUY, 3), false, data::PCLevel::NOVICE),
        "buy[3|room]");
    EXPECT_EQ(TextManager::GetAuctionAdDescription(Auction(AuctionType::TO_BUY_STORAGE, 12), true,
                                                   data::PCLevel::TALENTED),
              "storage[12|room]+limit[Talented]");
    EXPECT_EQ(
        TextManager::GetAuctionAdDescription(Auction(AuctionType::TO_SELL, 1), true, data::PCLevel::TALENTED),
        "sell+limit[Talented]");

    // The value 9 stands for a type the switch does not know. The capture has to exist before the
    // call, because the error is logged during it. The title and button builders must answer the
    // same "ERROR" text.
    data::LogCapture log;
    EXPECT_EQ(TextManager::GetAuctionAdDescription(Auction(static_cast<AuctionType>(9), 1), false,
                                                   data::PCLevel::NOVICE),
              "ERROR");
    EXPECT_TRUE(log.Contains(data::LogLevel::Error, "Unknown Auction Type "));
    EXPECT_EQ(TextManager::GetAuctionAdTitle(static_cast<AuctionType>(9)), "ERROR");
    EXPECT_EQ(TextManager::GetAuctionAdButtonLabel(static_cast<AuctionType>(9)), "ERROR");
}

TEST_F(JournalTextsTest, AuctionSaleResultShowsTheGainOrTheCaughtFake) {
    data::AuctionSell sale;
    auto item = Owned(0, 0, false);
    item.SetPayed(1000);
    sale.SetItemOnAuction(item);
    sale.SetItemOnAcutionSellingPrice(1800);
    EXPECT_EQ(TextManager::AuctionSellResultDescription(sale),
              "sold[Lamp|$ ???|$ 1,800| (" + GREEN + "+ $ 800" + END + ")]");

    // The item is not authentic although nobody identified it as counterfeit, so it is the
    // authentic flag that turns the sale into a caught fake. The selling price set above is still
    // there but is not shown. The reputation loss follows after a blank line, in its own brackets.
    sale.SetItemOnAuction(Owned(500, 0, false, false));
    EXPECT_EQ(TextManager::AuctionSellResultDescription(sale),
              "caught[Lamp|" + RED + "fake" + END + "]\n\n[rep[down]]");
}

// Texts carry markup such as colour tags, so a nickname must not bring in its own. "<" becomes
// "&lt;" and "&" becomes "&amp;", while ">" stays, since without an opening bracket it starts no
// tag. The "&" of an inserted "&lt;" must not be escaped a second time.
TEST_F(JournalTextsTest, ANicknameInTheBiddingIsShownAsTyped) {
    EXPECT_EQ(TextManager::GetAuctionBidder("<b>Max</b> & co"), "by[&lt;b>Max&lt;/b> &amp; co]");
    EXPECT_EQ(TextManager::AuctionEndedDescription(2500, "<color=#FF0000>"),
              "ended[$ 2,500|&lt;color=#FF0000>]");
}
