#include <gtest/gtest.h>

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "FieldNames.h"
#include "data/AuctionEvent.h"
#include "data/BaseItem.h"
#include "data/ItemContext.h"

using namespace korv::data;

// The shared base must not make a record comparable that has no == of its own (it would compare
// equal always), while a record's defaulted == must still compile through it.
static_assert(std::equality_comparable<AuctionEvent>);
static_assert(!std::equality_comparable<BaseItem>);
static_assert(!std::equality_comparable<ItemContext>);

TEST(RecordFieldsTest, ADerivedRowVisitsItsBaseFieldsAndWritesThroughThem) {
    ItemContext context;
    context.VisitFields([](std::string_view name, auto& field) {
        if constexpr (std::same_as<decltype(field), int&>)
            if (name == "yearMin")
                field = 1850;
    });
    EXPECT_EQ(context.YearMin(), 1850);
    EXPECT_EQ(FieldNames(context),
              (std::vector<std::string>{"id", "priceModifier", "rarity", "yearMin", "yearMax"}));
}
