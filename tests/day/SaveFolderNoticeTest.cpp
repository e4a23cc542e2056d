#include <gtest/gtest.h>

#include <fstream>

#include "day/DayCycleDriver.h"
#include "storage/SmallGame.h"

namespace korv::day::test {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Every write into one folder fails, as on a read-only or full medium.
fs::path g_refusingFolder;
void RefuseInFolder(const fs::path& target) {
    if (target.parent_path() == g_refusingFolder)
        throw std::runtime_error("read-only file system");
}
struct ScopedRefusingFolder {
    explicit ScopedRefusingFolder(fs::path folder) {
        g_refusingFolder = std::move(folder);
        storage::SaveService::SetWriteFault(RefuseInFolder);
    }
    ~ScopedRefusingFolder() { storage::SaveService::SetWriteFault(nullptr); }
};

}  // namespace

TEST(SaveFolderNoticeTest, AReadOnlyDataFolderStartsOnThePackagedContentTellsThePlayerAndKeepsTheSave) {
    DayCycleDriver driver;
    ASSERT_TRUE(storage::SaveService::SaveGame(korv::test::SmallGame(), true));
    const fs::path save = driver.DataFolder() / storage::SaveService::SAVEGAME_FILENAME;
    const fs::path backup = driver.DataFolder() / storage::SaveService::BACKUP_SAVEGAME_FILENAME;
    const std::string saved = Slurp(save);
    const std::string backedUp = Slurp(backup);

    ScopedRefusingFolder readOnly(driver.DataFolder());
    storage::DataFolders::Reset();  // a new run finds the folder read-only
    storage::DataFolders::UseCandidates({driver.DataFolder()});
    driver.GetEngine().LoadScene("A0_PreliminaryScene");
    driver.Backend().Step(2);

    auto& content = storage::DatabaseManager::Instance()->GetDataService();
    EXPECT_TRUE(content.IsReadOnly());
    EXPECT_FALSE(content.GetAllBaseShop().empty());
    // The preliminary scene goes on to the main menu by itself: the notice comes with each scene.
    ASSERT_FALSE(driver.windows.titles.empty());
    for (const std::string& title : driver.windows.titles)
        EXPECT_EQ(title, rules::GameManager::ERROR_WINDOW_TITLE);
    EXPECT_NE(driver.windows.texts[0].find(driver.DataFolder().string()), std::string::npos)
        << driver.windows.texts[0];

    // A scene change does not take the notice away; once the player closes it, it stays closed.
    const std::size_t shown = driver.windows.titles.size();
    driver.GetEngine().LoadScene("AA_MainMenu");
    driver.Backend().Step(2);
    EXPECT_EQ(driver.windows.titles.size(), shown + 1);
    driver.Backend().PressKey(engine::Key::Escape);
    driver.Backend().Step(2);
    EXPECT_FALSE(driver.WindowOpen());
    driver.GetEngine().LoadScene("AA_MainMenu");
    driver.Backend().Step(2);
    EXPECT_EQ(driver.windows.titles.size(), shown + 1);

    EXPECT_FALSE(storage::SaveService::SaveGame(korv::test::SmallGame(), true));
    EXPECT_EQ(Slurp(save), saved);
    EXPECT_EQ(Slurp(backup), backedUp);
}

}  // namespace korv::day::test
