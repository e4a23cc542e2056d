#pragma once

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The quit question: OK ends the game, Cancel closes the window.
class QuitGameWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "QuitGameWindowCanvas";
    static void Describe(engine::TypeBuilder& type);

    void OkButton();
    void CancelButton();

protected:
    void Start() override;
};

}  // namespace korv::screens::menus
