#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "data/Utils.h"

namespace korv::rules {

/// The walk every level-scaled table uses: the shares are added up in member order and the first
/// member whose running sum passes the chance test against one value r is taken.
class ProbabilityWalk {
public:
    /// Members before `first` add their share but are never taken; the member at `last` is taken
    /// without a test. None when the walk ends without a member.
    static std::optional<std::size_t> Walk(std::span<const float> shares, float r, std::size_t first,
                                           std::size_t last) {
        float sum = 0.0f;
        for (std::size_t index = 0; index < shares.size(); ++index) {
            if (index == last)
                return index;
            sum += shares[index];
            if (index >= first && data::Utils::probabilityCheck(r, sum))
                return index;
        }
        return std::nullopt;
    }

    /// The shortest text that reads back as the same float.
    static std::string FloatText(float value) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
};

}  // namespace korv::rules
