/*
 * Checks the packaged bundles that the build left on disk, rather than bundles made by the test.
 * The engine gets its registries and the scenes folder first, then the bundle names found under
 * windows are looked up in three platform folders, compared by manifest and opened. The sounds
 * bundle is opened once more to look at some clips by name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "day/DayRegistry.h"
#include "engine/Engine.h"
#include "screens/ScreensRegistry.h"
#include "sim/SimRegistry.h"

namespace korv::tools {
namespace {

namespace fs = std::filesystem;

// Reads bytes unchanged, so two manifests compare exactly. A file that cannot be opened gives an
// empty text, not an error.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the build made of content/art and content/audio: every bundle opens (its pictures,
// clips and templates checked as the game would), and each platform folder holds the same.
TEST(PackagedBundlesTest, EveryPlatformFolderHoldsTheSameBundlesAndEachOpens) {
    fs::path root = fs::path(KORV_PACKAGED_DIR) / "assetbundles";
    engine::Engine engine;
    day::DayRegistry::Register(engine.Registry());
    screens::ScreensRegistry::Register(engine.Registry());
    sim::SimRegistry::Register(engine.Registry());
    engine.Documents().AddFolder(fs::path(KORV_SOURCE_DIR) / "content" / "scenes");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root / "windows"))
        names.push_back(entry.path().filename().string());
    EXPECT_GE(names.size(), 4u);
    for (const char* platform : {"android", "ios", "windows"}) {
        for (const std::string& name : names) {
            fs::path folder = root / platform / name;
            // Must come before the comparison, because two missing manifests would both read as
            // empty and compare equal.
            ASSERT_TRUE(fs::exists(folder / "manifest.json")) << folder;
            EXPECT_EQ(ReadText(folder / "manifest.json"),
                      ReadText(root / "windows" / name / "manifest.json"));
            try {
                engine::AssetBundle::Open(folder, engine.Documents());
            } catch (const std::exception& e) {
                // Turns an exception from one bundle into a recorded failure, so the loop goes on
                // and reports the other broken bundles too.
                ADD_FAILURE() << e.what();
            }
        }
    }
    auto sounds = engine::AssetBundle::Open(root / "windows" / "sounds", engine.Documents());
    for (const char* clip : {"button", "cashregister", "doorbell", "error", "mainTheme"}) {
        ASSERT_NE(sounds->FindClip(clip), nullptr) << clip;
        EXPECT_GT(sounds->FindClip(clip)->seconds, 0.05) << clip;
    }
}

}  // namespace
}  // namespace korv::tools
