#pragma once

#include <optional>
#include <vector>

#include "data/ConfidenceLevel.h"
#include "data/Employee.h"
#include "data/EmployeeType.h"
#include "data/Generality.h"
#include "data/InventoryItem.h"
#include "data/Item.h"
#include "data/NPC.h"
#include "data/NPCType.h"
#include "data/Sex.h"

namespace korv::rules {

/// Makes the people of the game: the day's number of customers, each customer with his traits,
/// item and price expectations, and the employee candidates. Stateless; every draw comes from the
/// shared random stream in a fixed order.
class NPCGeneratorService {
public:
    static constexpr float COLLECTOR_MODIFIER = 0.1f;
    static constexpr float MAXIMUM_BUYER_PERCENTAGE = 0.9f;
    static constexpr float ESTIMATED_PRICE_GREED_MODIFIER = 0.1f;
    static constexpr int MINIMUM_NPC_SKILL_VALUE = -3;
    static constexpr int MAXIMUM_NPC_SKILL_VALUE = 3;
    static constexpr float SELL_PRICE_MODIFIER = -0.1f;
    static constexpr float BUY_PRICE_MODIFIER = 0.1f;
    static constexpr float BASE_QUEUE_PERCENTAGE = 0.5f;
    static constexpr float MAXIMUM_QUEUE_BONUS_PER_ITEM_RARITY = 0.4f;
    static constexpr int MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_FIRST_LEVEL_EMPLOYEES = 3;
    static constexpr int MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_SECOND_LEVEL_EMPLOYEES = 6;
    static constexpr int MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_THIRD_LEVEL_EMPLOYEES = 9;

    /// A uniform count between bounds that follow from the queue size and the bonuses; never above
    /// the queue size and never below 1, however negative the event modifier. One draw.
    static int GenerateCustomersQueueLength(int queueSize, const std::vector<data::InventoryItem>& inventory,
                                            float luckModifier, float eventQueueModifier,
                                            float advertiserModifier);
    /// The rarity bonuses of the inventory in order, stopping at 0.4. Throws std::invalid_argument
    /// for a rarity outside 1 to 6.
    static float GetCustomerBonusByRarity(const std::vector<data::InventoryItem>& inventory);

    /// A customer at the player's level. A forced item makes him priced as a seller whatever his
    /// type; a buyer with nothing to buy becomes a seller with a new item.
    static data::NPC generateNewNPC(int level, std::optional<data::NPCType> forcedType = std::nullopt,
                                    std::optional<data::Item> forcedItem = std::nullopt);
    /// A buyer by a chance that follows the shop's sellable stock, at most 90 %.
    static data::NPCType generateNPCType();
    static int generateGreedScore(int level);
    static int generateNPCAbilityScore();
    static bool generateImpatientTrait(int level);
    /// A coin toss.
    static bool generateNPCTrait();
    static int CalculateEstimatedPrice(bool seller, int itemFinalPrice, int greed, int competence);
    static int CalculateFinalPrice(bool seller, int estimatedPrice, bool collector);
    /// Throw std::invalid_argument for a competence outside -3 to 3.
    static float GetNPCEstimatedPriceMinDeviation(int competence);
    static float GetNPCEstimatedPriceMaxDeviation(int competence);
    static data::ConfidenceLevel GetConfidenceLevelFromCompetence(int competence);

    static data::Employee generateNewEmployee(bool active, int level,
                                              std::optional<data::EmployeeType> forcedType = std::nullopt);
    static data::EmployeeType GetRandomEmployeeType(bool active);
    /// 1 to 3. Throws std::invalid_argument for a player level outside 1 to 9.
    static int GenerateEmployeeLevel(int level);
    /// A name from the content's lists; without a sex, the sex by a coin toss. An empty name when
    /// no content is open.
    static data::Generality generateGenerality(std::optional<data::Sex> sex = std::nullopt);
};

}  // namespace korv::rules
