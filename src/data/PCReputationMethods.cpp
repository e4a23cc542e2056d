/*
 * Sorts reputation points into bands, gives each band its names and colours, and turns a change of
 * points into a short row of signs. Bands and colours share one table whose thresholds come from
 * the class constants; the sign text depends on the change alone.
 */
#include "data/PCReputationMethods.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "data/EnumCase.h"
#include "data/TextLookup.h"

namespace korv::data {

namespace {

// minimumPoints is inclusive, and a band ends one point below the minimum of the row above it.
struct ReputationRow {
    PCReputation level;
    int minimumPoints;
    Color text;
    Color background;
};

// From the top band down.
constexpr std::array<ReputationRow, 5> REPUTATION_TABLE{{
    {PCReputation::RESPECTABLE, PCReputationMethods::MINIMUM_RESPECTABLE_POINTS, Color::FromRgb(72, 195, 197),
     Color::FromRgb(62, 123, 129)},
    {PCReputation::HONEST, PCReputationMethods::MINIMUM_HONEST_POINTS, Color::FromRgb(33, 155, 76),
     Color::FromRgb(47, 96, 64)},
    {PCReputation::SUSPECT, PCReputationMethods::MINIMUM_SUSPECT_POINTS, Color::FromRgb(231, 209, 0),
     Color::FromRgb(133, 121, 0)},
    {PCReputation::DISHONEST, PCReputationMethods::MINIMUM_DISHONEST_POINTS, Color::FromRgb(255, 90, 0),
     Color::FromRgb(161, 57, 0)},
    {PCReputation::CRIMINAL, PCReputationMethods::MINIMUM_CRIMINAL_POINTS, Color::FromRgb(251, 21, 2),
     Color::FromRgb(156, 12, 0)},
}};

}  // namespace

PCReputation PCReputationMethods::GetReputationLevel(int points) {
    // The table has no upper limit, so without this check 150 would count as RESPECTABLE.
    if (points < MINIMUM_REPUTATION_POINTS || points > MAXIMUM_REPUTATION_POINTS)
        throw std::invalid_argument("Reputation " + std::to_string(points) + " is out of bounds!");
    // The order of the rows matters, as the first match wins: 60 misses 91 and 61 and meets 41, so
    // it is SUSPECT.
    for (const auto& row : REPUTATION_TABLE)
        if (points >= row.minimumPoints)
            return row.level;
    return PCReputation::CRIMINAL;  // unreachable: the last band starts at the minimum
}

PCReputation PCReputationMethods::GetPCReputationFromText(std::string_view text) {
    // The capitalized form from GetDescription, such as "Honest", is not a member name and throws.
    if (auto level = EnumParse<PCReputation>(text))
        return *level;
    throw std::invalid_argument("Reputation " + std::string(text) + " has an unknown name!");
}

std::string PCReputationMethods::GetDescription(PCReputation level) {
    return EnumCase::Capitalized(level);
}

std::string PCReputationMethods::GetLocalizedDescription(PCReputation level) {
    return TextLookup::Get("notebookPcReputation" + GetDescription(level));
}

Color PCReputationMethods::GetColor(PCReputation level, bool background) {
    for (const auto& row : REPUTATION_TABLE)
        if (row.level == level)
            return background ? row.background : row.text;
    return Color::FromRgb(0, 0, 0);
}

std::string PCReputationMethods::GetReputationChangeText(int change) {
    // Widened before the sign is turned, because the negative of the smallest int does not fit in
    // an int.
    const std::int64_t size = change < 0 ? -static_cast<std::int64_t>(change) : change;
    // The thresholds belong to the larger step: -9 gives "-", 10 gives "++" and -15 gives "---".
    const int signs = size < REP_LOW_CHANGE_THRESHOLD ? 1 : size < REP_MID_CHANGE_THRESHOLD ? 2 : 3;
    return std::string(signs, change > 0 ? '+' : '-');
}

}  // namespace korv::data
