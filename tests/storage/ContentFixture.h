/*
 * Gives storage tests a content database and private folders to use it in. The CSV import runs
 * once per test program, and each ContentFolders copies its result into a packaged folder of its
 * own, then points the global folder settings there until it is destroyed. A DataService must
 * therefore be created after the ContentFolders object and destroyed before it.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "TempFolder.h"
#include "data/AnalyticsService.h"
#include "storage/CSVLoader.h"
#include "storage/DataFolders.h"
#include "storage/DataService.h"
#include "storage/PackagedData.h"

namespace korv::test {

/// The content database imported once from the fixture sources in tests/fixtures/db.
inline const std::filesystem::path& FixtureDatabase() {
    // Declared before the path, so the folder exists when the import runs and stays until the
    // program ends. If the import throws, the path remains uninitialised and the next call tries
    // again.
    static TempFolder folder;
    static const std::filesystem::path path = [] {
        auto target = folder / "korvastelle.db";
        storage::CSVLoader::ImportInto(std::filesystem::path(KORV_FIXTURES_DIR) / "db", target);
        return target;
    }();
    return path;
}

/// A packaged folder holding the fixture database and an empty data folder, both in a temporary
/// folder, in place for one test; analytics go to a recorder.
class ContentFolders {
public:
    // The members are initialised by now, so previous_ already holds the old packaged folder. The
    // data folder is only named here, not created.
    ContentFolders() {
        std::filesystem::create_directories(packaged_);
        // A private copy lets a test damage or delete the packaged file without spoiling the
        // shared one.
        std::filesystem::copy_file(FixtureDatabase(), PackagedCopy());
        storage::PackagedData::SetFolder(packaged_);
        storage::DataFolders::UseCandidates({root_ / "data"});
    }
    // Runs before the members are destroyed, so the global settings stop pointing at the temporary
    // folders while these still exist.
    ~ContentFolders() {
        storage::DataFolders::Reset();
        storage::PackagedData::SetFolder(previous_);
    }
    // A copy would restore the global settings a second time, possibly in the middle of another
    // test.
    ContentFolders(const ContentFolders&) = delete;
    ContentFolders& operator=(const ContentFolders&) = delete;

    std::filesystem::path PackagedCopy() const { return packaged_ / storage::DataService::DB_FILENAME; }
    std::filesystem::path WorkingCopy() const { return root_ / "data" / storage::DataService::DB_FILENAME; }
    data::RecordingAnalyticsSink& Analytics() { return sink_; }

private:
    TempFolder root_;
    std::filesystem::path packaged_ = root_ / "packaged";
    std::filesystem::path previous_ = storage::PackagedData::Folder();
    // Must stay above scope_, which refers to it and has to be destroyed first.
    data::RecordingAnalyticsSink sink_;
    data::ScopedAnalyticsSink scope_{sink_};
};

template <class T>
std::vector<int> Ids(const std::vector<T>& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) {
        // Rows may be pointers or plain values: the arrow form is used where it compiles, the dot
        // form otherwise. Pointers must not be null.
        if constexpr (requires { row->Id(); })
            ids.push_back(row->Id());
        else
            ids.push_back(row.Id());
    }
    return ids;
}

}  // namespace korv::test
