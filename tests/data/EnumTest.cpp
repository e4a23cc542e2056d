/*
 * Checks that names, parsing and numeric conversion of a macro-generated enum agree, using a small
 * fixture enum.
 */
#include <gtest/gtest.h>

#include "data/Enum.h"

namespace fixture {
// The gap at 2 provides an undefined value, and NULL_ shows that a trailing underscore is dropped
// from the printed name.
#define FIXTURE_PHASE(X) X(StartDay, 0) X(MainGame, 1) X(NULL_, 3)
KORV_ENUM(Phase, FIXTURE_PHASE)
}  // namespace fixture

using namespace korv::data;
using fixture::Phase;

TEST(EnumTest, NamesParsingAndNumbersComeFromOneList) {
    EXPECT_EQ(EnumEntries<Phase>().size(), 3u);
    EXPECT_EQ(EnumName(Phase::MainGame), "MainGame");
    EXPECT_EQ(EnumName(Phase::NULL_), "NULL");
    EXPECT_EQ(EnumParse<Phase>("NULL"), Phase::NULL_);
    EXPECT_FALSE(EnumParse<Phase>("mainGame").has_value());  // case-sensitive
    EXPECT_EQ(EnumToString(static_cast<Phase>(2)), "2");
    EXPECT_TRUE(EnumIsDefined<Phase>(3));
    EXPECT_FALSE(EnumIsDefined<Phase>(2));
    EXPECT_THROW(EnumFromInt<Phase>(2), std::out_of_range);
    EXPECT_EQ(EnumTypeName<Phase>(), "Phase");
}
