// Saves the small game over and over through the writer thread until it is killed: the other half
// of the test that kills a game in the middle of its saves.
#include <cstdlib>
#include <iostream>

#include "storage/DataFolders.h"
#include "storage/SaveService.h"
#include "storage/SmallGame.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: korv_save_kill_child FOLDER\n";
        return 2;
    }
    korv::storage::DataFolders::UseCandidates({argv[1]});
    for (int n = 0;; ++n) {
        korv::data::Game game = korv::test::SmallGame();
        game.SetReputation(1 + n % 100);
        // Now and then with the backup, which has a write of its own after the save's.
        korv::storage::SaveService::SaveGameInBackground(game, n % 7 == 0);
        if (n % 50 == 0)
            korv::storage::SaveService::WaitForWrites();
    }
}
