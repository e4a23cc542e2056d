#pragma once

#include <string>

#include "data/AuctionType.h"
#include "data/RecordFields.h"

namespace korv::data {

/// An auction ad of the journal: a batch of items and the kind of auction.
class AuctionEvent : public RecordFields<AuctionEvent> {
public:
    int ItemsNumber() const { return itemsNumber; }
    void SetItemsNumber(int v) { itemsNumber = v; }
    // Qualified: the property shares its name with the enumeration.
    data::AuctionType AuctionType() const { return auctionType; }
    void SetAuctionType(data::AuctionType v) { auctionType = v; }

    std::string ToString() const;

    bool operator==(const AuctionEvent&) const = default;

private:
    friend RecordFields<AuctionEvent>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("itemsNumber", self.itemsNumber);
        v("auctionType", self.auctionType);
    }

    int itemsNumber = 0;
    data::AuctionType auctionType = data::AuctionType::TO_BUY;
};

}  // namespace korv::data
