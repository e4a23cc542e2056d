/*
 * Builds the debug text for a feature row, printing yearMax as stored, so that an open-ended year
 * stays unresolved.
 */
#include "data/ItemFeature.h"

#include "data/DebugText.h"

namespace korv::data {

std::string ItemFeature::Describe(const char* typeName) const {
    return DebugText(typeName)
        .Add("id", id)
        .Add("priceModifier", priceModifier)
        .Add("rarity", rarity)
        .Add("yearMin", yearMin)
        .Add("yearMax", yearMax)
        .Str();
}

}  // namespace korv::data
