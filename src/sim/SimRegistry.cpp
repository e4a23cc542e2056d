/*
 * Holds one compile-time list of tool types, from which both the component registration and the
 * name list are generated, so a tool added to the list appears in both, in the same order.
 */
#include "sim/SimRegistry.h"

#include "sim/EncounterDatabaseTest.h"
#include "sim/MassiveAuctionStorageTest.h"
#include "sim/MassiveAuctionTest.h"
#include "sim/MassiveDirectEventTest.h"
#include "sim/MassiveEncounterTest.h"
#include "sim/MassiveEstimateTest.h"
#include "sim/MassiveFreeGiftTest.h"
#include "sim/MassiveItemPrizeTest.h"
#include "sim/MassiveItemSpriteTest.h"
#include "sim/MassiveItemTest.h"
#include "sim/MassiveNPCQueueTest.h"
#include "sim/MassiveNPCSkillTest.h"
#include "sim/MassiveTreasureItemTest.h"
#include "sim/TestAutoScrollbar.h"
#include "sim/TestShopTable.h"

namespace korv::sim {

namespace {

// Asks of a listed type only a TYPE_NAME and whatever the registry's Register needs;
// SimulationTool as a base is not required, and TestShopTable and TestAutoScrollbar do without it.
template <class... Tools>
struct ToolList {
    // The comma fold calls Register once per type, from left to right.
    static void Register(engine::ComponentRegistry& registry) { (registry.Register<Tools>(), ...); }
    static std::vector<std::string> Names() { return {std::string(Tools::TYPE_NAME)...}; }
};

using Tools = ToolList<MassiveAuctionTest, MassiveAuctionStorageTest, MassiveItemTest, MassiveItemPrizeTest,
                       MassiveTreasureItemTest, MassiveEstimateTest, MassiveDirectEventTest,
                       MassiveEncounterTest, MassiveFreeGiftTest, MassiveNPCQueueTest, MassiveNPCSkillTest,
                       EncounterDatabaseTest, MassiveItemSpriteTest, TestShopTable, TestAutoScrollbar>;

}  // namespace

void SimRegistry::Register(engine::ComponentRegistry& registry) {
    Tools::Register(registry);
}

std::vector<std::string> SimRegistry::ToolNames() {
    return Tools::Names();
}

}  // namespace korv::sim
