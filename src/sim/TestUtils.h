#pragma once

#include <cstdint>
#include <string>

namespace korv::sim {

/// The averages, percentages and number texts that every simulation report is made of.
class TestUtils {
public:
    /// sum / count in single precision, halves to even when rounded; 0 for nothing counted.
    /// Throws "Average error" for a count of 0 with a sum other than 0.
    static float GetAverage(std::int64_t sum, int count, bool rounded);
    static std::string GetAverageString(std::int64_t sum, int count, bool rounded);
    /// The rounded average written as an integer, never in the exponent form.
    static std::string GetIntegerAverageString(std::int64_t sum, int count);
    /// occurrences / total x 100 followed by "%"; a total of 0 writes "NaN" or "Infinity".
    static std::string GetPercentage(int occurrences, int total);
    static std::string GetPercentage(std::int64_t occurrences, std::int64_t total);

    /// The general number form: at most seven significant digits, no trailing zeros, the exponent
    /// form with two digits once the whole part passes seven digits ("1.234568E+07").
    static std::string NumberText(float value);
    /// "True" or "False".
    static std::string FlagText(bool value);
};

}  // namespace korv::sim
