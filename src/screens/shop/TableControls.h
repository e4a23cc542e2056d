#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::shop {

/// The trade table's panel: its entry animation ends by clearing "comeIn".
class TableControls final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "TableControls";
    static void Describe(engine::TypeBuilder& type);

    void AnimationDone();
};

}  // namespace korv::screens::shop
