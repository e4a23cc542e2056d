#pragma once

#include <string>
#include <vector>

#include "data/ConfidenceLevel.h"
#include "data/Item.h"
#include "data/NPCSkill.h"
#include "data/PCSkill.h"
#include "data/Rarity.h"
#include "rules/GameSource.h"

namespace korv::rules {

/// Whether the skills panel can sell the next point of a skill.
enum class SkillPurchaseState {
    SHOP_OPEN,        // points are bought before the shop opens, never during the shop day
    MAXIMUM_REACHED,  // the skill has all its points
    NOT_ENOUGH_CASH,
    AVAILABLE,
};

/// The outcome of buying a point.
struct SkillPurchase {
    bool bought = false;
    /// The point raised the player's level.
    bool levelUp = false;
};

/// The rule book of the player's four skills: setting and buying points, the current value with
/// the employees' bonus, and the chances and estimates that follow from the skills. It keeps no
/// state of its own: the points live in the player record of the running game.
class PCManager {
public:
    static constexpr int AVAILABLE_STARTING_POINTS = 5;
    static constexpr int MAXIMUM_STARTING_POINTS_IN_SKILL = 3;
    static constexpr int SKILL_MINIMUM_POINTS = 0;
    static constexpr int SKILL_MAXIMUM_POINTS = 9;
    static constexpr int SKILL_MINIMUM_VALUE = 0;
    /// Also the competence of an expert's estimate.
    static constexpr int SKILL_MAXIMUM_VALUE = 12;

    static constexpr float POSITIVE_EVENT_BASE_PROBABILITY = 0.3f;
    static constexpr int POSITIVE_EVENT_LUCK_THRESHOLD = 6;
    static constexpr float POSITIVE_EVENT_LUCK_MODIFIER = 0.06f;
    static constexpr float POSITIVE_EVENT_LUCK_MODIFIER_LOW = 0.03f;
    static constexpr float CUSTOMER_BONUS_LUCK_MODIFIER = 0.05f;
    static constexpr float RECOGNIZE_FAKE_BASE_PROBABILITY = 0.08f;
    static constexpr float RECOGNIZE_FAKE_INSIGHT_MODIFIER = 0.07f;

    static constexpr float ESTIMATE_PRICE_MIN_DEVIATION_BASE = 0.62f;
    static constexpr float ESTIMATE_PRICE_MIN_DEVIATION_COMPETENCE_MODIFIER = 0.03f;
    static constexpr float ESTIMATE_PRICE_MAX_DEVIATION_BASE = 1.38f;
    static constexpr float ESTIMATE_PRICE_MAX_DEVIATION_COMPETENCE_MODIFIER = -0.03f;
    static constexpr float ESTIMATE_PRICE_CHECK_BASE_PROBABILITY = 0.85f;
    static constexpr float ESTIMATE_PRICE_CHECK_COMPETENCE_MODIFIER = 0.05f;
    static constexpr float ESTIMATE_PRICE_CHECK_RARITY_MODIFIER = 0.15f;
    static constexpr float ESTIMATE_PRICE_CHECK_AUCTION_MODIFIER = 0.15f;

    static constexpr int DISCOUNT_CHARISMA_THRESHOLD = 6;
    static constexpr float DISCOUNT_CHARISMA_MODIFIER = 0.04f;
    static constexpr float DISCOUNT_CHARISMA_MODIFIER_LOW = 0.02f;
    static constexpr int LAST_CALL_CHARISMA_THRESHOLD = 6;
    static constexpr float LAST_CALL_CHARISMA_MODIFIER = 0.02f;
    static constexpr float LAST_CALL_CHARISMA_MODIFIER_LOW = 0.01f;
    static constexpr float IDENTIFY_FAKE_CHARISMA_COUNTER_MODIFIER = 0.05f;
    static constexpr int COUNTER_OFFER_CHARISMA_THRESHOLD = 6;
    static constexpr float COUNTER_OFFER_CHARISMA_MODIFIER = 0.03f;
    static constexpr float COUNTER_OFFER_CHARISMA_MODIFIER_LOW = 0.015f;

    /// Becomes the instance unless one is already in place.
    explicit PCManager(GameSource& games);
    ~PCManager();
    PCManager(const PCManager&) = delete;
    PCManager& operator=(const PCManager&) = delete;

    /// The one the game runs with; nullptr while none is made.
    static PCManager* Instance() { return instance; }

    void SetNickName(std::string nickname);
    /// Stores the value held to 0..9. True, after reporting the level-up, when the player's level
    /// rose. Throws std::invalid_argument for a value that is no skill.
    bool SetSkill(data::PCSkill skill, int value);
    /// SetSkill with one point more; nothing is paid here.
    bool IncrementSkillByOne(data::PCSkill skill);
    /// The stored points plus the employees' bonus, held to 0..12 (logged when outside);
    /// -1 for a value that is no skill. Every skill rule reads this, not the bare points.
    int GetCurrentSkill(data::PCSkill skill) const;
    static bool SkillIsOutOfBound(int value);

    /// The customer traits the player sees on one visit; four chance tests in trait order.
    std::vector<data::NPCSkill> GetVisibleNPCSkillsByInsight() const;
    /// Whether the player recognizes a seller's fake (one draw).
    bool CheckFake() const;
    float GetPositiveDirectEventProbability() const;
    /// The share that luck adds to the day's queue length.
    float GetCustomerBonusByLuck() const;

    /// The player's estimate of the item's true price, 0 when the player cannot estimate it.
    /// A fixedCompetence above 0 replaces the player's current competence.
    int EstimatePriceForItem(const data::Item& item, int fixedCompetence, bool isAuction) const;
    /// An expert always estimates, with the highest competence.
    static int EstimatePriceForItemByExpert(const data::Item& item);
    /// Whether an estimate can be made at all (one draw).
    static bool EstimatePriceCheck(data::Rarity rarity, int competence, bool isAuction);
    /// A bounded normal draw between the two deviations of the price, rounded and raised to its step.
    static int EstimatePrice(int finalPrice, int competence);
    static float EstimatedPriceMinDeviation(int competence);
    static float EstimatedPriceMaxDeviation(int competence);
    static data::ConfidenceLevel EstimatedPriceConfidenceLevel(int competence);

    /// The price of the next point for the stored points; -1 when the skill is full. Throws
    /// std::invalid_argument for negative points.
    static int GetSkillIncrementPrice(int skillPoints);
    /// What the skills panel offers for the skill.
    SkillPurchaseState GetSkillPurchaseState(data::PCSkill skill, bool shopOpen) const;
    /// Pays and adds the next point, checked again now: not while the shop is open, not for a
    /// full skill, not without the cash. Otherwise nothing happens.
    SkillPurchase ExecuteSkillIncrement(data::PCSkill skill, bool shopOpen);

    /// The haggling price band that charisma adds.
    float GetPriceVariationPercentageModifier() const;
    /// What charisma adds to the customer's move towards the player.
    float GetCounterOfferModifier() const;
    /// What charisma takes from the last-call chance per counter-offer.
    float GetLastCallProbabilityModifier() const;
    /// What charisma takes from a buyer's chance to spot a fake.
    float GetFakeDiscoveryProbabilityModifier() const;

private:
    static PCManager* instance;

    data::Game& Game() const { return games->CurrentGame(); }

    GameSource* games;
};

}  // namespace korv::rules
