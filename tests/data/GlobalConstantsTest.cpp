/*
 * Checks the build labels and store links that GlobalConstants derives from the current platform
 * and from replaceable settings. ScopedPlatform chooses the platform for a block, and the getters
 * are then called under it. The links and the test nicknames are static state shared by the whole
 * process, so a test that replaces them saves a copy first and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <regex>

#include "data/GlobalConstants.h"
#include "data/Log.h"
#include "data/Platform.h"

using namespace korv::data;

TEST(GlobalConstantsTest, BuildCodeNumberAndLinksFollowThePlatform) {
    struct Case {
        Platform platform;
        const char* code;
        int number;
        bool known;
    };
    for (auto c : {Case{Platform::Android, "A", 144, true}, Case{Platform::IPhone, "I", 23, true},
                   Case{Platform::Desktop, "W", 21, true}, Case{Platform::Other, "X", 1, false}}) {
        SCOPED_TRACE(std::string(PlatformProfile::Name(c.platform)));
        ScopedPlatform platform(c.platform);
        // A new capture for each platform starts the error count at zero.
        LogCapture log;
        EXPECT_EQ(GlobalConstants::BuildCodePerCurrentPlatform(), c.code);
        EXPECT_EQ(GlobalConstants::BuildNumberPerCurrentPlatform(), c.number);
        EXPECT_EQ(GlobalConstants::StoreURL().empty(), !c.known);
        EXPECT_EQ(GlobalConstants::TolmarStoreURL().empty(), !c.known);
        EXPECT_EQ(GlobalConstants::RateUsURL().empty(), !c.known);
        // Five getters are called above, and on an unknown platform each logs one error, hence 5.
        EXPECT_EQ(log.Count(LogLevel::Error), c.known ? 0 : 5);
        if (!c.known) {
            EXPECT_TRUE(
                log.Contains(LogLevel::Error, "Trying to extract build code for an unknown platform"));
            EXPECT_TRUE(
                log.Contains(LogLevel::Error, "Trying to extract Rate Us URL for an unknown platform"));
        }
    }
}

TEST(GlobalConstantsTest, RatingPagesAreBuiltFromTheStoreSettings) {
    // A copy, not a reference, because SetLinks replaces the shared value. EXPECT checks do not
    // leave the test when they fail, so the restoring call at the end is still reached.
    GameLinks saved = GlobalConstants::Links();
    GameLinks links;
    links.iphoneStoreURL = "https://store.example/iphone/shop";
    links.sequelDesktopStoreURL = "https://store.example/sequel";
    GlobalConstants::SetLinks(links);
    {
        ScopedPlatform android(Platform::Android);
        // The Android page comes from the application identifier, so it needs no entry in the
        // links set above.
        EXPECT_EQ(GlobalConstants::RateUsURL(), "market://details?id=org.korvastelle.game");
    }
    {
        ScopedPlatform iphone(Platform::IPhone);
        // The rating page is the iPhone store link with a query added to its end. The sequel link
        // falls back to the desktop one when that is the one filled in.
        EXPECT_EQ(GlobalConstants::RateUsURL(), "https://store.example/iphone/shop?action=write-review");
        EXPECT_EQ(GlobalConstants::TolmarStoreURL(), "https://store.example/sequel");
    }
    GlobalConstants::SetLinks(saved);
}

// The phone data folders and both Android pages name the application by one identifier.
TEST(GlobalConstantsTest, TheAndroidPagesNameTheApplicationsIdentifier) {
    ScopedPlatform android(Platform::Android);
    const std::string id(APPLICATION_IDENTIFIER);
    EXPECT_EQ(GlobalConstants::StoreURL(), "https://play.google.com/store/apps/details?id=" + id);
    EXPECT_EQ(GlobalConstants::RateUsURL(), "market://details?id=" + id);
}

TEST(GlobalConstantsTest, VersionNamesTheBuild) {
    // regex_match has to cover the whole text, in a form such as V. 1.2_A144-P. No platform is
    // fixed here, so the letter may be any of the four codes.
    EXPECT_TRUE(std::regex_match(GlobalConstants::VERSION(), std::regex(R"(V\. [0-9.]+_[AIWX][0-9]+-P)")))
        << GlobalConstants::VERSION();
    // This is 16 divided by 9, compared with a tolerance because it is a float.
    EXPECT_NEAR(GlobalConstants::DEFAULT_ASPECT_RATIO, 1.7777778f, 1e-6f);
}

TEST(GlobalConstantsTest, TestNicknamesAreASettingWithTheTwoDefaults) {
    // Held by value so that the defaults survive the replacement and can be put back.
    const std::vector<std::string> defaults = GlobalConstants::TEST_NICK_LIST();
    EXPECT_EQ(defaults, (std::vector<std::string>{"QMZRV", "WUPXL"}));
    GlobalConstants::SetTestNickList({"TESTER"});
    EXPECT_EQ(GlobalConstants::TEST_NICK_LIST(), std::vector<std::string>{"TESTER"});
    GlobalConstants::SetTestNickList(defaults);
}
