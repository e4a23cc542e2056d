#pragma once

#include "data/Enum.h"

namespace korv::day {

/// The game's scenes in build order; a member's name is the name of the scene document it loads.
// clang-format off
#define KORV_SCENE_NAMES(X)          \
    X(A0_PreliminaryScene, 0)        \
    X(AA_MainMenu, 1)                \
    X(AB_Localization, 2)            \
    X(BA_CharacterCustomization, 3)  \
    X(CB_MainGame, 4)                \
    X(DA_EndGameWin, 5)              \
    X(DB_EndGameLose, 6)             \
    X(EA_Credits, 7)                 \
    X(ZZ_TestChamber, 8)
// clang-format on
KORV_ENUM(SceneNames, KORV_SCENE_NAMES)

}  // namespace korv::day
