/*
 * Gives callers sprites, sheets and window templates out of named bundles on disk. A request runs
 * from a shortcut such as GetItemSprite to GetSprite, GetSpritesheet or GetTemplate, and from
 * there to GetAssetBundle, which checks the name, looks in slots_ and opens the bundle on a miss.
 * Holiday requests first turn the holiday into a bundle name. A bundle that cannot be had travels
 * back as null or an empty list. The root folder belongs to the engine's shared asset library, so
 * Awake and GetAssetBundle both see to it.
 */
#include "storage/AssetBundleManager.h"

#include <array>

#include "data/Log.h"
#include "data/Platform.h"
#include "engine/Engine.h"
#include "engine/SingleInstance.h"
#include "storage/PackagedData.h"

namespace korv::storage {

using engine::SpritePtr;

namespace {

// GetAssetBundle refuses a name that is not listed here, so a new bundle needs its constant, an
// entry and a larger array size. A size larger than the list would leave null pointers, which the
// comparison in IsKnownBundle cannot take.
constexpr std::array<const char*, 12> BUNDLES = {
    AssetBundleManager::ITEMS_ASSET_BUNDLE_NAME,
    AssetBundleManager::CONDITIONS_LAYERS_ASSET_BUNDLE_NAME,
    AssetBundleManager::EMPLOYEES_ASSET_BUNDLE_NAME,
    AssetBundleManager::MONEY_ASSET_BUNDLE_NAME,
    AssetBundleManager::RECURRENT_CHARACTERS_ASSET_BUNDLE_NAME,
    AssetBundleManager::SHOPS_ASSET_BUNDLE_NAME,
    AssetBundleManager::SPRITESHEETS_ASSET_BUNDLE_NAME,
    AssetBundleManager::GENERIC_WINDOWS_ASSET_BUNDLE_NAME,
    AssetBundleManager::XMAS_HOLIDAY_CONTENT_BUNDLE_NAME,
    AssetBundleManager::EASTER_HOLIDAY_CONTENT_BUNDLE_NAME,
    AssetBundleManager::SUMMER_HOLIDAY_CONTENT_BUNDLE_NAME,
    AssetBundleManager::HALLOWEEN_HOLIDAY_CONTENT_BUNDLE_NAME,
};

}  // namespace

AssetBundleManager* AssetBundleManager::Instance() {
    return engine::SingleInstance<AssetBundleManager>::Instance();
}

void AssetBundleManager::Awake() {
    // An instance whose claim is refused leaves the library's root alone.
    if (!engine::SingleInstance<AssetBundleManager>::Claim(*this, true))
        return;
    // Documents name sprites by bundle too: the engine looks in the same folder.
    GetEngine().Assets().SetRoot(GetAssetBundlePath());
}

// The comparison is exact, with case: "items" is known, "Items" is not.
bool AssetBundleManager::IsKnownBundle(std::string_view name) {
    for (const char* bundle : BUNDLES)
        if (name == bundle)
            return true;
    return false;
}

std::shared_ptr<const engine::AssetBundle> AssetBundleManager::GetAssetBundle(
    std::string_view assetBundleName) {
    // Checked before the slots and the library, so an unknown name never reaches the disk. This
    // error is logged on each such call, unlike a failed opening.
    if (!IsKnownBundle(assetBundleName)) {
        data::Log::Error("GetAssetBundle FAILED - assetBundleName: " + std::string(assetBundleName));
        return nullptr;
    }
    // The map's std::less<> lets find take the string_view without building a string for each
    // lookup.
    if (auto it = slots_.find(assetBundleName); it != slots_.end())
        return it->second;
    engine::AssetLibrary& library = GetEngine().Assets();
    // The root is shared and may differ from this folder by now, or Awake may not have set it;
    // Open must look in the platform's folder, so it is put right first.
    if (library.Root() != GetAssetBundlePath())
        library.SetRoot(GetAssetBundlePath());
    std::string error;
    auto bundle = library.Open(assetBundleName, &error);
    if (!bundle) {
        // The slot stays empty so that a later call tries again; the failure is told once.
        if (reportedFailures_.emplace(assetBundleName).second)
            data::Log::Error("Cannot open the asset bundle " + std::string(assetBundleName) + ": " + error);
        return nullptr;
    }
    // The key is a string of its own because the caller's view may not outlive the call. The
    // reference kept in the map holds the bundle open after callers drop theirs.
    return slots_[std::string(assetBundleName)] = bundle;
}

SpritePtr AssetBundleManager::GetSprite(std::string_view assetBundleName, std::string_view spriteName) {
    // A null bundle becomes a null sprite without another log line, as GetAssetBundle has already
    // dealt with the report.
    auto bundle = GetAssetBundle(assetBundleName);
    return bundle ? bundle->FindSprite(spriteName) : nullptr;
}

std::vector<SpritePtr> AssetBundleManager::GetSpritesheet(std::string_view assetBundleName,
                                                          std::string_view spritesheetName) {
    auto bundle = GetAssetBundle(assetBundleName);
    return bundle ? bundle->FindSheet(spritesheetName) : std::vector<SpritePtr>{};
}

const engine::Document* AssetBundleManager::GetTemplate(std::string_view assetBundleName,
                                                        std::string_view templateName) {
    // The local pointer ends with this call, but slots_ still holds the bundle, so the raw pointer
    // handed out does not lose its bundle on return.
    auto bundle = GetAssetBundle(assetBundleName);
    return bundle ? bundle->FindTemplate(templateName) : nullptr;
}

SpritePtr AssetBundleManager::GetItemSprite(std::string_view n) {
    return GetSprite(ITEMS_ASSET_BUNDLE_NAME, n);
}
SpritePtr AssetBundleManager::GetConditionLayerSprite(std::string_view n) {
    return GetSprite(CONDITIONS_LAYERS_ASSET_BUNDLE_NAME, n);
}
std::vector<SpritePtr> AssetBundleManager::GetEmployeeSpritesheet(std::string_view n) {
    return GetSpritesheet(EMPLOYEES_ASSET_BUNDLE_NAME, n);
}
SpritePtr AssetBundleManager::GetMoneySprite(std::string_view n) {
    return GetSprite(MONEY_ASSET_BUNDLE_NAME, n);
}
SpritePtr AssetBundleManager::GetRecurrentCharacterSprite(std::string_view n) {
    return GetSprite(RECURRENT_CHARACTERS_ASSET_BUNDLE_NAME, n);
}
SpritePtr AssetBundleManager::GetShopSprite(std::string_view n) {
    return GetSprite(SHOPS_ASSET_BUNDLE_NAME, n);
}
std::vector<SpritePtr> AssetBundleManager::GetNPCSpritesheet(std::string_view n) {
    return GetSpritesheet(SPRITESHEETS_ASSET_BUNDLE_NAME, n);
}
const engine::Document* AssetBundleManager::GetGenericWindow() {
    return GetGenericWindow(GENERIC_WINDOW);
}
const engine::Document* AssetBundleManager::GetGenericWindow(std::string_view windowName) {
    return GetTemplate(GENERIC_WINDOWS_ASSET_BUNDLE_NAME, windowName);
}
engine::GameObject* AssetBundleManager::InstantiateWindow(engine::Engine& engine,
                                                          std::string_view windowName) {
    // Static, so it also works before there is a manager: the engine's own documents are asked
    // first, and a template there wins over one of the same name in the bundle.
    const engine::Document* document = engine.Documents().Find(engine::DocumentKind::Template, windowName);
    // Without a manager the search ends here, and the missing template is logged below like one
    // that neither place has.
    if (!document)
        if (AssetBundleManager* bundles = Instance())
            document = bundles->GetGenericWindow(windowName);
    if (!document) {
        data::Log::Error("No window template named " + std::string(windowName));
        return nullptr;
    }
    return &engine.Instantiate(*document);
}

const engine::Document* AssetBundleManager::GetGenericBigWindow() {
    return GetGenericWindow(GENERIC_BIG_WINDOW);
}
const engine::Document* AssetBundleManager::GetTutorialWindow() {
    return GetGenericWindow(TUTORIAL_WINDOW);
}
const engine::Document* AssetBundleManager::GetRateUsWindow() {
    return GetGenericWindow(RATE_US_WINDOW);
}

// There is no default case: a value outside the four falls through to null, which both callers log
// and turn into an empty result.
const char* AssetBundleManager::HolidayBundle(data::HolidayType holiday) {
    switch (holiday) {
        case data::HolidayType::XMAS:
            return XMAS_HOLIDAY_CONTENT_BUNDLE_NAME;
        case data::HolidayType::EASTER:
            return EASTER_HOLIDAY_CONTENT_BUNDLE_NAME;
        case data::HolidayType::SUMMER:
            return SUMMER_HOLIDAY_CONTENT_BUNDLE_NAME;
        case data::HolidayType::HALLOWEEN:
            return HALLOWEEN_HOLIDAY_CONTENT_BUNDLE_NAME;
    }
    return nullptr;
}

SpritePtr AssetBundleManager::GetHolidayContent(data::HolidayType holiday, int spritePosition) {
    const char* bundle = HolidayBundle(holiday);
    if (!bundle) {
        data::Log::Error("HolidayName not handled " + data::EnumToString(holiday));
        return nullptr;
    }
    // The decoration sheet bears its bundle's name.
    auto sheet = GetSpritesheet(bundle, bundle);
    // An empty sheet is covered too: with size 0, position 0 is already refused. The negative test
    // must stay, because the cast to size_t below would turn -1 into a huge index.
    if (spritePosition < 0 || spritePosition >= static_cast<int>(sheet.size()))
        return nullptr;
    return sheet[static_cast<std::size_t>(spritePosition)];
}

std::vector<SpritePtr> AssetBundleManager::GetHolidayLightsSpritesheet(data::HolidayType holiday) {
    const char* bundle = HolidayBundle(holiday);
    if (!bundle) {
        data::Log::Error("HolidayLights not handled " + data::EnumToString(holiday));
        return {};
    }
    // Built once, on the first call. It must list the same holidays as HolidayBundle: a value that
    // passed the check above but is absent here makes at() throw std::out_of_range.
    static const std::map<data::HolidayType, const char*> lights = {
        {data::HolidayType::XMAS, XMAS_LIGHTS_SPRITESHEET_NAME},
        {data::HolidayType::EASTER, EASTER_LIGHTS_SPRITESHEET_NAME},
        {data::HolidayType::SUMMER, SUMMER_LIGHTS_SPRITESHEET_NAME},
        {data::HolidayType::HALLOWEEN, HALLOWEEN_LIGHTS_SPRITESHEET_NAME}};
    return GetSpritesheet(bundle, lights.at(holiday));
}

std::filesystem::path AssetBundleManager::GetAssetBundleBasePath() {
    // The platform folders hang below this one, for example <packaged
    // folder>/assetbundles/android.
    return PackagedData::Folder() / ASSET_BUNDLE_BASE_PATH;
}
std::filesystem::path AssetBundleManager::GetAssetBundlePathForAndroid() {
    return GetAssetBundleBasePath() / ANDROID_PATH;
}
std::filesystem::path AssetBundleManager::GetAssetBundlePathForIOS() {
    return GetAssetBundleBasePath() / IOS_PATH;
}
std::filesystem::path AssetBundleManager::GetAssetBundlePathForWin() {
    return GetAssetBundleBasePath() / WINDOWS_PATH;
}

std::filesystem::path AssetBundleManager::GetAssetBundlePath() {
    // Asked anew on each call, so GetAssetBundle compares the library's root with the profile that
    // is current then.
    switch (data::PlatformProfile::Current()) {
        case data::Platform::Android:
            return GetAssetBundlePathForAndroid();
        case data::Platform::IPhone:
            return GetAssetBundlePathForIOS();
        // The desktop folder serves every other profile, as the profile's bundle folder says.
        default:
            return GetAssetBundlePathForWin();
    }
}

}  // namespace korv::storage
