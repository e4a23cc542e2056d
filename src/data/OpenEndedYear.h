#pragma once

namespace korv::data {

/// Content rows store 3000 as the latest year of a range that reaches the present.
class OpenEndedYear {
public:
    static constexpr int YEAR = 3000;

    /// The latest year a row's range stands for. A stored 3000 is replaced, in the row, by the
    /// current year (never earlier than the row's yearMin, so the range cannot turn inside out);
    /// while the content database is being generated the stored value is kept and returned.
    static int Resolve(int& storedYearMax, int yearMin);

    /// Set by the database manager while it generates the content database.
    static bool IsGeneratingDatabase();
    static void SetGeneratingDatabase(bool generating);
};

}  // namespace korv::data
