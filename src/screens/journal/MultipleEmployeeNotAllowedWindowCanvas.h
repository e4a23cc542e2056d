#pragma once

#include <string_view>

#include "data/EmployeeType.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// Warns that no further employee of the kind can be hired; its close button closes it.
class MultipleEmployeeNotAllowedWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "MultipleEmployeeNotAllowedWindowCanvas";

    void Initialize(data::EmployeeType empType);
};

}  // namespace korv::screens::journal
