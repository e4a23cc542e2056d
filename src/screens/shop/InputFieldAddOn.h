#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::engine {
class InputField;
}

namespace korv::screens::shop {

/// The counter-offer input: selecting it keeps the number it held and empties it for typing.
class InputFieldAddOn final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "InputFieldAddOn";
    static void Describe(engine::TypeBuilder& type);

    /// Bound to the input's select event.
    void OnSelect();

protected:
    void Awake() override;

private:
    engine::Handle<engine::InputField> inputField;
};

}  // namespace korv::screens::shop
