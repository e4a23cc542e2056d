/*
 * Checks what the front end's scenes show and play: label texts across language switches, the run
 * of the credits, and the clips chosen by the music player. The tests drive real scenes through
 * the headless backend by clicks and stepped time, or build a small scene from JSON where the
 * game's own would not isolate the case. Language and music both live in shared instances, so a
 * change shows without a reload, and the fixture that switches languages sets English back
 * afterwards.
 */
#include "engine/Scrollbar.h"
#include "screens/FrontEndFixture.h"
#include "screens/menus/CreditsScrollingText.h"
#include "screens/menus/MusicPlayer.h"
#include "storage/OptionsService.h"
#include "text/LocalizationService.h"
#include "text/StringExtension.h"
#include "text/UILocalization.h"
#include "text/UILocalizationKeys.h"

namespace korv::screens::test {
namespace {

using text::LocalizationService;

// The inputs hold a backslash followed by the letter n, two characters, as a text table stores
// them. Two pairs in a row give two breaks, while a lone backslash at the end or before another
// letter stays as it is.
TEST(StringExtensionTest, ParceNewLineTurnsBackslashNIntoALineBreak) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"", ""}, {"one\\ntwo", "one\ntwo"}, {"a\\n\\nb", "a\n\nb"}, {"ends\\", "ends\\"}, {"\\x", "\\x"}};
    for (const Case& c : cases)
        EXPECT_EQ(text::StringExtension::ParceNewLine(c.text), c.expected) << c.text;
}

class SceneTextsTest : public FrontEndTest {
protected:
    void TearDown() override { LocalizationService::Instance()->SetLocalization("English"); }
    // Collects the texts in the order in which the canvas lists its labels, so that two calls can
    // be compared index by index.
    std::vector<std::string> LocalizedLabels() {
        std::vector<std::string> texts;
        for (auto* label : Find("Canvas")->GetComponentsInChildren<text::UILocalization>())
            texts.push_back(label->Owner().GetComponent<engine::Text>()->GetText());
        return texts;
    }
};

TEST_F(SceneTextsTest, EveryLabelOfTheLanguageScreenChangesAtEachArrowAndTheMenuFollows) {
    OpenAt("AA_MainMenu");
    Escape();  // the information window
    ASSERT_TRUE(Backend().Click("Canvas/LanguageButton"));
    Backend().Step(2);
    ASSERT_EQ(Engine().ActiveSceneName(), "AB_Localization");
    auto before = LocalizedLabels();
    // Each press is compared with the language just before it, not with the first one, so a label
    // that misses a single switch is caught at that press.
    for (int press = 0; press < 7; ++press) {
        ASSERT_TRUE(Backend().Click("Canvas/Panel/NextButton"));
        auto after = LocalizedLabels();
        ASSERT_EQ(after.size(), before.size());
        // The two exempted texts may read the same in neighbouring languages; any other label that
        // stays unchanged counts as one that did not follow.
        for (std::size_t i = 0; i < after.size(); ++i)
            if (before[i] != "Korvastelle" && before[i] != "OK") {
                EXPECT_NE(after[i], before[i]) << LocalizationService::Localization() << ": " << after[i];
            }
        before = after;
    }
    EXPECT_EQ(LocalizationService::Localization(), "English") << "seven presses come round again";
    // One step back from English wraps round to the other end of the list, which is Turkish.
    ASSERT_TRUE(Backend().Click("Canvas/Panel/PrevButton"));
    EXPECT_EQ(TextAt("Canvas/Panel/LanguageName"), "Türkçe");
    // Read before the close button is pressed, so the storing cannot be owed to the closing.
    EXPECT_EQ(storage::OptionsService::LocalizationId(), "Turkish") << "the choice is stored at once";
    ASSERT_TRUE(Backend().Click("Canvas/Panel/CloseButton"));
    Backend().Step(2);
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu");
    EXPECT_EQ(TextAt("Canvas/NewGameButton/Label"), "Yeni oyun");
}

TEST_F(SceneTextsTest, ACompositeLabelFollowsALanguageSwitchAndAnEmptyKeyShowsEmpty) {
    // Three labels, each for one rule: Pair puts the texts of two keys into the pattern "{0} -
    // {1}", Empty has no key, and Lines uses a text of several lines.
    Engine().Documents().Add(R"({"kind": "scene", "name": "Labels", "objects": [{"name": "Canvas",
        "components": [{"type": "Canvas"}], "children": [
        {"name": "Pair", "components": [{"type": "Text"},
            {"type": "UILocalizationKeys", "key": "{0} - {1}", "keys": ["labelNewGame", "labelOptions"]}]},
        {"name": "Empty", "components": [{"type": "Text"}, {"type": "UILocalization", "key": ""}]},
        {"name": "Lines", "components": [{"type": "Text"}, {"type": "UILocalization", "key": "labelInfoText"}]}]}]})",
                             "labels.json");
    Engine().LoadScene("Labels");
    Backend().Step(2);
    EXPECT_EQ(TextAt("Canvas/Pair"), "New game - Options");
    EXPECT_EQ(TextAt("Canvas/Empty"), "[EMPTY]");
    EXPECT_NE(TextAt("Canvas/Lines").find('\n'), std::string::npos) << "the table's \\n is a line break";
    // No frame is stepped before the next check: the composite label has to change within this
    // call.
    LocalizationService::Instance()->SetLocalization("German");
    EXPECT_EQ(TextAt("Canvas/Pair"), "Neues Spiel - Optionen");
}

TEST_F(FrontEndTest, TheCreditsScrollForAHundredSecondsAndReturnToTheMenuOnce) {
    OpenAt("AA_MainMenu");
    Escape();
    int menus = 0;
    // Added once the menu is already open, so the count starts at 0 and rises just for a return to
    // it.
    Engine().AddSceneLoadedListener([&menus](const std::string& scene) { menus += scene == "AA_MainMenu"; });
    ASSERT_TRUE(Backend().Click("Canvas/CreditsButton"));
    Backend().StepFor(1.5);
    ASSERT_EQ(Engine().ActiveSceneName(), "EA_Credits");
    auto* player = menus::MusicPlayer::Instance();
    EXPECT_TRUE(player->MusicIsPlaying());
    EXPECT_EQ(Engine().Audio().Music().Clip()->name, "credits");
    EXPECT_TRUE(player->MusicHasLoop());
    EXPECT_GT(Find("Canvas/ScrollRect/Text")->GetTransform().size.y, 3000) << "the view fits the whole text";
    auto* bar = Find("Canvas/Scrollbar")->GetComponent<engine::Scrollbar>();
    // Time goes in quarter seconds, so 97 seconds are 388 frames and not one great leap that could
    // jump over the end.
    auto seconds = [this](int count) {
        for (int quarter = 0; quarter < 4 * count; ++quarter)
            Backend().StepWithDelta(0.25);
    };
    // Up to 1.5 seconds of the credits may have gone by since the click, so at most 98.5 have
    // passed here and the scene must still stand. Six more bring it to at least 103, past the
    // hundred. The count of exactly one then shows that the frames left over do not load the menu
    // again.
    seconds(97);
    EXPECT_GT(bar->Value(), 0);
    EXPECT_EQ(menus, 0);
    seconds(6);
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu");
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(Engine().Audio().Music().Clip()->name, "mainTheme");
}

// The scenes are not loaded here; the player is just told their names, which tests its table
// alone.
TEST_F(FrontEndTest, TheMusicTableStartsThemesAfterTheDelayAndLetsTheMainThemeRunIntoTheShop) {
    OpenAt("AA_MainMenu");
    auto* player = menus::MusicPlayer::Instance();
    auto& music = Engine().Audio().Music();
    ASSERT_EQ(music.Clip()->name, "mainTheme");
    // The main theme is carried into the shop with its loop taken off, so it runs out there; the
    // localization scene further down turns the loop on again.
    player->SetCurrentScene(day::SceneNames::CB_MainGame);
    EXPECT_EQ(music.Clip()->name, "mainTheme") << "not restarted";
    EXPECT_FALSE(music.Loop()) << "it plays to its end";
    // No frame has run since the call, so the delay cannot be over, yet the new clip is already
    // set and the player reports that it plays.
    player->SetCurrentScene(day::SceneNames::DB_EndGameLose);
    EXPECT_EQ(music.Clip()->name, "loseGame");
    EXPECT_TRUE(player->MusicIsPlaying()) << "a delayed start counts as playing";
    player->SetCurrentScene(day::SceneNames::AB_Localization);
    EXPECT_EQ(music.Clip()->name, "mainTheme");
    EXPECT_TRUE(music.Loop());
    player->SetCurrentScene(day::SceneNames::A0_PreliminaryScene);
    EXPECT_EQ(player->CurrentScene(), day::SceneNames::A0_PreliminaryScene);
    EXPECT_EQ(music.Clip()->name, "mainTheme") << "the preliminary scene changes nothing";
    auto clip = [](const char* name) { return std::make_shared<engine::AudioClip>(engine::AudioClip{name}); };
    // Kept in a variable because the last check compares pointers: without a district the very
    // clip handed in must come back, not another of the same name.
    auto main = clip("main");
    EXPECT_EQ(menus::MusicPlayer::DistrictClip(data::Position::DOWNTOWN, clip("s"), clip("c"), clip("d"),
                                               clip("m"), main)
                  ->name,
              "d");
    EXPECT_EQ(
        menus::MusicPlayer::DistrictClip(std::nullopt, clip("s"), clip("c"), clip("d"), clip("m"), main),
        main);
}

}  // namespace
}  // namespace korv::screens::test
