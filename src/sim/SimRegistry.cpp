#include "sim/SimRegistry.h"

#include "sim/MassiveEstimateTest.h"
#include "sim/MassiveItemPrizeTest.h"
#include "sim/MassiveItemTest.h"
#include "sim/MassiveTreasureItemTest.h"

namespace korv::sim {

namespace {

template <class... Tools>
struct ToolList {
    static void Register(engine::ComponentRegistry& registry) { (registry.Register<Tools>(), ...); }
    static std::vector<std::string> Names() { return {std::string(Tools::TYPE_NAME)...}; }
};

using Tools = ToolList<MassiveItemTest, MassiveItemPrizeTest, MassiveTreasureItemTest, MassiveEstimateTest>;

}  // namespace

void SimRegistry::Register(engine::ComponentRegistry& registry) {
    Tools::Register(registry);
}

std::vector<std::string> SimRegistry::ToolNames() {
    return Tools::Names();
}

}  // namespace korv::sim
