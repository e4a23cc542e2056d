#pragma once

#include <string>
#include <string_view>

#include "data/Color.h"
#include "data/PCReputation.h"

namespace korv::data {

/// Bands, colours and changes of the player's reputation.
class PCReputationMethods {
public:
    static constexpr int MINIMUM_REPUTATION_POINTS = 1;
    static constexpr int MAXIMUM_REPUTATION_POINTS = 100;
    static constexpr int STARTING_REPUTATION_POINTS = 61;

    static constexpr int MINIMUM_CRIMINAL_POINTS = 1;
    static constexpr int MINIMUM_DISHONEST_POINTS = 11;
    static constexpr int MINIMUM_SUSPECT_POINTS = 41;
    static constexpr int MINIMUM_HONEST_POINTS = 61;
    static constexpr int MINIMUM_RESPECTABLE_POINTS = 91;

    static constexpr int REP_CHANGE_BUY_FAKE_RECOGNIZED = -10;
    static constexpr int REP_CHANGE_SELL_FAKE_NOT_RECOGNIZED = -2;
    static constexpr int REP_CHANGE_SELL_FAKE_NOT_RECOGNIZED_BY_CUSTOMER = -5;
    static constexpr int REP_CHANGE_SELL_FAKE_RECOGNIZED_BY_CUSTOMER = -10;
    static constexpr int REP_CHANGE_POLICE_COLLABORATION = 10;
    static constexpr int REP_CHANGE_AUCTION_SELL_FAKE = -15;
    /// A change at least this big shows two signs.
    static constexpr int REP_LOW_CHANGE_THRESHOLD = 10;
    /// A change at least this big shows three signs.
    static constexpr int REP_MID_CHANGE_THRESHOLD = 15;

    /// The band of a number of points; throws outside 1 to 100.
    static PCReputation GetReputationLevel(int points);
    static bool IsReputationAtMin(int points) { return points == MINIMUM_REPUTATION_POINTS; }
    static bool IsReputationAtMax(int points) { return points == MAXIMUM_REPUTATION_POINTS; }
    /// The member of exactly this name; throws for any other text.
    static PCReputation GetPCReputationFromText(std::string_view text);
    /// "Honest" for HONEST.
    static std::string GetDescription(PCReputation level);
    /// The band's name in the display language.
    static std::string GetLocalizedDescription(PCReputation level);
    /// The band's colour for a text or, with `background`, behind one; black for no member.
    static Color GetColor(PCReputation level, bool background);
    /// "+" or "-" (0 counts as a loss), repeated by the size of the change: once, twice, three times.
    static std::string GetReputationChangeText(int change);
};

}  // namespace korv::data
