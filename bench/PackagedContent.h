#pragma once

#include <filesystem>
#include <memory>

#include "data/Guid.h"
#include "storage/DataFolders.h"
#include "storage/DatabaseManager.h"

namespace korv::bench {

// The packaged database the build made, through a working copy in a scratch data folder that goes
// with it; one database lives at a time, so each benchmark holds its own.
class PackagedContent {
public:
    PackagedContent()
        : folder_(std::filesystem::temp_directory_path() / ("korv-bench-" + data::Guid::NewGuid())) {
        storage::DataFolders::UseCandidates({folder_});
        database_ = std::make_unique<storage::DatabaseManager>();
    }
    ~PackagedContent() {
        database_.reset();
        storage::DataFolders::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    PackagedContent(const PackagedContent&) = delete;
    PackagedContent& operator=(const PackagedContent&) = delete;

private:
    std::filesystem::path folder_;
    std::unique_ptr<storage::DatabaseManager> database_;
};

}  // namespace korv::bench
