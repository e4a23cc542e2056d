#include <benchmark/benchmark.h>

#include "data/RandomStream.h"

// The shared stream is drawn from in every generator's inner loop.
static void BM_RandomStreamValue(benchmark::State& state) {
    korv::data::SeededRandom random(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(random.Value());
}
BENCHMARK(BM_RandomStreamValue);

BENCHMARK_MAIN();
