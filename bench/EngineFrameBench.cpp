/*
 * Times one engine frame over the same scene in two ways: through the SDL back end with a 1920 by
 * 1080 target, and through Engine::RunFrame with no back end at all. The scene is built before the
 * timed loop in both, and its objects drift at each update, so no frame repeats the one before.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/sdl/SdlBackend.h"

namespace {

using namespace korv::engine;

/// Moves its object a little every frame, so layout has work to do.
struct Drifter : Component {
    static constexpr std::string_view TYPE_NAME = "Drifter";
    void Update() override { Owner().GetTransform().position.x += Time().DeltaTime(); }
};

/// 500 objects under one canvas, 200 of them texts (rich, some wrapping), the rest panels.
void BuildScene(Engine& engine) {
    GameObject& canvas = engine.Scene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 500; ++i) {
        GameObject& o = canvas.AddChild("Item" + std::to_string(i));
        Transform& t = o.GetTransform();
        t.anchorMin = t.anchorMax = {0, 0};
        // The grid has 25 columns and 20 rows. Item 499 lands at column 24, row 19, which is x
        // 1840 and y 1018. The steps of 75 and 52 exceed the size of 70 by 48, so neighbours start
        // out apart.
        t.position = {static_cast<float>(40 + (i % 25) * 75), static_cast<float>(30 + (i / 25) * 52)};
        t.size = {70, 48};
        o.AddComponent<Drifter>();
        if (i % 5 < 2) {
            Text& text = o.AddComponent<Text>();
            text.SetFontSize(14);
            text.SetText("<b>" + std::to_string(i) + "</b> <color=#24B32A>$ " + std::to_string(i * 37) +
                         "</color> sold");
        } else {
            o.AddComponent<Image>().SetColor(Color::FromBytes(40 + i % 200, 80, 160));
        }
    }
}

void BM_EngineFrameOffScreen(benchmark::State& state) {
    Engine engine;
    BuildScene(engine);
    sdl::SdlBackend backend(engine, {.width = 1920, .height = 1080});
    // One frame runs before the loop, so the work of a first frame stays out of the timing.
    backend.Frame(1.0 / 60);
    for (auto _ : state)
        backend.Frame(1.0 / 60);
}
BENCHMARK(BM_EngineFrameOffScreen)->Unit(benchmark::kMillisecond);

void BM_EngineFrameHeadless(benchmark::State& state) {
    Engine engine;
    BuildScene(engine);
    for (auto _ : state)
        engine.RunFrame(1.0 / 60);
}
BENCHMARK(BM_EngineFrameHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
