#pragma once

#include <climits>
#include <cmath>

#include "data/Utils.h"

namespace korv::rules {

/// The two roundings every negotiated price and estimate goes through.
class PriceMath {
public:
    /// To the nearest integer, halves to even; a value past the int range is held at its limit.
    static int Rounded(float value) {
        const double rounded = std::nearbyint(static_cast<double>(value));
        if (rounded >= 2147483648.0)
            return INT_MAX;
        if (rounded < -2147483648.0)
            return INT_MIN;
        return static_cast<int>(rounded);
    }

    /// A price that is not a multiple of its step on the 1-2-5 ladder goes up to the next one.
    static int RaisedToStep(int price) { return data::Utils::GetPriceRoundedByIncrement(price, 0, true); }
};

}  // namespace korv::rules
