#pragma once

// A scratch data folder and in-memory preferences, as the platform services find them in a run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.h"
#include "storage/DataFolders.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"

namespace korv::services::test {

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() { storage::DataFolders::UseCandidates({folder.Path()}); }
    ~ServicesTest() override { storage::DataFolders::Reset(); }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    korv::test::TempFolder folder;
    storage::MemoryPreferenceStore store;
    storage::ScopedPreferenceStore preferences{store};
};

}  // namespace korv::services::test
