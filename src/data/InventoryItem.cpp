/*
 * Gives each new inventory record its id, decides whether its item can be forged and renders the
 * record as debug text.
 */
#include "data/InventoryItem.h"

#include "data/DebugText.h"
#include "data/Guid.h"

namespace korv::data {

InventoryItem::InventoryItem() : id(Guid::NewGuid()) {}

bool InventoryItem::CanBeForged() const {
    // A context or personality row with id 0 does not stand in the way, since HasContext() and
    // HasPersonality() count it as none.
    return !identifiedAsCounterfeit && !item.HasContext() && !item.HasPersonality();
}

std::string InventoryItem::ToString() const {
    return DebugText("InventoryItem")
        .Add("id", id)
        .Add("item", item)
        .Add("payed", payed)
        .Add("estimatedPrice", estimatedPrice)
        .Add("previousEstimatedPrice", previousEstimatedPrice)
        .Add("estimatedByExpert", estimatedByExpert)
        .Add("identifiedAsCounterfeit", identifiedAsCounterfeit)
        .Add("locked", locked)
        .Str();
}

}  // namespace korv::data
