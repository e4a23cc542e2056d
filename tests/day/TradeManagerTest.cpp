#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ShopDayPlayer.h"
#include "data/RandomStream.h"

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
    data::SeededRandom seeded{18};
    data::ScopedRandomStream scope{seeded};
    test::ShopDay day;

    bool BringFirstCustomer() {
        day.games.Game().Earn(1'000'000);
        day.counter.presented.reset();
        day.queue->Initialize(false);
        for (int frame = 0; frame < 200 && !day.counter.presented; ++frame)
            day.headless.Step();
        if (!day.counter.presented || day.counter.presented->Npc().Type() == data::NPCType::RECURRENT)
            return false;
        day.queue->LetsDealEffectOnQueue();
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
        const auto queueBefore = day.queue->TotalCustomerQueue().size();
        c.action(*day.trade);
        if (day.counter.windowOpen)
            day.queue->EndTradeWindowClosed();
        day.counter.windowOpen = false;
        const int cash = day.games.Game().Cash();
        const auto inventory = day.games.Game().Shop().InventoryList().size();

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

}  // namespace
}  // namespace korv::day
