#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {
class GameObject;
}

namespace korv::screens::shop {

/// The plus or minus button of the counter-offer display: held down, it keeps stepping.
class PointerListenerInc final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "PointerListenerInc";
    static void Describe(engine::TypeBuilder& type);

    /// Bound to the button's press and release.
    void OnPointerDown();
    void OnPointerUp();

private:
    void SetHeld(bool held);

    engine::Handle<engine::GameObject> counterOfferDisplay;
    bool increment = true;
};

}  // namespace korv::screens::shop
