/*
 * Runs the packaged demo scene without a display, checking that its item picture loads and that
 * one click reaches both the screen's counter and its visible text.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Log.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Image.h"
#include "screens/DemoScreen.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens {
namespace {

// The scene the game opens on, as packaged, with the bundles the build made.
TEST(DemoScreenTest, TheFirstSceneLoadsWithItsPicturesAndItsButtonCounts) {
    // Declared before the engine, so it also captures errors logged while the engine is built and
    // the scene loads.
    data::LogCapture log;
    engine::Engine engine;
    // Both component types are registered before the scene is loaded, so that they are known by
    // the time it is built.
    engine.Registry().Register<storage::AssetBundleManager>();
    engine.Registry().Register<DemoScreen>();
    engine.Assets().SetRoot(storage::AssetBundleManager::GetAssetBundlePath());
    engine.Documents().AddFolder(std::filesystem::path(KORV_PACKAGED_DIR) / "scenes");
    engine.LoadScene("EngineDemo");
    engine::HeadlessBackend headless(engine);
    headless.Step(2);

    ASSERT_EQ(engine.ActiveSceneName(), "EngineDemo");
    EXPECT_NE(storage::AssetBundleManager::Instance(), nullptr);
    EXPECT_NE(engine.Scene().Find("Canvas/Item")->GetComponent<engine::Image>()->GetSprite(), nullptr);
    ASSERT_TRUE(headless.Click("Canvas/Button"));
    // The click is followed by a step so the screen can react and redraw its text before it is
    // read.
    headless.Step();
    EXPECT_EQ(engine.Scene().FindObjectOfType<DemoScreen>()->Presses(), 1);
    auto texts = headless.VisibleTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Pressed 1 times"), texts.end());
    EXPECT_EQ(log.Count(data::LogLevel::Error), 0) << "nothing failed on the way";
}

}  // namespace
}  // namespace korv::screens
