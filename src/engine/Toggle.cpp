/*
 * Keeps an on/off state and shows it by activating or deactivating the graphic object. Clicks go
 * through SetIsOn, which calls the listeners only on a real change.
 */
#include "engine/Toggle.h"

#include "engine/GameObject.h"

namespace korv::engine {

void Toggle::Describe(TypeBuilder& type) {
    Selectable::Describe(type);
    // Bound to the silent setter, so applying the property calls no listener.
    type.Property("isOn", &Toggle::SetIsOnWithoutNotify)
        .Property("graphic", &Toggle::graphic_)
        .Property("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // The state may have been set before the graphic was, when there was nothing to show.
    ShowGraphic();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(Vec2) {
    if (TakesPress())
        SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (GameObject* graphic = graphic_.Get())
        graphic->SetActive(isOn_);
}

}  // namespace korv::engine
