/*
 * Polls the remote configuration each frame and switches the label and its button only when the
 * answer changes. Show is the one place that writes currentVisibility, which keeps the flag and
 * the widgets in step.
 */
#include "screens/menus/NewVersionAvailable.h"

#include "data/Platform.h"
#include "data/Utils.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/RemoteConfigManager.h"

namespace korv::screens::menus {

void NewVersionAvailable::Describe(engine::TypeBuilder& type) {
    type.Handler("OpenStoreURL", &NewVersionAvailable::OpenStoreURL);
}

// Applies the initial hidden state, since Update acts only on a difference.
void NewVersionAvailable::Start() {
    Show(currentVisibility);
}

void NewVersionAvailable::Update() {
    auto* remote = services::RemoteConfigManager::Instance();
    // Without a configuration manager the notice counts as unavailable.
    bool available = remote && remote->IsUpdateAvailable();
    if (available != currentVisibility)
        Show(!currentVisibility);
}

void NewVersionAvailable::Show(bool visible) {
    currentVisibility = visible;
    if (auto* label = GetComponent<engine::Text>())
        label->SetAlpha(visible ? VISIBLE_ALPHA : INVISIBLE_ALPHA);
    if (auto* button = Owner().GetComponentInChildren<engine::Button>(true))
        button->SetInteractable(visible);
}

// Does nothing on desktop, even when the notice is visible.
void NewVersionAvailable::OpenStoreURL() {
    if (data::PlatformProfile::Current() == data::Platform::Desktop)
        return;
    data::Utils::OpenStoreURL();
}

}  // namespace korv::screens::menus
