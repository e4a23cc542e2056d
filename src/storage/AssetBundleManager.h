#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/HolidayType.h"
#include "engine/AssetBundle.h"
#include "engine/Component.h"

namespace korv::storage {

/// The one keeper of the asset bundles for the whole run: it opens each of the twelve bundles of
/// the running platform's folder the first time something asks for it, keeps it open, and hands
/// out sprites, sheets (all sub-pictures in order) and window templates by exact name. Callers
/// instantiate templates themselves. A bundle that cannot be opened is logged once and gives no
/// asset; a later call tries again.
class AssetBundleManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AssetBundleManager";

    static constexpr const char* ITEMS_ASSET_BUNDLE_NAME = "items";
    static constexpr const char* CONDITIONS_LAYERS_ASSET_BUNDLE_NAME = "conditionslayers";
    static constexpr const char* EMPLOYEES_ASSET_BUNDLE_NAME = "employees";
    static constexpr const char* MONEY_ASSET_BUNDLE_NAME = "money";
    static constexpr const char* RECURRENT_CHARACTERS_ASSET_BUNDLE_NAME = "recurrentcharacters";
    static constexpr const char* SHOPS_ASSET_BUNDLE_NAME = "shops";
    static constexpr const char* SPRITESHEETS_ASSET_BUNDLE_NAME = "spritesheets";
    static constexpr const char* GENERIC_WINDOWS_ASSET_BUNDLE_NAME = "genericwindows";
    static constexpr const char* XMAS_HOLIDAY_CONTENT_BUNDLE_NAME = "xmasholidaycontent";
    static constexpr const char* EASTER_HOLIDAY_CONTENT_BUNDLE_NAME = "easterholidaycontent";
    static constexpr const char* SUMMER_HOLIDAY_CONTENT_BUNDLE_NAME = "summerholidaycontent";
    static constexpr const char* HALLOWEEN_HOLIDAY_CONTENT_BUNDLE_NAME = "halloweenholidaycontent";

    static constexpr const char* XMAS_LIGHTS_SPRITESHEET_NAME = "xmaslights";
    static constexpr const char* EASTER_LIGHTS_SPRITESHEET_NAME = "easterlights";
    static constexpr const char* SUMMER_LIGHTS_SPRITESHEET_NAME = "summerlights";
    static constexpr const char* HALLOWEEN_LIGHTS_SPRITESHEET_NAME = "halloweenlights";

    static constexpr const char* GENERIC_WINDOW = "GenericWindowCanvas";
    static constexpr const char* GENERIC_BIG_WINDOW = "GenericBigWindowCanvas";
    static constexpr const char* TUTORIAL_WINDOW = "TutorialWindowCanvas";
    static constexpr const char* RATE_US_WINDOW = "RateUsWindowCanvas";

    static constexpr const char* ASSET_BUNDLE_BASE_PATH = "assetbundles";
    static constexpr const char* ANDROID_PATH = "android";
    static constexpr const char* IOS_PATH = "ios";
    static constexpr const char* WINDOWS_PATH = "windows";

    /// The manager of the run; null before the first scene made one.
    static AssetBundleManager* Instance();

    /// The open bundle; null (logged) for a name outside the twelve or a bundle that cannot open.
    std::shared_ptr<const engine::AssetBundle> GetAssetBundle(std::string_view assetBundleName);
    engine::SpritePtr GetSprite(std::string_view assetBundleName, std::string_view spriteName);
    /// All sub-pictures of the sheet in order; empty when there is no such sheet.
    std::vector<engine::SpritePtr> GetSpritesheet(std::string_view assetBundleName,
                                                  std::string_view spritesheetName);
    const engine::Document* GetTemplate(std::string_view assetBundleName, std::string_view templateName);

    engine::SpritePtr GetItemSprite(std::string_view spriteName);
    engine::SpritePtr GetConditionLayerSprite(std::string_view spriteName);
    std::vector<engine::SpritePtr> GetEmployeeSpritesheet(std::string_view spritesheetName);
    engine::SpritePtr GetMoneySprite(std::string_view spriteName);
    engine::SpritePtr GetRecurrentCharacterSprite(std::string_view spriteName);
    engine::SpritePtr GetShopSprite(std::string_view spriteName);
    std::vector<engine::SpritePtr> GetNPCSpritesheet(std::string_view spritesheetName);
    const engine::Document* GetGenericWindow();
    const engine::Document* GetGenericWindow(std::string_view windowName);
    /// Opens the window template of that name as a new root: one the engine's documents hold
    /// (tests add theirs there), else the generic-windows bundle's. Null, logged, when neither has it.
    static engine::GameObject* InstantiateWindow(engine::Engine& engine, std::string_view windowName);
    const engine::Document* GetGenericBigWindow();
    const engine::Document* GetTutorialWindow();
    const engine::Document* GetRateUsWindow();
    /// Sub-picture `spritePosition` of the holiday's decoration sheet (0 item details, 1 table,
    /// 2 main menu); null for another holiday value or a position the sheet lacks.
    engine::SpritePtr GetHolidayContent(data::HolidayType holiday, int spritePosition);
    std::vector<engine::SpritePtr> GetHolidayLightsSpritesheet(data::HolidayType holiday);

    static std::filesystem::path GetAssetBundleBasePath();
    static std::filesystem::path GetAssetBundlePathForAndroid();
    static std::filesystem::path GetAssetBundlePathForIOS();
    static std::filesystem::path GetAssetBundlePathForWin();
    /// The folder of the running platform profile.
    static std::filesystem::path GetAssetBundlePath();

protected:
    void Awake() override;

private:
    static bool IsKnownBundle(std::string_view name);
    static const char* HolidayBundle(data::HolidayType holiday);

    std::map<std::string, std::shared_ptr<const engine::AssetBundle>, std::less<>> slots_;
    std::set<std::string, std::less<>> reportedFailures_;
};

}  // namespace korv::storage
