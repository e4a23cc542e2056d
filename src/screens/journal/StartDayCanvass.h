/*
 * Declares the start-of-day screen together with the child paths, scene name and animator flag it
 * depends on. The current screen is reachable through Instance, and its scene objects are held as
 * handles that are tested before use.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace korv::screens::journal {

/// The start-of-day screen: the newspaper page with its calendar and the shop's OPEN sign. OPEN
/// plays the page's closing animation once; its end opens the shop.
class StartDayCanvass final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "StartDayCanvass";
    // This path and the two below are relative to the screen's own object, while SHOP_ASSET_NAME
    // is searched for in the whole scene.
    static constexpr const char* OPEN_BUTTON_PATH = "Cartello/OpenButton";
    static constexpr const char* DAY_PATH = "DailyJournal/CalendarDayValue";
    static constexpr const char* WEEK_PATH = "DailyJournal/CalendarWeekValue";
    static constexpr const char* SHOP_ASSET_NAME = "ShopAsset";
    static constexpr const char* EXIT = "exit";
    static constexpr const char* OPEN_WORD = "OPEN";
    static void Describe(engine::TypeBuilder& type);

    // Null before the first Awake and after the current screen is destroyed, so callers must check
    // it.
    static StartDayCanvass* Instance();

    void Initialize();
    void OpenButton();
    void OpenShop();
    void WriteCartello();
    void ClearCartello();
    void PlayFireSound() { Play(employeeFireSound); }
    void PlayTaccuinoSound() { Play(taccuinoSound); }
    void PrintOnPopupWindow(const std::string& title, const std::string& description);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const engine::ClipRef& clip);

    engine::AudioSource* sfx = nullptr;
    // Filled through the properties named in Describe; a clip left unset makes its sound silent.
    engine::ClipRef journalSound, taccuinoSound, employeeFireSound;
    static inline engine::Handle<engine::Animator> thisAnimator;
    engine::Handle<engine::GameObject> openButton;
    engine::Handle<engine::GameObject> shopAsset;
    engine::Handle<engine::GameObject> dayString, weekString;

    // Not owning: Awake sets it and OnDestroy clears it.
    static inline StartDayCanvass* instance = nullptr;
};

}  // namespace korv::screens::journal
