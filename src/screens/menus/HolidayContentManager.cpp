/*
 * Chooses the holiday once, when the object wakes, and sets up its decoration. Awake stores the
 * holiday, turns the position text into an enum member, and then either sets one still picture or
 * fetches the light sprites and starts a repeating step. The later steps read what Awake stored,
 * so a change in the remote configuration does not reach an object that is already awake.
 */
#include "screens/menus/HolidayContentManager.h"

#include <optional>

#include "data/Log.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneGraph.h"
#include "services/RemoteConfigManager.h"
#include "storage/AssetBundleManager.h"

namespace korv::screens::menus {

namespace {

/// The first holiday that is on, in the order XMAS, EASTER, SUMMER, HALLOWEEN.
std::optional<data::HolidayType> HolidayOn() {
    const auto* remote = services::RemoteConfigManager::Instance();
    if (!remote)
        return std::nullopt;
    for (auto holiday : {data::HolidayType::XMAS, data::HolidayType::EASTER, data::HolidayType::SUMMER,
                         data::HolidayType::HALLOWEEN})
        if (remote->IsHolidayType(holiday))
            return holiday;
    return std::nullopt;
}

}  // namespace

void HolidayContentManager::Describe(engine::TypeBuilder& type) {
    type.Property("position", &HolidayContentManager::position)
        .Handler("ChangeHolidayLights", &HolidayContentManager::ChangeHolidayLights);
}

void HolidayContentManager::Awake() {
    auto on = HolidayOn();
    if (!on) {
        // The return has to follow: below, holiday would still hold its default, XMAS.
        Scene().Destroy(Owner());
        return;
    }
    holiday = *on;
    auto place = data::EnumParse<HolidayContentPosition>(position);
    if (!place) {
        data::Log::Error("HolidaySpritePosition not handled " + position);
        return;
    }
    // The numbers passed on are not the enum's values: MAIN_MENU is 1 but asks for picture 2,
    // MAIN_GAME_TABLE is 3 but asks for 1.
    switch (*place) {
        case HolidayContentPosition::MAIN_MENU:
            return ShowDecoration(2);
        case HolidayContentPosition::MAIN_GAME_TABLE:
            return ShowDecoration(1);
        case HolidayContentPosition::MAIN_GAME_ITEM_DETAILS:
            return ShowDecoration(0);
        case HolidayContentPosition::MAIN_GAME_BACKGROUND:
            if (auto* bundles = storage::AssetBundleManager::Instance())
                holidayLights = bundles->GetHolidayLightsSpritesheet(holiday);
            // The step is called by name, so this string must match the one registered in
            // Describe.
            InvokeRepeating("ChangeHolidayLights", 0, LIGHTS_STEP_SECONDS);
            return;
    }
}

engine::GameObject* HolidayContentManager::HolidayChild() const {
    return Owner().Find(data::EnumName(holiday));
}

void HolidayContentManager::ShowDecoration(int spritePosition) {
    auto* child = HolidayChild();
    auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
    auto* bundles = storage::AssetBundleManager::Instance();
    // Checked before the child is activated, so it is not shown without its picture.
    if (!image || !bundles)
        return;
    child->SetActive(true);
    image->SetSprite(bundles->GetHolidayContent(holiday, spritePosition));
    image->SetColor(engine::Color{1, 1, 1, 1});
}

void HolidayContentManager::ChangeHolidayLights() {
    // Must come before the modulo below, which would divide by zero.
    if (holidayLights.empty())
        return;
    // With three sprites the index goes 1, 2, 0, so the first step shows the second sprite.
    activeLightsSprite = (activeLightsSprite + 1) % static_cast<int>(holidayLights.size());
    auto* child = HolidayChild();
    if (!child)
        return;
    child->SetActive(true);
    for (auto* light : child->GetComponentsInChildren<engine::Image>(true))
        light->SetSprite(holidayLights[static_cast<std::size_t>(activeLightsSprite)]);
}

}  // namespace korv::screens::menus
