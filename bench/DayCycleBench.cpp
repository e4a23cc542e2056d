#include <benchmark/benchmark.h>

#include "day/DayCycleDriver.h"

using namespace korv;

// One played day headless through the real scenes and managers: the start of day with its save,
// the shop day's customers, the end of day and the next morning's fade.
static void BM_PlayedDay(benchmark::State& state) {
    day::test::DayCycleDriver driver;
    driver.StartNewGame();
    for (auto _ : state) {
        driver.PlayDay();
        if (driver.GetEngine().ActiveSceneName() != "CB_MainGame") {
            state.SkipWithError("the game ended");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlayedDay)->Unit(benchmark::kMillisecond)->Iterations(120);
