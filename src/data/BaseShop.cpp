/*
 * Writes a shop row as debug text, its nine fields in the order Visit uses; a new field must be
 * added in both places to appear in both.
 */
#include "data/BaseShop.h"

#include "data/DebugText.h"

namespace korv::data {

std::string BaseShop::ToString() const {
    return DebugText("BaseShop")
        .Add("id", id)
        .Add("famePoints", famePoints)
        .Add("inventorySize", inventorySize)
        .Add("workingLocations", workingLocations)
        .Add("maximumQueueSize", maximumQueueSize)
        .Add("position", position)
        .Add("price", price)
        .Add("weeklyPrice", weeklyPrice)
        .Add("spriteName", spriteName)
        .Str();
}

}  // namespace korv::data
