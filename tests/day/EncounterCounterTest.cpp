/*
 * Checks that encounter 12 can be forced into a shop day in development mode only, then follows
 * its fake item from the counter visit into the inventory. Frames are stepped until the recurrent
 * character is presented. Two dialogue effects are then resolved in a fixed order: the first puts
 * the fake on his visit, the second buys it for cash.
 */
#include <gtest/gtest.h>

#include "ShopDayPlayer.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "rules/EncounterService.h"

namespace korv::day {
namespace {

using data::DialogueChoiceEffectKey;
using data::Rarity;

constexpr int MAFIA_FAKE_ENCOUNTER_ID = 12;

// A shop day whose queue is asked for one encounter through the editor's switch.
class EncounterCounterTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the seeded stream is in place
    // before the day is made and outlasts it.
    data::SeededRandom seeded{12};
    data::ScopedRandomStream scope{seeded};
    test::ShopDay day;

    void OpenTheShop(bool development) {
        // The override ends with this function, so the development flag counts only while the
        // queue is set up.
        data::ScopedPlatform platform(data::Platform::Desktop, development);
        day.queue->SetEncounterIdToTest(MAFIA_FAKE_ENCOUNTER_ID);
        day.queue->Initialize(false);
    }
};

TEST_F(EncounterCounterTest, TheTestSwitchBringsItsEncounterOnlyInDevelopment) {
    OpenTheShop(false);
    EXPECT_NE(day.games.Game().ActiveEncounterId(), MAFIA_FAKE_ENCOUNTER_ID);
    day.MakeScene();
    OpenTheShop(true);
    EXPECT_EQ(day.games.Game().ActiveEncounterId(), MAFIA_FAKE_ENCOUNTER_ID);
}

TEST_F(EncounterCounterTest, TheMafiasFakeIsTheCounterVisitsItemAndIsBoughtAsAKnownFake) {
    day.games.Game().Earn(1'000'000);
    OpenTheShop(true);
    data::NPCAssetInfo* character = nullptr;
    // Other customers ahead of him are played through so that the queue moves on. The loop stops
    // with his visit still at the counter, which the dialogue effects need.
    for (int frame = 0; frame < 3000 && !character; ++frame) {
        day.headless.Step();
        if (day.counter.presented && day.counter.presented->Npc().Type() == data::NPCType::RECURRENT)
            character = day.counter.presented.get();
        else if (day.counter.presented)
            day.player.PlayPresented(*day.queue, *day.trade);
    }
    ASSERT_NE(character, nullptr) << "the mafia's man never reached the counter";

    rules::EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::CREATE_MAFIA_FAKE, "");
    const data::Item& fake = character->Npc().Item();
    EXPECT_FALSE(fake.Authentic());
    EXPECT_EQ(fake.Quality(), data::Quality::VERY_GOOD);
    EXPECT_GE(fake.FinalRarity(), Rarity::UNCOMMON);
    EXPECT_LE(fake.FinalRarity(), Rarity::EPIC);
    EXPECT_TRUE(character->PcItemFakeRecognized());
    EXPECT_EQ(day.trade->EstimatedPrice(), character->PcItemEstimatedPrice());
    EXPECT_EQ(day.counter.scanItemsShown, 1);

    // Size and cash are copied before paying, since the inventory below is a live reference.
    const auto owned = day.games.Game().Shop().InventoryList().size();
    const int cash = day.games.Game().Cash();
    rules::EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE, "");
    const auto& inventory = day.games.Game().Shop().InventoryList();
    ASSERT_EQ(inventory.size(), owned + 1);
    const data::InventoryItem& bought = inventory.back();
    EXPECT_TRUE(bought.IdentifiedAsCounterfeit());
    EXPECT_EQ(bought.EstimatedPrice(), character->PcItemEstimatedPrice());
    EXPECT_EQ(bought.Payed(), rules::ShopManager::GetPriceOfFakeFromMafia(fake));
    EXPECT_EQ(day.games.Game().Cash(), cash - bought.Payed());
}

}  // namespace
}  // namespace korv::day
