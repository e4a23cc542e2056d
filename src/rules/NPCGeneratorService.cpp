/*
 * Draws customers, their price expectations, the day's queue length and employee candidates from
 * the random stream and the state of the shop. generateNewNPC settles type and traits first, then
 * the item, then the two prices, because the estimate needs greed and competence and the final
 * price needs the estimate. The type and a buyer's item follow the stock held by ShopManager, and
 * the estimate adds the price events reported by GameManager. Shop, game and database may each be
 * absent; neutral values or empty names then stand in.
 */
#include "rules/NPCGeneratorService.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "data/EventEffect.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/PriceMath.h"
#include "rules/ShopManager.h"
#include "storage/DatabaseManager.h"

namespace korv::rules {

namespace {

// Peaks at entry 7. generateGreedScore slides a window of seven entries over it, one step per
// level; levels 1 to 9 with greed -3 to 3 use exactly entries 0 to 14.
constexpr std::array<float, 15> GREED_WEIGHTS{1, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 1};
// Indexed by competence + 3, like the two tables below. Each minimum mirrors its maximum around 1:
// competence -3 gives 0.75 to 1.25, competence 3 gives 0.98 to 1.02.
constexpr std::array<float, 7> MIN_DEVIATIONS{0.75f, 0.78f, 0.81f, 0.85f, 0.89f, 0.93f, 0.98f};
constexpr std::array<float, 7> MAX_DEVIATIONS{1.25f, 1.22f, 1.19f, 1.15f, 1.11f, 1.07f, 1.02f};
constexpr std::array<data::ConfidenceLevel, 7> CONFIDENCE_LEVELS{
    data::ConfidenceLevel::P80,  data::ConfidenceLevel::P90, data::ConfidenceLevel::P95,
    data::ConfidenceLevel::P98,  data::ConfidenceLevel::P99, data::ConfidenceLevel::P99_8,
    data::ConfidenceLevel::P99_9};
// The drawn index picks straight from this list, so a new order changes who appears for the same
// random stream.
constexpr std::array<data::EmployeeType, 4> ACTIVE_EMPLOYEE_TYPES{
    data::EmployeeType::EXPERT, data::EmployeeType::RESTORER, data::EmployeeType::BRAINWASHER,
    data::EmployeeType::FORGER};
constexpr std::array<data::EmployeeType, 5> PASSIVE_EMPLOYEE_TYPES{
    data::EmployeeType::CLERK, data::EmployeeType::LUCK, data::EmployeeType::ANALYST,
    data::EmployeeType::PROFILER, data::EmployeeType::ADVERTISER};

bool CompetenceInRange(int competence) {
    return competence >= NPCGeneratorService::MINIMUM_NPC_SKILL_VALUE &&
           competence <= NPCGeneratorService::MAXIMUM_NPC_SKILL_VALUE;
}

std::size_t CompetenceIndex(int competence) {
    return static_cast<std::size_t>(competence - NPCGeneratorService::MINIMUM_NPC_SKILL_VALUE);
}

float RarityBonus(data::Rarity rarity) {
    switch (rarity) {
        case data::Rarity::COMMON:
        case data::Rarity::UNCOMMON:
            return 0.0f;
        case data::Rarity::RARE:
            return 0.05f;
        case data::Rarity::EPIC:
            return 0.1f;
        case data::Rarity::LEGENDARY:
            return 0.15f;
        case data::Rarity::MYTHIC:
            return 0.2f;
    }
    throw std::invalid_argument("Customer bonus unknown for rarity " +
                                std::to_string(static_cast<int>(rarity)));
}

// Rounding to whole hundredths removes the float error: 0.15f is slightly more than 0.15 but
// becomes exactly 15.
std::int64_t Hundredths(float share) {
    return std::llround(static_cast<double>(share) * 100.0);
}

// Integer division truncates towards zero, which already rounds a negative value up, so only a
// positive remainder adds one.
std::int64_t CeilDivide(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return value % divisor > 0 ? quotient + 1 : quotient;
}

// Halves to even, as the rules round a share of a count.
std::int64_t RoundedHalfEvenDivide(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    std::int64_t remainder = value % divisor;
    // Turns truncation into flooring, so the tie test below sees a remainder from 0 to divisor -
    // 1. With divisor 100, -250 first gives -2 and -50, then -3 and 50; the tie on an odd quotient
    // goes back up to -2.
    if (remainder < 0) {
        quotient -= 1;
        remainder += divisor;
    }
    if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

// Clamps instead of wrapping, so an extreme modifier cannot flip the sign of the count.
int HeldInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// The running price events, when a game is running.
int ItemPriceModifier() {
    GameManager* games = GameManager::Instance();
    if (!games || !games->HasGame())
        return 0;
    return games->GetDirectEventModifier(data::EventEffect::ITEM_PRICE_MOD);
}

}  // namespace

int NPCGeneratorService::GenerateCustomersQueueLength(int queueSize,
                                                      const std::vector<data::InventoryItem>& inventory,
                                                      float luckModifier, float eventQueueModifier,
                                                      float advertiserModifier) {
    // The shares are whole percentages: summed and applied in hundredths, so that no
    // single-precision error lifts the count past a whole customer.
    const std::int64_t shares = Hundredths(GetCustomerBonusByRarity(inventory)) +
                                Hundredths(BASE_QUEUE_PERCENTAGE) + Hundredths(luckModifier) +
                                Hundredths(advertiserModifier);
    // Queue size 10 with shares of 75 gives 750 / 100, raised to 8. An event modifier of 0.25 then
    // adds 2, so a is 10 and the count is drawn from 1 to 10.
    const std::int64_t base = CeilDivide(shares * queueSize, 100);
    const int a = HeldInt(base + RoundedHalfEvenDivide(base * Hundredths(eventQueueModifier), 100));
    // What exceeds the queue size lifts the lower bound instead: with queue size 10 and a = 12 the
    // draw runs from 3 to 10. Capping at the queue size keeps the range valid for any larger a.
    const int lower = a <= queueSize ? 1 : std::min(queueSize, a - queueSize + 1);
    // Queue events of -100 % or below would leave no count at all: the day still has one customer.
    const int upper = std::max(lower, std::min(queueSize, a));
    return data::RandomStream::Range(lower, upper + 1);
}

float NPCGeneratorService::GetCustomerBonusByRarity(const std::vector<data::InventoryItem>& inventory) {
    float bonus = 0.0f;
    for (const auto& item : inventory) {
        // Two MYTHIC items reach the cap with 0.2 each; items after that point are not looked at,
        // so an unknown rarity among them does not throw.
        bonus += RarityBonus(item.Item().FinalRarity());
        if (bonus >= MAXIMUM_QUEUE_BONUS_PER_ITEM_RARITY)
            return MAXIMUM_QUEUE_BONUS_PER_ITEM_RARITY;
    }
    return bonus;
}

data::NPC NPCGeneratorService::generateNewNPC(int level, std::optional<data::NPCType> forcedType,
                                              std::optional<data::Item> forcedItem) {
    data::NPC npc;
    npc.SetGenerality(generateGenerality());
    // A forced type skips the draws of generateNPCType, which shifts the stream for everything
    // that follows.
    npc.SetType(forcedType ? *forcedType : generateNPCType());
    npc.SetGreed(generateGreedScore(level));
    npc.SetCompetence(generateNPCAbilityScore());
    npc.SetImpatient(generateImpatientTrait(level));
    npc.SetCollector(generateNPCTrait());

    bool pricedAsSeller = true;
    if (forcedItem) {
        npc.SetItem(std::move(*forcedItem));
    } else if (npc.isSeller()) {
        npc.SetItem(ItemGeneratorService::generateNewItem(level));
    } else {
        ShopManager* shop = ShopManager::Instance();
        // May be null without a shop or when it offers nothing; the branch below then turns the
        // customer into a seller.
        const data::InventoryItem* wanted = shop ? shop->GetRandomSellableItem() : nullptr;
        if (wanted) {
            npc.SetItem(wanted->Item());
            // Ties the customer to the stock entry he wants. This is the one path that sets an
            // inventory id and prices him as a buyer.
            npc.SetInventoryId(wanted->Id());
            pricedAsSeller = false;
        } else {
            npc.SetType(data::NPCType::SELLER);
            npc.SetItem(ItemGeneratorService::generateNewItem(level));
        }
    }
    npc.SetEstimatedPrice(
        CalculateEstimatedPrice(pricedAsSeller, npc.Item().FinalPrice(), npc.Greed(), npc.Competence()));
    npc.SetFinalPrice(CalculateFinalPrice(pricedAsSeller, npc.EstimatedPrice(), npc.Collector()));
    return npc;
}

data::NPCType NPCGeneratorService::generateNPCType() {
    ShopManager* shop = ShopManager::Instance();
    float p = shop ? shop->GetPercentageOfInventorySellableItems() : 0.0f;
    // A share of zero stays zero and uses no draw for the variation. Otherwise it moves by up to
    // 0.2 either way in steps of 0.05: 0.8 can become 1.0, which the cap below cuts to 0.9.
    if (p != 0.0f)
        p += 0.05f * static_cast<float>(data::RandomStream::Range(-4, 5));
    return data::Utils::probabilityCheck(std::min(p, MAXIMUM_BUYER_PERCENTAGE)) ? data::NPCType::BUYER
                                                                                : data::NPCType::SELLER;
}

int NPCGeneratorService::generateGreedScore(int level) {
    std::array<float, MAXIMUM_NPC_SKILL_VALUE - MINIMUM_NPC_SKILL_VALUE + 1> weights{};
    for (int greed = MINIMUM_NPC_SKILL_VALUE; greed <= MAXIMUM_NPC_SKILL_VALUE; ++greed) {
        // Level 1 reads entries 8 to 14, so greed -3 weighs 6 and greed 3 weighs 1. Level 5 reads
        // 4 to 10, centred on greed 0, and level 9 favours greed 3. The clamp only matters for
        // levels outside 1 to 9.
        const int entry = std::clamp(greed - level + 12, 0, static_cast<int>(GREED_WEIGHTS.size()) - 1);
        weights[CompetenceIndex(greed)] = GREED_WEIGHTS[static_cast<std::size_t>(entry)];
    }
    // Without an index from the draw the greed falls back to -3.
    return data::Utils::GetWeightedRandomIndex(weights).value_or(0) + MINIMUM_NPC_SKILL_VALUE;
}

int NPCGeneratorService::generateNPCAbilityScore() {
    return data::RandomStream::Range(MINIMUM_NPC_SKILL_VALUE, MAXIMUM_NPC_SKILL_VALUE + 1);
}

bool NPCGeneratorService::generateImpatientTrait(int level) {
    // 15 % at level 1, 7 points more per level, so 71 % at level 9.
    return data::Utils::probabilityCheck(0.15f + 0.07f * static_cast<float>(level - 1));
}

bool NPCGeneratorService::generateNPCTrait() {
    return data::Utils::coinToss();
}

int NPCGeneratorService::CalculateEstimatedPrice(bool seller, int itemFinalPrice, int greed, int competence) {
    // Greed pulls the estimate in the customer's favour: up when he sells, down when he buys.
    const float shift = (seller ? ESTIMATED_PRICE_GREED_MODIFIER : -ESTIMATED_PRICE_GREED_MODIFIER) *
                        static_cast<float>(greed);
    const float price = static_cast<float>(itemFinalPrice);
    // For a price of 1,000, greed 2 and competence 0, a seller's bounds are about 1,050 and 1,350,
    // a buyer's 650 and 950. A competence out of range throws here, before anything is drawn.
    const int low = PriceMath::Rounded((shift + GetNPCEstimatedPriceMinDeviation(competence)) * price);
    const int high = PriceMath::Rounded((shift + GetNPCEstimatedPriceMaxDeviation(competence)) * price);
    int estimate = PriceMath::Rounded(data::Utils::GetBoundedNormalRandom(
        static_cast<float>(low), static_cast<float>(high), GetConfidenceLevelFromCompetence(competence)));
    // The modifier is a whole percentage of the drawn estimate: 10 turns 1,200 into 1,320. It is
    // applied before the raise to a price step so that the result still lies on a step.
    if (const int modifier = ItemPriceModifier(); modifier != 0)
        estimate += PriceMath::Rounded(static_cast<float>(estimate) * static_cast<float>(modifier) / 100.0f);
    return PriceMath::RaisedToStep(estimate);
}

int NPCGeneratorService::CalculateFinalPrice(bool seller, int estimatedPrice, bool collector) {
    // A seller settles at 0.9 of his estimate and a buyer at 1.1; a collector adds 0.1 to either,
    // giving 1.0 and 1.2.
    const float factor =
        (seller ? SELL_PRICE_MODIFIER : BUY_PRICE_MODIFIER) + 1.0f + (collector ? COLLECTOR_MODIFIER : 0.0f);
    return PriceMath::RaisedToStep(PriceMath::Rounded(static_cast<float>(estimatedPrice) * factor));
}

float NPCGeneratorService::GetNPCEstimatedPriceMinDeviation(int competence) {
    if (!CompetenceInRange(competence))
        throw std::invalid_argument("Unknown min deviation for NPC competence " + std::to_string(competence) +
                                    ".");
    return MIN_DEVIATIONS[CompetenceIndex(competence)];
}

float NPCGeneratorService::GetNPCEstimatedPriceMaxDeviation(int competence) {
    if (!CompetenceInRange(competence))
        throw std::invalid_argument("Unknown max deviation for NPC competence " + std::to_string(competence) +
                                    ".");
    return MAX_DEVIATIONS[CompetenceIndex(competence)];
}

data::ConfidenceLevel NPCGeneratorService::GetConfidenceLevelFromCompetence(int competence) {
    if (!CompetenceInRange(competence))
        throw std::invalid_argument("Unknown confidence level for competence " + std::to_string(competence) +
                                    ".");
    return CONFIDENCE_LEVELS[CompetenceIndex(competence)];
}

data::Employee NPCGeneratorService::generateNewEmployee(bool active, int level,
                                                        std::optional<data::EmployeeType> forcedType) {
    data::Employee employee;
    employee.SetGenerality(generateGenerality(data::Sex::M));
    // A forced type wins over the active flag, which is then not read.
    employee.SetEmployeeType(forcedType ? *forcedType : GetRandomEmployeeType(active));
    employee.SetLevel(GenerateEmployeeLevel(level));
    employee.SetCost(employee.GetFinalCost());
    return employee;
}

data::EmployeeType NPCGeneratorService::GetRandomEmployeeType(bool active) {
    if (active)
        return ACTIVE_EMPLOYEE_TYPES[static_cast<std::size_t>(
            data::Utils::getRandomIndexForList(static_cast<int>(ACTIVE_EMPLOYEE_TYPES.size())))];
    return PASSIVE_EMPLOYEE_TYPES[static_cast<std::size_t>(
        data::Utils::getRandomIndexForList(static_cast<int>(PASSIVE_EMPLOYEE_TYPES.size())))];
}

int NPCGeneratorService::GenerateEmployeeLevel(int level) {
    // The favoured level gets 3 of 5 shares, so 60 % against 20 % for each other one. Player level
    // 3 still favours employee level 1, level 4 moves on to 2, and level 7 to 3.
    std::array<float, 3> weights{1, 1, 1};
    if (level >= 1 && level <= MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_FIRST_LEVEL_EMPLOYEES)
        weights[0] = 3;
    else if (level > MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_FIRST_LEVEL_EMPLOYEES &&
             level <= MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_SECOND_LEVEL_EMPLOYEES)
        weights[1] = 3;
    else if (level > MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_SECOND_LEVEL_EMPLOYEES &&
             level <= MAXIMUM_PCLEVEL_FOR_HIGH_PROBABILITY_THIRD_LEVEL_EMPLOYEES)
        weights[2] = 3;
    else
        throw std::invalid_argument("PcLevel " + std::to_string(level) +
                                    " not handled in GenerateEmployeeLevel!");
    return data::Utils::GetWeightedRandomIndex(weights).value_or(0) + 1;
}

data::Generality NPCGeneratorService::generateGenerality(std::optional<data::Sex> sex) {
    storage::DatabaseManager* database = storage::DatabaseManager::Instance();
    if (!database)
        return {};
    // A search that finds no name also ends in an empty one.
    return database->GetDataService().FindRandomGenerality(sex).value_or(data::Generality{});
}

}  // namespace korv::rules
