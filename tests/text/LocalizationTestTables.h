#pragma once

#include <map>
#include <set>
#include <string>

#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"
#include "text/DeviceLanguage.h"
#include "text/LocalizationService.h"
#include "text/SingletonHost.h"

namespace korv::test {

/// Serves the given tables as the packaged resources and gives each test a fresh service on its own
/// host, in English; everything is put back at the end.
class LocalizationTestTables {
public:
    explicit LocalizationTestTables(std::map<std::string, std::string> tables) : tables_(std::move(tables)) {
        text::LocalizationService::UseResourceReader(
            [this](const std::string& path) -> std::optional<std::string> {
                paths_.insert(path);
                auto it = tables_.find(
                    path.substr(std::string(text::LocalizationService::LOCALIZATION_PATH).size()));
                if (it == tables_.end())
                    return std::nullopt;
                return it->second;
            });
        Fresh();
    }
    ~LocalizationTestTables() {
        host_.DestroyAll();
        text::LocalizationService::UseResourceReader(nullptr);
        text::LocalizationService::ResetForTests();
        text::LocalizationService::ResetLanguageForTests();
    }
    LocalizationTestTables(const LocalizationTestTables&) = delete;
    LocalizationTestTables& operator=(const LocalizationTestTables&) = delete;

    const std::set<std::string>& PathsRead() const { return paths_; }

private:
    void Fresh() {
        text::LocalizationService::ResetForTests();
        text::LocalizationService::ResetLanguageForTests();
    }

    std::map<std::string, std::string> tables_;
    std::set<std::string> paths_;
    text::DetachedSingletonHost host_;
    text::ScopedSingletonHost scope_{host_};
};

/// One English fixture table over a fresh in-memory preference store, for the sentence-builder tests.
class EnglishFixtureTexts {
public:
    explicit EnglishFixtureTexts(std::string table) : tables_{{{"English", std::move(table)}}} {}

private:
    storage::MemoryPreferenceStore store_;
    storage::ScopedPreferenceStore storeScope_{store_};
    text::ScopedDeviceLanguage device_{"English"};
    LocalizationTestTables tables_;
};

}  // namespace korv::test
