/*
 * Checks how an item put up for auction is settled: on which days a result is due, what it does to
 * cash, reputation and statistics, and what happens with nothing on sale. The service's calls take
 * no game argument, so each test first brings the fixture's game to the wanted day and sale, then
 * calls the service and reads the same game back. Settling consumes the sale, so whatever a check
 * needs from it has to be read beforehand.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/GameStatType.h"
#include "rules/AuctionSellResultService.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "text/TextManager.h"

using namespace korv;
using data::EventEffect;
using data::WindowAudioType;
using rules::AuctionSellResultService;

namespace {

class AuctionSellResultServiceTest : public ::testing::Test {
protected:
    void SetUp() override { manager.StartNewGame(); }

    data::Game& Game() { return manager.Game(); }

    void ToDay(int day) {
        // The day only moves forward: asking for a day already passed changes nothing, so a table
        // of cases has to start a new game before each one.
        while (Game().Day() < day)
            Game().IncrementDay();
    }

    // An id of 0 makes a sale that counts as no item at all, which the tests use as their second
    // form of nothing on sale.
    void PutOnSale(bool authentic, int baseItemId = 12) {
        data::BaseItem base;
        base.SetId(baseItemId);
        data::Item item;
        item.SetBaseItem(base);
        item.SetAuthentic(authentic);
        data::InventoryItem owned;
        owned.SetItem(item);
        owned.SetPayed(400);
        owned.SetEstimatedPrice(900);
        data::AuctionSell sale;
        sale.SetItemOnAuction(owned);
        sale.SetItemOnAcutionSellingPrice(1'000);
        Game().SetCurrentAuctionSell(sale);
    }

    rules::GameManager manager;
    rules::ShopManager shop{manager};
};

}  // namespace

TEST_F(AuctionSellResultServiceTest, OnlyOnAWeeksSixthDayWithAnItemOnSale) {
    const struct {
        int day;
        bool onSale;
        int baseItemId;
        bool expected;
    } cases[] = {
        {6, true, 12, true},  {13, true, 12, true}, {34, true, 12, true}, {5, true, 12, false},
        {7, true, 12, false}, {1, true, 12, false}, {6, false, 0, false}, {6, true, 0, false},
    };
    for (const auto& c : cases) {
        // Needed because the cases are not in day order: after day 34, day 5 could not be reached
        // in the same game.
        manager.StartNewGame();
        ToDay(c.day);
        if (c.onSale)
            PutOnSale(true, c.baseItemId);
        EXPECT_EQ(AuctionSellResultService::IsTimeForAuctionSellResult(), c.expected) << c.day;
    }
}

TEST_F(AuctionSellResultServiceTest, AnAuthenticItemIsSoldAndAFakeCostsReputation) {
    const struct {
        bool authentic;
        int cash;
        int reputation;
        int itemsSold;
        WindowAudioType sound;
    } cases[] = {
        {true, 6'000, 61, 1, WindowAudioType::POSITIVE_EVENT},
        {false, 5'000, 46, 0, WindowAudioType::NEGATIVE_EVENT},
    };
    for (const auto& c : cases) {
        manager.StartNewGame();
        Game().InitializeCash(5'000);
        ToDay(6);
        PutOnSale(c.authentic);
        // A copy, not a reference: settling clears the game's sale, and the expected description
        // below is still built from it.
        const data::AuctionSell sale = Game().CurrentAuctionSell();
        const data::StartDayWindowData message = AuctionSellResultService::GenerateAuctionSellResultEvent();
        // The whole selling price is paid in, 5'000 + 1'000 = 6'000, with the 400 once paid for
        // the item left out; a fake brings nothing.
        EXPECT_EQ(Game().Cash(), c.cash);
        EXPECT_EQ(Game().Reputation(), c.reputation);
        auto& stats = Game().GameStats();
        EXPECT_EQ(stats.GetStats(data::GameStatType::ITEMS_SOLD).GameTotal(), c.itemsSold);
        // Not a customer served, and the inventory (the item left it when put up for sale) is untouched.
        EXPECT_EQ(stats.GetStats(data::GameStatType::CUSTOMERS).GameTotal(), 0);
        EXPECT_TRUE(Game().Shop().InventoryList().empty());
        EXPECT_EQ(message.Title(), text::TextManager::AuctionSellResultTitle());
        EXPECT_EQ(message.Description(), text::TextManager::AuctionSellResultDescription(sale));
        EXPECT_EQ(message.ClipType(), c.sound);
        // Settled once: the sale is gone and the next sixth day has nothing to settle.
        EXPECT_FALSE(Game().CurrentAuctionSell().ItemOnAuction().Item().BaseItem().has_value());
        ToDay(13);
        EXPECT_FALSE(AuctionSellResultService::IsTimeForAuctionSellResult());
    }
}

TEST_F(AuctionSellResultServiceTest, NothingOnSaleIsAnError) {
    ToDay(6);
    EXPECT_THROW(AuctionSellResultService::GenerateAuctionSellResultEvent(), std::logic_error);
    PutOnSale(true, 0);
    EXPECT_THROW(AuctionSellResultService::GenerateAuctionSellResultEvent(), std::logic_error);
}
