#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// Return presses the button it sits on, as a click would, while the button is shown and
/// interactable and its window is the topmost closable one (or, for a screen's own button, while
/// no closable window is open): every window answers the keyboard with its default choice.
class DefaultButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "DefaultButton";
    static void Describe(engine::TypeBuilder& type);

    // After the frame's routines, so that a screen's own key watcher still sees the window open
    // and leaves this press to it.
    void LateUpdate() override;

private:
    bool OnTop() const;
};

}  // namespace korv::screens::menus
