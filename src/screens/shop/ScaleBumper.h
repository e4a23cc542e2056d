#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::shop {

/// A short bump of an object's size: at the animation's end the object gets its own size back
/// and the bumper goes.
class ScaleBumper final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ScaleBumper";
    static void Describe(engine::TypeBuilder& type);

    void Reset();

private:
    engine::Handle<engine::GameObject> transformObject;
};

}  // namespace korv::screens::shop
