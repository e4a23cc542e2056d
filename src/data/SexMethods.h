#pragma once

#include <string_view>

#include "data/Sex.h"

namespace korv::data {

class SexMethods {
public:
    /// The member of exactly this name ("M" or "F"); M, with the failure logged, for any other text.
    static Sex getSex(std::string_view text);
};

}  // namespace korv::data
