#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The update notice on its label: shown, and its button usable, while the remote configuration
/// reports a newer build of this platform; hidden otherwise.
class NewVersionAvailable : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "NewVersionAvailable";
    static constexpr float INVISIBLE_ALPHA = 0;
    static constexpr float VISIBLE_ALPHA = 1;
    static void Describe(engine::TypeBuilder& type);

    void OpenStoreURL();
    bool CurrentVisibility() const { return currentVisibility; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool visible);

    bool currentVisibility = false;
};

}  // namespace korv::screens::menus
