#pragma once

#include <string>

#include "engine/Engine.h"
#include "engine/Text.h"

namespace korv::engine::test {

/// The demo scene's only behaviour: counts presses of its button and shows the count.
struct DemoScreen : Component {
    static constexpr std::string_view TYPE_NAME = "DemoScreen";
    static void Describe(TypeBuilder& type) { type.Handler("Pressed", &DemoScreen::Pressed); }
    int presses = 0;
    void Pressed() {
        ++presses;
        Scene()
            .Find("Canvas/Count")
            ->GetComponent<Text>()
            ->SetText("Pressed " + std::to_string(presses) + " times");
    }
};

/// An engine with the demo scene and its bundle from the test fixtures, the scene asked for.
inline void LoadDemo(Engine& engine) {
    std::filesystem::path fixtures = KORV_FIXTURES_DIR "/engine";
    engine.Registry().Register<DemoScreen>();
    engine.Assets().SetRoot(fixtures / "assetbundles");
    engine.Documents().AddFolder(fixtures / "scenes");
    engine.LoadScene("EngineDemo");
}

}  // namespace korv::engine::test
