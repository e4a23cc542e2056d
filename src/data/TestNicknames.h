#pragma once

#include <string>
#include <vector>

namespace korv::data {

/// The nicknames that mark a test game: the leaderboards post nothing for them and character
/// creation treats them specially. They are a setting, so a build can change them; these are
/// its defaults.
class TestNicknames {
public:
    static constexpr const char* TEST_NICK_ONE = "QMZRV";
    static constexpr const char* TEST_NICK_TWO = "WUPXL";

    /// The current list, in order; the two defaults until a setting replaces them.
    static const std::vector<std::string>& List();
    /// Replaces the list (from the settings); entries are compared as they stand, upper case.
    static void Set(std::vector<std::string> nicknames);
    /// Back to the two defaults.
    static void Reset();
};

}  // namespace korv::data
