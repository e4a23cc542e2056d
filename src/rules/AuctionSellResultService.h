#pragma once

#include "data/StartDayWindowData.h"

namespace korv::rules {

/// Settles the item the player put up for auction, on the sixth day of the week: an authentic item
/// is paid for, a fake costs reputation. Works on the running game.
class AuctionSellResultService {
public:
    static constexpr int AUCTION_SELL_RESULT_DAY = 6;

    /// The week's sixth day, with an item on sale at auction.
    static bool IsTimeForAuctionSellResult();
    /// Pays the sale or takes the reputation, clears the sale so that it is settled once, and
    /// returns the message for the start of day. Throws std::logic_error, changing nothing, without
    /// an item on sale.
    static data::StartDayWindowData GenerateAuctionSellResultEvent();
};

}  // namespace korv::rules
