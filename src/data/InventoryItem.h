#pragma once

#include <string>
#include <utility>

#include "data/Item.h"
#include "data/RecordFields.h"

namespace korv::data {

/// An item the shop owns, with what the player paid, the estimates and the player's flags.
class InventoryItem : public RecordFields<InventoryItem> {
public:
    /// Made with a new GUID as its id.
    InventoryItem();

    /// Read only: the id is made with the record (a save restores it through VisitFields).
    const std::string& Id() const { return id; }
    const data::Item& Item() const { return item; }
    data::Item& Item() { return item; }
    void SetItem(data::Item v) { item = std::move(v); }
    int Payed() const { return payed; }
    void SetPayed(int v) { payed = v; }
    /// 0 while there is none.
    int EstimatedPrice() const { return estimatedPrice; }
    void SetEstimatedPrice(int v) { estimatedPrice = v; }
    /// The estimate the current one replaced; 0 while there is none.
    int PreviousEstimatedPrice() const { return previousEstimatedPrice; }
    void SetPreviousEstimatedPrice(int v) { previousEstimatedPrice = v; }
    bool EstimatedByExpert() const { return estimatedByExpert; }
    void SetEstimatedByExpert(bool v) { estimatedByExpert = v; }
    bool IdentifiedAsCounterfeit() const { return identifiedAsCounterfeit; }
    void SetIdentifiedAsCounterfeit(bool v) { identifiedAsCounterfeit = v; }
    /// A locked item is kept out of sale: never offered to buyers, not drawn on the shelves.
    bool Locked() const { return locked; }
    void SetLocked(bool v) { locked = v; }

    /// Not known as a fake, and with neither context nor personality.
    bool CanBeForged() const;

    std::string ToString() const;

private:
    friend RecordFields<InventoryItem>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("item", self.item);
        v("payed", self.payed);
        v("estimatedPrice", self.estimatedPrice);
        v("previousEstimatedPrice", self.previousEstimatedPrice);
        v("estimatedByExpert", self.estimatedByExpert);
        v("identifiedAsCounterfeit", self.identifiedAsCounterfeit);
        v("locked", self.locked);
    }

    std::string id;
    data::Item item;
    int payed = 0;
    int estimatedPrice = 0;
    int previousEstimatedPrice = 0;
    bool estimatedByExpert = false;
    bool identifiedAsCounterfeit = false;
    bool locked = false;
};

}  // namespace korv::data
