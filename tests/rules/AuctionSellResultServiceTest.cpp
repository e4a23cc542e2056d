#include <gtest/gtest.h>

#include <stdexcept>

#include "JournalFixtures.h"
#include "rules/AuctionSellResultService.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

using namespace korv;
using data::EventEffect;
using data::WindowAudioType;
using rules::AuctionSellResultService;
using rules::test::RecordingEffects;

namespace {

class AuctionSellResultServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager.StartNewGame();
        AuctionSellResultService::UseEventEffectResolver(&effects);
    }
    void TearDown() override { AuctionSellResultService::UseEventEffectResolver(nullptr); }

    data::Game& Game() { return manager.Game(); }

    void ToDay(int day) {
        while (Game().Day() < day)
            Game().IncrementDay();
    }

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

    RecordingEffects effects;
    rules::GameManager manager;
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
        EventEffect effect;
        int value;
        WindowAudioType sound;
    } cases[] = {
        {true, EventEffect::SELL_FROM_AUCTION, 0, WindowAudioType::POSITIVE_EVENT},
        {false, EventEffect::CHANGE_REP, -15, WindowAudioType::NEGATIVE_EVENT},
    };
    for (const auto& c : cases) {
        manager.StartNewGame();
        effects.calls.clear();
        ToDay(6);
        PutOnSale(c.authentic);
        const data::AuctionSell sale = Game().CurrentAuctionSell();
        const data::StartDayWindowData message = AuctionSellResultService::GenerateAuctionSellResultEvent();
        ASSERT_EQ(effects.calls.size(), 1u);
        EXPECT_EQ(effects.calls[0].first, c.effect);
        EXPECT_EQ(effects.calls[0].second, c.value);
        EXPECT_EQ(message.Title(), text::TextManager::AuctionSellResultTitle());
        EXPECT_EQ(message.Description(), text::TextManager::AuctionSellResultDescription(sale));
        EXPECT_EQ(message.ClipType(), c.sound);
        // Settled once: the sale is gone and the next sixth day has nothing to settle.
        EXPECT_FALSE(Game().CurrentAuctionSell().ItemOnAuction().Item().BaseItem().has_value());
        EXPECT_FALSE(AuctionSellResultService::IsTimeForAuctionSellResult());
    }
}

TEST_F(AuctionSellResultServiceTest, NothingToSettleOrNoWayToSettleChangesNothing) {
    ToDay(6);
    EXPECT_THROW(AuctionSellResultService::GenerateAuctionSellResultEvent(), std::logic_error);
    PutOnSale(true);
    AuctionSellResultService::UseEventEffectResolver(nullptr);
    EXPECT_THROW(AuctionSellResultService::GenerateAuctionSellResultEvent(), std::logic_error);
    EXPECT_TRUE(AuctionSellResultService::IsTimeForAuctionSellResult());
}
