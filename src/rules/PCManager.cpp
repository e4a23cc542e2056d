/*
 * Reads and raises the player's skills and turns them into the chances, price estimates and
 * modifiers used elsewhere in the game. Two figures must be kept apart: the points stored in the
 * PC, which set the level and the cost of the next point, and the current skill, which adds the
 * shop's passive bonus and feeds the chances and curves. A purchase runs from the state check
 * through payment to SetSkill, where a rise in level is detected and reported.
 */
#include "rules/PCManager.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "rules/PriceMath.h"

namespace korv::rules {

using data::PCSkill;
using data::Utils;

namespace {

// Indexed by the points already held: the first point costs 1,000, the fourth 20,000. If the
// maximum grows without new prices here, the added entries are 0 and those points cost nothing.
constexpr std::array<int, PCManager::SKILL_MAXIMUM_POINTS> SKILL_INCREMENT_PRICES{
    1'000, 3'000, 8'000, 20'000, 50'000, 150'000, 500'000, 1'500'000, 5'000'000};

// The chance of seeing a customer's trait: a base plus a share per insight point.
struct TraitVisibility {
    // At insight 5 greed shows with a chance of 0.70 and impatience with 0.40.
    data::NPCSkill trait;
    float base;
    float perInsight;
};

// Tested in this order, one draw each.
constexpr std::array<TraitVisibility, 4> TRAIT_VISIBILITY{{
    {data::NPCSkill::GREED, 0.45f, 0.05f},
    {data::NPCSkill::COLLECTOR, 0.30f, 0.06f},
    {data::NPCSkill::COMPETENCE, 0.15f, 0.07f},
    {data::NPCSkill::IMPATIENCE, 0.0f, 0.08f},
}};

// A charisma curve: m per point up to the knee, m_low per point above it.
float KneeCurve(int value, int threshold, float modifier, float modifierLow) {
    if (value <= threshold)
        return modifier * static_cast<float>(value);
    // Both branches agree at the knee, so the curve has no jump. With a knee of 5, 0.02 below and
    // 0.01 above, a value of 7 gives 0.10 + 0.02 = 0.12.
    return modifier * static_cast<float>(threshold) + modifierLow * static_cast<float>(value - threshold);
}

const char* RefusalReason(SkillPurchaseState state) {
    switch (state) {
        case SkillPurchaseState::SHOP_OPEN:
            return "the shop is open";
        case SkillPurchaseState::MAXIMUM_REACHED:
            return "the skill is full";
        // The caller asks only about refused states, so AVAILABLE does not reach this text.
        default:
            return "not enough cash";
    }
}

}  // namespace

PCManager* PCManager::instance = nullptr;

// The first manager built becomes the shared instance and later ones leave it alone. Only the
// address of the source is kept, so the source must outlive the manager.
PCManager::PCManager(GameSource& games) : games(&games) {
    if (!instance)
        instance = this;
}

PCManager::~PCManager() {
    // A manager that is not the shared one must not clear it when it goes.
    if (instance == this)
        instance = nullptr;
}

void PCManager::SetNickName(std::string nickname) {
    Game().Pc().SetNickname(std::move(nickname));
}

bool PCManager::SetSkill(PCSkill skill, int value) {
    // Read before the write, because the level is compared across the change of skill.
    const data::PCLevel before = Game().Level();
    // Values beyond the limits are silently clamped, so raising a full skill stores the same
    // points again.
    const int points = std::clamp(value, SKILL_MINIMUM_POINTS, SKILL_MAXIMUM_POINTS);
    data::PC& pc = Game().Pc();
    switch (skill) {
        case PCSkill::COMPETENCE:
            pc.SetCompetence(points);
            break;
        case PCSkill::CHARISMA:
            pc.SetCharisma(points);
            break;
        case PCSkill::INSIGHT:
            pc.SetInsight(points);
            break;
        case PCSkill::LUCK:
            pc.SetLuck(points);
            break;
        default:
            throw std::invalid_argument("PCSkill " + data::EnumToString(skill) +
                                        " not handled in SetSkill method");
    }
    const data::PCLevel after = Game().Level();
    // True is returned, and analytics told, only for a rise in level; lowering a skill does
    // neither.
    if (after <= before)
        return false;
    data::AnalyticsService::LevelUp(Game().Day(), static_cast<int>(after));
    return true;
}

bool PCManager::IncrementSkillByOne(PCSkill skill) {
    return SetSkill(skill, Game().Pc().GetPCSkillValue(skill) + 1);
}

int PCManager::GetCurrentSkill(PCSkill skill) const {
    // An undefined skill gives -1 rather than an exception, ahead of any lookup.
    if (!data::EnumIsDefined<PCSkill>(static_cast<int>(skill)))
        return -1;
    const int total = Game().Pc().GetPCSkillValue(skill) + Game().Shop().ReturnNPCPassiveBonus(skill);
    // The bonus can push the total past the value limits, which are separate from the limits on
    // points. That is logged and clamped, and the game goes on.
    if (!SkillIsOutOfBound(total))
        return total;
    data::Log::Error("Total " + data::EnumToString(skill) + " is out of bounds: " + std::to_string(total));
    return std::clamp(total, SKILL_MINIMUM_VALUE, SKILL_MAXIMUM_VALUE);
}

bool PCManager::SkillIsOutOfBound(int value) {
    return value < SKILL_MINIMUM_VALUE || value > SKILL_MAXIMUM_VALUE;
}

// Draws anew on each call, so a caller who needs a stable answer for one customer must keep the
// result.
std::vector<data::NPCSkill> PCManager::GetVisibleNPCSkillsByInsight() const {
    const auto insight = static_cast<float>(GetCurrentSkill(PCSkill::INSIGHT));
    std::vector<data::NPCSkill> visible;
    for (const TraitVisibility& rule : TRAIT_VISIBILITY)
        if (Utils::probabilityCheck(rule.base + rule.perInsight * insight))
            visible.push_back(rule.trait);
    return visible;
}

bool PCManager::CheckFake() const {
    const auto insight = static_cast<float>(GetCurrentSkill(PCSkill::INSIGHT));
    return Utils::probabilityCheck(RECOGNIZE_FAKE_BASE_PROBABILITY +
                                   RECOGNIZE_FAKE_INSIGHT_MODIFIER * insight);
}

float PCManager::GetPositiveDirectEventProbability() const {
    const int luck = GetCurrentSkill(PCSkill::LUCK);
    // Same shape as KneeCurve on top of a base chance: beyond the threshold each point of luck
    // counts with the low modifier.
    if (luck <= POSITIVE_EVENT_LUCK_THRESHOLD)
        return POSITIVE_EVENT_BASE_PROBABILITY + POSITIVE_EVENT_LUCK_MODIFIER * static_cast<float>(luck);
    return POSITIVE_EVENT_BASE_PROBABILITY + POSITIVE_EVENT_LUCK_MODIFIER * POSITIVE_EVENT_LUCK_THRESHOLD +
           POSITIVE_EVENT_LUCK_MODIFIER_LOW * static_cast<float>(luck - POSITIVE_EVENT_LUCK_THRESHOLD);
}

float PCManager::GetCustomerBonusByLuck() const {
    return CUSTOMER_BONUS_LUCK_MODIFIER * static_cast<float>(GetCurrentSkill(PCSkill::LUCK));
}

int PCManager::EstimatePriceForItem(const data::Item& item, int fixedCompetence, bool isAuction) const {
    // Zero or a negative fixed competence means the player's own skill is used.
    const int competence = fixedCompetence > 0 ? fixedCompetence : GetCurrentSkill(PCSkill::COMPETENCE);
    // A failed check returns 0 for no estimate and draws no price.
    if (!EstimatePriceCheck(item.FinalRarity(), competence, isAuction))
        return 0;
    return EstimatePrice(item.FinalPrice(), competence);
}

int PCManager::EstimatePriceForItemByExpert(const data::Item& item) {
    // Skips the check, so an estimate is made every time, at the highest skill value whatever the
    // player's own is.
    return EstimatePrice(item.FinalPrice(), SKILL_MAXIMUM_VALUE);
}

bool PCManager::EstimatePriceCheck(data::Rarity rarity, int competence, bool isAuction) {
    // Rarity 1 takes nothing off and rarity 6 takes the modifier five times; an auction lowers the
    // chance once more by a fixed amount.
    float chance = ESTIMATE_PRICE_CHECK_BASE_PROBABILITY +
                   ESTIMATE_PRICE_CHECK_COMPETENCE_MODIFIER * static_cast<float>(competence) -
                   ESTIMATE_PRICE_CHECK_RARITY_MODIFIER * static_cast<float>(static_cast<int>(rarity) - 1);
    if (isAuction)
        chance -= ESTIMATE_PRICE_CHECK_AUCTION_MODIFIER;
    return Utils::probabilityCheck(chance);
}

int PCManager::EstimatePrice(int finalPrice, int competence) {
    const auto price = static_cast<float>(finalPrice);
    // The bounds are rounded to whole prices before the draw, and the drawn price is rounded
    // before it is raised to a step.
    const int low = PriceMath::Rounded(EstimatedPriceMinDeviation(competence) * price);
    const int high = PriceMath::Rounded(EstimatedPriceMaxDeviation(competence) * price);
    const float drawn = Utils::GetBoundedNormalRandom(static_cast<float>(low), static_cast<float>(high),
                                                      EstimatedPriceConfidenceLevel(competence));
    return PriceMath::RaisedToStep(PriceMath::Rounded(drawn));
}

float PCManager::EstimatedPriceMinDeviation(int competence) {
    // Linear in competence without a range check, unlike the table lookups for customers, which
    // throw.
    return ESTIMATE_PRICE_MIN_DEVIATION_BASE +
           ESTIMATE_PRICE_MIN_DEVIATION_COMPETENCE_MODIFIER * static_cast<float>(competence);
}

float PCManager::EstimatedPriceMaxDeviation(int competence) {
    return ESTIMATE_PRICE_MAX_DEVIATION_BASE +
           ESTIMATE_PRICE_MAX_DEVIATION_COMPETENCE_MODIFIER * static_cast<float>(competence);
}

data::ConfidenceLevel PCManager::EstimatedPriceConfidenceLevel(int competence) {
    using data::ConfidenceLevel;
    // One level per two points: 0 and 1 give P80, 7 gives P98, and 12 or more P99_9. Negative
    // values also end up here.
    if (competence < 2)
        return ConfidenceLevel::P80;
    if (competence < 4)
        return ConfidenceLevel::P90;
    if (competence < 6)
        return ConfidenceLevel::P95;
    if (competence < 8)
        return ConfidenceLevel::P98;
    if (competence < 10)
        return ConfidenceLevel::P99;
    if (competence < 12)
        return ConfidenceLevel::P99_8;
    return ConfidenceLevel::P99_9;
}

int PCManager::GetSkillIncrementPrice(int skillPoints) {
    // A negative value would become a huge index in the cast below.
    if (skillPoints < 0)
        throw std::invalid_argument("Skill increment price from skillValue " + std::to_string(skillPoints) +
                                    " not handled");
    // -1 marks a full skill and keeps the index inside the table; GetSkillPurchaseState relies on
    // it being negative.
    if (skillPoints >= SKILL_MAXIMUM_POINTS)
        return -1;
    return SKILL_INCREMENT_PRICES[static_cast<std::size_t>(skillPoints)];
}

SkillPurchaseState PCManager::GetSkillPurchaseState(PCSkill skill, bool shopOpen) const {
    if (shopOpen)
        return SkillPurchaseState::SHOP_OPEN;
    // Uses the stored points, not GetCurrentSkill, so a passive bonus does not make the next point
    // dearer.
    const int price = GetSkillIncrementPrice(Game().Pc().GetPCSkillValue(skill));
    if (price < 0)
        return SkillPurchaseState::MAXIMUM_REACHED;
    // Cash equal to the price is enough.
    return Game().Cash() >= price ? SkillPurchaseState::AVAILABLE : SkillPurchaseState::NOT_ENOUGH_CASH;
}

SkillPurchase PCManager::ExecuteSkillIncrement(PCSkill skill, bool shopOpen) {
    // The confirmation window may outlive the state its button was enabled for.
    const SkillPurchaseState state = GetSkillPurchaseState(skill, shopOpen);
    if (state != SkillPurchaseState::AVAILABLE) {
        data::Log::Warning("Skill point of " + data::EnumToString(skill) +
                           " not bought: " + RefusalReason(state));
        return {};
    }
    // Payment must come before the increment, since the price follows the current points: from 0
    // points this pays 1,000, while after the increment it would be 3,000.
    Game().Pay(GetSkillIncrementPrice(Game().Pc().GetPCSkillValue(skill)));
    return {true, IncrementSkillByOne(skill)};
}

// This and the next two share KneeCurve, each with its own knee and slopes, and include the
// passive bonus to charisma.
float PCManager::GetPriceVariationPercentageModifier() const {
    return KneeCurve(GetCurrentSkill(PCSkill::CHARISMA), DISCOUNT_CHARISMA_THRESHOLD,
                     DISCOUNT_CHARISMA_MODIFIER, DISCOUNT_CHARISMA_MODIFIER_LOW);
}

float PCManager::GetCounterOfferModifier() const {
    return KneeCurve(GetCurrentSkill(PCSkill::CHARISMA), COUNTER_OFFER_CHARISMA_THRESHOLD,
                     COUNTER_OFFER_CHARISMA_MODIFIER, COUNTER_OFFER_CHARISMA_MODIFIER_LOW);
}

float PCManager::GetLastCallProbabilityModifier() const {
    return KneeCurve(GetCurrentSkill(PCSkill::CHARISMA), LAST_CALL_CHARISMA_THRESHOLD,
                     LAST_CALL_CHARISMA_MODIFIER, LAST_CALL_CHARISMA_MODIFIER_LOW);
}

// Proportional to charisma with no knee, so each point counts the same.
float PCManager::GetFakeDiscoveryProbabilityModifier() const {
    return IDENTIFY_FAKE_CHARISMA_COUNTER_MODIFIER * static_cast<float>(GetCurrentSkill(PCSkill::CHARISMA));
}

}  // namespace korv::rules
