#include <benchmark/benchmark.h>

#include "PackagedContent.h"
#include "data/RandomStream.h"
#include "rules/ItemGeneratorService.h"

using namespace korv;

// A seller's item at the player's level: tables, catalogue, features, dating, authenticity, price.
static void BM_GenerateNewItem(benchmark::State& state) {
    bench::PackagedContent content;
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::ItemGeneratorService::generateNewItem(level));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateNewItem)->Arg(1)->Arg(5)->Arg(9);

// The five drawn items of a new game's inventory.
static void BM_GenerateStartingItems(benchmark::State& state) {
    bench::PackagedContent content;
    data::RandomStream::Seed(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::ItemGeneratorService::generateStartingItems());
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_GenerateStartingItems);
