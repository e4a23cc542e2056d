#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "TempFolder.h"
#include "storage/DataFolders.h"
#include "storage/GameJson.h"
#include "storage/SaveService.h"
#include "storage/SmallGame.h"

extern char** environ;

using namespace korv;
using storage::SaveService;
namespace fs = std::filesystem;

namespace {

pid_t StartSaving(const fs::path& folder) {
    const std::string program = KORV_SAVE_KILL_CHILD;
    const std::string argument = folder.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0)
        return -1;
    return pid;
}

std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The save's text for each reputation the child writes: a file must hold one of them whole.
std::string Expected(int reputation) {
    data::Game game = test::SmallGame();
    game.SetReputation(reputation);
    return SaveService::EncryptDecrypt(storage::GameJson::ToJson(game).value_or(""));
}

}  // namespace

// A game killed at any moment of its saves leaves a save (and a backup) that is the previous game
// or the new one, never a part of either.
TEST(SaveServiceKillTest, EveryKillDuringSavingLeavesAWholeSave) {
    test::TempFolder folder;
    std::mt19937 delays(7);
    std::uniform_int_distribution<int> milliseconds(1, 30);
    std::vector<std::string> whole;
    for (int reputation = 1; reputation <= 100; ++reputation)
        whole.push_back(Expected(reputation));
    const auto isWhole = [&whole](const std::string& text) {
        return std::find(whole.begin(), whole.end(), text) != whole.end();
    };
    const fs::path save = folder / SaveService::SAVEGAME_FILENAME;
    const fs::path backup = folder / SaveService::BACKUP_SAVEGAME_FILENAME;
    for (int round = 0; round < 25; ++round) {
        const pid_t child = StartSaving(folder.Path());
        ASSERT_GT(child, 0);
        // The first kill comes once there is a save to keep.
        for (int wait = 0; round == 0 && !fs::exists(save) && wait < 10'000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds(delays)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself in round " << round;
        ASSERT_TRUE(fs::exists(save)) << "the saving child wrote no save";

        EXPECT_TRUE(isWhole(Slurp(save))) << "round " << round;
        if (fs::exists(backup)) {
            const std::string kept = Slurp(backup);
            EXPECT_TRUE(kept == SaveService::EMPTY_BACKUP || isWhole(kept)) << "round " << round;
        }
    }
    storage::DataFolders::UseCandidates({folder.Path()});
    auto loaded = SaveService::LoadGame();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(isWhole(Expected(loaded->Reputation())));
    storage::DataFolders::Reset();
}
