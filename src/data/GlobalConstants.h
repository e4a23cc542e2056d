#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korv::data {

/// The application's one identifier: its phone data folders and its store pages name it.
inline constexpr std::string_view APPLICATION_IDENTIFIER = "org.korvastelle.game";

/// The links the game opens. They are settings: the defaults below stand until the platform layer
/// sets the real pages.
struct GameLinks {
    std::string androidStoreURL =
        "https://play.google.com/store/apps/details?id=" + std::string(APPLICATION_IDENTIFIER);
    std::string iphoneStoreURL = "https://korvastelle.example/store/iphone";
    std::string desktopStoreURL = "https://korvastelle.example/store/desktop";
    std::string desktopRecommendURL = "https://korvastelle.example/store/desktop/recommend";
    std::string sequelAndroidStoreURL = "https://korvastelle.example/sequel/android";
    std::string sequelDesktopStoreURL = "https://korvastelle.example/sequel/desktop";
    std::string roadmapURL = "https://korvastelle.example/roadmap";
    std::string privacyPolicyURL = "https://korvastelle.example/privacy";
    std::string facebookURL = "https://korvastelle.example/social/facebook";
    std::string twitterURL = "https://korvastelle.example/social/twitter";
    std::string developerPageURL = "https://korvastelle.example/developer";
    std::string websiteURL = "https://korvastelle.example/";
};

/// Build constants, links and shared screen figures.
class GlobalConstants {
public:
    /// "V. " + the application's version + "_" + build code + build number + "-P", made once on
    /// first use (V. 1.4_A144-P for version 1.4 on Android).
    static const std::string& VERSION();

    /// "A", "I" or "W" by platform; "X", with a logged error, on any other.
    static std::string BuildCodePerCurrentPlatform();
    /// The platform's `BuildNumbers`; 1, with a logged error, on any other.
    static int BuildNumberPerCurrentPlatform();

    /// The product's store page for the platform; "" with a logged error elsewhere.
    static std::string StoreURL();
    /// The sequel's store page: the Android page on Android, the desktop page on the iPhone and the
    /// desktop; "" with a logged error elsewhere.
    static std::string TolmarStoreURL();
    /// Where the player rates the game; "" with a logged error elsewhere.
    static std::string RateUsURL();

    static const GameLinks& Links();
    static void SetLinks(GameLinks links);

    static constexpr int DEFAULT_RESOLUTION_X = 1600;
    static constexpr int DEFAULT_RESOLUTION_Y = 900;
    static constexpr float DEFAULT_ASPECT_RATIO = 16.0f / 9.0f;

    static constexpr std::string_view TEST_NICK_ONE = "QMZRV";
    static constexpr std::string_view TEST_NICK_TWO = "WUPXL";
    /// The test nicknames, a setting whose default is TEST_NICK_ONE and TEST_NICK_TWO in that order.
    static const std::vector<std::string>& TEST_NICK_LIST();
    static void SetTestNickList(std::vector<std::string> nicknames);
};

}  // namespace korv::data
