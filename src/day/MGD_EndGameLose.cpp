/*
 * Asks the level manager for the lose scene on entering the state.
 */
#include "day/MGD_EndGameLose.h"

#include "day/LevelManager.h"

namespace korv::day {

void MGD_EndGameLose::OnStateEnter(engine::Animator&) {
    LevelManager::Instance()->LoadAfterPanelFade(SceneNames::DB_EndGameLose, true);
}

}  // namespace korv::day
