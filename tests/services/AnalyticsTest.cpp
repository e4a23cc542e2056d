/*
 * Checks which analytics calls reach the run's file and in what shape. The tests call the static
 * AnalyticsService methods, and FileEvents flushes the file sink and reads back one JSON object
 * per line. Nothing is sent without stored consent, so a test that expects events stores a yes
 * first. The file keeps growing during a test, so each read returns all events so far and not just
 * the latest.
 */
#include <nlohmann/json.hpp>

#include <optional>
#include <sstream>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "services/PlatformServices.h"
#include "services/RotatingLogFile.h"
#include "services/ServicesFixture.h"

namespace korv::services::test {
namespace {

using data::AnalyticsService;
using data::LogLevel;

class AnalyticsTest : public ServicesTest {
protected:
    /// The events of the run's file, in order, once everything sent is written.
    std::vector<nlohmann::json> FileEvents() {
        // Without the flush, events already sent could still be missing from the file. A
        // half-written line would make parse throw and fail the test.
        services.Analytics()->Flush();
        std::vector<nlohmann::json> events;
        std::istringstream lines(ReadFile(folder / AnalyticsFileSink::FILENAME));
        for (std::string line; std::getline(lines, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    // The parameters are an array of named entries, so their order can be checked; nlohmann::json
    // sorts the keys of a plain object and would lose it.
    static std::vector<std::string> ParameterNames(const nlohmann::json& event) {
        std::vector<std::string> names;
        for (const auto& parameter : event["parameters"])
            names.push_back(parameter["name"]);
        return names;
    }

    // Declared before the services, so the phone profile is already set while they are
    // constructed.
    data::ScopedPlatform phone{data::Platform::Android};
    PlatformServices services;
};

TEST_F(AnalyticsTest, NothingIsSentOrLoggedWithoutAStoredYesOrInTheDevelopmentBuild) {
    struct Case {
        std::optional<bool> consent;
        bool development;
        bool sent;
    };
    // The order of the cases matters. The first stores nothing and relies on no earlier answer
    // being there, and the only sending case is last because its events would be counted again by
    // any case after it.
    for (auto [consent, development, sent] : {Case{std::nullopt, false, false}, Case{false, false, false},
                                              Case{true, true, false}, Case{true, false, true}}) {
        if (consent)
            storage::OptionsService::SetAnalyticsConsent(consent);
        data::ScopedPlatform profile(data::Platform::Android, development);
        data::LogCapture log;
        AnalyticsService::ReportError("SAVE", "disk full");
        AnalyticsService::ReportError("SAVE", "");
        AnalyticsService::DayStarted(1, false, 100, 0, 0, 0, 1.5f);
        // The line about the empty error text is held back together with the events, so it shows
        // up only in the sending case. There the three calls leave two events.
        EXPECT_EQ(log.Contains(LogLevel::Info, "Null information for logging error"), sent);
        EXPECT_EQ(FileEvents().size(), sent ? 2u : 0u) << "development " << development;
    }
}

TEST_F(AnalyticsTest, EachEventGoesToTheFileWithItsParametersInOrderAndTheirTypes) {
    storage::OptionsService::SetAnalyticsConsent(true);
    AnalyticsService::DayStarted(14, false, 100, 3, 4, 5, 10.0f);
    AnalyticsService::DayStarted(15, true, 250, 3, 4, 5, 10.2f);
    AnalyticsService::StartNewGame();
    AnalyticsService::SocialIconClicked(AnalyticsService::SocialType::SHARE_GAME);
    AnalyticsService::AdNotShown(AnalyticsService::AdType::R_ARTICLE_2, true, false, false);
    AnalyticsService::AuctionBuyWin(101, 300);
    auto events = FileEvents();
    ASSERT_EQ(events.size(), 5u) << "day 14 sends nothing";

    EXPECT_EQ(events[0]["name"], "DAY_15");
    EXPECT_EQ(ParameterNames(events[0]),
              (std::vector<std::string>{"day", "infiniteMode", "cash", "totalInvItems", "totalItemsSold",
                                        "totalItemsBought", "timePlayed"}));
    // Booleans travel as the texts "True" and "False", while whole numbers keep the type "int".
    // The played time is passed as a float and still arrives as an int.
    EXPECT_EQ(events[0]["parameters"][1],
              (nlohmann::json{{"name", "infiniteMode"}, {"type", "text"}, {"value", "True"}}));
    EXPECT_EQ(events[0]["parameters"][6]["value"], 11) << "played time rounded up";
    EXPECT_EQ(events[0]["parameters"][6]["type"], "int");
    EXPECT_TRUE(events[0]["time"].is_string());

    EXPECT_EQ(events[1]["name"], "NEW_GAME");
    EXPECT_TRUE(events[1]["parameters"].empty());

    EXPECT_EQ(ParameterNames(events[2]),
              (std::vector<std::string>{"FB", "SITE", "TWITTER", "ROADMAP", "PRIVACY", "SHARE_DEAL",
                                        "SHARE_GAME", "STEAM_DEV"}));
    // Every icon is listed in each event, with 1 for the clicked one and 0 for the rest.
    for (const auto& parameter : events[2]["parameters"])
        EXPECT_EQ(parameter["value"], parameter["name"] == "SHARE_GAME" ? 1 : 0) << parameter["name"];

    EXPECT_EQ(events[3]["name"], "AD_MISS_OFFLINE");
    EXPECT_EQ(events[3]["parameters"][0]["value"], "R_ARTICLE_2");
    EXPECT_EQ(events[3]["parameters"][1]["value"], "True");
    EXPECT_EQ(events[3]["parameters"][2]["value"], "False");

    EXPECT_EQ(events[4]["name"], "AUCTIONB_BOUGHT");
    EXPECT_EQ(events[4]["parameters"][0]["value"], 34) << "101 of 300 is 33.7 percent, rounded up";
}

TEST_F(AnalyticsTest, TextsAreCutAtThirtySixUnitsAndNeverInsideACharacter) {
    struct Case {
        std::string text, sent;
    };
    std::string fifty(50, 'e'), thirtySix(36, 's');
    // Length is counted in UTF-16 units, not bytes: é takes two bytes but one unit, so 35 letters
    // and one é make exactly 36. The four-byte character below takes two units, and 35 + 2 = 37
    // would split it, so only the 35 letters stay.
    std::string accented = std::string(35, 'a') + "é" + "é";       // 37 units: the second é goes
    std::string pair = std::string(35, 'a') + "\xF0\x9F\x92\xB0";  // 35 + a pair: the pair goes whole
    for (const auto& [text, sent] :
         {Case{fifty, fifty.substr(0, 36)}, Case{thirtySix, thirtySix}, Case{"", ""},
          Case{accented, std::string(35, 'a') + "é"}, Case{pair, std::string(35, 'a')}})
        EXPECT_EQ(AnalyticsService::CutValue(text), sent) << text;

    storage::OptionsService::SetAnalyticsConsent(true);
    // Both calls must apply the cut themselves: the long text is the second parameter of the error
    // and the first of the outcome.
    AnalyticsService::ReportError("JSON_B", fifty);
    AnalyticsService::Outcome(fifty, 3, 10, 2);
    auto events = FileEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["parameters"][1]["value"], fifty.substr(0, 36));
    EXPECT_EQ(events[1]["parameters"][0]["value"], fifty.substr(0, 36));
}

}  // namespace
}  // namespace korv::services::test
