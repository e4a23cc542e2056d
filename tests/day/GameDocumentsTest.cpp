#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "day/DayRegistry.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "engine/Json.h"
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
    std::vector<std::shared_ptr<const engine::AssetBundle>> bundles;
    try {
        engine.Documents().AddFolder(packaged / "scenes");
        for (const auto& bundle : fs::directory_iterator(packaged / "assetbundles" / "windows"))
            bundles.push_back(engine::AssetBundle::Open(bundle.path(), engine.Documents()));
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_NE(engine.Documents().Find(engine::DocumentKind::Scene, "CB_MainGame"), nullptr);

    // The templates the components make at run time are named by their "...Prefab" fields, and are
    // found among the documents or in a bundle, as the game looks them up.
    const std::set<std::string> notYetBuilt = {};
    const auto known = [&](const std::string& name) {
        if (notYetBuilt.count(name) || engine.Documents().Find(engine::DocumentKind::Template, name))
            return true;
        for (const auto& bundle : bundles)
            if (bundle->FindTemplate(name))
                return true;
        return false;
    };
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(packaged))
        if (entry.path().extension() == ".json" && entry.path().filename() != "manifest.json" &&
            entry.path().string().find("/assetbundles/windows/") != std::string::npos)
            files.push_back(entry.path());
    for (const auto& entry : fs::directory_iterator(packaged / "scenes"))
        files.push_back(entry.path());
    int named = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        const auto document = engine::Json::parse(in, nullptr, false);
        std::function<void(const engine::Json&)> walk = [&](const engine::Json& node) {
            if (node.is_array())
                for (const auto& child : node)
                    walk(child);
            if (!node.is_object())
                return;
            for (const auto& [key, value] : node.items()) {
                if (key.ends_with("Prefab") && value.is_string() && !value.get<std::string>().empty()) {
                    ++named;
                    EXPECT_TRUE(known(value.get<std::string>()))
                        << file.filename() << ": " << key << " names no template " << value;
                }
                walk(value);
            }
        };
        walk(document);
    }
    EXPECT_GT(named, 0) << "no template field was found: the walk reads nothing";
}

}  // namespace
}  // namespace korv::day
