#pragma once

#include <string>

#include "data/InventoryItem.h"
#include "data/RecordFields.h"

namespace korv::data {

/// The player's item on sale at auction and the selling price it reached. A game with nothing at
/// auction holds a record whose item has no base item.
class AuctionSell : public RecordFields<AuctionSell> {
public:
    const InventoryItem& ItemOnAuction() const { return itemOnAuction; }
    InventoryItem& ItemOnAuction() { return itemOnAuction; }
    void SetItemOnAuction(InventoryItem v) { itemOnAuction = std::move(v); }
    int ItemOnAcutionSellingPrice() const { return itemOnAcutionSellingPrice; }
    void SetItemOnAcutionSellingPrice(int v) { itemOnAcutionSellingPrice = v; }

    std::string ToString() const;

private:
    friend RecordFields<AuctionSell>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("itemOnAuction", self.itemOnAuction);
        v("itemOnAcutionSellingPrice", self.itemOnAcutionSellingPrice);
    }

    InventoryItem itemOnAuction;
    int itemOnAcutionSellingPrice = 0;
};

}  // namespace korv::data
