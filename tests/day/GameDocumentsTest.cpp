#include <gtest/gtest.h>

#include <filesystem>

#include "day/DayRegistry.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "screens/ScreensRegistry.h"
#include "sim/SimRegistry.h"

namespace korv::day {
namespace {

namespace fs = std::filesystem;

// Every document the game ships, read with the game's own component types: the packaged scenes
// and the templates of every bundle. Each load checks the names in it, the names each component's
// code looks up among them.
TEST(GameDocumentsTest, EveryDocumentLoadsWithTheNamesItsComponentsLookUp) {
    engine::Engine engine;
    DayRegistry::Register(engine.Registry());
    screens::ScreensRegistry::Register(engine.Registry());
    sim::SimRegistry::Register(engine.Registry());
    const fs::path packaged(KORV_PACKAGED_DIR);
    try {
        engine.Documents().AddFolder(packaged / "scenes");
        for (const auto& bundle : fs::directory_iterator(packaged / "assetbundles" / "windows"))
            engine::AssetBundle::Open(bundle.path(), engine.Documents());
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_NE(engine.Documents().Find(engine::DocumentKind::Scene, "CB_MainGame"), nullptr);
}

}  // namespace
}  // namespace korv::day
