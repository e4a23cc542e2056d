/*
 * Compares the pictures asked for with the pictures packaged, in both directions. WantedPictures
 * gathers requests from the content tables, from names used in code, from the scenes and from the
 * packaged templates, and each request remembers who asks. The test first looks up the requested
 * names in their bundles and collects them per bundle. It then reads the manifests of selected
 * bundles and reports entries whose name was not collected. The second step relies on the names
 * gathered in the first, so the order matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "data/Quality.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "screens/shop/ItemAsset.h"
#include "storage/AssetBundleManager.h"
#include "storage/CsvReader.h"

namespace korv::tools {
namespace {

namespace fs = std::filesystem;
using storage::AssetBundleManager;

// Returns an empty text for a file that cannot be opened. Where that text is then parsed as JSON,
// the parser throws and the test fails.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A picture someone asks a bundle for, and who asks.
struct Wanted {
    std::string bundle;
    std::string name;
    // False asks for a single sprite, true for a sheet of several pictures.
    bool sheet = false;
    // Looked at for sheets only; a single sprite just has to exist.
    std::size_t minimumPictures = 1;
    // Goes into the failure message, so that a missing picture can be traced to the table, method
    // or document that names it.
    std::string by;
};

/// The cells of one column of a content table, by its header.
std::vector<std::string> Column(const std::string& table, const std::string& header) {
    auto records =
        storage::CsvReader::Parse(ReadText(fs::path(KORV_SOURCE_DIR) / "content" / "db" / (table + ".csv")));
    std::vector<std::string> cells;
    std::size_t column = 0;
    // If no header matches, column ends up one past the last header, and the checked at() below
    // throws for a data row of the same width. A renamed header therefore fails loudly instead of
    // giving an empty list.
    while (column < records.at(0).cells.size() && records[0].cells[column].text != header)
        ++column;
    // Record 0 is the header row, so the cells start at 1.
    for (std::size_t i = 1; i < records.size(); ++i)
        cells.push_back(records[i].cells.at(column).text);
    return cells;
}

/// Every {"bundle": ..., "sprite": ...} a scene or template document holds.
void CollectReferences(const nlohmann::json& node, const std::string& document, std::vector<Wanted>& wanted) {
    if (node.is_object()) {
        // A sprite that is not a string, such as null, asks for nothing and is passed over.
        if (node.contains("bundle") && node.contains("sprite") && node["sprite"].is_string())
            wanted.push_back(
                {node["bundle"].get<std::string>(), node["sprite"].get<std::string>(), false, 1, document});
        // The search goes on below an object that was itself a reference, so references nested at
        // any depth are found.
        for (const auto& [key, child] : node.items())
            CollectReferences(child, document, wanted);
    } else if (node.is_array()) {
        for (const auto& child : node)
            CollectReferences(child, document, wanted);
    }
}

// The one place where requests are gathered. A picture that code asks for by a fixed name needs an
// entry here, or the test may report it as left over. Duplicates are allowed, since the caller
// drops them.
std::vector<Wanted> WantedPictures(const fs::path& bundles) {
    std::vector<Wanted> wanted;
    for (const std::string& name : Column("BaseItem", "SpriteName"))
        wanted.push_back({AssetBundleManager::ITEMS_ASSET_BUNDLE_NAME, name, false, 1, "BaseItem.csv"});
    wanted.push_back({AssetBundleManager::ITEMS_ASSET_BUNDLE_NAME, "DummyBox2", false, 1, "the test item"});
    for (const std::string& name : Column("BaseShop", "SpriteName"))
        wanted.push_back({AssetBundleManager::SHOPS_ASSET_BUNDLE_NAME, name, false, 1, "BaseShop.csv"});
    for (const char* table : {"suburb_table", "commercial_table", "downtown_table", "mainstreet_table"})
        wanted.push_back(
            {AssetBundleManager::SHOPS_ASSET_BUNDLE_NAME, table, false, 1, "ShopAsset::RenderTable"});
    // A price on each side of every money limit reaches every tier.
    for (int price : {0, 500, 501, 1'000, 1'001, 3'001, 6'001, 15'001, 40'001, 100'001, 300'001, 1'000'001})
        wanted.push_back({AssetBundleManager::MONEY_ASSET_BUNDLE_NAME,
                          screens::shop::ItemAsset::GetMoneySpriteName(price), false, 1,
                          "ItemAsset::GetMoneySpriteName"});
    // A quality with an empty sprite name has no condition picture, so it makes no request.
    for (const auto& entry : data::EnumEntries<data::Quality>())
        if (std::string name = screens::shop::ItemAsset::GetConditionSpriteName(entry.value); !name.empty())
            wanted.push_back({AssetBundleManager::CONDITIONS_LAYERS_ASSET_BUNDLE_NAME, name, false, 1,
                              "ItemAsset::GetConditionSpriteName"});
    // Pairs a holiday bundle with the name of its lights sheet.
    const std::pair<const char*, const char*> holidays[] = {
        {AssetBundleManager::XMAS_HOLIDAY_CONTENT_BUNDLE_NAME,
         AssetBundleManager::XMAS_LIGHTS_SPRITESHEET_NAME},
        {AssetBundleManager::EASTER_HOLIDAY_CONTENT_BUNDLE_NAME,
         AssetBundleManager::EASTER_LIGHTS_SPRITESHEET_NAME},
        {AssetBundleManager::SUMMER_HOLIDAY_CONTENT_BUNDLE_NAME,
         AssetBundleManager::SUMMER_LIGHTS_SPRITESHEET_NAME},
        {AssetBundleManager::HALLOWEEN_HOLIDAY_CONTENT_BUNDLE_NAME,
         AssetBundleManager::HALLOWEEN_LIGHTS_SPRITESHEET_NAME},
    };
    // Two sheets are asked of a holiday bundle: the decoration, which has the same name as the
    // bundle itself, and the lights. The decoration needs three pictures because its highest
    // position is 2.
    for (const auto& [bundle, lights] : holidays) {
        // The decoration is asked for by position: 0 item details, 1 table, 2 main menu.
        wanted.push_back({bundle, bundle, true, 3, "AssetBundleManager::GetHolidayContent"});
        wanted.push_back({bundle, lights, true, 1, "AssetBundleManager::GetHolidayLightsSpritesheet"});
    }
    // There is no filter on the extension here, so whatever lies in the scenes folder must parse
    // as JSON.
    for (const auto& entry : fs::directory_iterator(fs::path(KORV_SOURCE_DIR) / "content" / "scenes"))
        CollectReferences(nlohmann::json::parse(ReadText(entry.path())), entry.path().filename().string(),
                          wanted);
    // Templates are read from the packaged bundles. The manifest beside them is skipped because it
    // lists what a bundle holds, not what somebody asks for.
    for (const auto& bundle : fs::directory_iterator(bundles))
        for (const auto& file : fs::directory_iterator(bundle.path()))
            if (file.path().extension() == ".json" && file.path().filename() != "manifest.json")
                CollectReferences(nlohmann::json::parse(ReadText(file.path())),
                                  file.path().filename().string(), wanted);
    return wanted;
}

// The names that content rows, the code, the scenes and the templates ask for are all drawn, and the
// bundles whose every picture is asked for by name hold nothing that nobody asks for.
TEST(PictureNamesTest, EveryNamedPictureIsInItsBundleAndNoneIsLeftOver) {
    fs::path root = fs::path(KORV_PACKAGED_DIR) / "assetbundles" / "windows";
    engine::Engine engine;
    // Keeps a bundle open after its first use, so many requests to one bundle open it once.
    std::map<std::string, std::shared_ptr<const engine::AssetBundle>> open;
    std::map<std::string, std::set<std::string>> named;
    for (const Wanted& w : WantedPictures(root)) {
        // insert() reports false in second when the name was already there. The set holds the name
        // alone, so the first request for a name decides whether it is looked up as a sprite or as
        // a sheet, and whose name a failure shows.
        if (!named[w.bundle].insert(w.name).second)
            continue;  // rows that share a picture ask once
        if (!open.count(w.bundle)) {
            // Fatal, because opening a bundle that was not packaged could not give a useful
            // result. The message names who asked for it.
            ASSERT_TRUE(fs::exists(root / w.bundle / "manifest.json"))
                << w.by << " names the bundle " << w.bundle;
            open[w.bundle] = engine::AssetBundle::Open(root / w.bundle, engine.Documents());
        }
        if (w.sheet)
            EXPECT_GE(open[w.bundle]->FindSheet(w.name).size(), w.minimumPictures)
                << w.by << " asks for the sheet " << w.bundle << "/" << w.name;
        else
            EXPECT_NE(open[w.bundle]->FindSprite(w.name), nullptr)
                << w.by << " asks for " << w.bundle << "/" << w.name;
    }
    // Belongs here only if the bundle's pictures are all requested through WantedPictures. A
    // bundle with pictures reached in some other way would have those reported as left over.
    for (const char* bundle :
         {AssetBundleManager::ITEMS_ASSET_BUNDLE_NAME, AssetBundleManager::MONEY_ASSET_BUNDLE_NAME,
          AssetBundleManager::CONDITIONS_LAYERS_ASSET_BUNDLE_NAME,
          AssetBundleManager::XMAS_HOLIDAY_CONTENT_BUNDLE_NAME,
          AssetBundleManager::EASTER_HOLIDAY_CONTENT_BUNDLE_NAME,
          AssetBundleManager::SUMMER_HOLIDAY_CONTENT_BUNDLE_NAME,
          AssetBundleManager::HALLOWEEN_HOLIDAY_CONTENT_BUNDLE_NAME}) {
        // The manifest is used because it lists what the bundle holds, while the lookups above
        // need a name to start from.
        auto manifest = nlohmann::json::parse(ReadText(root / bundle / "manifest.json"));
        // A manifest without one of these two lists is fine: indexing the JSON object then gives
        // null, and a loop over null does nothing.
        for (const char* kind : {"sprites", "sheets"})
            for (const auto& entry : manifest[kind])
                EXPECT_TRUE(named[bundle].count(entry["name"].get<std::string>()))
                    << bundle << "/" << entry["name"] << " is named by no content row, code or document";
    }
}

}  // namespace
}  // namespace korv::tools
