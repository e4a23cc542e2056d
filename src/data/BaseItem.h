#pragma once

#include <string>
#include <utility>

#include "data/OpenEndedYear.h"
#include "data/Rarity.h"
#include "data/RecordFields.h"

namespace korv::data {

/// A row of the item catalogue: one kind of item.
class BaseItem : public RecordFields<BaseItem> {
public:
    int Id() const { return id; }
    void SetId(int v) { id = v; }
    int Price() const { return price; }
    void SetPrice(int v) { price = v; }
    data::Rarity Rarity() const { return rarity; }
    void SetRarity(data::Rarity v) { rarity = v; }
    int YearMin() const { return yearMin; }
    void SetYearMin(int v) { yearMin = v; }
    /// The latest year; reading an open-ended 3000 resolves it once, in this row (OpenEndedYear).
    int YearMax() const { return OpenEndedYear::Resolve(yearMax, yearMin); }
    void SetYearMax(int v) { yearMax = v; }
    const std::string& SpriteName() const { return spriteName; }
    void SetSpriteName(std::string v) { spriteName = std::move(v); }

    std::string ToString() const;

private:
    friend RecordFields<BaseItem>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("id", self.id);
        v("price", self.price);
        v("rarity", self.rarity);
        v("yearMin", self.yearMin);
        v("yearMax", self.yearMax);
        v("spriteName", self.spriteName);
    }

    int id = 0;
    int price = 0;
    data::Rarity rarity{};
    int yearMin = 0;
    // Mutable: resolving the open-ended year is part of reading it, and the row keeps the year.
    mutable int yearMax = 0;
    std::string spriteName;
};

}  // namespace korv::data
