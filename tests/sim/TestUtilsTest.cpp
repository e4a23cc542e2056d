/*
 * Pins the number texts of the simulation reports: up to seven significant digits, exponent form
 * for larger numbers, and a fixed word, a zero or an error where the divisor is zero.
 */
#include <gtest/gtest.h>

#include <limits>

#include "sim/TestUtils.h"

namespace korv::sim {
namespace {

TEST(TestUtilsTest, NumberTextsAreTheGeneralFormWithSevenDigits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {25.0f, "25"}, {12.5f, "12.5"},         {33.333336f, "33.33334"},      {0.0f, "0"},
        {-3.0f, "-3"}, {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"}, {2.5e7f, "2.5E+07"},
        {nan, "NaN"},  {infinity, "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TestUtils::NumberText(c.value), c.text) << c.text;
}

TEST(TestUtilsTest, PercentagesAndAverages) {
    // The final 4 comes from dividing first in float: 1 / 3 times 100 is 33.333336, while 100 / 3
    // would print 33.33333.
    EXPECT_EQ(TestUtils::GetPercentage(1, 3), "33.33334%");
    EXPECT_EQ(TestUtils::GetPercentage(1, 4), "25%");
    EXPECT_EQ(TestUtils::GetPercentage(0, 0), "NaN%");
    EXPECT_EQ(TestUtils::GetPercentage(std::int64_t{2}, std::int64_t{0}), "Infinity%");

    // Nothing over nothing averages to 0, but a sum other than zero over no items throws.
    EXPECT_EQ(TestUtils::GetAverage(0, 0, false), 0.0f);
    EXPECT_EQ(TestUtils::GetAverage(5, 2, true), 2.0f) << "halves to even";
    EXPECT_EQ(TestUtils::GetAverage(7, 2, true), 4.0f);
    EXPECT_EQ(TestUtils::GetAverage(5, 2, false), 2.5f);
    EXPECT_EQ(TestUtils::GetAverageString(25'000'000, 1, true), "2.5E+07");
    try {
        TestUtils::GetAverage(5, 0, false);
        // Without this line, a call that returned normally would let the test pass.
        ADD_FAILURE() << "an average of something over nothing was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Average error");
    }
}

}  // namespace
}  // namespace korv::sim
