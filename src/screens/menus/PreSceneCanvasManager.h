#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The preliminary scene: asks for analytics consent where the platform wants it, then goes on to
/// the main menu.
class PreSceneCanvasManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PreSceneCanvasManager";
    static void Describe(engine::TypeBuilder& type);

protected:
    void Start() override;

private:
    void LoadMainMenu();

    std::string privacyWindowPrefab;
};

}  // namespace korv::screens::menus
