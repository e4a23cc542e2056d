/*
 * Chains the two fields, labelled with their member names, into one debug text.
 */
#include "data/AuctionEvent.h"

#include "data/DebugText.h"

namespace korv::data {

std::string AuctionEvent::ToString() const {
    return DebugText("AuctionEvent").Add("itemsNumber", itemsNumber).Add("auctionType", auctionType).Str();
}

}  // namespace korv::data
