/*
 * Samples the daily queue length by calling the queue generator numberOfIterations times with the
 * same arguments. The run first builds an inventory from the configured counts per rarity, then
 * turns luck points and advertiser level into modifiers and reports both, so the log shows these
 * inputs before the result. The loop collects each length as text and in a sum, and one closing
 * message gives the average and the full list.
 */
#include "sim/MassiveNPCQueueTest.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/EmployeeTypeMethods.h"
#include "data/InventoryItem.h"
#include "rules/NPCGeneratorService.h"
#include "rules/PCManager.h"
#include "sim/TestUtils.h"

namespace korv::sim {

namespace {

// Appends items on which only the rarity is set; the rest stays as the default constructor leaves
// it. A count of zero or less adds nothing.
void AddItems(std::vector<data::InventoryItem>& inventory, int count, data::Rarity rarity) {
    for (int i = 0; i < count; ++i) {
        data::InventoryItem item;
        item.Item().SetFinalRarity(rarity);
        inventory.push_back(std::move(item));
    }
}

}  // namespace

void MassiveNPCQueueTest::Describe(engine::TypeBuilder& type) {
    type.Property("numberOfIterations", &MassiveNPCQueueTest::numberOfIterations);
    DescribeGo<MassiveNPCQueueTest>(type);
    type.Property("maxQueueSize", &MassiveNPCQueueTest::maxQueueSize)
        .Property("luckPoints", &MassiveNPCQueueTest::luckPoints)
        .Property("directEventQueueModifier", &MassiveNPCQueueTest::directEventQueueModifier)
        .Property("numberOfRareItemsInInventory", &MassiveNPCQueueTest::numberOfRareItemsInInventory)
        .Property("numberOfEpicItemsInInventory", &MassiveNPCQueueTest::numberOfEpicItemsInInventory)
        .Property("numberOfLegendaryItemsInInventory",
                  &MassiveNPCQueueTest::numberOfLegendaryItemsInInventory)
        .Property("numberOfMythicItemsInInventory", &MassiveNPCQueueTest::numberOfMythicItemsInInventory)
        .Property("advertiserLevel", &MassiveNPCQueueTest::advertiserLevel);
}

void MassiveNPCQueueTest::Simulate() {
    std::vector<data::InventoryItem> inventory;
    AddItems(inventory, numberOfRareItemsInInventory, data::Rarity::RARE);
    AddItems(inventory, numberOfEpicItemsInInventory, data::Rarity::EPIC);
    AddItems(inventory, numberOfLegendaryItemsInInventory, data::Rarity::LEGENDARY);
    AddItems(inventory, numberOfMythicItemsInInventory, data::Rarity::MYTHIC);
    // Luck scales linearly with the points, so the default of 0 points gives a modifier of 0
    // whatever the bonus per point.
    const float luckModifier =
        rules::PCManager::CUSTOMER_BONUS_LUCK_MODIFIER * static_cast<float>(luckPoints);
    Report("Luck modifier = " + TestUtils::NumberText(luckModifier));
    const float advertiserModifier = data::EmployeeTypeMethods::GetAdvertiserCustomerBonus(advertiserLevel);
    Report("Advertiser modifier = " + TestUtils::NumberText(advertiserModifier));

    std::string lengths = "Queue lenght: ";
    std::int64_t sum = 0;
    int draws = 0;
    for (int i = 0; i < numberOfIterations; ++i) {
        const int length = rules::NPCGeneratorService::GenerateCustomersQueueLength(
            maxQueueSize, inventory, luckModifier, directEventQueueModifier, advertiserModifier);
        // Lengths 3, 5 and 4 give the list "3,5,4,", a sum of 12 and an average of 4.
        lengths += std::to_string(length) + ",";
        sum += length;
        ++draws;
    }
    Report("Generated " + std::to_string(numberOfIterations) + " days with average " +
           TestUtils::GetAverageString(sum, draws, false) + " customers per day!\n" + lengths + "\n\n");
}

}  // namespace korv::sim
