/*
 * Labels the button of the sequel window from the release status when the window wakes, and opens
 * the store page when it is pressed. ButtonLabel is static and uses no member, so the main menu
 * can share it for its own button.
 */
#include "screens/menus/GetTolmarWindowCanvas.h"

#include "data/Enum.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "services/RemoteConfigManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using services::TolmarReleaseStatus;

void GetTolmarWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("GetTolmarButton", &GetTolmarWindowCanvas::GetTolmarButton);
}

void GetTolmarWindowCanvas::Awake() {
    if (auto* label = Owner().Find(BUTTON_LABEL_PATH))
        buttonLabel = label->GetComponent<engine::Text>();
    auto* remote = services::RemoteConfigManager::Instance();
    // Without a manager the status counts as NOT_ANNOUNCED, for which ButtonLabel gives an empty
    // text.
    std::string status = remote ? remote->GetTolmarReleaseStatus()
                                : std::string(data::EnumName(TolmarReleaseStatus::NOT_ANNOUNCED));
    if (auto* label = buttonLabel.Get())
        label->SetText(ButtonLabel(status));
}

std::string GetTolmarWindowCanvas::ButtonLabel(const std::string& status) {
    // The comparison is by exact text, so a status in another letter case matches neither member.
    if (status == data::EnumName(TolmarReleaseStatus::ANNOUNCED))
        return text::WindowTexts::MainMenuTolmarAnnounced();
    if (status == data::EnumName(TolmarReleaseStatus::RELEASED))
        return text::WindowTexts::MainMenuTolmarReleased();
    data::Log::Error("Trying to get Tolmar button label for a not valid status: " + status);
    return {};
}

void GetTolmarWindowCanvas::GetTolmarButton() {
    data::Utils::OpenTolmarStoreURL();
}

}  // namespace korv::screens::menus
