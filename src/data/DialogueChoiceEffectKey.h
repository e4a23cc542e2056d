#pragma once

#include "data/Enum.h"

namespace korv::data {

/// What an answer does.
// clang-format off
#define KORV_DIALOGUE_CHOICE_EFFECT_KEY(X)      \
    X(NONE, 0)                                  \
    X(OUTCOME, 1)                               \
    X(LOSE_LEVEL_CASH, 2)                       \
    X(GAIN_LEVEL_CASH, 3)                       \
    X(MOD_QUEUE_2_WEEKS, 4)                     \
    X(END_GAME, 5)                              \
    X(LOSE_ITEM, 6)                             \
    X(LOSE_MOST_VALUABLE_ITEM, 7)               \
    X(CONSUME_BRAINWASH, 8)                     \
    X(RESET_ENCOUNTER, 9)                       \
    X(LOSE_ALL_ITEMS, 10)                       \
    X(LOSE_FAKES_FOR_CASH, 11)                  \
    X(CHANGE_REPUTATION, 12)                    \
    X(RESOLVE_MAFIA1_KO, 13)                    \
    X(RESOLVE_MAFIA_BOSS_DENIAL, 14)            \
    X(REMOVE_OUTCOME, 15)                       \
    X(CREATE_MAFIA_FAKE, 16)                    \
    X(PAY_MAFIA_FOR_FAKE, 17)                   \
    X(THROW_FAKES_AWAY, 18)                     \
    X(RESOLVE_MAFIA_NO_MORE_PROTECTION, 19)     \
    X(WIN_ITEM, 20)                             \
    X(LOSE_ALL_EMP, 21)                         \
    X(RESOLVE_MAFIA_BOSS3_PAID, 22)             \
    X(LOSE_LOWEST_ITEMS, 23)                    \
    X(WIN_RARE_ITEM, 24)                        \
    X(RESOLVE_BOSS_IN_JAIL, 25)                 \
    X(RESOLVE_TURRETS_INSTALLED, 26)            \
    X(LOSE_BRAINWASHERS, 27)                    \
    X(RESET_POLICE_PATROL, 28)                  \
    X(GAIN_CASH, 29)                            \
    X(WIN_ITEM_FOR_1K_LC, 30)                   \
    X(WIN_ITEM_FOR_3K_LC, 31)                   \
    X(RESOLVE_POLICE_PATROL_OK, 32)             \
    X(RESOLVE_POLICE_PATROL_REMOVED, 33)
// clang-format on
KORV_ENUM(DialogueChoiceEffectKey, KORV_DIALOGUE_CHOICE_EFFECT_KEY)

}  // namespace korv::data
