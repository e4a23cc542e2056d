/*
 * Hands the win scene to the level manager on state entry.
 */
#include "day/MGD_EndGameWin.h"

#include "day/LevelManager.h"

namespace korv::day {

void MGD_EndGameWin::OnStateEnter(engine::Animator&) {
    LevelManager::Instance()->LoadAfterPanelFade(SceneNames::DA_EndGameWin, true);
}

}  // namespace korv::day
