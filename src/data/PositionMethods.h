#pragma once

#include <string>
#include <string_view>

#include "data/Position.h"

namespace korv::data {

/// Names of the shops' districts.
class PositionMethods {
public:
    /// The member of exactly this name; SUBURB, with the failure logged, for any other text.
    static Position getPosition(std::string_view text);
    /// The district's name in the display language; "ERROR" for a value that is no district.
    static std::string GetLocalizedDescription(Position position);
};

}  // namespace korv::data
