#pragma once

#include "data/Enum.h"

namespace korv::data {

/// The story outcomes a game keeps; 6 and 7 were retired and stay free.
// clang-format off
#define KORV_ENCOUNTER_OUTCOME(X)        \
    X(POLICE1_OK, 0)                     \
    X(POLICE2_PAID, 1)                   \
    X(POLICE2_NOT_PAID, 2)               \
    X(POLICE3_LAWYER, 3)                 \
    X(POLICE3_PAID, 4)                   \
    X(POLICE4_OK, 5)                     \
    X(POLICE_FAKE_AGREEMENT_KO, 8)       \
    X(POLICE_FAKE_AGREEMENT_OK, 9)       \
    X(MAFIA1_OK, 10)                     \
    X(MAFIA_BOSS1, 11)                   \
    X(MAFIA_BOSS2, 12)                   \
    X(MAFIA_BOSS3, 13)                   \
    X(MAFIA_BOSS_FAKE, 14)               \
    X(BOSS_IN_JAIL, 15)                  \
    X(BOSS_NO_MORE_IN_JAIL, 16)          \
    X(POLICE_BOSS_AGREEMENT_OK, 17)      \
    X(POLICE_BOSS_AGREEMENT_KO, 18)      \
    X(MAFIA_MAKE_DECISION_OK, 19)        \
    X(MAFIA_MAKE_DECISION_KO, 20)        \
    X(MAFIA_FAKE_TRAFFIC_OK, 21)         \
    X(MAFIA_FAKE_TRAFFIC_KO, 22)         \
    X(FIGHT_DA_BOSS, 23)                 \
    X(POLICE_PROTECTION_OK, 24)          \
    X(POLICE_PROTECTION_KO, 25)          \
    X(RESPECTABLE_PRIZE_OK, 26)          \
    X(RESPECTABLE_PRIZE_KO, 27)          \
    X(NO_MORE_MAFIA_PROTECTION, 28)      \
    X(STOP_MAFIA_BY_POLICE, 29)          \
    X(BOSS3_PAID, 30)                    \
    X(RANDAL_LEVEL2, 31)                 \
    X(RANDAL_LEVEL2_PRIZE, 32)           \
    X(RANDAL_FAKE_RECON, 33)             \
    X(RANDAL_FAKE_RECON_PRIZE, 34)       \
    X(RANDAL_LEVEL4, 35)                 \
    X(RANDAL_LEVEL4_PRIZE, 36)           \
    X(RANDAL_EPIC_ITEM, 37)              \
    X(RANDAL_EPIC_ITEM_PRIZE, 38)        \
    X(RANDAL_LEGENDARY_ITEM, 39)         \
    X(RANDAL_LEGENDARY_ITEM_PRIZE, 40)   \
    X(RANDAL_MYTHIC_ITEM, 41)            \
    X(RANDAL_MYTHIC_ITEM_PRIZE, 42)      \
    X(RANDAL_LEVEL6, 43)                 \
    X(RANDAL_LEVEL6_PRIZE, 44)           \
    X(BOSS_IN_JAIL_DESCRIPTION, 45)      \
    X(RANDAL_TURRETS_INSTALLED, 46)      \
    X(RANDAL_TURRETS_NOT_INSTALLED, 47)  \
    X(POLICE_PATROL_OK, 48)              \
    X(POLICE_PATROL_KO, 49)              \
    X(NO_MORE_POLICE_PATROL, 50)         \
    X(POLICE_PATROL_REMOVED, 51)         \
    X(POLICE_PATROL_NOT_REMOVED, 52)     \
    X(RANDAL_LEVEL9, 53)                 \
    X(RANDAL_LEVEL9_PRIZE, 54)
// clang-format on
KORV_ENUM(EncounterOutcome, KORV_ENCOUNTER_OUTCOME)

}  // namespace korv::data
