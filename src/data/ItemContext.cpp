/*
 * Renders a context row as debug text, in the order id, price modifier, rarity and years.
 */
#include "data/ItemContext.h"

#include "data/DebugText.h"

namespace korv::data {

std::string ItemContext::ToString() const {
    return DebugText("ItemContext")
        .Add("id", id)
        .Add("priceModifier", priceModifier)
        .Add("rarity", rarity)
        .Add("yearMin", yearMin)
        .Add("yearMax", yearMax)
        .Str();
}

}  // namespace korv::data
