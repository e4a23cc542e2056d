/*
 * Drives the real main menu and its windows through a headless backend, the way a player would
 * with mouse, Escape, arrows and Return. Most tests prepare saves or options first, then open the
 * menu scene, act, step the engine and read back the open windows, button states, stored options
 * or active scene. The order matters: the menu looks at the save while it loads, and input shows
 * its effect only after steps. Two groups at the end call static rules directly, for texts saved
 * in another language and for screen proportions, and need no engine.
 */
#include <fstream>

#include "data/Log.h"
#include "data/TutorialTip.h"
#include "engine/RichText.h"
#include "engine/Toggle.h"
#include "screens/FrontEndFixture.h"
#include "screens/KeyboardSteps.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/CanvasResolutionRegulator.h"
#include "screens/menus/ForceLetterboxing.h"
#include "screens/menus/GenericWindow.h"
#include "screens/menus/MainMenuManager.h"
#include "screens/menus/TutorialWindowCanvas.h"
#include "storage/OptionsService.h"
#include "text/JournalTexts.h"
#include "text/LocalizationService.h"

namespace korv::screens::test {
namespace {

using data::TutorialTip;
using storage::OptionsService;

TEST_F(FrontEndTest, AnEmptyDataFolderShowsTheMenuWithTheInformationWindowAndNoContinue) {
    OpenAt("AA_MainMenu");
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu");
    // The information window opens by itself over the menu, which is why most other tests begin
    // with an extra Escape.
    EXPECT_EQ(Windows(), std::vector<std::string>{"DisclaimerWindowCanvas"});
    EXPECT_FALSE(Interactable("Canvas/ContinueButton"));
    EXPECT_EQ(TextAt("Canvas/NewGameButton/Label"), "New game");
    Escape();
    EXPECT_TRUE(Windows().empty());
    // With no window open, Escape asks whether to quit; with one open it closes that window. The
    // presses below go through this cycle, then confirm the question.
    Escape();
    EXPECT_EQ(Windows(), std::vector<std::string>{"QuitGameWindowCanvas"});
    Escape();
    EXPECT_TRUE(Windows().empty()) << "a second Escape closes the quit window";
    Escape();
    ASSERT_TRUE(Backend().Click("QuitGameWindowCanvas/GenericWindow/OkButton"));
    // The fixture's hook counts the request instead of ending the process.
    EXPECT_EQ(quits, 1);
}

TEST_F(FrontEndTest, AnUnreadableSaveAndBackupLeaveContinueOffAndTheMenuGoesOn) {
    auto folder = storage::SaveService::persistentDataPath();
    ASSERT_TRUE(folder);
    // Both files are written before the menu opens. Each stream is a temporary, so its file is
    // closed and complete at the end of the statement.
    std::ofstream(*folder / "savegame.dat") << "not a save";
    std::ofstream(*folder / "savegame.bak") << "nor a backup";
    OpenAt("AA_MainMenu");
    EXPECT_FALSE(Interactable("Canvas/ContinueButton"));
    auto windows = Windows();
    // Searches the list instead of comparing it whole, since a window about the error may be open
    // as well.
    EXPECT_NE(std::find(windows.begin(), windows.end(), "DisclaimerWindowCanvas"), windows.end())
        << "the information window still opens after the error";
    ASSERT_TRUE(Backend().Click("Canvas/NewGameButton")) << "new game keeps working";
}

TEST_F(FrontEndTest, NewGameOverASaveAsksFirstAndEscapeIsCancel) {
    SaveAGame(false);
    OpenAt("AA_MainMenu");
    Escape();  // the information window
    ASSERT_TRUE(Backend().Click("Canvas/NewGameButton"));
    Backend().Step();
    EXPECT_EQ(Windows(), std::vector<std::string>{"GenericOkCancelWindowCanvas"});
    Escape();
    EXPECT_TRUE(Windows().empty());
    ASSERT_TRUE(Backend().Click("Canvas/NewGameButton")) << "the menu stays usable";
    Backend().Step();
    ASSERT_TRUE(Backend().Click("GenericOkCancelWindowCanvas/GenericWindow/OkButton"));
    // Starting a game does not change the scene at once, so time is run on before the active scene
    // is checked.
    Backend().StepFor(1.5);
    EXPECT_EQ(Engine().ActiveSceneName(), "BA_CharacterCustomization");
}

TEST_F(FrontEndTest, AnEndlessGameShowsTheNoticeUntilItsToggleHidesIt) {
    // Hidden tips are a stored option, so they are reset first; otherwise the notice might already
    // be switched off and the window would not open.
    OptionsService::ShowAllTutorialTips();
    SaveAGame(true);
    OpenAt("AA_MainMenu");
    Escape();
    EXPECT_EQ(TextAt("Canvas/ContinueButton/Label"), "Just one more day");
    ASSERT_TRUE(Backend().Click("Canvas/ContinueButton"));
    Backend().Step();
    ASSERT_EQ(Windows(), std::vector<std::string>{"InfiniteModeWindowCanvas"});
    ASSERT_TRUE(Backend().Click("InfiniteModeWindowCanvas/GenericWindow/HideTutorialToggle"));
    // Here a click on the toggle hides the notice, the reverse of the tutorial tip window, whose
    // toggle is already on when it opens.
    EXPECT_TRUE(OptionsService::IsTutorialTipHidden(TutorialTip::INFINITE_MODE));
    ASSERT_TRUE(Backend().Click("InfiniteModeWindowCanvas/GenericWindow/OkButton"));
    Backend().StepFor(1.5);
    EXPECT_EQ(Engine().ActiveSceneName(), "CB_MainGame");
}

TEST_F(FrontEndTest, ACloudRecordThatMakesNoGameKeepsTheMenuAndIsReportedOnce) {
    OpenAt("AA_MainMenu");
    auto* menu = Engine().Scene().FindObjectOfType<menus::MainMenuManager>();
    // Starts only once the menu is up, so the count below covers the broken record alone and
    // nothing logged while opening.
    data::LogCapture log;
    // The text is cut off and is not valid JSON, so no game can be made from it.
    menu->LoadStringFromCloud("{ broken");
    EXPECT_FALSE(menu->LoadedGame());
    EXPECT_FALSE(Interactable("Canvas/ContinueButton"));
    auto lines = log.Lines();
    // Counts matching lines rather than looking for one, so a second report of the same failure
    // breaks the test.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const data::LogLine& l) {
                                return l.message.find("LOAD_C is null") != std::string::npos;
                            }),
              1);
}

TEST_F(FrontEndTest, ATipIsShownOnceAndItsToggleDecidesWhetherItComesBack) {
    OptionsService::ShowAllTutorialTips();
    OpenAt("AA_MainMenu");
    Escape();
    screenHooks.ShowTutorialTip(TutorialTip::LOCK_ITEM);
    Backend().Step();
    // Merely showing the tip marks it as hidden, so a player who closes the window without
    // touching the toggle does not see it again.
    EXPECT_TRUE(OptionsService::IsTutorialTipHidden(TutorialTip::LOCK_ITEM)) << "the toggle starts on";
    EXPECT_FALSE(OptionsService::IsTutorialTipHidden(TutorialTip::START_DAY))
        << "creating the window hid no other";
    // Switches the toggle off, which clears the mark and lets the second ShowTutorialTip open the
    // window again.
    ASSERT_TRUE(Backend().Click("TutorialWindowCanvas/GenericWindow/HideTutorialToggle"));
    EXPECT_FALSE(OptionsService::IsTutorialTipHidden(TutorialTip::LOCK_ITEM));
    Escape();
    screenHooks.ShowTutorialTip(TutorialTip::LOCK_ITEM);
    Backend().Step();
    EXPECT_EQ(Windows(), std::vector<std::string>{"TutorialWindowCanvas"});
}

TEST_F(FrontEndTest, TheBackKeyClosesOneWindowAtATimeAndALevelUpMessageBringsItsFollowUp) {
    OpenAt("AA_MainMenu");
    Escape();
    screenHooks.OpenMessage("first", "", std::nullopt);
    // Opened above the first message, so it is the one the next Escape reaches.
    auto* levelUp =
        screens::ScreenUtils::OpenWindowWith<menus::GenericWindow>(Engine(), "GenericWindowCanvas");
    levelUp->PrintOnWindow("level", "", false, true);
    Backend().Step();
    Escape();
    auto windows = Windows();
    // Still two windows: Escape closed the level-up message, its follow-up took that place, and
    // the first message remains underneath. Two more presses empty the list.
    ASSERT_EQ(windows.size(), 2u) << "the level-up message made way for the level-up window";
    EXPECT_EQ(TextAt("GenericWindowCanvas/GenericWindow/Title"),
              engine::RichText::Plain(text::JournalTexts::NextLevelReachedTitle()));
    Escape();
    Escape();
    EXPECT_TRUE(Windows().empty());
}

TEST_F(FrontEndTest, ReturnAnswersTheTopWindowWithItsDefaultButtonAndNeverConfirmsANewGameOverASave) {
    SaveAGame(false);
    OpenAt("AA_MainMenu");
    screenHooks.OpenMessage("first", "", std::nullopt);
    Backend().Step();
    // The information window was left open on purpose, so there is one window under the message to
    // show that Return reaches only the top one.
    ASSERT_EQ(Windows().size(), 2u);
    Backend().PressKey(engine::Key::Return);
    Backend().Step(2);
    EXPECT_EQ(Windows(), std::vector<std::string>{"DisclaimerWindowCanvas"}) << "only the top window answers";
    Backend().PressKey(engine::Key::Return);
    Backend().Step(2);
    EXPECT_TRUE(Windows().empty());
    ASSERT_TRUE(Backend().Click("Canvas/NewGameButton"));
    Backend().Step();
    Backend().PressKey(engine::Key::Return);
    // Runs as long as a confirmed new game needs to change the scene, so an accidental
    // confirmation would show up here.
    Backend().StepFor(1.5);
    EXPECT_EQ(Windows(), std::vector<std::string>{"GenericOkCancelWindowCanvas"});
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu") << "the save is not replaced by a stray Return";
}

TEST_F(FrontEndTest, TheArrowsChooseAControlAndReturnPressesItWithoutAnsweringAQuestionUnasked) {
    using engine::Key;
    SaveAGame(false);
    OpenAt("AA_MainMenu");
    Escape();  // the information window
    // One row gives the keys to press, then the path of the chosen control, empty when there is
    // none, and the windows open afterwards.
    struct Step {
        std::vector<Key> keys;
        std::string chosen;
        std::vector<std::string> windows;
    };
    // Rows build on each other and cannot be reordered. Return does nothing while no control is
    // chosen, neither in the menu nor in the question, so the second Return in a row leaves the
    // question open. After Cancel is chosen and pressed, the choice goes back to the button that
    // opened the question.
    const std::vector<Step> steps = {
        {{Key::Return}, "", {}},
        {{Key::Down}, "Canvas/ContinueButton", {}},
        {{Key::Down, Key::Right}, "Canvas/OptionsButton", {}},
        {{Key::Up}, "Canvas/NewGameButton", {}},
        {{Key::Return}, "", {"GenericOkCancelWindowCanvas"}},
        {{Key::Return}, "", {"GenericOkCancelWindowCanvas"}},
        {{Key::Down}, "GenericOkCancelWindowCanvas/GenericWindow/XButton", {"GenericOkCancelWindowCanvas"}},
        {{Key::Left}, "GenericOkCancelWindowCanvas/GenericWindow/OkButton", {"GenericOkCancelWindowCanvas"}},
        {{Key::Left},
         "GenericOkCancelWindowCanvas/GenericWindow/CancelButton",
         {"GenericOkCancelWindowCanvas"}},
        {{Key::Return}, "Canvas/NewGameButton", {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (Key key : steps[i].keys) {
            Backend().PressKey(key);
            Backend().Step(2);
        }
        // Gives any delayed effect of the keys time to appear before the state is read.
        Backend().StepFor(0.5);
        EXPECT_EQ(ChosenPath(Engine()), steps[i].chosen) << "step " << i;
        EXPECT_EQ(Windows(), steps[i].windows) << "step " << i;
    }
    EXPECT_EQ(Engine().ActiveSceneName(), "AA_MainMenu") << "the save is kept";
}

TEST_F(FrontEndTest, TheOptionsWindowIsPlayedWithTheArrowsAndReturn) {
    using engine::Key;
    OpenAt("AA_MainMenu");
    Escape();
    // Set before the window opens and away from both ends, so one step up is bound to show as a
    // higher value.
    OptionsService::SetMusicVolume(0.5f);
    ASSERT_TRUE(Backend().Click("Canvas/OptionsButton"));
    Backend().Step();
    // ASSERT_TRUE leaves only this lambda, not the test, so the message carries the path that
    // could not be reached.
    auto chooseAndPress = [this](std::string_view path) {
        ASSERT_TRUE(ChooseWithArrows(Engine(), Backend(), path)) << path;
        Backend().PressKey(Key::Return);
        Backend().Step(2);
    };
    chooseAndPress("OptionsWindowCanvas/Options/MusicVolume/More");
    EXPECT_GT(OptionsService::MusicVolume(), 0.5f);
    // The stored value is read first and its opposite expected, so the check holds whatever the
    // option was before.
    bool skip = OptionsService::SkipQueue();
    chooseAndPress("OptionsWindowCanvas/Options/SkipAnimation/Toggle");
    EXPECT_EQ(OptionsService::SkipQueue(), !skip) << "Return flips a chosen toggle";
    chooseAndPress("OptionsWindowCanvas/Options/XButton");
    EXPECT_TRUE(Windows().empty());
}

TEST_F(FrontEndTest, VolumeStepsSnapAtTheEndsAndTheSkipToggleIsStored) {
    OpenAt("AA_MainMenu");
    Escape();
    // Both volumes start 0.05 from an end. One step has to land on exactly 1 and 0, which is why
    // the comparisons further down allow no tolerance.
    OptionsService::SetMusicVolume(0.95f);
    OptionsService::SetEffectsVolume(0.05f);
    ASSERT_TRUE(Backend().Click("Canvas/OptionsButton"));
    Backend().Step();
    ASSERT_TRUE(Backend().Click("OptionsWindowCanvas/Options/MusicVolume/More"));
    ASSERT_TRUE(Backend().Click("OptionsWindowCanvas/Options/FXVolume/Less"));
    EXPECT_EQ(OptionsService::MusicVolume(), 1.f);
    EXPECT_EQ(OptionsService::EffectsVolume(), 0.f);
    EXPECT_FALSE(Find("OptionsWindowCanvas/Options/GoBackToMenuButton")) << "hidden in the main menu";
    bool skip = OptionsService::SkipQueue();
    ASSERT_TRUE(Backend().Click("OptionsWindowCanvas/Options/SkipAnimation/Toggle"));
    EXPECT_EQ(OptionsService::SkipQueue(), !skip);
}

TEST(MainMenuManagerTest, ASaveFromAnotherLanguageLosesTheTextsItBuiltAndKeepsTheRest) {
    data::Game game = korv::test::SmallGame();  // saved in Turkish
    // The texts are planted first, so that finding them empty afterwards proves they were cleared
    // and not simply missing.
    korv::test::SetSavedField(*game.NpcAssetInfoList().front(), "npcStartingSpeech", std::string("Merhaba!"));
    game.NpcAssetInfoList().front()->Npc().Item().SetDescription("Eski bir saat");
    menus::MainMenuManager::ClearOtherLanguageTexts(game);
    EXPECT_TRUE(game.NpcAssetInfoList().front()->CachedNpcStartingSpeech().empty());
    EXPECT_TRUE(game.NpcAssetInfoList().front()->Npc().Item().CachedDescription().empty());
    EXPECT_TRUE(game.Shop().InventoryList().front().Item().CachedDescription().empty());
    // Only built texts go; what was paid for the item is game data and has to survive.
    EXPECT_EQ(game.Shop().InventoryList().front().Payed(), 300);

    data::Game same = korv::test::SmallGame();
    // With the save in the current language nothing is cleared, so the description that came with
    // the small game stays.
    same.SetLanguage(text::LocalizationService::Localization());
    menus::MainMenuManager::ClearOtherLanguageTexts(same);
    EXPECT_EQ(same.Shop().InventoryList().front().Item().CachedDescription(), "Vazo, çok eski");
}

TEST(CanvasRulesTest, TheCanvasMatchesWidthUpTo16By9AndLetterboxesNarrowerScreens) {
    struct Case {
        engine::Vec2 screen;
        float match;
        float ratio;
    } cases[] = {
        {{1920, 1080}, 0, 1}, {{1280, 720}, 0, 1}, {{2560, 1080}, 1, 1.3333f}, {{1440, 1080}, 0, 0.75f}};
    for (const Case& c : cases) {
        EXPECT_EQ(menus::CanvasResolutionRegulator::MatchFor(c.screen), c.match)
            << c.screen.x << "x" << c.screen.y;
        // The expected 1.3333 is itself shortened, so the comparison needs a small tolerance.
        EXPECT_NEAR(menus::ForceLetterboxing::Ratio(c.screen, 16, 9), c.ratio, 1e-4);
    }
}

}  // namespace
}  // namespace korv::screens::test
