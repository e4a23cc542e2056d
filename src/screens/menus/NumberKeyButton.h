#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The digit key of its number presses the button it sits on, as a click would, while the button
/// is shown and interactable and no window lies over its screen: a short fixed row of answers is
/// played with 1, 2, 3 from the left.
class NumberKeyButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "NumberKeyButton";
    static void Describe(engine::TypeBuilder& type);

    int Number() const { return number; }

protected:
    void Update() override;

private:
    int number = 1;
};

}  // namespace korv::screens::menus
