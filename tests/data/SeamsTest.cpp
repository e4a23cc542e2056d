/*
 * Checks the replaceable services the game data relies on: random numbers, clock, log, analytics
 * and platform, along with id creation. For random numbers, clock and analytics a test creates its
 * own object and installs it through a scope object, and the static calls then reach that object
 * until the scope ends. The object must therefore be declared before its scope. LogCapture needs
 * no separate scope and collects lines from its creation on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/AnalyticsService.h"
#include "data/Clock.h"
#include "data/Guid.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/RandomStream.h"

using namespace korv::data;

TEST(RandomStreamTest, ScriptedStreamReplaysInOrderAndRefusesTheWrongKind) {
    ScriptedRandom scripted;
    // Values and ranges share one queue, so the script must list them in the order in which the
    // code under test draws them.
    scripted.PushValue(0.25f).PushRange(3);
    ScopedRandomStream scope(scripted);
    EXPECT_FLOAT_EQ(RandomStream::Value(), 0.25f);
    // The refused draw neither uses up the entry nor counts: the next Range still gets 3, and
    // DrawCount ends at 2.
    EXPECT_THROW(RandomStream::Value(), std::logic_error);  // a range draw is next
    EXPECT_EQ(RandomStream::Range(0, 5), 3);
    EXPECT_EQ(scripted.DrawCount(), 2);
    EXPECT_THROW(RandomStream::Value(), std::logic_error);  // nothing left
}

TEST(RandomStreamTest, ScriptedRangeOutsideTheAskedRangeIsAnError) {
    ScriptedRandom scripted;
    // The upper bound is exclusive, so Range(0, 5) allows 0 to 4 and a scripted 5 is refused.
    scripted.PushRange(5);
    ScopedRandomStream scope(scripted);
    EXPECT_THROW(RandomStream::Range(0, 5), std::logic_error);
}

TEST(RandomStreamTest, SeededStreamStaysInsideItsBounds) {
    // A fixed seed gives the same numbers on each run, so a failure can be repeated. Value() may
    // reach 1.0, while Range(-2, 3) yields at most 2.
    SeededRandom random(7);
    for (int i = 0; i < 10000; ++i) {
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        int r = random.Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
    }
    // An empty or reversed range gives the lower bound, without an error.
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(4, 1), 4);
}

TEST(SeamsTest, GuidsAreLowerCaseHyphenatedAndDistinct) {
    std::string a = Guid::NewGuid();
    EXPECT_TRUE(Guid::IsWellFormed(a)) << a;
    EXPECT_NE(a, Guid::NewGuid());
    // Random ids carry the version-4 and variant marks that other readers of the save expect.
    for (int i = 0; i < 64; ++i) {
        const std::string id = Guid::NewGuid();
        // With groups of 8, 4 and 4 characters and their hyphens, index 14 starts the third group
        // and index 19 the fourth.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
    }
    EXPECT_FALSE(Guid::IsWellFormed("0A2B3C4D-0000-0000-0000-000000000000"));
}

TEST(SeamsTest, FixedClockReplacesTheSystemClockForItsScope) {
    FixedClock fixed({2031, 5, 6, 7, 8, 9, 10});
    {
        ScopedClock scope(fixed);
        EXPECT_EQ(Clock::CurrentYear(), 2031);
    }
    // The scope has ended, so the system clock answers again. A lower bound keeps the check valid
    // as the years pass.
    EXPECT_GE(Clock::CurrentYear(), 2026);
}

TEST(SeamsTest, LogCaptureSeesLinesByLevel) {
    LogCapture capture;
    Log::Warning("Capping cash to int.MaxValue!");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Capping cash"));
    // The same text under another level does not count as a match.
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "Capping cash"));
}

TEST(SeamsTest, ReportErrorCutsTheMessageTo36Characters) {
    RecordingAnalyticsSink sink;
    ScopedAnalyticsSink scope(sink);
    AnalyticsService::ReportError("SAVE", std::string(50, 'x'));
    ASSERT_EQ(sink.Events().size(), 1u);
    EXPECT_TRUE(sink.HasError("SAVE"));
    // Parameter 1 holds the message. std::get raises if it was stored as anything but a string.
    EXPECT_EQ(std::get<std::string>(sink.Events()[0].parameters[1].second).size(), 36u);
    // Characters, not bytes: 40 two-byte letters keep 36 whole ones.
    std::string umlauts;
    for (int i = 0; i < 40; ++i)
        umlauts += "\xC3\xBC";
    EXPECT_EQ(AnalyticsService::CutValue(umlauts), umlauts.substr(0, 72));
}

TEST(SeamsTest, DayEventsGoOnlyOnTheMilestoneDaysWithTheirSevenParameters) {
    RecordingAnalyticsSink sink;
    ScopedAnalyticsSink scope(sink);
    // Only 15 and 2000 are milestones here; the days next to them must send nothing. Days above
    // 1000 are passed as infinite mode, so the two events cover both flag values.
    for (int day : {14, 15, 16, 2000, 2001})
        AnalyticsService::DayStarted(day, day > 1000, 250, 12, 30, 40, 99.2f);
    ASSERT_EQ(sink.Events().size(), 2u);
    const auto& first = sink.Events()[0];
    EXPECT_EQ(first.name, "DAY_15");
    std::vector<std::string> names;
    for (const auto& [name, value] : first.parameters)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"day", "infiniteMode", "cash", "totalInvItems",
                                               "totalItemsSold", "totalItemsBought", "timePlayed"}));
    // The flag travels as the text "True" or "False", not as a number.
    EXPECT_EQ(std::get<std::string>(first.parameters[1].second), "False");
    // Play time is rounded up to a whole number: 99.2 becomes 100, where rounding to the nearest
    // would give 99.
    EXPECT_EQ(std::get<std::int64_t>(first.parameters[6].second), 100);
    EXPECT_EQ(sink.Events()[1].name, "DAY_2000");
    EXPECT_EQ(std::get<std::string>(sink.Events()[1].parameters[1].second), "True");
}

TEST(SeamsTest, PlatformProfileDefaultsToDesktopAndNamesItsBundleFolder) {
    EXPECT_EQ(PlatformProfile::Current(), Platform::Desktop);
    struct Case {
        Platform platform;
        const char* folder;
    };
    // Desktop and Other share the windows folder, so a folder cannot be turned back into a
    // platform. Parse therefore reads the platform's own name, and "windows" is rejected.
    for (auto c : {Case{Platform::Android, "android"}, Case{Platform::IPhone, "ios"},
                   Case{Platform::Desktop, "windows"}, Case{Platform::Other, "windows"}}) {
        EXPECT_EQ(PlatformProfile::BundleFolder(c.platform), c.folder);
        EXPECT_EQ(PlatformProfile::Parse(PlatformProfile::Name(c.platform)), c.platform);
    }
    EXPECT_FALSE(PlatformProfile::Parse("windows").has_value());
}
