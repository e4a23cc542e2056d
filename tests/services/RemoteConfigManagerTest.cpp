/*
 * Checks how RemoteConfigManager reads its values from a file and when it falls back to the
 * defaults. Fetched writes the file, creates the manager, waits for the fetch and steps one frame,
 * in which the manager takes over the result. Which values count depends on the platform profile
 * at the time of the question.
 */
#include "services/RemoteConfigManager.h"

#include <fstream>
#include <optional>

#include "data/Log.h"
#include "data/Platform.h"
#include "day/RemoteHolidaySource.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "services/ServicesFixture.h"

namespace korv::services::test {
namespace {

using data::LogLevel;

class RemoteConfigManagerTest : public ServicesTest {
protected:
    ~RemoteConfigManagerTest() override { engine.Scene().Clear(); }

    /// Makes the manager over the data folder's file (none: the shipped defaults) and lets its fetch end.
    RemoteConfigManager& Fetched(const std::optional<std::string>& file) {
        // The file has to be complete before the manager is added, since its fetch reads it. The
        // temporary stream closes at the end of the statement, so nothing stays in a buffer.
        if (file)
            std::ofstream(folder / RemoteConfigService::FILENAME) << *file;
        auto& manager =
            engine.Scene().CreateObject("RemoteConfigManager").AddComponent<RemoteConfigManager>();
        // Waiting ends the fetch itself; the manager acts on its result only in the frame that
        // follows.
        manager.Service().WaitForFetch();
        headless.Step();
        return manager;
    }

    data::ScopedPlatform desktop{data::Platform::Desktop};
    engine::Engine engine;
    engine::HeadlessBackend headless{engine};
    data::LogCapture log;
};

TEST_F(RemoteConfigManagerTest, AGoodFileIsActivatedAndItsValuesAreRead) {
    auto& remote = Fetched(R"({"values": {"HOLIDAY": "XMAS", "PRODUCTION_VERSION_PC": 22,
                                          "TOLMAR_STATUS_PC": "RELEASED"}})");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Fetching data..."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Remote data loaded and ready (last fetch time "));
    EXPECT_TRUE(remote.IsHolidayXmas());
    EXPECT_FALSE(remote.IsHolidayEaster());
    EXPECT_TRUE(remote.IsUpdateAvailable()) << "build 21 is older than 22";
    EXPECT_EQ(remote.GetTolmarReleaseStatus(), "RELEASED");
    // The source is given no manager and finds it by itself, so the one above must still be alive.
    auto flags = day::RemoteHolidaySource().GetHolidayFlags();
    EXPECT_TRUE(flags.christmas);
    EXPECT_FALSE(flags.easter || flags.summer || flags.halloween);
}

TEST_F(RemoteConfigManagerTest, ADamagedMissingOrThrottledFileLeavesTheDefaults) {
    struct Case {
        std::optional<std::string> file;
        LogLevel level;
        std::string line;
    };
    // The four cases are a cut-off file, a value of the wrong type, no file and a throttled fetch.
    // Only the first two are logged as errors. The throttled file holds a good value, which must
    // still not be used.
    for (const auto& [file, level, line] :
         {Case{"{ \"values\": [", LogLevel::Error, "Fetch failed for unknown reason"},
          Case{R"({"values": {"HOLIDAY": true}})", LogLevel::Error, "is damaged"},
          Case{std::nullopt, LogLevel::Info, "Remote data loaded and ready"},
          Case{R"({"values": {"HOLIDAY": "XMAS"}, "throttledUntil": "2999-01-02 03:04:05"})", LogLevel::Info,
               "Fetch throttled until 2999-01-02 03:04:05"}}) {
        // The case without a file writes nothing and would otherwise read the file of the case
        // before it. The log is cleared for the same reason.
        std::filesystem::remove(folder / RemoteConfigService::FILENAME);
        log.Clear();
        auto& remote = Fetched(file);
        EXPECT_TRUE(log.Contains(level, line)) << line;
        EXPECT_FALSE(remote.IsHolidayXmas()) << line;
        EXPECT_FALSE(remote.IsUpdateAvailable()) << line;
        EXPECT_EQ(remote.GetTolmarReleaseStatus(), "NOT_ANNOUNCED") << line;
        // Removes this manager so the next case does not add a second one beside it.
        engine.Scene().Clear();
    }
}

TEST_F(RemoteConfigManagerTest, NamesCountOnlyAsTheyAreWrittenAndAnUnknownStatusShowsNoSequel) {
    auto& remote = Fetched(R"({"values": {"HOLIDAY": "xmas", "TOLMAR_STATUS_PC": "SOON",
                                          "TOLMAR_STATUS_ANDROID": "ANNOUNCED"}})");
    EXPECT_FALSE(remote.IsHolidayXmas());
    EXPECT_EQ(remote.GetTolmarReleaseStatus(), "NOT_ANNOUNCED");
    // The same manager answers differently without a new fetch, because the platform is looked up
    // on each call. The last profile set wins, so Other below hides Android.
    data::ScopedPlatform android(data::Platform::Android);
    EXPECT_EQ(remote.GetTolmarReleaseStatus(), "ANNOUNCED");
    data::ScopedPlatform other(data::Platform::Other);
    EXPECT_EQ(remote.GetTolmarReleaseStatus(), "NOT_ANNOUNCED");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Trying to get GetTolmarReleaseStatus for an unknown platform"));
    EXPECT_FALSE(remote.IsUpdateAvailable());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to get IsUpdateAvailable for an unknown platform"));
}

TEST_F(RemoteConfigManagerTest, ABetaPlayerOnAPhoneIsToldOfTheBetaBuildOnly) {
    data::ScopedPlatform android(data::Platform::Android);
    auto& remote = Fetched(R"({"values": {"PRODUCTION_VERSION_ANDROID": 500}})");
    EXPECT_TRUE(remote.IsUpdateAvailable());
    storage::OptionsService::SetShowBetaUpdates(true);
    // With beta updates on, only the beta number is compared, so the production number 500 no
    // longer counts.
    EXPECT_FALSE(remote.IsUpdateAvailable()) << "the beta build is left at 0";
}

}  // namespace
}  // namespace korv::services::test
