/*
 * Renders a personality row as debug text, in the order id, price modifier, rarity and years.
 */
#include "data/ItemPersonality.h"

#include "data/DebugText.h"

namespace korv::data {

std::string ItemPersonality::ToString() const {
    return DebugText("ItemPersonality")
        .Add("id", id)
        .Add("priceModifier", priceModifier)
        .Add("rarity", rarity)
        .Add("yearMin", yearMin)
        .Add("yearMax", yearMax)
        .Str();
}

}  // namespace korv::data
