/*
 * Draws random events and carries out their effects on the running game, its shop and its staff. A
 * draw passes a chance test, collects the conditions that hold now, settles whether the event is
 * good or bad, asks the story content for a matching row and fixes its value. Applying an effect
 * is a separate step that reports what it changed, as a text and an amount. The managers are
 * looked up at each use, and a missing one raises std::logic_error. The only state kept here is
 * the employee generator in use.
 */
#include "rules/DirectEventService.h"

#include <cmath>
#include <stdexcept>

#include "data/Log.h"
#include "data/PCLevelMethods.h"
#include "data/PCReputationMethods.h"
#include "data/PCSkillMethods.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/CustomerEmployeeGenerator.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "rules/StoryContent.h"
#include "text/TextManager.h"

namespace korv::rules {
namespace {

using data::EventCondition;
using data::EventEffect;
using data::InventoryItem;
using data::PCReputation;
using data::PCSkill;
using data::Rarity;

CustomerEmployeeGenerator customerEmployees;
// Does not become null: UseEmployeeGenerator puts the built-in generator back instead.
EmployeeGenerator* employeeGenerator = &customerEmployees;

// A base item with id 0 counts as no item, just like a missing one.
bool HasBaseItem(const data::Item& item) {
    return item.BaseItem() && item.BaseItem()->Id() != 0;
}

GameManager& Games() {
    if (GameManager* games = GameManager::Instance())
        return *games;
    throw std::logic_error("Random events need a game manager");
}

data::Game& CurrentGame() {
    return Games().Game();
}

ShopManager& Shop() {
    if (ShopManager* shop = ShopManager::Instance())
        return *shop;
    throw std::logic_error("Random events need a shop manager");
}

PCManager& Skills() {
    if (PCManager* skills = PCManager::Instance())
        return *skills;
    throw std::logic_error("Random events need a player manager");
}

int PlayerLevel() {
    return static_cast<int>(CurrentGame().Level());
}

// Two names give "A, B". No names give nullopt, not an empty string, so callers can tell that
// there is nothing to list.
std::optional<std::string> Joined(const std::vector<std::string>& names) {
    if (names.empty())
        return std::nullopt;
    std::string joined = names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        joined += ", " + names[i];
    return joined;
}

// The amount is the number of names, so it tells what was really gained or lost, which may be less
// than was asked for.
EventEffectResult Listed(const std::vector<std::string>& names) {
    return {Joined(names), static_cast<int>(names.size())};
}

// Decides whether one condition is met by the game and shop as they are now. Both managers are
// needed even for NONE, since they are fetched before the switch.
bool HoldsCondition(EventCondition condition) {
    const data::Game& game = CurrentGame();
    ShopManager& shop = Shop();
    const PCReputation reputation = game.ReputationLevel();
    const bool respectable = reputation == PCReputation::RESPECTABLE;
    switch (condition) {
        case EventCondition::NONE:
            return true;
        case EventCondition::RARE_ITEM:
            return shop.HasSellableItemInInventoryWithAtLeastRarity(Rarity::RARE);
        case EventCondition::ITEM:
            return shop.HasSellableItemInInventory();
        case EventCondition::INV_FREE:
            return !shop.IsInventoryFull();
        case EventCondition::CASH:
            return game.IsCashPositive();
        case EventCondition::EMP:
            return shop.HasEmployee();
        case EventCondition::EMP_FREE:
            // The base shop can be missing, so it is tested before its working locations are read;
            // without one there is no free position.
            return game.Shop().BaseShop() &&
                   shop.TotalEmployeeCount() < game.Shop().BaseShop()->WorkingLocations();
        case EventCondition::NOT_NOVICE:
            return game.Level() != data::PCLevel::NOVICE;
        case EventCondition::REP_RESPECTABLE:
            return respectable;
        case EventCondition::REP_RESPECTABLE_EMP:
            return respectable && shop.HasEmployee();
        case EventCondition::REP_RESPECTABLE_ITEM:
            return respectable && shop.HasSellableItemInInventory();
        case EventCondition::REP_DISHONEST:
            return reputation == PCReputation::DISHONEST;
        case EventCondition::REP_CRIMINAL:
            return reputation == PCReputation::CRIMINAL;
        case EventCondition::SKILL_AVAILABLE_1:
            return game.Pc().IsRandomSkillIncreasable(1);
        case EventCondition::ITEM_RUINABLE:
            // An item already at TERRIBLE cannot get worse, so it does not make the condition
            // hold. ITEM_RESTORABLE does the same with VERY_GOOD at the other end.
            return shop.HasItemsNotTaskedAndNotInCondition(data::Quality::TERRIBLE);
        case EventCondition::ITEM_RESTORABLE:
            return shop.HasItemsNotTaskedAndNotInCondition(data::Quality::VERY_GOOD);
        case EventCondition::REP_NOT_AT_MIN:
            return !data::PCReputationMethods::IsReputationAtMin(game.Reputation());
        case EventCondition::REP_NOT_AT_MAX:
            return !data::PCReputationMethods::IsReputationAtMax(game.Reputation());
    }
    // Reached only by a value outside the cases above, which then does not hold.
    return false;
}

/// The value of a drawn row: a range is scaled for cash and drawn once; a single value stands.
void DrawValue(data::DirectEvent& event) {
    // Leaves before the multiplier, so a fixed cash value is not scaled with the level, and no
    // random number is used.
    if (event.ValueMin() == event.ValueMax())
        return;
    const bool cash = event.Effect() == EventEffect::LOSE_CASH || event.Effect() == EventEffect::WIN_CASH;
    const float multiplier =
        cash ? data::PCLevelMethods::GetCashMultiplierByLevel(CurrentGame().Level()) : 1.0f;
    // Both limits are scaled before the draw: a row of 100 to 200 with a multiplier of 1.5 gives a
    // value from 150 to 300, both included.
    const int lo = static_cast<int>(std::nearbyint(multiplier * static_cast<float>(event.ValueMin())));
    const int hi = static_cast<int>(std::nearbyint(multiplier * static_cast<float>(event.ValueMax())));
    const int value = data::RandomStream::Range(lo, hi + 1);
    // Equal limits mark the value as settled, so whoever applies the event can read either one.
    event.SetValueMin(value);
    event.SetValueMax(value);
}

EventEffectResult LoseItems(int count, bool rareOnly) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Built anew for each loss, because the removal before it changed the inventory and may
        // have left old pointers invalid.
        std::vector<InventoryItem*> candidates;
        for (InventoryItem* item : Shop().GetSellableItemsList(true))
            if (!rareOnly || item->Item().FinalRarity() >= Rarity::RARE)
                candidates.push_back(item);
        if (candidates.empty())
            break;
        const InventoryItem* lost = candidates[static_cast<std::size_t>(
            data::Utils::getRandomIndexForList(static_cast<int>(candidates.size())))];
        names.push_back(text::TextManager::LocalizedItemName(lost->Item()));
        // Copied because the item it belongs to is about to be removed, and a reference to its id
        // could end with it.
        const std::string id = lost->Id();
        Shop().RemoveItem(id);
    }
    return Listed(names);
}

// Each pass adds one item, so the amount reported equals the count asked for, unlike in
// WinEmployees, where a pass can end without a hire.
EventEffectResult WinItems(int count, bool rare) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        const int level = PlayerLevel();
        const data::Item item = rare ? DirectEventService::GenerateNewWinRareItem(level)
                                     : DirectEventService::GenerateNewWinItem(level);
        Shop().AddItem(item, 0, Skills().EstimatePriceForItem(item, 0, false), false);
        names.push_back(text::TextManager::LocalizedItemName(item));
    }
    return Listed(names);
}

EventEffectResult LoseEmployees(int count) {
    std::vector<std::string> names;
    // Stops early when the staff runs out: a count of 3 with two employees loses two and reports
    // 2.
    for (int i = 0; i < count && Shop().HasEmployee(); ++i) {
        // A local copy of the list, so the chosen employee stays valid while LoseEmployee changes
        // the shop's own.
        const std::vector<data::Employee> employees = Shop().TotalEmployeeList();
        const data::Employee& lost = employees[static_cast<std::size_t>(
            data::Utils::getRandomIndexForList(static_cast<int>(employees.size())))];
        names.push_back(text::TextManager::GetEmployeeName(lost.EmployeeType()));
        Shop().LoseEmployee(lost);
    }
    return Listed(names);
}

EventEffectResult WinEmployees(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        bool active = data::Utils::probabilityCheck(DirectEventService::WIN_ACTIVE_EMPLOYEE_PROBABILITY);
        // Both lists are read again on each pass, since the hire before it may have taken a
        // position.
        const std::vector<data::EmployeeType> passiveTypes = Shop().GetAvailablePassiveEmployeeTypeList();
        const std::vector<data::EmployeeType> activeTypes = Shop().GetAvailableActiveEmployeeTypeList();
        // The drawn kind gives way when it has no position. If active came up and only passive
        // types are free, a passive employee is hired.
        if ((active ? activeTypes : passiveTypes).empty())
            active = !active;
        const std::vector<data::EmployeeType>& types = active ? activeTypes : passiveTypes;
        // True only when neither kind has a position, because the switch above has already tried
        // the other one. The pass adds no name, so it is not counted in the result.
        if (types.empty()) {
            data::Log::Error("Non ci sono posizioni employee disponibili per l'evento");
            continue;
        }
        const data::EmployeeType type = types[static_cast<std::size_t>(
            data::Utils::getRandomIndexForList(static_cast<int>(types.size())))];
        // The type is passed on, so the generated employee fits the position found free above.
        Shop().Hire(employeeGenerator->GenerateNewEmployee(active, PlayerLevel(), type), true);
        names.push_back(text::TextManager::GetEmployeeName(type));
    }
    return Listed(names);
}

/// A skill that can move by the whole change takes it; with none nothing happens.
EventEffectResult MoveSkill(int change) {
    const data::PC& pc = CurrentGame().Pc();
    const int size = std::abs(change);
    // A rise needs a skill with room for the whole change. A loss needs one that holds at least
    // that much: a change of -2 needs some skill at 2 or more.
    const bool canMove = change > 0 ? pc.IsRandomSkillIncreasable(size)
                                    : pc.GetPCSkillValue(PCSkill::COMPETENCE) >= size ||
                                          pc.GetPCSkillValue(PCSkill::CHARISMA) >= size ||
                                          pc.GetPCSkillValue(PCSkill::INSIGHT) >= size ||
                                          pc.GetPCSkillValue(PCSkill::LUCK) >= size;
    // Must come before the random pick below, which would have no skill to choose from.
    if (!canMove)
        return {};
    const PCSkill skill =
        change > 0 ? pc.GetRandomIncreasablePCSKill(size) : pc.GetRandomDecreasablePCSKill(size);
    const int before = pc.GetPCSkillValue(skill);
    Skills().SetSkill(skill, before + change);
    // Read back after the change, so the amount is the distance really moved. A loss is reported
    // as a positive number: from 5 to 3 gives 2.
    const int moved = std::abs(CurrentGame().Pc().GetPCSkillValue(skill) - before);
    return {data::PCSkillMethods::getLocalizedDescription(skill), moved};
}

// Sells the item at the price stored with the sale. The sale itself stays in the game;
// AuctionSellResultService clears it once its message is built.
EventEffectResult SellFromAuction() {
    const data::AuctionSell& sale = CurrentGame().CurrentAuctionSell();
    if (!HasBaseItem(sale.ItemOnAuction().Item())) {
        data::Log::Error("SELL_FROM_AUCTION with no item on sale at auction: nothing sold");
        return {};
    }
    const int price = sale.ItemOnAcutionSellingPrice();
    Games().Sell(sale.ItemOnAuction(), price, false, false);
    return {std::nullopt, price};
}

EventEffectResult ChangeOneItemQuality(int steps) {
    // An item already at the end of the scale it would move towards is left out, so the pick falls
    // on one that can change. Items with a task are left out too.
    const data::Quality unchanged = steps > 0 ? data::Quality::VERY_GOOD : data::Quality::TERRIBLE;
    std::vector<InventoryItem*> candidates;
    for (InventoryItem& item : CurrentGame().Shop().InventoryList())
        if (!Shop().GetTaskByItem(item) && item.Item().Quality() != unchanged)
            candidates.push_back(&item);
    if (candidates.empty())
        return {std::nullopt, steps};
    // The pointers lead into the inventory list itself, so nothing may be added or removed between
    // collecting and using them.
    InventoryItem& item = *candidates[static_cast<std::size_t>(
        data::Utils::getRandomIndexForList(static_cast<int>(candidates.size())))];
    Shop().ChangeItemQuality(item, steps);
    // The name is read after the change, so it describes the item in its new quality.
    return {text::TextManager::LocalizedItemName(item.Item()), steps};
}

// Steps through the whole inventory except items with a task. No name is returned, and the amount
// is the step asked for, not the number of items.
EventEffectResult ChangeAllItemsQuality(int steps) {
    for (InventoryItem& item : CurrentGame().Shop().InventoryList())
        if (!Shop().GetTaskByItem(item))
            Shop().ChangeItemQuality(item, steps);
    return {std::nullopt, steps};
}

}  // namespace

bool DirectEventService::CheckDirectEventProbability(bool window) {
    return data::Utils::probabilityCheck(window ? WINDOW_DIRECT_EVENT_PROBABILITY
                                                : JOURNAL_DIRECT_EVENT_PROBABILITY);
}

std::optional<data::DirectEvent> DirectEventService::GenerateWindowDirectEvent() {
    return GenerateDirectEvent(true);
}

std::optional<data::DirectEvent> DirectEventService::GenerateJournalDirectEvent() {
    const std::vector<data::DirectEvent>& running = CurrentGame().DirectEventList();
    // Checked before the chance test, so a full list uses no random numbers.
    if (static_cast<int>(running.size()) >= MAXIMUM_ONGOING_JOURNAL_EVENT)
        return std::nullopt;
    std::optional<data::DirectEvent> event = GenerateDirectEvent(false);
    if (!event)
        return std::nullopt;
    for (const data::DirectEvent& ongoing : running) {
        // A repeat is dropped, not drawn again, so that day brings no new journal event.
        if (ongoing.Id() == event->Id()) {
            data::Log::Info("Extracted a journal event (id:" + std::to_string(event->Id()) +
                            ") already ongoing, returning null");
            return std::nullopt;
        }
    }
    return event;
}

// Draws in a fixed order: the chance test, then good or bad, then the row and its value. A failed
// chance test ends the call before the conditions are looked at.
std::optional<data::DirectEvent> DirectEventService::GenerateDirectEvent(bool window) {
    if (!CheckDirectEventProbability(window))
        return std::nullopt;
    const std::vector<EventCondition> conditions = GetValidDirectEventConditions();
    // How likely a good event is depends on the player, through PCManager.
    const bool positive = data::Utils::probabilityCheck(Skills().GetPositiveDirectEventProbability());
    std::optional<data::DirectEvent> event =
        CurrentStoryContent().FindRandomDirectEvent(conditions, positive, window);
    // The story content may have no row for this mix of conditions, and then there is no value to
    // draw.
    if (event)
        DrawValue(*event);
    return event;
}

// NONE holds in any state, so rows without a requirement stay possible however poor the shop is.
std::vector<EventCondition> DirectEventService::GetValidDirectEventConditions() {
    std::vector<EventCondition> holding;
    for (const auto& entry : data::EnumEntries<EventCondition>())
        if (HoldsCondition(entry.value))
            holding.push_back(entry.value);
    return holding;
}

// For callers that need only the text; the amount is dropped.
std::optional<std::string> DirectEventService::ResolveEventEffect(EventEffect effect, int value) {
    return ApplyEventEffect(effect, value).details;
}

// Sends the effect to its helper. Cash, staff, item and skill effects take a positive value and
// get their direction from the effect, while reputation and quality changes carry it in the sign.
EventEffectResult DirectEventService::ApplyEventEffect(EventEffect effect, int value) {
    data::Game& game = CurrentGame();
    switch (effect) {
        case EventEffect::LOSE_RARE_ITEM:
            return LoseItems(value, true);
        case EventEffect::LOSE_ITEM:
            return LoseItems(value, false);
        case EventEffect::WIN_RARE_ITEM:
            return WinItems(value, true);
        case EventEffect::WIN_ITEM:
            return WinItems(value, false);
        case EventEffect::LOSE_CASH:
            game.Pay(value);
            return {std::nullopt, value};
        case EventEffect::WIN_CASH:
            game.Earn(value);
            return {std::nullopt, value};
        case EventEffect::LOSE_EMP:
            return LoseEmployees(value);
        case EventEffect::WIN_EMP:
            return WinEmployees(value);
        case EventEffect::LOSE_SKILL:
            // The guard keeps the direction right: a value of -2 would otherwise be negated to 2
            // and raise a skill.
            return value < 1 ? EventEffectResult{} : MoveSkill(-value);
        case EventEffect::WIN_SKILL:
            return value < 1 ? EventEffectResult{} : MoveSkill(value);
        case EventEffect::CHANGE_REP:
            Games().ChangeReputation(value);
            return {std::nullopt, value};
        case EventEffect::SELL_FROM_AUCTION:
            return SellFromAuction();
        case EventEffect::CHANGE_ITEM_QUALITY:
            return ChangeOneItemQuality(value);
        case EventEffect::CHANGE_ITEM_QUALITY_ALL:
            return ChangeAllItemsQuality(value);
        // Nothing in the game is changed for these; the value is handed back so that a message can
        // still name it.
        case EventEffect::ITEM_PRICE_MOD:
        case EventEffect::WEEKLY_COST_MOD:
        case EventEffect::QUEUE_MOD:
        case EventEffect::FALSE_MOD:
        case EventEffect::ERROR:
            return {std::nullopt, value};
    }
    return {std::nullopt, 0};
}

// RARE is the upper limit here and the lower one for GenerateNewWinRareItem, so both kinds of win
// can bring a RARE item.
data::Item DirectEventService::GenerateNewWinItem(int level) {
    return ItemGeneratorService::generateNewItemOfMaxRarity(level, Rarity::RARE, std::nullopt, true);
}

data::Item DirectEventService::GenerateNewWinRareItem(int level) {
    return ItemGeneratorService::generateNewItemOfMinAndMaxRarity(level, Rarity::RARE, Rarity::EPIC,
                                                                  std::nullopt, true);
}

void DirectEventService::UseEmployeeGenerator(EmployeeGenerator* generator) {
    // The pointer is not owned, so a generator passed in must live until another one, or null,
    // replaces it.
    employeeGenerator = generator ? generator : &customerEmployees;
}

}  // namespace korv::rules
