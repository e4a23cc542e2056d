#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// The brainwash flash: sounds when made and goes at the end of its animation.
class BrainwashCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "BrainwashCanvas";
    static void Describe(engine::TypeBuilder& type);

    void Autokill();

protected:
    void Start() override;
};

}  // namespace korv::screens::shop
