/*
 * Checks the windows and menu parts that depend on outside services: the consent question on a
 * phone, the update notice, the sequel button, the holiday decoration and the analytics events.
 * Remote values are played by a file written where the service reads them, which
 * OpenMenuWithRemoteValues has fetched before it loads the menu. Platform and analytics sink are
 * swapped by scoped objects, which hold for one test. Each test then clicks through the windows
 * and reads the stored options or the objects on the canvas.
 */
#include <fstream>

#include "data/AnalyticsService.h"
#include "data/Platform.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/FrontEndFixture.h"
#include "screens/menus/HolidayContentManager.h"
#include "services/RemoteConfigManager.h"
#include "storage/OptionsService.h"

namespace korv::screens::test {
namespace {

using storage::OptionsService;

class ServicesWindowsTest : public FrontEndTest {
protected:
    /// The menu over the remote values of this file, fetched and activated before it opens.
    void OpenMenuWithRemoteValues(const std::string& file) {
        auto folder = storage::SaveService::persistentDataPath();
        ASSERT_TRUE(folder);
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete before the fetch below reads it.
        std::ofstream(*folder / services::RemoteConfigService::FILENAME) << file;
        // On a first call there may be no manager yet, and loading the preliminary scene brings it
        // up. On later calls in the same test it exists already and must fetch again to see the
        // new file.
        if (auto* remote = services::RemoteConfigManager::Instance()) {
            remote->Service().Fetch();
        } else {
            Engine().LoadScene("A0_PreliminaryScene");
            Backend().Step();
        }
        // The wait and the step both come before the menu loads, so that it opens on this file's
        // values and not on those of an earlier call.
        services::RemoteConfigManager::Instance()->Service().WaitForFetch();
        Backend().Step();
        Engine().LoadScene("AA_MainMenu");
        Backend().Step(2);
        if (!Windows().empty())
            Escape();  // the information window of the run's first menu
    }
    // False for an object that is missing as well as for one that is switched off, itself or
    // through a parent. A test that must tell the two apart uses Find.
    bool Active(std::string_view path) {
        auto* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
};

TEST_F(ServicesWindowsTest, APhoneAsksForConsentOnceAndTheFirstAnswerStands) {
    data::ScopedPlatform phone(data::Platform::Android);
    Engine().LoadScene("A0_PreliminaryScene");
    Backend().Step(3);
    ASSERT_EQ(Windows(), std::vector<std::string>{"PrivacySettingsWindowCanvas"});
    // The question holds the game in the preliminary scene until it is answered.
    EXPECT_EQ(Engine().ActiveSceneName(), "A0_PreliminaryScene");
    ASSERT_TRUE(Backend().Click("PrivacySettingsWindowCanvas/GenericWindow/YesButton"));
    EXPECT_FALSE(Backend().Click("PrivacySettingsWindowCanvas/GenericWindow/YesButton"))
        << "the menu is there and the window gone";
    Backend().Step(2);
    EXPECT_EQ(OptionsService::AnalyticsConsent(), true);
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu");
    EXPECT_EQ(Windows(), std::vector<std::string>{"DisclaimerWindowCanvas"}) << "the menu opened once";

    // With the answer stored, a second pass through the preliminary scene goes on to the menu
    // without a click.
    Engine().LoadScene("A0_PreliminaryScene");
    Backend().Step(3);
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu") << "an answer is asked for once";
}

TEST_F(ServicesWindowsTest, TheOptionsReopenTheConsentWindowWhichStoresTheNewAnswerAndGoes) {
    data::ScopedPlatform phone(data::Platform::Android);
    // Starts from the opposite answer, so the false read at the end can come just from the No
    // button.
    OptionsService::SetAnalyticsConsent(true);
    OpenAt("AA_MainMenu");
    Escape();
    ASSERT_TRUE(Backend().Click("Canvas/OptionsButton"));
    Backend().Step();
    ASSERT_TRUE(Backend().Click("OptionsWindowCanvas/Options/PrivacySettingsButton"));
    Backend().Step();
    ASSERT_TRUE(Backend().Click("PrivacySettingsWindowCanvas/GenericWindow/NoButton"));
    Backend().Step();
    EXPECT_EQ(OptionsService::AnalyticsConsent(), false);
    // Asked from the options, the question closes alone: the window beneath it stays and the scene
    // does not change, unlike the first asking, which leads on to the menu.
    EXPECT_EQ(Windows(), std::vector<std::string>{"OptionsWindowCanvas"});
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu");
}

// Together with the next test this marks the boundary: 22 counts as newer than the running build,
// 21 as the same.
TEST_F(ServicesWindowsTest, ANewerBuildShowsTheUpdateNoticeAndItsButton) {
    OpenMenuWithRemoteValues(R"({"values": {"PRODUCTION_VERSION_PC": 22}})");
    auto* notice = Find("Canvas/NewVersionAvailable");
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->GetComponent<engine::Text>()->GetColor().a, 1.f);
    EXPECT_TRUE(
        Find("Canvas/NewVersionAvailable/StoreButton")->GetComponent<engine::Button>()->Interactable());
}

// Hidden means an alpha of 0 and not a switched-off object, so Find still returns the notice. Its
// button has to be made uninteractable separately, or it could be pressed unseen.
TEST_F(ServicesWindowsTest, TheSameBuildKeepsTheNoticeHiddenAndItsButtonOff) {
    OpenMenuWithRemoteValues(R"({"values": {"PRODUCTION_VERSION_PC": 21}})");
    EXPECT_EQ(Find("Canvas/NewVersionAvailable")->GetComponent<engine::Text>()->GetColor().a, 0.f);
    EXPECT_FALSE(
        Find("Canvas/NewVersionAvailable/StoreButton")->GetComponent<engine::Button>()->Interactable());
}

TEST_F(ServicesWindowsTest, TheSequelButtonAndItsWindowFollowTheReleaseStatus) {
    struct Case {
        std::string status;
        bool shown;
        std::string label;
    };
    // Two statuses show the button, each with its own label, and two hide it. All four rounds run
    // in one engine, so each also checks that the menu drops the state of the round before.
    for (const auto& [status, shown, label] :
         {Case{"RELEASED", true, "Out now!"}, Case{"ANNOUNCED", true, "Wishlist on Steam!"},
          Case{"COMING", false, ""}, Case{"NOT_ANNOUNCED", false, ""}}) {
        OpenMenuWithRemoteValues(R"({"values": {"TOLMAR_STATUS_PC": ")" + status + R"("}})");
        ASSERT_EQ(Active("Canvas/GoTolmarButton"), shown) << status;
        if (!shown)
            continue;
        EXPECT_EQ(TextAt("Canvas/GoTolmarButton/Label"), label);
        ASSERT_TRUE(Backend().Click("Canvas/GoTolmarButton"));
        Backend().Step();
        ASSERT_EQ(Windows(), std::vector<std::string>{"GetTolmarWindowCanvas"}) << status;
        EXPECT_EQ(TextAt("GetTolmarWindowCanvas/GenericWindow/GetTolmarButton/Label"), label);
        // Closing the window also clears the way for the next round, which expects to find just
        // its own.
        Escape();
        EXPECT_TRUE(Windows().empty()) << "the back key closes it";
    }
}

TEST_F(ServicesWindowsTest, TheHolidayDecoratesTheMenuAndWithoutOneItsPlaceGoes) {
    OpenMenuWithRemoteValues(R"({"values": {"HOLIDAY": "EASTER"}})");
    ASSERT_TRUE(Active("Canvas/HolidayContent/EASTER"));
    auto* picture = Find("Canvas/HolidayContent/EASTER")->GetComponent<engine::Image>();
    EXPECT_TRUE(picture->GetSprite());
    EXPECT_EQ(picture->GetColor().a, 1.f);
    EXPECT_FALSE(Active("Canvas/HolidayContent/XMAS"));

    // The name is matched with its case: "Easter" is no known holiday. The whole HolidayContent
    // object is then gone, hence Find and not Active.
    OpenMenuWithRemoteValues(R"({"values": {"HOLIDAY": "Easter"}})");
    EXPECT_FALSE(Find("Canvas/HolidayContent"));
}

TEST_F(ServicesWindowsTest, HolidayLightsBlinkTogetherThroughTheirSheet) {
    OpenMenuWithRemoteValues(R"({"values": {"HOLIDAY": "XMAS"}})");
    // A template of its own with two pictures under the holiday's name, so the blinking can be
    // watched apart from the menu. The remote value is set first, because it decides which child
    // is used.
    Engine().Documents().Add(R"({"kind": "template", "name": "Lights", "root": {"name": "Lights",
        "components": [{"type": "HolidayContentManager", "position": "MAIN_GAME_BACKGROUND"}],
        "children": [{"name": "XMAS", "children": [{"name": "Left", "components": [{"type": "Image"}]},
                                                   {"name": "Right", "components": [{"type": "Image"}]}]}]}})",
                             "lights");
    engine::GameObject& lights = *Engine().Instantiate(std::string_view("Lights"));
    auto* manager = lights.GetComponent<menus::HolidayContentManager>();
    std::vector<int> seen;
    // A small offset, so that the readings below, each one full step apart, fall between two
    // changes and not on one.
    Backend().StepFor(0.1);
    for (int step = 0; step < 6; ++step) {
        seen.push_back(manager->ActiveLightsSprite());
        EXPECT_EQ(Find("Lights/XMAS/Left")->GetComponent<engine::Image>()->GetSprite(),
                  Find("Lights/XMAS/Right")->GetComponent<engine::Image>()->GetSprite());
        Backend().StepFor(menus::HolidayContentManager::LIGHTS_STEP_SECONDS);
    }
    // The sheet has three sprites and the index wraps after 2. Six readings cover two full rounds.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 0}));
}

TEST_F(ServicesWindowsTest, StartingANewGameWithConsentIsSent) {
    data::ScopedPlatform phone(data::Platform::Android);
    OptionsService::SetAnalyticsConsent(true);
    // Declared before the scope that points to it, so it is destroyed after that scope has ended.
    data::RecordingAnalyticsSink sink;
    data::ScopedAnalyticsSink scope(sink);
    OpenAt("AA_MainMenu");
    Escape();
    ASSERT_TRUE(Backend().Click("Canvas/NewGameButton"));
    ASSERT_FALSE(sink.Events().empty());
    // Looks at the newest event; others may have been sent while the menu opened.
    EXPECT_EQ(sink.Events().back().name, "NEW_GAME");
}

}  // namespace
}  // namespace korv::screens::test
