/*
 * Builds one item from fixed arguments and the configured id, notes its plain price, then for each
 * employee level repeatedly adds a special feature, records price and forging cost, and clears
 * context and personality again. The same item object serves all draws and levels, so the run
 * relies on that clearing: without it, what one draw added would still be on the item in the next.
 * One report per employee level gives averages and extremes.
 */
#include "sim/MassiveTreasureItemTest.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "rules/ItemGeneratorService.h"
#include "sim/SimulationTool.h"
#include "sim/TestUtils.h"

namespace korv::sim {

void MassiveTreasureItemTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveTreasureItemTest::numberOfIterations)
        .Property("itemId", &MassiveTreasureItemTest::itemId);
    DescribeGo<MassiveTreasureItemTest>(type);
}

int MassiveTreasureItemTest::ForgingCost(int treasurePrice, int basePrice) {
    // With a base of 1000 and a treasure of 1501, the gain of 501 gives about 150.3, which is
    // rounded up to 151.
    return static_cast<int>(std::ceil(static_cast<float>(treasurePrice - basePrice) * FORGING_COST_SHARE));
}

void MassiveTreasureItemTest::Simulate() {
    auto item = rules::ItemGeneratorService::generateFixedItem(itemId, data::Quality::GOOD, 0, 0, 0, true, 0);
    // Must be read before the first feature is added, as each forging cost is measured against it.
    const int basePrice = item.FinalPrice();
    for (int employeeLevel : EMPLOYEE_LEVELS) {
        // The extremes start at opposite ends, so a first price strictly between 0 and INT_MAX
        // sets both, along with their descriptions.
        int lowest = INT_MAX, highest = 0;
        std::string lowestDescription, highestDescription;
        std::int64_t priceSum = 0, costSum = 0;
        for (int i = 0; i < numberOfIterations; ++i) {
            rules::ItemGeneratorService::AddSpecialFeature(item, employeeLevel);
            const int price = item.FinalPrice();
            if (price > highest) {
                highest = price;
                highestDescription = item.ToString();
            }
            if (price < lowest) {
                lowest = price;
                lowestDescription = item.ToString();
            }
            priceSum += price;
            costSum += ForgingCost(price, basePrice);
            item.SetContext(std::nullopt);
            item.SetPersonality(std::nullopt);
        }
        Report("Generated " + std::to_string(numberOfIterations) + " treasures for item id " +
               std::to_string(itemId) + ", item price " + std::to_string(basePrice) + " and employeeLevel " +
               std::to_string(employeeLevel) + "!\n\n" + "Average price of treasures: " +
               TestUtils::GetIntegerAverageString(priceSum, numberOfIterations) + "\n" +
               "Average cost of forging: " + TestUtils::GetIntegerAverageString(costSum, numberOfIterations) +
               "\n" + "Lowest treasure price: " + std::to_string(lowest) + ": " + lowestDescription + "\n" +
               "Highest treasure price: " + std::to_string(highest) + ": " + highestDescription + "\n");
    }
}

}  // namespace korv::sim
