/*
 * Tests how an item gets its rarity, price and description from its catalogue row, its dating, its
 * quality and its optional context and personality. The helpers build rows and items with fixed
 * values; final price and rarity stay unset until the Assign calls run. Several rules rest on
 * state replaced for a scope, namely the clock, the random stream and the describer, and on
 * results kept after the first reading. A modifier row with id 0 is treated as no row in most
 * places, and the tables mark where it still has an effect. The closing tests fix the save order
 * and the debug text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "data/Clock.h"
#include "data/Guid.h"
#include "data/InventoryItem.h"
#include "data/Item.h"
#include "data/ItemDescriber.h"
#include "data/Log.h"
#include "data/OpenEndedYear.h"
#include "data/RandomStream.h"

using namespace korv::data;

namespace {

BaseItem Row(int price, int yearMin, int yearMax, Rarity rarity = Rarity::COMMON) {
    BaseItem row;
    row.SetId(7);
    row.SetPrice(price);
    row.SetRarity(rarity);
    row.SetYearMin(yearMin);
    row.SetYearMax(yearMax);
    row.SetSpriteName("vase");
    return row;
}

// Serves contexts and personalities alike, since both share these setters; the row type has to be
// named by the caller because no argument reveals it.
template <class Row>
Row Modifier(int id, float factor, Rarity rarity = Rarity::COMMON) {
    Row row;
    row.SetId(id);
    row.SetPriceModifier(factor);
    row.SetRarity(rarity);
    row.SetYearMin(1800);
    row.SetYearMax(2000);
    return row;
}

// Leaves final price and rarity at zero; a test that needs them calls the Assign methods itself.
Item MakeItem(BaseItem base, int dating, Quality quality = Quality::GOOD) {
    Item item;
    item.SetBaseItem(base);
    item.SetDating(dating);
    item.SetQuality(quality);
    return item;
}

// Names the pieces so that the joined text shows where each went; the personality clause draws
// one number, as the sentence builder's does.
class FakeDescriber final : public ItemDescriber {
public:
    std::string BasicItemDescription(const Item& item) override {
        ++calls;
        return "A thing of " + std::to_string(item.Dating());
    }
    // Dereferences the context, so the item must have one when this is called.
    std::string ContextItemDescription(const Item& item) override {
        return " found in " + std::to_string(item.Context()->Id());
    }
    std::string PersonalityItemDescription(int personalityId) override {
        return (RandomStream::Value() <= 0.5f ? "Once owned by " : "Signed by ") +
               std::to_string(personalityId);
    }
    // Counts how often the basic text is built, which tells a cached description from a rebuilt
    // one.
    int calls = 0;
};

}  // namespace

TEST(ItemTest, YearRangeRarityByQuarterOfTheRange) {
    struct Case {
        int yearMin;
        int yearMax;
        int dating;
        Rarity expected;
        bool error;
    };
    // In 1900 to 2000 the third quarter ends at 1975 inclusive, and 1976 is already COMMON. A
    // range of a single year has no width to divide and gives EPIC, the rarity of the oldest end.
    // INT_MIN as dating would overflow an int if subtracted from a year, so it has to be sorted
    // out as outside the range first.
    for (Case c : {
             Case{1900, 2000, 1900, Rarity::EPIC, false},
             Case{1900, 2000, 1950, Rarity::RARE, false},
             Case{1900, 2000, 1975, Rarity::UNCOMMON, false},
             Case{1900, 2000, 1976, Rarity::COMMON, false},
             Case{1900, 2000, 2000, Rarity::COMMON, false},
             Case{1950, 1950, 1950, Rarity::EPIC, false},
             // Outside the range, or a range turned inside out: logged, and valued as the newest quarter.
             Case{1900, 2000, 2001, Rarity::COMMON, true},
             Case{1900, 2000, 1899, Rarity::COMMON, true},
             Case{2000, 1999, 2000, Rarity::COMMON, true},
             Case{1900, 2000, INT_MIN, Rarity::COMMON, true},
         }) {
        LogCapture log;
        const Item item = MakeItem(Row(50, c.yearMin, c.yearMax), c.dating);
        EXPECT_EQ(item.CalculateYearRangeRarity(), c.expected)
            << c.yearMin << "-" << c.yearMax << " " << c.dating;
        // Comparing with the flag checks both directions: the message must appear for a bad range
        // and must not appear for a good one.
        EXPECT_EQ(log.Contains(LogLevel::Error, "Could not extract rarity for year range with yearMin " +
                                                    std::to_string(c.yearMin) + ", yearMax " +
                                                    std::to_string(c.yearMax) + " and dating " +
                                                    std::to_string(c.dating)),
                  c.error);
    }
}

TEST(ItemTest, FinalPriceAndRarity) {
    struct Case {
        const char* name;
        int price;
        int dating;  // in a range of 1900 to 2000
        Quality quality;
        std::optional<ItemContext> context;
        std::optional<ItemPersonality> personality;
        int finalPrice;
        Rarity finalRarity;
    };
    using C = ItemContext;
    using P = ItemPersonality;
    // The year rarity multiplies the price: 50 at the oldest end, EPIC, gives 50 x 4 = 200.
    // Modifier factors multiply too, so 100 x 1.5 x 2.0 = 300, and 1234 x 3 x 1.5 = 5553 before
    // quality and rounding bring it to 6700. Rounding goes upwards, 4001 to 4050. A row with id 0
    // does not change the price, not even with factor 0, yet its rarity still competes for the
    // final one. INT_MAX / 2 times 4 passes the int range and is held at 2147000000.
    const std::vector<Case> cases{
        {"year rarity 2, bad", 333, 1975, Quality::BAD, {}, {}, 400, Rarity::UNCOMMON},
        {"year rarity 3, very good, context",
         1'234,
         1950,
         Quality::VERY_GOOD,
         Modifier<C>(3, 1.5f),
         {},
         6'700,
         Rarity::RARE},
        {"newest end, no rows", 50, 2000, Quality::GOOD, {}, {}, 50, Rarity::COMMON},
        {"oldest end", 50, 1900, Quality::GOOD, {}, {}, 200, Rarity::EPIC},
        {"terrible", 100, 2000, Quality::TERRIBLE, {}, {}, 30, Rarity::COMMON},
        {"rounded up to its step", 4'001, 2000, Quality::GOOD, {}, {}, 4'050, Rarity::COMMON},
        {"context id 0 counts for nothing",
         50,
         2000,
         Quality::GOOD,
         Modifier<C>(0, 3.0f, Rarity::MYTHIC),
         {},
         50,
         Rarity::MYTHIC},
        {"absent row read from a save",
         50,
         2000,
         Quality::GOOD,
         Modifier<C>(0, 0.0f, Rarity{}),
         {},
         50,
         Rarity::COMMON},
        {"context and personality", 100, 2000, Quality::GOOD, Modifier<C>(1, 1.5f, Rarity::RARE),
         Modifier<P>(2, 2.0f, Rarity::LEGENDARY), 300, Rarity::LEGENDARY},
        {"held at the top", INT_MAX / 2, 1900, Quality::GOOD, {}, {}, 2'147'000'000, Rarity::EPIC},
    };
    for (const Case& c : cases) {
        Item item = MakeItem(Row(c.price, 1900, 2000), c.dating, c.quality);
        item.SetContext(c.context);
        item.SetPersonality(c.personality);
        // The final rarity is the highest among the base row, the year range and the two
        // modifiers, so RARE and LEGENDARY together give LEGENDARY.
        item.AssignFinalRarity();
        item.AssignFinalPrice();
        EXPECT_EQ(item.FinalPrice(), c.finalPrice) << c.name;
        EXPECT_EQ(item.FinalRarity(), c.finalRarity) << c.name;
    }
}

TEST(ItemTest, BaseRarityAboveTheYearRarityStands) {
    // The oldest year gives EPIC, which must not pull a LEGENDARY base row down.
    Item item = MakeItem(Row(50, 1900, 2000, Rarity::LEGENDARY), 1900);
    item.AssignFinalRarity();
    EXPECT_EQ(item.FinalRarity(), Rarity::LEGENDARY);
}

TEST(ItemTest, ValuationWithoutBaseItemThrowsAndLeavesTheItem) {
    Item item;
    // Values that no calculation would leave here by chance, so that a write made before the throw
    // would show.
    item.SetFinalPrice(77);
    item.SetFinalRarity(Rarity::RARE);
    try {
        item.AssignFinalPrice();
        // FAIL returns from the test rather than throwing, so the handler below never sees it.
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "BaseItem is missing, cannot calculate final price");
    }
    try {
        item.AssignFinalRarity();
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "BaseItem is missing, cannot calculate highest rarity");
    }
    EXPECT_THROW(item.CalculateYearRangeRarity(), std::logic_error);
    EXPECT_EQ(item.FinalPrice(), 77);
    EXPECT_EQ(item.FinalRarity(), Rarity::RARE);
}

TEST(ItemTest, OpenEndedYearIsResolvedOnceAndKeptInTheRow) {
    // Declared before the scope that uses it, so the clock is destroyed last.
    FixedClock clock({2026, 3, 1, 0, 0, 0, 0});
    ScopedClock scope(clock);

    // The row is stored with the open-ended marker; the first reading of YearMax turns it into the
    // clock's year.
    Item item = MakeItem(Row(50, 1900, OpenEndedYear::YEAR), 2026);
    EXPECT_EQ(item.BaseItem()->YearMax(), 2026);
    clock.Set({2027, 1, 1, 0, 0, 0, 0});
    EXPECT_EQ(item.BaseItem()->YearMax(), 2026);  // kept from the first reading
    int saved = 0;
    // The visitor receives fields of several types, and the compile-time test keeps the int
    // assignment from being compiled for the others. What it finds is the resolved year, so a save
    // holds 2026 and not the marker.
    item.BaseItem()->VisitFields([&](std::string_view name, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
            if (name == "yearMax")
                saved = field;
    });
    EXPECT_EQ(saved, 2026);

    ItemContext context = Modifier<ItemContext>(1, 1.0f);
    context.SetYearMax(OpenEndedYear::YEAR);
    // Resolution happens per row: this one is first read in 2027 and gets that year, while the
    // item above keeps 2026.
    EXPECT_EQ(context.YearMax(), 2027);

    // A row whose years start after the device's year still has a range.
    BaseItem future = Row(50, 2030, OpenEndedYear::YEAR);
    // The clock says 2027, before the row's first year, so the start year 2030 is used and the
    // range does not turn inside out.
    EXPECT_EQ(future.YearMax(), 2030);

    // While this static switch is on, reading returns the marker and keeps nothing, which is why
    // the same row still resolves to 2027 afterwards. It has to be switched off again, as later
    // tests share it.
    OpenEndedYear::SetGeneratingDatabase(true);
    BaseItem generating = Row(50, 1900, OpenEndedYear::YEAR);
    EXPECT_EQ(generating.YearMax(), OpenEndedYear::YEAR);
    OpenEndedYear::SetGeneratingDatabase(false);
    EXPECT_EQ(generating.YearMax(), 2027);
}

TEST(ItemTest, DescriptionIsBuiltOnceAndCached) {
    FakeDescriber describer;
    ScopedItemDescriber scope(describer);
    ScriptedRandom random;
    // 0.2 falls in the describer's first half and gives the owner wording; 0.9 gives the
    // signature.
    random.PushValues({0.2f, 0.9f});
    ScopedRandomStream randomScope(random);

    Item item = MakeItem(Row(50, 1900, 2000), 1950);
    item.SetContext(Modifier<ItemContext>(4, 1.0f));
    item.SetPersonality(Modifier<ItemPersonality>(9, 1.0f));
    EXPECT_EQ(item.Description(), "A thing of 1950 found in 4. Once owned by 9.");
    EXPECT_EQ(item.Description(), "A thing of 1950 found in 4. Once owned by 9.");
    EXPECT_EQ(describer.calls, 1);
    // One draw after two readings: a second build would have taken 0.9 and changed the sentence.
    EXPECT_EQ(random.DrawCount(), 1);

    item.ResetDescription();
    EXPECT_EQ(item.Description(), "A thing of 1950 found in 4. Signed by 9.");
    EXPECT_EQ(random.DrawCount(), 2);

    Item plain = MakeItem(Row(50, 1900, 2000), 1950);
    plain.SetContext(Modifier<ItemContext>(0, 2.0f));
    // Context id 0 adds no clause although a context is set, and the closing full stop is added
    // without one.
    EXPECT_EQ(plain.Description(), "A thing of 1950.");
}

TEST(ItemTest, DescriptionWithoutDescriberIsEmptyAndNotCached) {
    LogCapture log;
    Item item = MakeItem(Row(50, 1900, 2000), 1950);
    // An empty result is not kept, so the same item can still be described once a describer is
    // present.
    EXPECT_EQ(item.Description(), "");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    FakeDescriber describer;
    ScopedItemDescriber scope(describer);
    EXPECT_EQ(item.Description(), "A thing of 1950.");
}

TEST(ItemTest, RowsWithIdZeroCountAsNone) {
    struct Case {
        std::optional<int> contextId;
        std::optional<int> personalityId;
        bool authentic;
        bool counterfeit;
        bool hiddenTreasure;
        bool forgeable;
    };
    // A context or personality with a non-zero id rules out both hidden treasure and forging.
    // Beyond that the two rules part: an item that is not authentic loses the treasure but can be
    // forged, while one identified as counterfeit keeps the treasure and cannot be forged.
    for (Case c : {
             Case{{}, {}, true, false, true, true},
             Case{0, 0, true, false, true, true},
             Case{3, {}, true, false, false, false},
             Case{{}, 5, true, false, false, false},
             Case{{}, {}, false, false, false, true},
             Case{{}, {}, true, true, true, false},
         }) {
        InventoryItem owned;
        Item& item = owned.Item();
        item.SetAuthentic(c.authentic);
        // An empty optional leaves the item without a row, while 0 gives it a row with id 0; both
        // must count as none.
        if (c.contextId)
            item.SetContext(Modifier<ItemContext>(*c.contextId, 1.0f));
        if (c.personalityId)
            item.SetPersonality(Modifier<ItemPersonality>(*c.personalityId, 1.0f));
        owned.SetIdentifiedAsCounterfeit(c.counterfeit);
        EXPECT_EQ(item.HasContext(), c.contextId.value_or(0) != 0);
        EXPECT_EQ(item.HasPersonality(), c.personalityId.value_or(0) != 0);
        EXPECT_EQ(item.CanHaveHiddenTreasure(), c.hiddenTreasure);
        EXPECT_EQ(owned.CanBeForged(), c.forgeable);
    }
}

TEST(ItemTest, NewRecordsStartAsTheSaveExpects) {
    const Item item;
    EXPECT_TRUE(item.Authentic());
    EXPECT_FALSE(item.BaseItem().has_value());
    const InventoryItem a, b;
    EXPECT_TRUE(Guid::IsWellFormed(a.Id())) << a.Id();
    // Each new record draws its own id, so two built side by side differ.
    EXPECT_NE(a.Id(), b.Id());
}

TEST(ItemTest, FieldsAreVisitedInSaveOrder) {
    std::vector<std::string> names;
    const InventoryItem owned;
    // The owned item is visited as one field named item; its own fields come from the second
    // visit, whose names follow in the same list.
    owned.VisitFields([&](std::string_view name, const auto&) { names.emplace_back(name); });
    owned.Item().VisitFields([&](std::string_view name, const auto&) { names.emplace_back(name); });
    EXPECT_EQ(names,
              (std::vector<std::string>{"id", "item", "payed", "estimatedPrice", "previousEstimatedPrice",
                                        "estimatedByExpert", "identifiedAsCounterfeit", "locked", "baseItem",
                                        "quality", "authentic", "context", "personality", "description",
                                        "dating", "finalPrice", "finalRarity"}));
}

TEST(ItemTest, DebugTextNamesTheTypeAndItsFields) {
    Item item = MakeItem(Row(50, 1900, 2000), 1950, Quality::VERY_GOOD);
    item.SetContext(Modifier<ItemContext>(2, 1.5f));
    // Nested rows print in full and an unset personality prints as null. The description is left
    // out, and a final rarity that was never assigned appears as the number 0.
    EXPECT_EQ(
        item.ToString(),
        "Item [baseItem=BaseItem [id=7, price=50, rarity=COMMON, yearMin=1900, yearMax=2000, "
        "spriteName=vase], "
        "quality=VERY_GOOD, authentic=True, context=ItemContext [id=2, priceModifier=1.5, rarity=COMMON, "
        "yearMin=1800, yearMax=2000], personality=null, dating=1950, finalPrice=0, finalRarity=0]");
}
