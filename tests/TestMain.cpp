#include <gtest/gtest.h>

#include "data/RandomStream.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A fixed seed so a test that does not script its draws still runs the same each time.
    korv::data::RandomStream::Seed(20261227);
    return RUN_ALL_TESTS();
}
