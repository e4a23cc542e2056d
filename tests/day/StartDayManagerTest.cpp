#include <gtest/gtest.h>

#include <algorithm>

#include "day/DayCycleDriver.h"
#include "day/StartDayManager.h"
#include "text/WindowTexts.h"

namespace korv::day::test {
namespace {

namespace fs = std::filesystem;

void RefuseTheSave(const fs::path& target) {
    if (target.filename() == storage::SaveService::SAVEGAME_FILENAME)
        throw std::runtime_error("disk full");
}

}  // namespace

// The save is written on its own thread; when it fails there, the player still gets the start of
// day's error window, opened on the main thread by the frame that hears of it.
TEST(StartDayManagerTest, ASaveThatFailsOnTheWriterOpensTheErrorWindow) {
    DayCycleDriver driver;
    storage::SaveService::SetWriteFault(RefuseTheSave);
    const auto errorShown = [&driver] {
        const auto& titles = driver.windows.titles;
        return std::find(titles.begin(), titles.end(), rules::GameManager::ERROR_WINDOW_TITLE) !=
               titles.end();
    };
    driver.StartNewGame();
    driver.StepUntil(errorShown, "the save's error window");
    storage::SaveService::SetWriteFault(nullptr);

    const auto& texts = driver.windows.texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), text::WindowTexts::GetSavegameIssueDescription()),
              texts.end());
    const auto& events = driver.analytics.names;
    EXPECT_GE(std::count(events.begin(), events.end(), "ERROR"), 2);  // the writer's code, then the alert
    EXPECT_FALSE(fs::exists(driver.DataFolder() / storage::SaveService::SAVEGAME_FILENAME));
}

}  // namespace korv::day::test
