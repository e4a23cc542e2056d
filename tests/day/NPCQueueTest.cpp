/*
 * Runs shop days without screens to check the customer queue: a day played to its end, a reload
 * during a negotiation, a customer sent to the back, the places a recurrent character can take,
 * and the rule for entering the shop. Each test seeds the random stream before it builds the day,
 * then initialises the queue and steps or plays on from there. Several tests also compare the
 * queue with the game's saved list of visits, because a reload goes on from that list.
 */
#include <gtest/gtest.h>

#include <set>

#include "ShopDayPlayer.h"
#include "data/RandomStream.h"
#include "rules/EncounterSource.h"
#include "storage/DatabaseManager.h"
#include "storage/OptionsService.h"
#include "storage/SaveService.h"

namespace korv::day {
namespace {

using data::GameStatType;

int Stat(rules::GameManager& games, GameStatType type) {
    return games.Game().GameStats().GetStats(type).DailyTotal();
}

TEST(ShopDayTest, AWholeShopDayWithoutScreens) {
    data::SeededRandom seeded(20240607);
    data::ScopedRandomStream scope(seeded);
    test::ShopDay day;
    day.games.Game().Shop().BaseShop()->SetMaximumQueueSize(8);
    const int cashBefore = day.games.Game().Cash();
    const int reputationBefore = day.games.Game().Reputation();
    const auto inventoryBefore = day.games.Game().Shop().InventoryList().size();

    day.queue->Initialize(false);
    const auto& total = day.queue->TotalCustomerQueue();
    const auto& saved = day.games.Game().NpcAssetInfoList();
    ASSERT_FALSE(total.empty());
    ASSERT_EQ(saved.size(), total.size());
    for (std::size_t i = 0; i < total.size(); ++i)
        EXPECT_EQ(saved[i].get(), total[i].get()) << "the saved queue shares the visits";
    // Taken now because total is a reference to the live queue, while this count is needed after
    // the day has been played.
    const int customers = static_cast<int>(total.size());
    EXPECT_EQ(Stat(day.games, GameStatType::TOTAL_PEOPLE), customers);
    // Read back from the save before anyone is served, so Initialize itself must have stored the
    // new queue.
    EXPECT_EQ(storage::SaveService::LoadGame()->NpcAssetInfoList().size(), total.size());

    EXPECT_EQ(day.PlayUntilEndOfDay(), customers);
    EXPECT_TRUE(day.dayEnded);
    EXPECT_FALSE(day.queue->Active());
    EXPECT_TRUE(day.games.Game().NpcAssetInfoList().empty());
    EXPECT_TRUE(storage::SaveService::LoadGame()->NpcAssetInfoList().empty());
    // The random customers decide how the day turns out, so a change in any one of the three is
    // enough.
    const bool changed = day.games.Game().Cash() != cashBefore ||
                         day.games.Game().Shop().InventoryList().size() != inventoryBefore ||
                         day.games.Game().Reputation() != reputationBefore;
    EXPECT_TRUE(changed);
    EXPECT_GT(Stat(day.games, GameStatType::CUSTOMERS), 0);
    // A served customer ends as either a deal or a no deal, never both: 5 customers may be 3 deals
    // and 2 refusals. The check above keeps this from passing as 0 = 0 + 0.
    EXPECT_EQ(Stat(day.games, GameStatType::CUSTOMERS),
              Stat(day.games, GameStatType::DEALS) + Stat(day.games, GameStatType::NO_DEALS));
    for (const char* code : {"CLONI", "CLONI_EX", "CLONI2", "CLONI2_IDX", "CLONI2_EX", "CLONI3", "NPC_REND"})
        EXPECT_FALSE(day.analytics.HasError(code)) << code;
}

TEST(ShopDayTest, AReloadDuringANegotiationGoesOnWithTheNextCustomer) {
    data::SeededRandom seeded(99);
    data::ScopedRandomStream scope(seeded);
    test::ShopDay day;
    day.games.Game().Shop().BaseShop()->SetMaximumQueueSize(6);
    day.queue->Initialize(false);
    // The reload needs one customer at the counter and another behind. The random stream runs on
    // between tries, so a new try can bring a longer queue.
    while (day.queue->TotalCustomerQueue().size() < 2) {
        day.MakeScene();
        day.queue->Initialize(false);
    }
    std::vector<std::string> ids;
    for (const auto& visit : day.queue->TotalCustomerQueue())
        ids.push_back(visit->Id());
    for (int frame = 0; frame < 100 && !day.counter.presented; ++frame)
        day.headless.Step();
    ASSERT_TRUE(day.counter.presented);
    ASSERT_EQ(day.counter.presented->Id(), ids[0]);
    day.queue->LetsDealEffectOnQueue();
    day.trade->CounterOffer(1);

    auto reloaded = storage::SaveService::LoadGame();
    ASSERT_TRUE(reloaded);
    day.games.LoadGame(std::move(*reloaded));
    // This still holds a visit of the game before the reload. Left in place, it would be taken for
    // a newly presented customer.
    day.counter.presented.reset();
    day.MakeScene();
    // Passing true goes on with the loaded visits instead of drawing new ones. The customer whose
    // negotiation had begun does not return: of 4 ids, 3 come back, starting with ids[1].
    day.queue->Initialize(true);
    ASSERT_EQ(day.queue->TotalCustomerQueue().size(), ids.size() - 1);
    EXPECT_EQ(day.queue->TotalCustomerQueue().front()->Id(), ids[1]);
    EXPECT_EQ(day.PlayUntilEndOfDay(), static_cast<int>(ids.size()) - 1);
    EXPECT_TRUE(day.dayEnded);
    EXPECT_TRUE(day.games.Game().NpcAssetInfoList().empty());
}

TEST(ShopDayTest, ACustomerSentToTheBackComesAgainAfterTheOthers) {
    data::SeededRandom seeded(5);
    data::ScopedRandomStream scope(seeded);
    test::ShopDay day;
    day.queue->Initialize(false);
    // With a single customer the front and the back would be the same visit, and the checks after
    // the move could not both hold.
    while (day.queue->TotalCustomerQueue().size() < 2) {
        day.MakeScene();
        day.queue->Initialize(false);
    }
    const std::string first = day.queue->TotalCustomerQueue().front()->Id();
    for (int frame = 0; frame < 100 && !day.counter.presented; ++frame)
        day.headless.Step();
    ASSERT_TRUE(day.counter.presented);
    day.counter.presented.reset();
    day.queue->GoBackInQueue();
    EXPECT_EQ(day.queue->TotalCustomerQueue().back()->Id(), first);
    EXPECT_NE(day.queue->TotalCustomerQueue().front()->Id(), first);
    // The saved list must be reordered too, or a reload would bring the customer back in the old
    // place.
    EXPECT_EQ(std::set<std::string>({first}).count(day.games.Game().NpcAssetInfoList().back()->Id()), 1u);
}

/// Hands out one encounter of the packaged story on every new day.
class EveryDayEncounter final : public rules::EncounterSource {
public:
    std::shared_ptr<const data::Encounter> GenerateEncounter() override {
        return storage::DatabaseManager::Instance()->GetDataService().FindEncounter(1);
    }
};

TEST(ShopDayTest, TheRecurrentCharacterCanStandAtEveryPlaceOfTheQueueTheLastIncluded) {
    data::SeededRandom seeded(11);
    data::ScopedRandomStream scope(seeded);
    test::ShopDay day;
    EveryDayEncounter story;
    std::set<int> placesFromTheEnd;  // 0: the last place
    std::set<int> placesFromTheStart;
    for (int run = 0; run < 120; ++run) {
        day.MakeScene();
        // Set for each new scene, and before Initialize, which fills the queue.
        day.queue->SetEncounterSource(&story);
        day.queue->Initialize(false);
        const auto& total = day.queue->TotalCustomerQueue();
        const int length = static_cast<int>(total.size());
        for (int i = 0; i < length; ++i)
            if (total[i]->Npc().Type() == data::NPCType::RECURRENT) {
                // Queue lengths vary between runs, so both distances are kept. In a queue of 5,
                // index 4 is recorded as 4 from the start and 0 from the end.
                placesFromTheStart.insert(i);
                placesFromTheEnd.insert(length - 1 - i);
            }
    }
    EXPECT_TRUE(placesFromTheStart.count(0));
    EXPECT_TRUE(placesFromTheEnd.count(0)) << "the character never stood last";
}

// A customer walks in only while both places nearest the door are free: places 0 to 3 taken, or
// 0 to 2 and the door taken, keep the fifth outside.
TEST(ShopDayTest, ACustomerEntersOnlyWhenTheDoorAndTheLastWaitingPlaceAreFree) {
    for (const int moved : {3, 4}) {
        SCOPED_TRACE("the fourth figure at place " + std::to_string(moved));
        data::SeededRandom seeded(3);
        data::ScopedRandomStream scope(seeded);
        test::ShopDay day;
        // Set before the queue is initialised, so that the first figures already stand in the shop
        // without any frame being stepped.
        storage::OptionsService::SetSkipQueue(true);
        day.games.Game().Shop().BaseShop()->SetMaximumQueueSize(20);
        do {
            day.MakeScene();
            day.queue->Initialize(false);
        } while (day.queue->TotalCustomerQueue().size() < 6);
        // At least six customers came and four are inside, so someone is waiting to enter. If the
        // rule failed, the single step below could raise the count to five.
        ASSERT_EQ(day.queue->VisibleCustomerQueue().size(), 4u);
        day.queue->VisibleCustomerQueue().back()->SkipQueueTo(moved);
        day.headless.Step();
        EXPECT_EQ(day.queue->VisibleCustomerQueue().size(), 4u);
        // The option is set through a static call and does not belong to the day, so it is put
        // back for the tests that follow.
        storage::OptionsService::SetSkipQueue(false);
    }
}

}  // namespace
}  // namespace korv::day
