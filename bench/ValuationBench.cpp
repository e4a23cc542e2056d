/*
 * Times two pieces of item arithmetic on fixed inputs: setting the rarity and price of one item,
 * and one bounded normal draw from a seeded stream installed for the benchmark's scope.
 */
#include <benchmark/benchmark.h>

#include "data/Item.h"
#include "data/RandomStream.h"
#include "data/Utils.h"

using namespace korv::data;

// Every generated item and every estimate goes through these two.
static void BM_ItemValuation(benchmark::State& state) {
    BaseItem row;
    row.SetId(1);
    row.SetPrice(1'234);
    row.SetYearMin(1900);
    row.SetYearMax(2000);
    ItemContext context;
    context.SetId(2);
    context.SetPriceModifier(1.5f);
    Item item;
    item.SetBaseItem(row);
    item.SetContext(context);
    item.SetQuality(Quality::VERY_GOOD);
    item.SetDating(1950);
    for (auto _ : state) {
        item.AssignFinalRarity();
        item.AssignFinalPrice();
        // Handing the price to DoNotOptimize keeps the compiler from dropping work whose result is
        // otherwise unused.
        benchmark::DoNotOptimize(item.FinalPrice());
    }
}
BENCHMARK(BM_ItemValuation);

static void BM_BoundedNormalDraw(benchmark::State& state) {
    SeededRandom random(3);
    ScopedRandomStream scope(random);
    for (auto _ : state)
        benchmark::DoNotOptimize(Utils::GetBoundedNormalRandom(620.0f, 1'380.0f, ConfidenceLevel::P80));
}
BENCHMARK(BM_BoundedNormalDraw);
