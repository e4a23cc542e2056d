#include <benchmark/benchmark.h>

#include <string>

#include "data/NPC.h"
#include "data/PC.h"
#include "data/RandomStream.h"
#include "data/Shop.h"
#include "rules/InventoryLookup.h"
#include "rules/PCManager.h"
#include "rules/PlayerContext.h"
#include "rules/TradeService.h"

using namespace korv::data;
using namespace korv::rules;

namespace {

class BenchPlayer final : public PlayerContext {
public:
    PC pc;
    Shop shop;
    PC& Pc() override { return pc; }
    const Shop& GetShop() const override { return shop; }
    int Day() const override { return 1; }
    PCLevel Level() const override { return PCLevel::NOVICE; }
    int Cash() const override { return 0; }
    void Pay(int) override {}
};

class NoInventory final : public InventoryLookup {
public:
    const InventoryItem* GetInventoryItem(const std::string&) override { return nullptr; }
};

// The player opens low and meets the customer halfway until the trade closes; a last call is
// taken at the customer's price.
bool Negotiate(TradeService& service) {
    const NPC& npc = service.Npc();
    const bool seller = npc.isSeller();
    int counter = seller ? npc.FinalPrice() * 6 / 10 : npc.FinalPrice() * 14 / 10;
    while (true) {
        service.counterOffer(counter);
        const Trade& trade = service.Trade();
        if (trade.Deal() || trade.LastCall())
            return true;
        if (trade.NoDeal())
            return false;
        counter = (counter + trade.Offer()) / 2;
    }
}

}  // namespace

// A whole negotiation: opening, then counter-offers until a deal, a last call or a walk-away.
static void BM_WholeNegotiation(benchmark::State& state) {
    SeededRandom random(7);
    ScopedRandomStream scope(random);
    BenchPlayer player;
    player.pc.SetCharisma(4);
    PCManager manager(player);
    NoInventory inventory;
    NPC npc;
    int negotiations = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        npc.SetType(round % 2 == 0 ? NPCType::SELLER : NPCType::BUYER);
        npc.SetGreed(round % 7 - 3);
        npc.SetImpatient(round % 3 == 0);
        npc.SetFinalPrice(500 + (round % 97) * 113);
        TradeService service(npc, round % 5 == 0 ? 0 : npc.FinalPrice(), manager, inventory);
        benchmark::DoNotOptimize(Negotiate(service));
        ++negotiations;
    }
    state.counters["negotiations"] = benchmark::Counter(negotiations, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeNegotiation);
