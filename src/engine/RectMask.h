#pragma once

#include "engine/Component.h"

namespace korv::engine {

/// Clips what its object's children draw, and where the pointer hits them, to its rectangle
/// (the viewport of a scroll view).
class RectMask : public Component {
public:
    static constexpr std::string_view TYPE_NAME = "RectMask";
};

}  // namespace korv::engine
