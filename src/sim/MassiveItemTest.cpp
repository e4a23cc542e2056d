/*
 * For each level, draws numberOfIterations items from the generator and updates running tallies of
 * datings, rarities, price bands, features, fakes, price extremes and the price sum. When the
 * draws are done, the tallies become one report for that level, with shares taken of
 * numberOfIterations. The tallies are local to the level; numberOfRealItem is a member, so after a
 * run it holds the last level's figure.
 */
#include "sim/MassiveItemTest.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "data/Enum.h"
#include "rules/ItemGeneratorService.h"
#include "sim/LevelReport.h"
#include "sim/PriceBandTally.h"
#include "sim/RarityTally.h"
#include "sim/TestUtils.h"

namespace korv::sim {

void MassiveItemTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveItemTest::numberOfIterations)
        .Property("numberOfRealItem", &MassiveItemTest::numberOfRealItem);
    DescribeGo<MassiveItemTest>(type);
}

// Tests the thresholds from newest to oldest and returns at the first one reached, so their
// descending order matters. A dating of 1650 fails 1900 and 1800, reaches 1600 and gives band 2; a
// dating below 1000, negative ones included, gives 4.
int MassiveItemTest::DatingBandOf(int dating) {
    if (dating >= MODERN_ITEM_THRESHOLD)
        return 0;
    if (dating >= IN_1800_ITEM_THRESHOLD)
        return 1;
    if (dating >= IN_1600_ITEM_THRESHOLD)
        return 2;
    if (dating >= IN_1000_ITEM_THRESHOLD)
        return 3;
    return 4;
}

void MassiveItemTest::Simulate() {
    for (const auto& level : data::EnumEntries<data::PCLevel>())
        SimulateLevel(level.value);
}

void MassiveItemTest::SimulateLevel(data::PCLevel level) {
    // Starts at the full count and loses one per fake, so 1000 draws with 37 fakes end at 963.
    // Without this reset the previous level's count would carry over.
    numberOfRealItem = numberOfIterations;
    int draws = 0, fakes = 0;
    std::array<int, 5> datings{};
    std::array<int, 3> features{};
    RarityTally rarities;
    PriceBandTally bands;
    int lowest = 0, highest = 0;
    std::string lowestDescription, highestDescription;
    // Prices are ints, but their sum is kept in 64 bits: 1000 items at 3000000 each already exceed
    // a 32-bit int.
    std::int64_t total = 0;
    for (int i = 0; i < numberOfIterations; ++i) {
        const auto item = rules::ItemGeneratorService::generateNewItem(static_cast<int>(level));
        if (!item.BaseItem())
            throw std::runtime_error("MassiveItemTest: the generator returned no item");
        if (!item.Authentic()) {
            ++fakes;
            --numberOfRealItem;
        }
        ++datings[DatingBandOf(item.Dating())];
        const int price = item.FinalPrice();
        rarities.Add(item.FinalRarity(), price);
        bands.Add(price);
        // The two flags add up to the index: neither gives 0, one alone gives 1, both give 2.
        ++features[(item.HasContext() ? 1 : 0) + (item.HasPersonality() ? 1 : 0)];
        if (lowest == 0 || price < lowest) {
            lowest = price;
            lowestDescription = item.ToString();
        }
        if (price > highest) {
            highest = price;
            highestDescription = item.ToString();
        }
        total += price;
        ++draws;
    }

    LevelReport report("Generated " + std::to_string(draws) + " items for progressionLevel " +
                       LevelReport::LevelText(level) + "!\n\n");
    report.Count("counterfeitItemCount ", fakes, numberOfIterations, ")\n\n");
    // The labels stand in the order of DatingBandOf's results, since the loop below uses one index
    // for both.
    const char* datingLabels[] = {"modernItemCount ", "in1800ItemCount ", "in1600ItemCount ",
                                  "in1000ItemCount ", "ancientItemCount "};
    for (int band = 0; band < 5; ++band)
        report.Count(datingLabels[band], datings[band], numberOfIterations, band == 4 ? " )\n\n" : " )\n");
    rarities.AddBlock(report, numberOfIterations);
    bands.AddBlock(report, PriceBandTally::ITEM_LABELS, numberOfIterations);
    report.Count("zeroSpecialFeaturesItemCount ", features[0], numberOfIterations)
        .Count("oneSpecialFeaturesItemCount ", features[1], numberOfIterations)
        .Count("twoSpecialFeaturesItemCount ", features[2], numberOfIterations)
        .Value("minimumPrice ", std::to_string(lowest))
        .Line("minimumPriceItemDescription " + lowestDescription + "\n")
        .Value("maximumPrice ", std::to_string(highest))
        .Line("maximumPriceItemDescription " + highestDescription + "\n")
        .Value("averagePrice ", TestUtils::GetIntegerAverageString(total, draws))
        .Value("numberOfRealItem ", std::to_string(numberOfRealItem));
    report.Write(true);
}

}  // namespace korv::sim
