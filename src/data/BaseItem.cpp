/*
 * Writes a catalogue row as debug text, reading yearMax directly and not through YearMax(), so
 * that printing a row never resolves its open-ended year.
 */
#include "data/BaseItem.h"

#include "data/DebugText.h"

namespace korv::data {

std::string BaseItem::ToString() const {
    return DebugText("BaseItem")
        .Add("id", id)
        .Add("price", price)
        .Add("rarity", rarity)
        .Add("yearMin", yearMin)
        .Add("yearMax", yearMax)
        .Add("spriteName", spriteName)
        .Str();
}

}  // namespace korv::data
