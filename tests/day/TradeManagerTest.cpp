/*
 * Plays the trade at the shop counter through whole deals and refusals, and checks cash,
 * inventory, reputation, daily statistics and the queue afterwards. The fixture makes a scene,
 * runs frames until the queue presents a customer and installs a trade service in which his price
 * is already named. The tests then call the trade manager directly and read from the scripted
 * counter which window came up. The game and its shop outlive the scenes made within a test, so
 * each round first sets or resets the values it is going to measure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopDayPlayer.h"
#include "data/RandomStream.h"
#include "storage/SaveService.h"
#include "text/WindowTexts.h"

namespace korv::day {
namespace {

using data::GameStatType;

int Stat(rules::GameManager& games, GameStatType type) {
    return games.Game().GameStats().GetStats(type).DailyTotal();
}

// The first customer of a seeded day at the counter, his negotiation open with his own price
// named, and cash enough for any seller.
class TradeManagerTest : public ::testing::Test {
protected:
    // The order of these three members matters: the seeded stream is in scope before ShopDay's
    // constructor starts the new game, and it is still in scope when the day is torn down.
    data::SeededRandom seeded{18};
    data::ScopedRandomStream scope{seeded};
    test::ShopDay day;

    /// The first customer of a fresh scene until one of this type comes.
    void BringFirst(data::NPCType type) {
        // The same game goes on through the tries, so the daily statistics are reset in each one;
        // otherwise customers from discarded tries would show up in the totals the tests compare.
        for (int tries = 0; tries < 50; ++tries) {
            day.MakeScene();
            day.games.Game().GameStats().ResetDailyStats();
            if (BringFirstCustomer() && day.counter.presented->Npc().Type() == type)
                return;
        }
        // FAIL returns without a value, which is why this helper is void and the search for a
        // single customer is a separate bool method.
        FAIL() << "no " << data::EnumName(type) << " came first";
    }

    // False means that nobody came within 200 frames or that a RECURRENT customer did; BringFirst
    // then tries again, while other callers assert on the result.
    bool BringFirstCustomer() {
        day.games.Game().Earn(1'000'000);
        // A customer left over from an earlier scene would end the waiting loop before its first
        // frame.
        day.counter.presented.reset();
        day.queue->Initialize(false);
        for (int frame = 0; frame < 200 && !day.counter.presented; ++frame)
            day.headless.Step();
        if (!day.counter.presented || day.counter.presented->Npc().Type() == data::NPCType::RECURRENT)
            return false;
        day.queue->LetsDealEffectOnQueue();
        // This stream hides the seeded one only until the function returns. It holds a single
        // value, 0.0, for the trade service made below, so the customer's opening does not depend
        // on where the seeded stream stands.
        data::ScriptedRandom namesPrice;
        namesPrice.PushValue(0.0f);
        data::ScopedRandomStream scripted(namesPrice);
        day.trade->SetTradeService(std::make_unique<rules::TradeService>(
            day.counter.presented->Npc(), 0, *rules::PCManager::Instance(), *rules::ShopManager::Instance()));
        return true;
    }
};

TEST_F(TradeManagerTest, EachWayOfClosingTheTradeRunsOnce) {
    struct Case {
        std::string name;
        std::function<void(TradeManager&)> action;
        int deals, noDeals;
    };
    // Each action takes the manager as an argument because MakeScene replaces it in every round.
    // The two numbers are the daily totals expected after the action has been called twice.
    const std::vector<Case> cases{
        {"Deal", [](TradeManager& t) { t.DealButton(); }, 1, 0},
        {"ExecuteDeal", [](TradeManager& t) { t.ExecuteDeal(); }, 1, 0},
        {"No deal", [](TradeManager& t) { t.NoDealButton(); }, 0, 1},
        {"ExecuteNoDeal", [](TradeManager& t) { t.ExecuteNoDeal(true); }, 0, 1},
    };
    for (const Case& c : cases) {
        day.MakeScene();
        day.games.Game().GameStats().ResetDailyStats();
        ASSERT_TRUE(BringFirstCustomer()) << c.name;
        // Taken while the customer is still counted, so the last check, one less than this, shows
        // that two calls remove one customer and not two.
        const auto queueBefore = day.queue->TotalCustomerQueue().size();
        c.action(*day.trade);
        // Closes the window as the player would, for the ways of ending the trade that open one.
        // The flag is then lowered so that a window opened by the second call would be noticed.
        if (day.counter.windowOpen)
            day.queue->EndTradeWindowClosed();
        day.counter.windowOpen = false;
        // Measured after the first call has taken full effect; the second call must leave both
        // values as they are.
        const int cash = day.games.Game().Cash();
        const auto inventory = day.games.Game().Shop().InventoryList().size();

        // The repeated call finds no trade service any more. For "Deal" the totals must stay at
        // one deal, no refusal and one customer.
        c.action(*day.trade);
        EXPECT_FALSE(day.counter.windowOpen) << c.name;
        EXPECT_EQ(day.trade->TradeService(), nullptr) << c.name;
        EXPECT_EQ(day.games.Game().Cash(), cash) << c.name;
        EXPECT_EQ(day.games.Game().Shop().InventoryList().size(), inventory) << c.name;
        EXPECT_EQ(Stat(day.games, GameStatType::DEALS), c.deals) << c.name;
        EXPECT_EQ(Stat(day.games, GameStatType::NO_DEALS), c.noDeals) << c.name;
        EXPECT_EQ(Stat(day.games, GameStatType::CUSTOMERS), 1) << c.name;
        EXPECT_EQ(day.queue->TotalCustomerQueue().size(), queueBefore - 1) << c.name;
    }
}

// A seller's price equal to the cash is paid; one above it is refused with its window, buys
// nothing, counts no customer and sends him away when the window closes.
TEST_F(TradeManagerTest, ASellerIsPaidOnlyWhenTheCashCoversHisPrice) {
    // With a price of 100, the first round leaves 100 in cash, which becomes 0 with one more item
    // in the shop. The second leaves 99, which stays 99 with the inventory unchanged.
    for (const int shortBy : {0, 1}) {
        SCOPED_TRACE("cash short by " + std::to_string(shortBy));
        BringFirst(data::NPCType::SELLER);
        data::Game& game = day.games.Game();
        const int price = day.trade->TradeService()->Trade().Offer();
        // Emptying the cash first removes the million earned while fetching the customer, so the
        // next line sets the exact amount.
        game.Pay(game.Cash());
        game.Earn(price - shortBy);
        const auto inventory = game.Shop().InventoryList().size();
        day.trade->DealButton();
        EXPECT_TRUE(day.counter.windowOpen);
        // True in both rounds: a seller who cannot be paid leaves just like one who was, unlike
        // the seller who meets a full inventory.
        EXPECT_TRUE(day.queue->DoNextPlease());
        EXPECT_EQ(game.Shop().InventoryList().size(), inventory + (shortBy ? 0 : 1));
        EXPECT_EQ(game.Cash(), shortBy ? price - shortBy : 0);
        EXPECT_EQ(Stat(day.games, GameStatType::DEALS), shortBy ? 0 : 1);
        EXPECT_EQ(Stat(day.games, GameStatType::CUSTOMERS), shortBy ? 0 : 1);
        if (shortBy) {
            EXPECT_EQ(day.counter.windowText, text::WindowTexts::NotEnoughMoney());
        }
        day.counter.windowOpen = false;
    }
}

// With no room for the item, both ways of agreeing are refused with their window, the seller stays
// and the trade goes on as it was: the same price named, no deal taken.
TEST_F(TradeManagerTest, AFullInventoryRefusesTheDealAndTheTradeGoesOn) {
    BringFirst(data::NPCType::SELLER);
    data::Game& game = day.games.Game();
    // The capacity is set to the number of items already held, which leaves no free place whatever
    // the new game began with.
    game.Shop().BaseShop()->SetInventorySize(static_cast<int>(game.Shop().InventoryList().size()));
    // Held by reference so that the loop can show that the very same service object is still
    // installed after each refusal.
    rules::TradeService& trade = *day.trade->TradeService();
    const int price = trade.Trade().Offer();
    // Countering with the price he has named is the second way of agreeing. It runs on the trade
    // that the first refusal left behind, so it also shows that this trade is still usable.
    for (const auto& attempt : std::vector<std::function<void()>>{[&] { day.trade->DealButton(); },
                                                                  [&] { day.trade->CounterOffer(price); }}) {
        day.counter.windowOpen = false;
        attempt();
        EXPECT_TRUE(day.counter.windowOpen);
        EXPECT_EQ(day.counter.windowText, text::WindowTexts::NotEnoughInventory());
        EXPECT_FALSE(day.queue->DoNextPlease()) << "the seller stays at the counter";
        ASSERT_EQ(day.trade->TradeService(), &trade);
        EXPECT_FALSE(trade.Trade().Deal());
        EXPECT_EQ(trade.Trade().Offer(), price);
    }
    // One free place is enough for the same trade to close, and the single deal counted shows that
    // the two refusals added none.
    game.Shop().BaseShop()->SetInventorySize(game.Shop().BaseShop()->InventorySize() + 1);
    day.trade->DealButton();
    EXPECT_EQ(Stat(day.games, GameStatType::DEALS), 1);
}

// Selling a fake costs reputation by what the player knew; the deal is in the save at once, so a
// quit with the end-of-trade window still open keeps it.
TEST_F(TradeManagerTest, SellingAFakeCostsByWhatThePlayerKnewAndTheDealIsSaved) {
    const struct {
        bool authentic, known;
        int reputationChange;
    } cases[] = {{false, true, -5}, {false, false, -2}, {true, false, 0}};
    // Every round starts from a reputation of 50, so the results are 45 for a known fake, 48 for
    // an unknown one and 50 for an authentic item.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.authentic ? "authentic" : c.known ? "known fake" : "unknown fake");
        BringFirst(data::NPCType::BUYER);
        data::Game& game = day.games.Game();
        // The buyer names his item by its inventory id; the flags have to be set on that very
        // item, and before the deal is struck.
        data::InventoryItem* wanted =
            rules::ShopManager::Instance()->FindInventoryItem(day.counter.presented->Npc().InventoryId());
        ASSERT_NE(wanted, nullptr);
        wanted->Item().SetAuthentic(c.authentic);
        wanted->SetIdentifiedAsCounterfeit(c.known);
        game.SetReputation(50);
        day.trade->ExecuteDeal();
        EXPECT_EQ(game.Reputation(), 50 + c.reputationChange);
        ASSERT_TRUE(day.counter.windowOpen);
        // Read back before the window is closed, so the save cannot come from the closing step.
        const auto saved = storage::SaveService::LoadGame();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->Cash(), game.Cash());
        EXPECT_EQ(saved->Reputation(), game.Reputation());
        EXPECT_EQ(saved->Shop().InventoryList().size(), game.Shop().InventoryList().size());
        day.counter.windowOpen = false;
    }
}

}  // namespace
}  // namespace korv::day
