/*
 * Times complete negotiations through TradeService. Each iteration sets up the same customer anew,
 * builds a fresh service around it and lets Negotiate answer its offers until the trade closes.
 * The settings follow from the round number and the random stream is seeded, so a run can be
 * repeated.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "data/Game.h"
#include "data/NPC.h"
#include "data/RandomStream.h"
#include "rules/GameSource.h"
#include "rules/InventoryLookup.h"
#include "rules/PCManager.h"
#include "rules/TradeService.h"

using namespace korv::data;
using namespace korv::rules;

namespace {

class BenchGames final : public GameSource {
public:
    Game game;
    Game& CurrentGame() override { return game; }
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
    // A seller is offered 60 percent of the final price and a buyer is asked 140 percent: 500
    // gives 300 or 700. Multiplying before dividing keeps the fraction in whole numbers.
    int counter = seller ? npc.FinalPrice() * 6 / 10 : npc.FinalPrice() * 14 / 10;
    while (true) {
        service.counterOffer(counter);
        const Trade& trade = service.Trade();
        if (trade.Deal() || trade.LastCall())
            return true;
        if (trade.NoDeal())
            return false;
        // A counter of 300 against an offer of 500 becomes 400; halves are cut off.
        counter = (counter + trade.Offer()) / 2;
    }
}

}  // namespace

// A whole negotiation: opening, then counter-offers until a deal, a last call or a walk-away.
static void BM_WholeNegotiation(benchmark::State& state) {
    SeededRandom random(7);
    ScopedRandomStream scope(random);
    BenchGames games;
    games.game.Pc().SetCharisma(4);
    PCManager manager(games);
    NoInventory inventory;
    NPC npc;
    int negotiations = 0;
    int round = 0;
    for (auto _ : state) {
        ++round;
        npc.SetType(round % 2 == 0 ? NPCType::SELLER : NPCType::BUYER);
        npc.SetGreed(round % 7 - 3);
        npc.SetImpatient(round % 3 == 0);
        // Prices run from 500 to 11348 and repeat after 97 rounds, while type, greed from -3 to 3
        // and patience change in shorter cycles, which mixes the combinations.
        npc.SetFinalPrice(500 + (round % 97) * 113);
        TradeService service(npc, round % 5 == 0 ? 0 : npc.FinalPrice(), manager, inventory);
        benchmark::DoNotOptimize(Negotiate(service));
        ++negotiations;
    }
    state.counters["negotiations"] = benchmark::Counter(negotiations, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeNegotiation);
