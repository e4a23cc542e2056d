/*
 * Opens asset bundles by name under a root folder and checks which manifests are refused, which
 * names are found and when an open bundle is dropped. Each test writes a small bundle into a
 * temporary folder and points an engine at it. A refused bundle comes back as null, with the
 * reason in the error text if the caller passed a string for it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "engine/Engine.h"

namespace korv::engine {
namespace {

TEST(AssetBundleTest, AManifestNamesOnlyFilesInsideItsFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"sprites": [{"name": "A", "file": "../secret.svg"}]})", "is not a plain file name"},
        {R"({"sprites": [{"name": "A", "file": "/etc/passwd"}]})", "is not a plain file name"},
        {R"({"sprites": [{"name": "A", "file": "missing.svg"}]})", "the file missing.svg is missing"},
        {R"({"sprites": [{"file": "a.svg"}]})", "an entry without a name"},
        {R"({"templates": [{"name": "W", "file": "a.svg"}]})", "is not valid JSON"},
        {"not json", "the manifest of b is not valid JSON"},
    };
    for (auto [manifest, expected] : cases) {
        // Each case gets a fresh folder and engine, so no manifest or open bundle carries over
        // from the case before.
        korv::test::TempFolder root;
        std::filesystem::create_directories(root / "b");
        std::ofstream(root / "b" / "manifest.json") << manifest;
        // Both picture files really exist, so "../secret.svg" is refused for its name and not as
        // missing, and the template entry fails on the content of a.svg.
        std::ofstream(root / "b" / "a.svg") << "<svg/>";
        std::ofstream(root / "secret.svg") << "<svg/>";
        Engine engine;
        engine.Assets().SetRoot(root.Path());
        std::string error;
        EXPECT_EQ(engine.Assets().Open("b", &error), nullptr) << manifest;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST(AssetBundleTest, BundleNamesAreLookedUpNotJoinedIntoPaths) {
    korv::test::TempFolder root;
    std::filesystem::create_directories(root / "items");
    std::ofstream(root / "items" / "manifest.json") << "{}";
    Engine engine;
    // From this root, "../items" joined as a path would lead back to a folder with a valid
    // manifest, so null shows that the name is not used as a path.
    engine.Assets().SetRoot(root / "items");
    std::string error;
    EXPECT_EQ(engine.Assets().Open("..", &error), nullptr);
    EXPECT_EQ(engine.Assets().Open("../items", &error), nullptr);
    engine.Assets().SetRoot(root.Path());
    EXPECT_NE(engine.Assets().Open("items"), nullptr);
    // The case must match, also on file systems that would treat both spellings as one folder.
    EXPECT_EQ(engine.Assets().Open("Items"), nullptr);
}

// The game points the engine at its bundles before the first scene and the bundle manager does
// so again when it wakes: the bundles the scene already read stay open.
TEST(AssetBundleTest, TheSameRootAgainKeepsTheOpenBundles) {
    korv::test::TempFolder root;
    std::filesystem::create_directories(root / "items");
    std::ofstream(root / "items" / "manifest.json") << "{}";
    Engine engine;
    engine.Assets().SetRoot(root.Path());
    ASSERT_NE(engine.Assets().Open("items"), nullptr);
    engine.Assets().SetRoot(root.Path());
    EXPECT_TRUE(engine.Assets().IsOpen("items"));
    // Served from the bundle that is already open, which is why the read count stays at 1.
    engine.Assets().Open("items");
    EXPECT_EQ(engine.Assets().ReadCount(), 1);
    // A different root does drop the open bundles, since the same name could now mean another
    // folder.
    engine.Assets().SetRoot(root / "items");
    EXPECT_FALSE(engine.Assets().IsOpen("items"));
}

}  // namespace
}  // namespace korv::engine
