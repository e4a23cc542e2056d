/*
 * Converts fame into a player level, and a level into its threshold, names and cash factors. One
 * table serves both the search by fame and the lookup by level, while the event cash factor is
 * computed from the level's number.
 */
#include "data/PCLevelMethods.h"

#include <array>
#include <stdexcept>

#include "data/EnumCase.h"
#include "data/TextLookup.h"

namespace korv::data {

namespace {

struct LevelRow {
    PCLevel level;
    int minimumFame;
    float freeGiftCashMultiplier;
};

// From the top level down: the first row whose threshold the fame reaches gives the level.
constexpr std::array<LevelRow, 9> LEVEL_TABLE{{
    {PCLevel::GRANDMASTER, 47, 360.0f},
    {PCLevel::MASTER, 38, 240.0f},
    {PCLevel::EXPERT, 30, 160.0f},
    {PCLevel::EXPERIENCED, 24, 80.0f},
    {PCLevel::REGULAR, 19, 40.0f},
    {PCLevel::TALENTED, 15, 13.0f},
    {PCLevel::APPRENTICE, 11, 4.5f},
    {PCLevel::BEGINNER, 8, 1.5f},
    {PCLevel::NOVICE, 0, 0.5f},
}};

// The pointer leads into the constant table and stays valid; null means no row has this level,
// which the callers turn into an exception.
const LevelRow* FindRow(PCLevel level) {
    for (const auto& row : LEVEL_TABLE)
        if (row.level == level)
            return &row;
    return nullptr;
}

}  // namespace

PCLevel PCLevelMethods::GetLevel(int fame) {
    // Fame 29 misses 47, 38 and 30 and meets 24, so it is EXPERIENCED. In rising order the NOVICE
    // row would catch every fame from 0 up.
    for (const auto& row : LEVEL_TABLE)
        if (fame >= row.minimumFame)
            return row.level;
    throw std::invalid_argument("Fame " + std::to_string(fame) + " has an unknown level!");
}

int PCLevelMethods::GetMinimumPointsForLevel(PCLevel level) {
    if (const LevelRow* row = FindRow(level))
        return row->minimumFame;
    throw std::invalid_argument("PcLevel " + EnumToString(level) + " unknown!");
}

std::string PCLevelMethods::GetDescription(PCLevel level) {
    return EnumCase::Capitalized(level);
}

std::string PCLevelMethods::GetLocalizedDescription(PCLevel level) {
    // The key contains the member name, as in "notebookPcLevelNovice", so renaming a member also
    // changes the text looked up.
    return TextLookup::Get("notebookPcLevel" + GetDescription(level));
}

float PCLevelMethods::GetCashMultiplierByLevel(PCLevel level) {
    const int n = static_cast<int>(level);
    // For TALENTED, 5 * 0.5 * 4 gives 10.
    return (n + 1) * 0.5f * n;
}

float PCLevelMethods::GetFreeGiftCashMultiplierByLevel(PCLevel level) {
    if (const LevelRow* row = FindRow(level))
        return row->freeGiftCashMultiplier;
    throw std::invalid_argument("GetFreeGiftCashMultiplierByLevel: PcLevel " + EnumToString(level) +
                                " unknown!");
}

}  // namespace korv::data
