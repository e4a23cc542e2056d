/*
 * Draws free gifts at each level in turn and reports how often cash, an item or a rare item comes
 * and what it is worth. A gift's effect decides where its value comes from: cash carries it in the
 * reward, while the item effects generate an item and take its price. Each value goes into the
 * tally of its kind and into the price bands shared by all kinds. The report is written after the
 * last gift, so a failing draw leaves that level without one.
 */
#include "sim/MassiveFreeGiftTest.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/Enum.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/DirectEventService.h"
#include "sim/LevelReport.h"
#include "sim/PriceBandTally.h"
#include "sim/TestUtils.h"

namespace korv::sim {

namespace {

/// How many gifts of one kind came and what they were worth.
struct Prizes {
    int count = 0;
    // Kept in 64 bits because long runs outgrow an int: a million gifts worth 3000 each make
    // 3,000,000,000, above the 2,147,483,647 a 32-bit int holds.
    std::int64_t sum = 0;
    void Add(std::int64_t value) {
        ++count;
        sum += value;
    }
};

// Throws for an item without a base item, so a failed generation isn't averaged in as a cheap
// prize.
int PrizeItemPrice(const data::Item& item) {
    if (!item.BaseItem())
        throw std::runtime_error("MassiveFreeGiftTest: the free gift gave no item");
    return item.FinalPrice();
}

}  // namespace

void MassiveFreeGiftTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveFreeGiftTest::numberOfIterations);
    DescribeGo<MassiveFreeGiftTest>(type);
}

void MassiveFreeGiftTest::Simulate() {
    for (const auto& level : data::EnumEntries<data::PCLevel>())
        SimulateLevel(level.value);
}

void MassiveFreeGiftTest::SimulateLevel(data::PCLevel level) {
    const int L = static_cast<int>(level);
    Prizes cash, items, rareItems;
    PriceBandTally bands;
    int gifts = 0;
    for (int i = 0; i < numberOfIterations; ++i) {
        const auto reward = rules::ArticleGeneratorService::GenerateFreeGiftEvent(0, L, true);
        if (!reward)
            throw std::runtime_error("MassiveFreeGiftTest: no free gift was drawn");
        std::int64_t value = 0;
        switch (reward->Effect()) {
            case data::EventEffect::WIN_CASH:
                value = reward->EffectValue();
                cash.Add(value);
                break;
            case data::EventEffect::WIN_ITEM:
                value = PrizeItemPrice(rules::DirectEventService::GenerateNewWinItem(L));
                items.Add(value);
                break;
            case data::EventEffect::WIN_RARE_ITEM:
                value = PrizeItemPrice(rules::DirectEventService::GenerateNewWinRareItem(L));
                rareItems.Add(value);
                break;
            // An effect not handled above stops the run; otherwise it would count as a gift worth
            // 0 and pull the average down.
            default:
                throw std::runtime_error("Unknown FreeGift Effect " + data::EnumToString(reward->Effect()));
        }
        bands.Add(value);
        ++gifts;
    }

    LevelReport report("Generated " + std::to_string(gifts) + " free gift for progressionLevel " +
                       LevelReport::LevelText(level) + "!\n\n");
    // The overall average divides by all gifts, while the ones below divide by their own kind's
    // count. With 600 cash gifts totalling 60,000, 300 items totalling 90,000 and 100 rare items
    // totalling 100,000, the overall average is 250 and the others are 100, 300 and 1000.
    report.Line("averagePrizeValueWon " +
                TestUtils::GetIntegerAverageString(cash.sum + items.sum + rareItems.sum, gifts) + "\n");
    report.ColumnText(TestUtils::GetAverageString(cash.sum + items.sum + rareItems.sum, gifts, true) + "\n");
    report.Count("winCashEvent ", cash.count, gifts, " )\n", LevelReport::Column::ShareOnly)
        .Value("averageCashWon ", TestUtils::GetIntegerAverageString(cash.sum, cash.count))
        .Count("winItemEvent ", items.count, gifts, " )\n", LevelReport::Column::ShareOnly)
        .Value("averageItemCashWon ", TestUtils::GetIntegerAverageString(items.sum, items.count))
        .Count("percentageOfWinRareItemEvent ", rareItems.count, gifts, " )\n",
               LevelReport::Column::ShareOnly)
        .Value("averageRareItemCashWon ", TestUtils::GetIntegerAverageString(rareItems.sum, rareItems.count));
    bands.AddBlock(report, PriceBandTally::PRIZE_LABELS, gifts);
    report.Write(true);
}

}  // namespace korv::sim
