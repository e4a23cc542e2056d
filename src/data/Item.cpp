/*
 * Works out an item's derived values from its base row, quality, dating and optional context and
 * personality. AssignFinalRarity() and AssignFinalPrice() both use CalculateYearRangeRarity() and
 * store their results in the item. The setters do not call them, so they must run again after an
 * input changes. Description() fills a text cache on demand, and a changed input shows there only
 * once the cache has been emptied.
 */
#include "data/Item.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "data/DebugText.h"
#include "data/ItemDescriber.h"
#include "data/Log.h"
#include "data/QualityMethods.h"
#include "data/RarityMethods.h"
#include "data/Utils.h"

namespace korv::data {

namespace {

// A price beyond the int range is held at its end rather than wrapped.
int ToHeldInt(float value) {
    // NaN fails both comparisons below and would reach the cast, whose result is then undefined.
    if (std::isnan(value))
        return 0;
    // The bound is 2^31, which a float holds exactly. INT_MAX has no exact float, so the test is
    // >= against the next number up.
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

bool Item::HasContext() const {
    return context.has_value() && context->Id() != 0;
}

bool Item::HasPersonality() const {
    return personality.has_value() && personality->Id() != 0;
}

bool Item::CanHaveHiddenTreasure() const {
    return authentic && !HasContext() && !HasPersonality();
}

const std::string& Item::Description() {
    if (!description.empty())
        return description;
    ItemDescriber* describer = ItemDescriber::Installed();
    if (!describer) {
        Log::Error("No item describer installed, cannot describe item");
        return description;
    }
    std::string text = describer->BasicItemDescription(*this);
    if (HasContext())
        text += describer->ContextItemDescription(*this);
    text += ".";
    if (HasPersonality())
        text += " " + describer->PersonalityItemDescription(personality->Id()) + ".";
    // Keeping the text makes it stable: the personality clause may draw from the random stream, so
    // a rebuild could word it differently and advance the stream.
    description = std::move(text);
    return description;
}

Rarity Item::CalculateYearRangeRarity() const {
    if (!baseItem)
        throw std::logic_error("BaseItem is missing, cannot calculate highest rarity");
    const std::int64_t yearMin = baseItem->YearMin();
    const std::int64_t yearMax = baseItem->YearMax();
    // In 64 bits and tested as a float before the cast: an inverted range would divide by zero.
    const float quarters = std::ceil(static_cast<float>(yearMax - dating + 1) * 4.0f /
                                     static_cast<float>(yearMax - yearMin + 1));
    // For the years 1900 to 1999, dating 1950 gives ceil(50 * 4 / 100) = 2, 1900 gives 4, and 2000
    // gives 0, which is rejected. The negated test also catches NaN, for which both comparisons
    // are false.
    if (!(quarters >= 1.0f && quarters <= 4.0f)) {
        Log::Error("Could not extract rarity for year range with yearMin " + std::to_string(yearMin) +
                   ", yearMax " + std::to_string(yearMax) + " and dating " + std::to_string(dating));
        return Rarity::COMMON;
    }
    return static_cast<Rarity>(static_cast<int>(quarters));
}

void Item::AssignFinalRarity() {
    if (!baseItem)
        throw std::logic_error("BaseItem is missing, cannot calculate highest rarity");
    // Taking the maximum relies on the enumerators rising with rarity, from COMMON at 1 to EPIC at
    // 4.
    Rarity highest = std::max(baseItem->Rarity(), CalculateYearRangeRarity());
    if (context)
        highest = std::max(highest, context->Rarity());
    if (personality)
        highest = std::max(highest, personality->Rarity());
    finalRarity = highest;
}

void Item::AssignFinalPrice() {
    if (!baseItem)
        throw std::logic_error("BaseItem is missing, cannot calculate final price");
    float value = RarityMethods::GetPriceModifierForYearRarity(CalculateYearRangeRarity());
    value = value * static_cast<float>(baseItem->Price());
    value = value * QualityMethods::getPriceModifier(quality);
    // An absent row or one with id 0 gives factor 1; a row's default modifier of 0 would wipe out
    // the price.
    value = value * (HasContext() ? context->PriceModifier() : 1.0f);
    value = value * (HasPersonality() ? personality->PriceModifier() : 1.0f);
    // Rounding comes before the conversion to int, which truncates: 99.6 becomes 100 here, not 99.
    finalPrice = Utils::GetPriceRoundedByIncrement(ToHeldInt(std::nearbyint(value)), 0, true);
}

std::string Item::ToString() const {
    return DebugText("Item")
        .Add("baseItem", baseItem)
        .Add("quality", quality)
        .Add("authentic", authentic)
        .Add("context", context)
        .Add("personality", personality)
        .Add("dating", dating)
        .Add("finalPrice", finalPrice)
        .Add("finalRarity", finalRarity)
        .Str();
}

}  // namespace korv::data
