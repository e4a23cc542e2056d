#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>

#include "day/DayCycleDriver.h"
#include "engine/sdl/SdlBackend.h"

using namespace korv;

namespace {

// The shop day of a new game with its real scene, content and pictures, customers walking in:
// every frame has something that moved, so every frame is drawn.
void PlayShopFrames(benchmark::State& state, engine::sdl::SdlBackend::Options options) {
    day::test::DayCycleDriver driver;
    driver.StartNewGame();
    driver.OpenShop();
    engine::sdl::SdlBackend backend(driver.GetEngine(), options);
    backend.Frame(1.0 / 60);
    for (auto _ : state)
        backend.Frame(1.0 / 60);
}

}  // namespace

static void BM_MainGameFrameOffScreen(benchmark::State& state) {
    PlayShopFrames(state, {.width = 1920, .height = 1080});
}
BENCHMARK(BM_MainGameFrameOffScreen)->Unit(benchmark::kMillisecond);

// The same frames in a window, by each of SDL's renderers: how the game's renderer was chosen on a
// machine without graphics acceleration (run under xvfb-run).
static void BM_MainGameFrameInWindow(benchmark::State& state, const char* renderer) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
    PlayShopFrames(state, {.width = 1920, .height = 1080, .window = true});
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}
BENCHMARK_CAPTURE(BM_MainGameFrameInWindow, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainGameFrameInWindow, opengl, "opengl")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainGameFrameInWindow, opengles2, "opengles2")->Unit(benchmark::kMillisecond);
