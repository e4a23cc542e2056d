/*
 * Drives the level manager from the main menu through a test driver: closing windows with Escape
 * or the right button, loading scenes with and without a fade, and keeping the persistent managers
 * across loads. Input and loads are followed by stepped frames before the resulting scene or
 * window is checked. The list of scenes passed to the music shows which loads were announced to
 * it.
 */
#include <gtest/gtest.h>

#include "data/Log.h"
#include "day/DayCycleDriver.h"

namespace korv::day::test {
namespace {

class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A minimal template for the quit window, added before the menu loads so that Escape has
        // something to build.
        driver.GetEngine().Documents().Add(R"({"kind": "template", "name": "QuitGameWindowCanvas",
            "root": {"name": "Quit"}})",
                                           "quit.json");
        driver.GetEngine().LoadScene("AA_MainMenu");
        driver.Backend().Step(2);  // loaded, then started
        levels = LevelManager::Instance();
    }
    // Counts active objects only, so 0 means that the object is gone or inactive.
    int Named(const char* name) {
        int count = 0;
        driver.GetEngine().Scene().ForEachActive([&](engine::GameObject& o) { count += o.Name() == name; });
        return count;
    }

    DayCycleDriver driver;
    LevelManager* levels = nullptr;
};

TEST_F(LevelManagerTest, TheBackKeyClosesTheLastClosableWindowFirst) {
    driver.windows.OpenMessage("first", "", std::nullopt);
    auto second = driver.windows.OpenMessage("second", "", std::nullopt);
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    // The returned handle turns false once its window is gone, which proves that the later window
    // closed and the first stayed.
    EXPECT_FALSE(second);
    EXPECT_EQ(driver.GetEngine().Scene().FindObjectsWithTag(LevelManager::CLOSABLE_TAG).size(), 1u);
    driver.Backend().PressMouse(engine::MouseButton::Right);
    driver.Backend().Step(2);
    EXPECT_TRUE(driver.GetEngine().Scene().FindObjectsWithTag(LevelManager::CLOSABLE_TAG).empty());
    EXPECT_EQ(Named(LevelManager::QUIT_CANVAS_NAME), 0);
}

TEST_F(LevelManagerTest, EscapeOpensOneQuitWindowAndClosesItAgain) {
    driver.Backend().PressMouse(engine::MouseButton::Right);
    driver.Backend().Step(2);
    EXPECT_EQ(Named(LevelManager::QUIT_CANVAS_NAME), 0) << "the right button never opens it";
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    EXPECT_EQ(Named(LevelManager::QUIT_CANVAS_NAME), 1);
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    EXPECT_EQ(Named(LevelManager::QUIT_CANVAS_NAME), 0);
}

TEST_F(LevelManagerTest, ASecondLoadDuringAFadeIsIgnored) {
    levels->LoadGameCredits();
    EXPECT_TRUE(levels->Fading());
    // Asked for while the credits are still fading in. Had it replaced the first load or waited
    // its turn, the scene name or the music list below would differ.
    levels->LoadEndGameLose();
    driver.Backend().StepFor(LevelManager::FADE_SECONDS + 0.1);
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "EA_Credits");
    EXPECT_EQ(driver.music.scenes, std::vector<SceneNames>{SceneNames::EA_Credits});
}

TEST_F(LevelManagerTest, TheLanguageScreenLoadsWithoutFadeAndPlainLoadsSkipTheMusic) {
    levels->LoadChooseLanguage();
    // One frame is enough because nothing fades.
    driver.Backend().Step();
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "AB_Localization");
    LevelManager::Instance()->BasicLoadScene(SceneNames::AA_MainMenu);
    driver.Backend().Step();
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "AA_MainMenu");
    EXPECT_EQ(driver.music.scenes, std::vector<SceneNames>{SceneNames::AB_Localization});
}

TEST_F(LevelManagerTest, LoadGameWithoutAGameChangesNothing) {
    data::LogCapture log;
    levels->LoadGame(std::nullopt);
    driver.Backend().StepFor(1.0);
    EXPECT_EQ(driver.GetEngine().ActiveSceneName(), "AA_MainMenu");
    EXPECT_TRUE(log.Contains(data::LogLevel::Info, "No loaded game!"));
}

TEST_F(LevelManagerTest, EveryPersistentManagerIsMadeOnceForTheRun) {
    // The same pointer shows that the first manager survived the reload, and a count of one shows
    // that the menu scene did not leave a second beside it.
    auto* games = rules::GameManager::Instance();
    levels->LoadMainMenu(false);
    driver.Backend().Step(2);
    EXPECT_EQ(rules::GameManager::Instance(), games);
    EXPECT_EQ(LevelManager::Instance(), levels);
    EXPECT_EQ(Named("GameManager"), 1);
    EXPECT_EQ(Named("LevelManager"), 1);
}

}  // namespace
}  // namespace korv::day::test
