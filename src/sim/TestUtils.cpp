/*
 * Works out averages and shares in float and turns them into report text. Both end in NumberText,
 * so NaN, infinity and exponents look the same in them; the integer average goes round it through
 * a 64-bit cast. Nothing here keeps state between calls.
 */
#include "sim/TestUtils.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace korv::sim {

float TestUtils::GetAverage(std::int64_t sum, int count, bool rounded) {
    if (count == 0) {
        if (sum == 0)
            return 0.0f;
        throw std::runtime_error("Average error");
    }
    const float average = static_cast<float>(sum) / static_cast<float>(count);
    // nearbyint follows the current rounding mode, by default to even: 5 / 2 = 2.5 gives 2, while
    // 7 / 2 = 3.5 gives 4.
    return rounded ? std::nearbyint(average) : average;
}

std::string TestUtils::GetAverageString(std::int64_t sum, int count, bool rounded) {
    return NumberText(GetAverage(sum, count, rounded));
}

std::string TestUtils::GetIntegerAverageString(std::int64_t sum, int count) {
    return std::to_string(static_cast<std::int64_t>(GetAverage(sum, count, true)));
}

std::string TestUtils::GetPercentage(int occurrences, int total) {
    return GetPercentage(static_cast<std::int64_t>(occurrences), static_cast<std::int64_t>(total));
}

std::string TestUtils::GetPercentage(std::int64_t occurrences, std::int64_t total) {
    // A total of 0 divides by zero in floats on purpose: the report then reads NaN or Infinity.
    const float share = static_cast<float>(occurrences) / static_cast<float>(total);
    return NumberText(share * 100.0f) + "%";
}

std::string TestUtils::NumberText(float value) {
    // Caught before snprintf, whose %G would write "NAN" and "INF" instead.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    char text[32];
    std::snprintf(text, sizeof text, "%.7G", static_cast<double>(value));
    return text;
}

std::string TestUtils::FlagText(bool value) {
    return value ? "True" : "False";
}

}  // namespace korv::sim
