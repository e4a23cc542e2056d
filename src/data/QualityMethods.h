#pragma once

#include <string>

#include "data/Color.h"
#include "data/Quality.h"

namespace korv::data {

/// What belongs to each condition. A value that names no member throws std::invalid_argument.
class QualityMethods {
public:
    /// The display name through its text key ("itemConditionVGood").
    static std::string getDescription(Quality quality);
    static Color getColor(Quality quality);
    /// The condition's factor on an item's price.
    static float getPriceModifier(Quality quality);
};

}  // namespace korv::data
