#pragma once

#include <string>

#include "data/OpenEndedYear.h"
#include "data/Rarity.h"
#include "data/RecordFields.h"

namespace korv::data {

/// The fields an item's context and its personality share: each raises the item's price and
/// rarity and narrows its years. Id 0 stands for none, as does an absent row.
class ItemFeature : public RecordFields<ItemFeature> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    float PriceModifier() const { return priceModifier; }
    void SetPriceModifier(float v) { priceModifier = v; }
    /// The lowest final rarity that an item with this row can have.
    data::Rarity Rarity() const { return rarity; }
    void SetRarity(data::Rarity v) { rarity = v; }
    int YearMin() const { return yearMin; }
    void SetYearMin(int v) { yearMin = v; }
    /// The latest year; reading an open-ended 3000 resolves it once, in this row (OpenEndedYear).
    int YearMax() const { return OpenEndedYear::Resolve(yearMax, yearMin); }
    void SetYearMax(int v) { yearMax = v; }
    /// The latest year as the content stores it, 3000 still open: what the content's queries compare.
    int StoredYearMax() const { return yearMax; }

protected:
    /// The one-line debug text under the row's own type name.
    std::string Describe(const char* typeName) const;

private:
    friend RecordFields<ItemFeature>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("priceModifier", self.priceModifier);
        v("rarity", self.rarity);
        v("yearMin", self.yearMin);
        v("yearMax", self.yearMax);
    }

    int id = 0;
    float priceModifier = 0.0f;
    data::Rarity rarity{};
    int yearMin = 0;
    // Mutable: resolving the open-ended year is part of reading it, and the row keeps the year.
    mutable int yearMax = 0;
};

}  // namespace korv::data
