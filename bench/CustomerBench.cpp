#include <benchmark/benchmark.h>

#include <memory>

#include "../tests/day/ShopDayPlayer.h"
#include "data/RandomStream.h"
#include "rules/NPCGeneratorService.h"

using namespace korv;

// A new customer at the player's level in a new game's shop: traits, item or wanted item, prices.
static void BM_GenerateNewNPC(benchmark::State& state) {
    test::ShopDay day;
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::NPCGeneratorService::generateNewNPC(level));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateNewNPC)->Arg(1)->Arg(9);

// One whole shop day of a new game played by the scripted player, saves included; the new game and
// its scene are made outside the timing.
static void BM_ScriptedShopDay(benchmark::State& state) {
    data::RandomStream::Seed(7);
    for (auto _ : state) {
        state.PauseTiming();
        auto day = std::make_unique<test::ShopDay>();
        day->games.Game().Shop().BaseShop()->SetMaximumQueueSize(8);
        state.ResumeTiming();
        day->queue->Initialize(false);
        benchmark::DoNotOptimize(day->PlayUntilEndOfDay());
        state.PauseTiming();
        day.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScriptedShopDay)->Unit(benchmark::kMillisecond);
