/*
 * Writes the item and its price as debug text, with labels spelled exactly as the names Visit
 * passes on.
 */
#include "data/AuctionSell.h"

#include "data/DebugText.h"

namespace korv::data {

std::string AuctionSell::ToString() const {
    return DebugText("AuctionSell")
        .Add("itemOnAuction", itemOnAuction)
        .Add("itemOnAcutionSellingPrice", itemOnAcutionSellingPrice)
        .Str();
}

}  // namespace korv::data
