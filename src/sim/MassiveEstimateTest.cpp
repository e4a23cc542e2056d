/*
 * Prices one made-up item numberOfIterations times through the expert and reports how often each
 * estimate came. The item is built once, before the loop, so its price is the same for every
 * estimate.
 */
#include "sim/MassiveEstimateTest.h"

#include <string>

#include "data/Item.h"
#include "rules/PCManager.h"
#include "sim/Histogram.h"
#include "sim/TestUtils.h"

namespace korv::sim {

void MassiveEstimateTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveEstimateTest::numberOfIterations)
        .Property("finalPrice", &MassiveEstimateTest::finalPrice);
    DescribeGo<MassiveEstimateTest>(type);
}

void MassiveEstimateTest::Simulate() {
    // Only the final price matters to the expert, so the base item stays empty.
    data::Item item;
    item.SetBaseItem(data::BaseItem());
    // Set explicitly so that the run stands for a genuine item.
    item.SetAuthentic(true);
    item.SetFinalPrice(finalPrice);
    Histogram<int> estimates;
    // Equal estimates fall into one entry, so 250 equal answers out of 1000 show as one line with
    // 25%.
    for (int i = 0; i < numberOfIterations; ++i)
        estimates.Add(rules::PCManager::EstimatePriceForItemByExpert(item));
    std::string message = "Generated " + std::to_string(numberOfIterations) + " estimates for item price " +
                          std::to_string(item.FinalPrice()) + "!\n\n";
    for (const auto& [estimate, count] : estimates.ByCount())
        message += "Estimate " + std::to_string(estimate) + " occurred " + std::to_string(count) +
                   " times (" + TestUtils::GetPercentage(count, numberOfIterations) + ")\n";
    Report(message);
}

}  // namespace korv::sim
