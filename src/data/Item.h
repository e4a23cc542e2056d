#pragma once

#include <optional>
#include <string>
#include <utility>

#include "data/BaseItem.h"
#include "data/ItemContext.h"
#include "data/ItemPersonality.h"
#include "data/Quality.h"
#include "data/Rarity.h"
#include "data/RecordFields.h"

namespace korv::data {

/// One item: a catalogue row with a condition, an authenticity, an optional context and
/// personality, and a dating. Its final price and final rarity are the item's true value.
class Item : public RecordFields<Item> {
public:
    /// Required by every computation; absent only in a record still being built.
    const std::optional<data::BaseItem>& BaseItem() const { return baseItem; }
    std::optional<data::BaseItem>& BaseItem() { return baseItem; }
    void SetBaseItem(std::optional<data::BaseItem> v) { baseItem = std::move(v); }
    data::Quality Quality() const { return quality; }
    void SetQuality(data::Quality v) { quality = v; }
    bool Authentic() const { return authentic; }
    void SetAuthentic(bool v) { authentic = v; }
    const std::optional<ItemContext>& Context() const { return context; }
    std::optional<ItemContext>& Context() { return context; }
    void SetContext(std::optional<ItemContext> v) { context = std::move(v); }
    const std::optional<ItemPersonality>& Personality() const { return personality; }
    std::optional<ItemPersonality>& Personality() { return personality; }
    void SetPersonality(std::optional<ItemPersonality> v) { personality = std::move(v); }
    void SetDescription(std::string v) { description = std::move(v); }
    int Dating() const { return dating; }
    void SetDating(int v) { dating = v; }
    int FinalPrice() const { return finalPrice; }
    void SetFinalPrice(int v) { finalPrice = v; }
    data::Rarity FinalRarity() const { return finalRarity; }
    void SetFinalRarity(data::Rarity v) { finalRarity = v; }

    /// A context is present and its id is not 0.
    bool HasContext() const;
    /// A personality is present and its id is not 0.
    bool HasPersonality() const;
    /// Genuine, with neither context nor personality.
    bool CanHaveHiddenTreasure() const;

    /// The description in the display language: built through the installed describer on first
    /// use and cached; empty (and not cached) while no describer is installed.
    const std::string& Description();
    /// The cached text as it stands, possibly empty.
    const std::string& CachedDescription() const { return description; }
    /// Empties the cache, so that the next Description() builds it again.
    void ResetDescription() { description.clear(); }

    /// 1 (COMMON) for the quarter of the base item's years nearest the present up to 4 (EPIC)
    /// for the oldest quarter; 1 with a logged error for a dating outside the range.
    /// Throws std::logic_error without a base item.
    data::Rarity CalculateYearRangeRarity() const;
    /// The greatest of the base rarity, the year-range rarity and the rarities of the rows.
    /// Throws std::logic_error without a base item, leaving the item unchanged.
    void AssignFinalRarity();
    /// Year factor, base price, condition and the rows' factors in single precision, rounded
    /// halves to even and then up to the price's step. Throws std::logic_error without a base item.
    void AssignFinalPrice();

    std::string ToString() const;

private:
    friend RecordFields<Item>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("baseItem", self.baseItem);
        v("quality", self.quality);
        v("authentic", self.authentic);
        v("context", self.context);
        v("personality", self.personality);
        v("description", self.description);
        v("dating", self.dating);
        v("finalPrice", self.finalPrice);
        v("finalRarity", self.finalRarity);
    }

    std::optional<data::BaseItem> baseItem;
    data::Quality quality{};
    bool authentic = true;
    std::optional<ItemContext> context;
    std::optional<ItemPersonality> personality;
    std::string description;
    int dating = 0;
    int finalPrice = 0;
    data::Rarity finalRarity{};
};

}  // namespace korv::data
