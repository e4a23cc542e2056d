/*
 * Runs the bundle manager against a scratch packaged-data folder filled with small bundles for two
 * platforms. SetUp points the global folder there and writes the bundles before it adds the
 * manager to the scene, and TearDown puts the old folder back. The tests ask for sprites, sheets
 * and templates by name or position. They check the logged errors as well as the answers, since a
 * request that fails gives null or an empty list and no exception. The platform profile decides
 * which set of bundles is read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TempFolder.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "storage/AssetBundleManager.h"
#include "storage/PackagedData.h"

namespace korv::storage {
namespace {

using data::HolidayType;
using data::LogCapture;
using data::LogLevel;

class AssetBundleManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = PackagedData::Folder();
        PackagedData::SetFolder(folder.Path());
        Bundle("windows", "items",
               R"({"sprites": [{"name": "Lamp", "file": "p.svg", "width": 64, "height": 64}]})");
        Bundle("android", "items", R"({"sprites": [{"name": "Robot", "file": "p.svg"}]})");
        // The first sheet lists p.svg twice, so a file name alone does not identify a sprite and
        // its position has to. The lights are a second sheet inside the same bundle.
        Bundle("windows", "xmasholidaycontent", R"({"sheets": [
            {"name": "xmasholidaycontent", "sprites": [{"file": "p.svg"}, {"file": "q.svg"}, {"file": "p.svg"}]},
            {"name": "xmaslights", "sprites": [{"file": "p.svg"}, {"file": "q.svg"}]}]})");
        Bundle("windows", "genericwindows",
               R"({"templates": [{"name": "GenericWindowCanvas", "file": "w.json"}]})");
        std::ofstream(Folder("windows", "genericwindows") / "w.json")
            << R"({"kind": "template", "name": "GenericWindowCanvas", "root": {"name": "GenericWindowCanvas", "tag": "Closable"}})";
        engine.Registry().Register<AssetBundleManager>();
        manager = &engine.Scene().CreateObject("AssetBundleManager").AddComponent<AssetBundleManager>();
    }
    void TearDown() override { PackagedData::SetFolder(previous); }

    std::filesystem::path Folder(const char* platform, const char* bundle) {
        return folder / "assetbundles" / platform / bundle;
    }
    void Bundle(const char* platform, const char* bundle, const char* manifest) {
        std::filesystem::create_directories(Folder(platform, bundle));
        std::ofstream(Folder(platform, bundle) / "manifest.json") << manifest;
        std::ofstream(Folder(platform, bundle) / "p.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
        std::ofstream(Folder(platform, bundle) / "q.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    }

    korv::test::TempFolder folder;
    std::filesystem::path previous;
    // Pins the profile to desktop, so the windows bundles are read whatever machine runs the
    // tests.
    data::ScopedPlatform desktop{data::Platform::Desktop};
    engine::Engine engine;
    AssetBundleManager* manager = nullptr;
};

TEST_F(AssetBundleManagerTest, ABundleIsOpenedOnFirstUseAndReadOnlyOnce) {
    EXPECT_EQ(AssetBundleManager::Instance(), manager);
    // The picture file is 8 wide and the manifest says 64, so this shows that the manifest decides
    // the size.
    EXPECT_EQ(manager->GetItemSprite("Lamp")->size.x, 64);
    EXPECT_NE(manager->GetItemSprite("Lamp"), nullptr);
    EXPECT_EQ(manager->GetItemSprite("lamp"), nullptr) << "names are exact";
    // Three requests, one of them for a name that is not there, cost a single read.
    EXPECT_EQ(engine.Assets().ReadCount(), 1);
}

TEST_F(AssetBundleManagerTest, NamesOutsideTheTwelveAndMissingBundlesGiveNothingAndAreLogged) {
    LogCapture log;
    // Bundle names are exact too: the capital letter alone makes this an unknown name, although an
    // items bundle exists.
    EXPECT_EQ(manager->GetAssetBundle("Items"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GetAssetBundle FAILED - assetBundleName: Items"));
    EXPECT_EQ(manager->GetMoneySprite("MoneyTier1"), nullptr);
    EXPECT_EQ(manager->GetMoneySprite("MoneyTier2"), nullptr);
    // One error is for the unknown name and one for the money bundle, although two of its sprites
    // were asked for.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the missing bundle is told once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot open the asset bundle money"));
    // Asked after the count, so whatever this request logs does not disturb it.
    EXPECT_TRUE(manager->GetNPCSpritesheet("occhi_neutro").empty());
}

TEST_F(AssetBundleManagerTest, HolidaySheetsAreAskedByPosition) {
    auto second = manager->GetHolidayContent(HolidayType::XMAS, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->file.filename(), "q.svg");
    // The sheet holds three sprites at positions 0 to 2, so 3 is the first position past the end.
    EXPECT_EQ(manager->GetHolidayContent(HolidayType::XMAS, 3), nullptr);
    EXPECT_EQ(manager->GetHolidayLightsSpritesheet(HolidayType::XMAS).size(), 2u);
    LogCapture log;
    // The casts make values that have no holiday content. A picture then comes back as null and
    // the lights as an empty list, and the two calls log different messages with the number.
    EXPECT_EQ(manager->GetHolidayContent(static_cast<HolidayType>(9), 0), nullptr);
    EXPECT_TRUE(manager->GetHolidayLightsSpritesheet(static_cast<HolidayType>(0)).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HolidayName not handled 9"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HolidayLights not handled 0"));
}

TEST_F(AssetBundleManagerTest, TemplatesComeOutReadyToInstantiate) {
    const engine::Document* window = manager->GetGenericWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(engine.Instantiate(*window).Tag(), "Closable");
    // SetUp writes no bundle for the tutorial window, so there is no template to return.
    EXPECT_EQ(manager->GetTutorialWindow(), nullptr);
}

TEST_F(AssetBundleManagerTest, TheFolderFollowsThePlatformProfile) {
    const std::pair<data::Platform, const char*> cases[] = {{data::Platform::Android, "android"},
                                                            {data::Platform::IPhone, "ios"},
                                                            {data::Platform::Desktop, "windows"},
                                                            {data::Platform::Other, "windows"}};
    for (auto [platform, word] : cases) {
        // Lasts for one pass, so the next case starts from the desktop profile again. The path
        // follows the current profile without a new manager.
        data::ScopedPlatform profile(platform);
        EXPECT_EQ(AssetBundleManager::GetAssetBundlePath(), folder / "assetbundles" / word) << word;
    }
}

TEST_F(AssetBundleManagerTest, ASecondManagerDestroysItself) {
    engine.Scene().CreateObject("Another").AddComponent<AssetBundleManager>();
    // One frame is enough for the duplicate to be gone from the scene; the first manager stays the
    // instance.
    engine::HeadlessBackend(engine).Step();
    EXPECT_EQ(engine.Scene().Find("Another"), nullptr);
    EXPECT_EQ(AssetBundleManager::Instance(), manager);
}

}  // namespace
}  // namespace korv::storage
