/*
 * Decides which story encounter a day brings and carries out the answers the player gives in it.
 * Encounters from the story content are validated before use, then filtered by their conditions,
 * and one is drawn by frequency. Dialogue answers follow a second path, where a condition key
 * decides whether an answer is open and an effect key changes the game. Both work on the running
 * game through the singleton managers, which must exist first. The file-level state is the counter
 * pointer, which the mafia fake effects need, and the last validated encounter list.
 */
#include "rules/EncounterService.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "data/AnalyticsService.h"
#include "data/EncounterOutcomeMethods.h"
#include "data/Log.h"
#include "data/PCReputationMethods.h"
#include "data/Platform.h"
#include "data/Utils.h"
#include "rules/GameManager.h"
#include "rules/ItemGeneratorService.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "rules/StoryContent.h"

namespace korv::rules {
namespace {

using data::DialogueChoiceConditionKey;
using data::DialogueChoiceEffectKey;
using data::EncounterConditionKey;
using data::EncounterOutcome;
using data::EnumToString;
using data::Rarity;
using EncounterList = std::vector<std::shared_ptr<const data::Encounter>>;

// Not owned. Whoever sets it through UseCounter must set nullptr before the counter dies, because
// the two mafia fake effects dereference it. While it is null those effects log an error and
// change nothing.
EncounterCounter* counter = nullptr;

/// How a key reads its value text.
enum class ValueKind { IGNORED, NUMBER, OUTCOME, REPUTATION, ID_LIST, UNSUPPORTED };

// Tells validation how CheckEncounterCondition will read the value of the key, so the two switches
// must change together. A key that is handled there but missing here makes validation reject every
// encounter using it; the reverse lets content through that throws in play. IGNORED means the rule
// never looks at the text, so whatever is written there passes.
ValueKind KindOf(EncounterConditionKey key) {
    switch (key) {
        case EncounterConditionKey::OUTCOME:
        case EncounterConditionKey::NOT_OUTCOME:
            return ValueKind::OUTCOME;
        case EncounterConditionKey::ENCOUNTER:
        case EncounterConditionKey::CASH:
        case EncounterConditionKey::DAY_PASSED:
        case EncounterConditionKey::ITEM:
        case EncounterConditionKey::HAS_EMP:
        case EncounterConditionKey::MIN_LEVEL:
        case EncounterConditionKey::MAX_LEVEL:
            return ValueKind::NUMBER;
        case EncounterConditionKey::REPUTATION:
        case EncounterConditionKey::REPUTATION_MIN:
        case EncounterConditionKey::REPUTATION_MAX:
            return ValueKind::REPUTATION;
        case EncounterConditionKey::HAS_FAKES:
        case EncounterConditionKey::HAS_EPIC_ITEM:
        case EncounterConditionKey::HAS_LEGENDARY_ITEM:
        case EncounterConditionKey::HAS_MYTHIC_ITEM:
        case EncounterConditionKey::HAS_A_BRAINWASHER:
        case EncounterConditionKey::HAS_NO_FAKES:
        case EncounterConditionKey::HAS_NO_EPIC_ITEMS:
        case EncounterConditionKey::HAS_NO_LEGENDARY_ITEMS:
        case EncounterConditionKey::HAS_NO_MYTHIC_ITEMS:
            return ValueKind::IGNORED;
    }
    // Reached by a number outside the enumeration, or by a new key that has no case yet. The
    // switch has no default, so compilers that warn about unhandled enumerators can point at such
    // a key.
    return ValueKind::UNSUPPORTED;
}

// The counterpart of IsDialogueChoiceConditionVerified. ITEM_QUALITY is UNSUPPORTED because that
// method throws for it, so an answer using it is refused when the content is loaded into play and
// not in the middle of a dialogue.
ValueKind KindOf(DialogueChoiceConditionKey key) {
    switch (key) {
        case DialogueChoiceConditionKey::OUTCOME:
        case DialogueChoiceConditionKey::NOT_OUTCOME:
            return ValueKind::OUTCOME;
        case DialogueChoiceConditionKey::HAS_CASH:
        case DialogueChoiceConditionKey::HAS_CHARISMA:
        case DialogueChoiceConditionKey::HAS_COMPETENCE:
        case DialogueChoiceConditionKey::HAS_INSIGHT:
        case DialogueChoiceConditionKey::HAS_LUCK:
        case DialogueChoiceConditionKey::MIN_LEVEL:
        case DialogueChoiceConditionKey::MAX_LEVEL:
        case DialogueChoiceConditionKey::HAS_ITEM:
        case DialogueChoiceConditionKey::HAS_NOT_ITEM:
            return ValueKind::NUMBER;
        case DialogueChoiceConditionKey::REPUTATION_MIN:
        case DialogueChoiceConditionKey::REPUTATION_MAX:
            return ValueKind::REPUTATION;
        case DialogueChoiceConditionKey::NONE:
        case DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER:
        case DialogueChoiceConditionKey::HAS_FAKES:
        case DialogueChoiceConditionKey::HAS_NO_FAKES:
        case DialogueChoiceConditionKey::HAS_EPIC_ITEMS:
        case DialogueChoiceConditionKey::HAS_NO_EPIC_ITEMS:
        case DialogueChoiceConditionKey::HAS_LEGENDARY_ITEMS:
        case DialogueChoiceConditionKey::HAS_NO_LEGENDARY_ITEMS:
        case DialogueChoiceConditionKey::HAS_MYTHIC_ITEMS:
        case DialogueChoiceConditionKey::HAS_NO_MYTHIC_ITEMS:
        case DialogueChoiceConditionKey::ALWAYS:
        case DialogueChoiceConditionKey::NEVER:
            return ValueKind::IGNORED;
        case DialogueChoiceConditionKey::ITEM_QUALITY:
            return ValueKind::UNSUPPORTED;
    }
    return ValueKind::UNSUPPORTED;
}

// The counterpart of ResolveDialogueEffect. For most NUMBER keys the value is a count, an amount
// or an id, and the check covers only that it is an integer, not its range or whether the id
// exists. The two UNSUPPORTED keys are the ones that end in the throw of that method.
ValueKind KindOf(DialogueChoiceEffectKey key) {
    switch (key) {
        case DialogueChoiceEffectKey::OUTCOME:
        case DialogueChoiceEffectKey::REMOVE_OUTCOME:
            return ValueKind::OUTCOME;
        case DialogueChoiceEffectKey::LOSE_LEVEL_CASH:
        case DialogueChoiceEffectKey::GAIN_LEVEL_CASH:
        case DialogueChoiceEffectKey::MOD_QUEUE_2_WEEKS:
        case DialogueChoiceEffectKey::LOSE_ITEM:
        case DialogueChoiceEffectKey::RESET_ENCOUNTER:
        case DialogueChoiceEffectKey::CHANGE_REPUTATION:
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS_DENIAL:
        case DialogueChoiceEffectKey::WIN_ITEM:
        case DialogueChoiceEffectKey::WIN_RARE_ITEM:
        case DialogueChoiceEffectKey::GAIN_CASH:
        case DialogueChoiceEffectKey::WIN_ITEM_FOR_1K_LC:
        case DialogueChoiceEffectKey::WIN_ITEM_FOR_3K_LC:
            return ValueKind::NUMBER;
        case DialogueChoiceEffectKey::RESET_POLICE_PATROL:
            return ValueKind::ID_LIST;
        case DialogueChoiceEffectKey::NONE:
        case DialogueChoiceEffectKey::LOSE_MOST_VALUABLE_ITEM:
        case DialogueChoiceEffectKey::CONSUME_BRAINWASH:
        case DialogueChoiceEffectKey::LOSE_ALL_ITEMS:
        case DialogueChoiceEffectKey::LOSE_FAKES_FOR_CASH:
        case DialogueChoiceEffectKey::RESOLVE_MAFIA1_KO:
        case DialogueChoiceEffectKey::CREATE_MAFIA_FAKE:
        case DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE:
        case DialogueChoiceEffectKey::THROW_FAKES_AWAY:
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_NO_MORE_PROTECTION:
        case DialogueChoiceEffectKey::LOSE_ALL_EMP:
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS3_PAID:
        case DialogueChoiceEffectKey::RESOLVE_BOSS_IN_JAIL:
        case DialogueChoiceEffectKey::RESOLVE_TURRETS_INSTALLED:
        case DialogueChoiceEffectKey::LOSE_BRAINWASHERS:
        case DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_OK:
        case DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_REMOVED:
            return ValueKind::IGNORED;
        case DialogueChoiceEffectKey::END_GAME:
        case DialogueChoiceEffectKey::LOSE_LOWEST_ITEMS:
            return ValueKind::UNSUPPORTED;
    }
    return ValueKind::UNSUPPORTED;
}

// Splits on '|' and parses each piece, so "12|15" gives 12 and 15, and text without a bar gives
// one id. An empty piece, as in "12|" or an empty text, throws from ParseNumber, so the result
// holds at least one id.
std::vector<int> ParseIdList(std::string_view text) {
    std::vector<int> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        // For the last piece bar is npos, and npos - start is still a huge length; substr cuts it
        // at the end of the text, so no separate case is needed.
        ids.push_back(EncounterService::ParseNumber(text.substr(start, bar - start)));
        if (bar == std::string_view::npos)
            return ids;
        start = bar + 1;
    }
}

/// Parses the value as the kind reads it, so that a bad value raises the error it would raise in play.
void CheckValue(ValueKind kind, const std::string& value) {
    switch (kind) {
        case ValueKind::NUMBER:
            EncounterService::ParseNumber(value);
            return;
        case ValueKind::OUTCOME:
            data::EncounterOutcomeMethods::GetEncounterOutcome(value);
            return;
        case ValueKind::REPUTATION:
            data::PCReputationMethods::GetPCReputationFromText(value);
            return;
        case ValueKind::ID_LIST:
            ParseIdList(value);
            return;
        case ValueKind::IGNORED:
        case ValueKind::UNSUPPORTED:
            return;
    }
}

// Fetches the instance on each call and keeps no reference, so a replaced manager is picked up at
// once. A missing one is a setup error and throws, which spares the callers their own null checks.
GameManager& Games() {
    if (GameManager* games = GameManager::Instance())
        return *games;
    throw std::logic_error("The story needs a game manager");
}

data::Game& CurrentGame() {
    return Games().Game();
}

ShopManager& Shop() {
    if (ShopManager* shop = ShopManager::Instance())
        return *shop;
    throw std::logic_error("The story needs a shop manager");
}

PCManager& Skills() {
    if (PCManager* skills = PCManager::Instance())
        return *skills;
    throw std::logic_error("The story needs a player manager");
}

int PlayerLevel() {
    return static_cast<int>(CurrentGame().Level());
}

// The position of the reputation in its enumeration. REPUTATION_MIN and REPUTATION_MAX compare
// these positions, so the enumerators have to stay in rank order; inserting one out of place would
// change which encounters and answers open.
int ReputationRank() {
    return static_cast<int>(CurrentGame().ReputationLevel());
}

int RankOf(const std::string& reputationName) {
    return static_cast<int>(data::PCReputationMethods::GetPCReputationFromText(reputationName));
}

bool HasOutcome(const std::string& outcomeName) {
    return CurrentGame().HasEncounterOutcome(data::EncounterOutcomeMethods::GetEncounterOutcome(outcomeName));
}

int Number(const std::string& value) {
    return EncounterService::ParseNumber(value);
}

// The weights are built in the order of the encounters, so the drawn index points into the same
// list. When the draw yields no index the result is nullptr, which callers see as no encounter.
std::shared_ptr<const data::Encounter> WeightedPick(const EncounterList& encounters) {
    std::vector<float> weights;
    weights.reserve(encounters.size());
    for (const auto& encounter : encounters)
        weights.push_back(static_cast<float>(encounter->Frequency()));
    const std::optional<int> index = data::Utils::GetWeightedRandomIndex(weights);
    return index ? encounters[static_cast<std::size_t>(*index)] : nullptr;
}

// Takes the detour through the text form so that an outcome gained inside a compound effect is
// logged and sent to analytics exactly like one written in the content. It relies on the
// enumerator's name being readable by GetEncounterOutcome.
void AddOutcome(EncounterOutcome outcome) {
    EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::OUTCOME,
                                            std::string(data::EnumName(outcome)));
}

void RemoveOutcome(EncounterOutcome outcome) {
    EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey::REMOVE_OUTCOME,
                                            std::string(data::EnumName(outcome)));
}

/// n won items of the rarity range at the player's level, each recorded with the same price paid.
void WinItems(int count, std::optional<Rarity> minimumRarity, Rarity maximumRarity, int pricePaid) {
    const int level = PlayerLevel();
    for (int i = 0; i < count; ++i) {
        // With a minimum the rarity is bounded on both sides; without one only the maximum holds.
        const data::Item item =
            minimumRarity
                ? ItemGeneratorService::generateNewItemOfMinAndMaxRarity(level, *minimumRarity, maximumRarity)
                : ItemGeneratorService::generateNewItemOfMaxRarity(level, maximumRarity);
        Shop().AddItem(item, pricePaid, Skills().EstimatePriceForItem(item, 0, false), false);
    }
}

/// Level cash of the amount shared out over the items won; no cash moves.
void WinItemsForLevelCash(int count, int levelCashBase) {
    // Keeps the division below from dividing by zero, and skips negative counts.
    if (count <= 0)
        return;
    WinItems(count, std::nullopt, Rarity::RARE,
             data::Utils::GetCashByLevel(levelCashBase, PlayerLevel()) / count);
}

// The name is parsed first, so an unknown one throws before anything is reported or stored.
// Analytics gets the day, cash and inventory size as they are before the outcome is added.
void GainOutcome(const std::string& value) {
    const EncounterOutcome outcome = data::EncounterOutcomeMethods::GetEncounterOutcome(value);
    data::Game& game = CurrentGame();
    data::AnalyticsService::Outcome(value, game.Day(), game.Cash(), Shop().GetNumberOfItemsInInventory());
    game.AddEncounterOuctome(outcome);
}

// Changes nothing in the queue by itself: it appends a running event with the fixed id and life of
// the service, and the percentage travels as the event's maximum value. Each call appends another
// event, even when one with the same id is already in the list.
void AddQueueEvent(int percentage) {
    data::DirectEvent event;
    event.SetId(EncounterService::MOD_QUEUE_WEEK_EVENT_ID);
    event.SetEffect(data::EventEffect::QUEUE_MOD);
    event.SetValueMax(percentage);
    event.SetLife(EncounterService::MOD_QUEUE_WEEK_EVENT_LIFE);
    CurrentGame().DirectEventList().push_back(event);
}

// Needs a visit whose character holds an item. CreateFakeForMafia puts both that item and the
// estimate into the visit, and the estimate is the price handed to the shop here.
void PayMafiaForFake() {
    data::NPCAssetInfo* visit = counter ? counter->CounterVisit() : nullptr;
    // A base item with id 0 counts as no item, just like a missing base item. The tests run left
    // to right, so the base item is dereferenced only after it was found to exist.
    if (!visit || !visit->Npc().Item().BaseItem() || visit->Npc().Item().BaseItem()->Id() == 0) {
        data::Log::Error("PAY_MAFIA_FOR_FAKE without the mafia's fake at the counter: nothing bought");
        return;
    }
    Shop().BuyFakeFromMafia(visit->Npc().Item(), visit->PcItemEstimatedPrice());
}

std::string RowName(const data::Encounter& encounter) {
    return "Encounter " + std::to_string(encounter.Id());
}

// Gives for example "Encounter 7, dialogue 2, choice 1", so that a content error leads straight to
// the faulty row.
std::string RowName(const data::Encounter& encounter, const data::Dialogue& dialogue,
                    const data::DialogueChoice& choice) {
    return RowName(encounter) + ", dialogue " + std::to_string(dialogue.Id()) + ", choice " +
           std::to_string(choice.Id());
}

// Works for the three key enumerations through the KindOf overloads. The key is tested before the
// value, since the value of an unsupported key has no reading to check it against.
template <class Key>
void ValidateValue(const std::string& row, std::string_view what, Key key, const std::string& value) {
    const ValueKind kind = KindOf(key);
    if (!data::EnumIsDefined<Key>(static_cast<int>(key)) || kind == ValueKind::UNSUPPORTED)
        throw EncounterContentError(row + ": " + std::string(what) + " key " + EnumToString(key) +
                                    " has no rule in the game");
    try {
        // Parsers may throw different exception types; all that derive from std::exception become
        // one EncounterContentError naming the row, the key and the value.
        CheckValue(kind, value);
    } catch (const std::exception& e) {
        throw EncounterContentError(row + ": " + std::string(what) + " " + EnumToString(key) +
                                    " has the bad value '" + value + "': " + e.what());
    }
}

// Stops at the first error by throwing. It checks the character, the encounter's conditions, the
// starting dialogue, and then each answer with its condition, effect and next dialogue. It does
// not look for dialogues that no answer leads to.
void ValidateEncounter(const data::Encounter& encounter) {
    if (!data::EnumIsDefined<data::EncounterNPC>(static_cast<int>(encounter.NpcKey())) ||
        encounter.NpcKey() == data::EncounterNPC::NONE)
        throw EncounterContentError(RowName(encounter) + ": no recurrent character");
    for (const auto& [key, value] : encounter.ConditionMap())
        ValidateValue(RowName(encounter), "condition", key, value);
    try {
        // Called only for its exception, which tells that the encounter has no usable start.
        encounter.GetStartingDialogue();
    } catch (const std::exception& e) {
        throw EncounterContentError(RowName(encounter) + ": " + e.what());
    }
    for (const auto& [dialogueId, dialogue] : encounter.DialogueMap()) {
        for (const data::DialogueChoice& choice : dialogue.ChoiceList()) {
            const std::string row = RowName(encounter, dialogue, choice);
            ValidateValue(row, "condition", choice.ConditionKey(), choice.ConditionValue());
            ValidateValue(row, "effect", choice.EffectKey(), choice.EffectValue());
            const int next = choice.NextDialogueId();
            // The final id ends the conversation and so has no dialogue behind it; any other id
            // must be found in this same encounter, otherwise the talk would lead nowhere.
            if (next != data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID && !encounter.GetDialogue(next))
                throw EncounterContentError(row + ": the next dialogue " + std::to_string(next) +
                                            " is not a dialogue of the encounter");
        }
    }
}

}  // namespace

// Strict reading of a whole integer: " 42\r" gives 42, "+5" gives 5 and "-3" gives -3, while
// "12a", "1 2", an empty text and a number too large for int all throw. Line ends are trimmed as
// well, so a value cut from a text table with a trailing carriage return still reads.
int EncounterService::ParseNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::string_view trimmed = text;
    while (!trimmed.empty() && blank(trimmed.front()))
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && blank(trimmed.back()))
        trimmed.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so the plus has to go first.
    if (!trimmed.empty() && trimmed.front() == '+')
        trimmed.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // from_chars stops quietly at the first character that is not a digit; comparing end with the
    // end of the text is what rejects "12a". Overflow is reported through the error code.
    if (trimmed.empty() || error != std::errc{} || end != trimmed.data() + trimmed.size())
        throw std::invalid_argument("'" + std::string(text) + "' is not an integer");
    return value;
}

void EncounterService::ValidateEncounters(const EncounterList& encounters) {
    for (const auto& encounter : encounters)
        ValidateEncounter(*encounter);
}

// The only way the encounter list is read here, so unvalidated content never reaches the
// selection.
EncounterList EncounterService::AllEncounters() {
    static EncounterList validated;
    EncounterList encounters = CurrentStoryContent().FindAllEncounter();
    // Compares the shared pointers, not the contents, so validation runs again only when the
    // content hands out different encounter objects. An empty list equals the initial state and
    // has nothing to check.
    if (encounters != validated) {
        ValidateEncounters(encounters);
        // Stored only after validation succeeded. If it throws, the old list stays, and the next
        // call validates and throws again.
        validated = encounters;
    }
    return encounters;
}

void EncounterService::UseCounter(EncounterCounter* v) {
    counter = v;
}

// ---- which encounter comes ----

std::shared_ptr<const data::Encounter> EncounterService::GenerateEncounter(
    const EncounterDevelopmentSwitches& switches) {
    // Both switches work only on a development platform; elsewhere their values are ignored.
    const bool development = data::PlatformProfile::IsDevelopment();
    // -1 means no encounter is being tested. A test id skips the conditions, the completed check
    // and the day schedule, and an unknown id gives no encounter instead of falling back to the
    // normal draw.
    if (development && switches.encounterIdToTest != -1) {
        for (const auto& encounter : AllEncounters())
            if (encounter->Id() == switches.encounterIdToTest)
                return encounter;
        data::Log::Error("No encounter to test with id " + std::to_string(switches.encounterIdToTest));
        return nullptr;
    }
    // Asked before the schedule, so a priority encounter can come on any day, even during the
    // first days without encounters. It leaves NextEncounterDay untouched.
    if (auto priority = FindHasPriorityEncounter()) {
        data::Log::Info("Returning priority encounter id " + std::to_string(priority->Id()));
        return priority;
    }
    const int day = CurrentGame().Day();
    const bool everyDay = development && switches.encountersEveryDay;
    // The everyDay test comes first, so with that switch the schedule is neither read nor moved.
    if (!everyDay && !CheckEncounterProbability(day))
        return nullptr;

    EncounterList valid;
    for (const auto& encounter : AllEncounters())
        if (IsValidEncounter(*encounter))
            valid.push_back(encounter);
    if (valid.empty()) {
        data::Log::Info("No valid encounter with current conditions");
        data::AnalyticsService::NoAvailableEncounters(day);
        return nullptr;
    }
    if (valid.size() == 1) {
        const int id = valid.front()->Id();
        data::Log::Info("Only one valid encounter with current conditions: " + std::to_string(id));
        data::AnalyticsService::OnlyOneAvailableEncounter(day, id);
        // This encounter may not come merely because nothing else is left; together with at least
        // one other valid encounter it takes part in the draw. The analytics call above has
        // already counted the day as having one available encounter.
        if (id == DA_BOSS_REVENGE_ID) {
            data::Log::Warning("Only da boss revenge is a valid encounter, returning null");
            return nullptr;
        }
    } else {
        data::AnalyticsService::AvailableEncounters(static_cast<int>(valid.size()));
    }
    return WeightedPick(valid);
}

// The priority flag alone is not enough: the encounter must also be uncompleted and meet its
// conditions. Several candidates are drawn by frequency, as in the normal case.
std::shared_ptr<const data::Encounter> EncounterService::FindHasPriorityEncounter() {
    EncounterList priority;
    for (const auto& encounter : AllEncounters())
        if (encounter->HasPriority() && IsValidEncounter(*encounter))
            priority.push_back(encounter);
    return priority.empty() ? nullptr : WeightedPick(priority);
}

// Despite the return value, the randomness lies in the spacing and not in the day: an encounter is
// due exactly on NextEncounterDay. Example: with 12 stored, day 11 gives false and day 12 true.
// Day 13 draws a new spacing, say 2.3, rounds it up to 3, stores 16 and gives false, so the next
// due day is 16.
bool EncounterService::CheckEncounterProbability(int currentDay) {
    if (currentDay <= DAYS_WITHOUT_ENCOUNTERS)
        return false;
    data::Game& game = CurrentGame();
    if (currentDay == game.NextEncounterDay())
        return true;
    // The stored day has passed, whether or not an encounter came on it. The new date counts from
    // today, so a missed day is not made up for.
    if (currentDay > game.NextEncounterDay()) {
        const float spacing = data::Utils::GetBoundedNormalRandom(
            static_cast<float>(MIN_DAYS_TO_NEW_ENCOUNTER), static_cast<float>(MAX_DAYS_TO_NEW_ENCOUNTER),
            data::ConfidenceLevel::P95);
        game.SetNextEncounterDay(currentDay + static_cast<int>(std::ceil(spacing)));
        data::Log::Info("Setting NextEncounterDay to " + std::to_string(game.NextEncounterDay()));
    }
    return false;
}

// A completed encounter is out whatever its conditions say. One without conditions is valid as
// soon as it is not completed.
bool EncounterService::IsValidEncounter(const data::Encounter& encounter) {
    if (CurrentGame().HasCompletedEncounter(encounter.Id()))
        return false;
    return encounter.ConditionMap().empty() || CheckEncounterConditions(encounter.ConditionMap());
}

// All conditions must hold, and the check stops at the first that fails, so the later ones are not
// evaluated.
bool EncounterService::CheckEncounterConditions(const data::Encounter::ConditionMapType& conditionMap) {
    for (const auto& [key, value] : conditionMap)
        if (!CheckEncounterCondition(key, value))
            return false;
    return true;
}

// Numeric and reputation limits are inclusive on both sides: MIN_LEVEL 5 and MAX_LEVEL 5 together
// mean exactly level 5. The game and shop managers are fetched up front, so both must exist even
// for keys that use only one. A key without a case reaches the throw at the end.
bool EncounterService::CheckEncounterCondition(EncounterConditionKey key, const std::string& value) {
    const data::Game& game = CurrentGame();
    ShopManager& shop = Shop();
    switch (key) {
        case EncounterConditionKey::OUTCOME:
            return HasOutcome(value);
        case EncounterConditionKey::ENCOUNTER:
            return game.HasCompletedEncounter(Number(value));
        case EncounterConditionKey::NOT_OUTCOME:
            return !HasOutcome(value);
        case EncounterConditionKey::CASH:
            return game.Cash() >= Number(value);
        case EncounterConditionKey::DAY_PASSED:
            return game.Day() >= Number(value);
        case EncounterConditionKey::REPUTATION:
            // Compares text with the enumerator's name, so the spelling and case in the content
            // must match it exactly; the minimum and maximum keys parse the name instead.
            return data::EnumName(game.ReputationLevel()) == value;
        case EncounterConditionKey::ITEM:
            return shop.GetNumberOfItemsInInventory() >= Number(value);
        case EncounterConditionKey::HAS_FAKES:
            return shop.HasKnownFakesInInventory();
        case EncounterConditionKey::REPUTATION_MIN:
            return ReputationRank() >= RankOf(value);
        case EncounterConditionKey::REPUTATION_MAX:
            return ReputationRank() <= RankOf(value);
        case EncounterConditionKey::HAS_EMP:
            return shop.TotalEmployeeCount() >= Number(value);
        case EncounterConditionKey::HAS_EPIC_ITEM:
            return shop.HasItemInInventoryWithRarity(Rarity::EPIC);
        case EncounterConditionKey::HAS_LEGENDARY_ITEM:
            return shop.HasItemInInventoryWithRarity(Rarity::LEGENDARY);
        case EncounterConditionKey::HAS_MYTHIC_ITEM:
            return shop.HasItemInInventoryWithRarity(Rarity::MYTHIC);
        case EncounterConditionKey::HAS_A_BRAINWASHER:
            return shop.HasEmployee(data::EmployeeType::BRAINWASHER);
        case EncounterConditionKey::HAS_NO_FAKES:
            return !shop.HasKnownFakesInInventory();
        case EncounterConditionKey::HAS_NO_EPIC_ITEMS:
            return !shop.HasItemInInventoryWithRarity(Rarity::EPIC);
        case EncounterConditionKey::HAS_NO_LEGENDARY_ITEMS:
            return !shop.HasItemInInventoryWithRarity(Rarity::LEGENDARY);
        case EncounterConditionKey::HAS_NO_MYTHIC_ITEMS:
            return !shop.HasItemInInventoryWithRarity(Rarity::MYTHIC);
        case EncounterConditionKey::MIN_LEVEL:
            return PlayerLevel() >= Number(value);
        case EncounterConditionKey::MAX_LEVEL:
            return PlayerLevel() <= Number(value);
    }
    throw std::runtime_error("IsValidEncounter: Unhandled EncounterConditionKey " + EnumToString(key));
}

// ---- answers ----

bool EncounterService::IsDialogueChoiceConditionVerified(DialogueChoiceConditionKey key,
                                                         const std::string& value) {
    const data::Game& game = CurrentGame();
    ShopManager& shop = Shop();
    // A lambda, so the player manager is needed and the value parsed only when a skill key is
    // asked. The skill must be at least the value.
    const auto skill = [&](data::PCSkill s) { return Skills().GetCurrentSkill(s) >= Number(value); };
    switch (key) {
        case DialogueChoiceConditionKey::NONE:
        case DialogueChoiceConditionKey::ALWAYS:
            return true;
        case DialogueChoiceConditionKey::NEVER:
            return false;
        case DialogueChoiceConditionKey::OUTCOME:
            return HasOutcome(value);
        case DialogueChoiceConditionKey::NOT_OUTCOME:
            return !HasOutcome(value);
        case DialogueChoiceConditionKey::HAS_BRAINWASHER_POWER:
            return game.BrainwashAvailable() > 0;
        case DialogueChoiceConditionKey::HAS_CASH:
            return game.Cash() >= Number(value);
        case DialogueChoiceConditionKey::HAS_FAKES:
            return shop.HasKnownFakesInInventory();
        case DialogueChoiceConditionKey::HAS_NO_FAKES:
            return !shop.HasKnownFakesInInventory();
        case DialogueChoiceConditionKey::HAS_CHARISMA:
            return skill(data::PCSkill::CHARISMA);
        case DialogueChoiceConditionKey::HAS_COMPETENCE:
            return skill(data::PCSkill::COMPETENCE);
        case DialogueChoiceConditionKey::HAS_INSIGHT:
            return skill(data::PCSkill::INSIGHT);
        case DialogueChoiceConditionKey::HAS_LUCK:
            return skill(data::PCSkill::LUCK);
        case DialogueChoiceConditionKey::MIN_LEVEL:
            return PlayerLevel() >= Number(value);
        case DialogueChoiceConditionKey::MAX_LEVEL:
            return PlayerLevel() <= Number(value);
        case DialogueChoiceConditionKey::HAS_EPIC_ITEMS:
            return shop.HasItemInInventoryWithRarity(Rarity::EPIC);
        case DialogueChoiceConditionKey::HAS_NO_EPIC_ITEMS:
            return !shop.HasItemInInventoryWithRarity(Rarity::EPIC);
        case DialogueChoiceConditionKey::HAS_LEGENDARY_ITEMS:
            return shop.HasItemInInventoryWithRarity(Rarity::LEGENDARY);
        case DialogueChoiceConditionKey::HAS_NO_LEGENDARY_ITEMS:
            return !shop.HasItemInInventoryWithRarity(Rarity::LEGENDARY);
        case DialogueChoiceConditionKey::HAS_MYTHIC_ITEMS:
            return shop.HasItemInInventoryWithRarity(Rarity::MYTHIC);
        case DialogueChoiceConditionKey::HAS_NO_MYTHIC_ITEMS:
            return !shop.HasItemInInventoryWithRarity(Rarity::MYTHIC);
        case DialogueChoiceConditionKey::REPUTATION_MIN:
            return ReputationRank() >= RankOf(value);
        case DialogueChoiceConditionKey::REPUTATION_MAX:
            return ReputationRank() <= RankOf(value);
        case DialogueChoiceConditionKey::HAS_ITEM:
            return shop.GetNumberOfItemsInInventory() >= Number(value);
        case DialogueChoiceConditionKey::HAS_NOT_ITEM:
            // The exact opposite of HAS_ITEM for the same number: with the value 1 it holds only
            // for an empty inventory.
            return shop.GetNumberOfItemsInInventory() < Number(value);
        case DialogueChoiceConditionKey::ITEM_QUALITY:
            break;
    }
    throw std::runtime_error("DialogueChoiceConditionKey " + EnumToString(key) +
                             " not handled in DialogueChoiceConditionVerified");
}

// Runs one effect at once, with no check that the answer's condition holds; the caller has to ask
// IsDialogueChoiceConditionVerified first. Compound effects call back into this method with simple
// keys, so each part is logged separately. A throw in a later part leaves the earlier parts
// applied.
void EncounterService::ResolveDialogueEffect(DialogueChoiceEffectKey key, const std::string& value) {
    data::Log::Info("ResolveDialogueEffect - " + EnumToString(key) + " - " + value);
    data::Game& game = CurrentGame();
    switch (key) {
        case DialogueChoiceEffectKey::NONE:
            return;
        case DialogueChoiceEffectKey::OUTCOME:
            return GainOutcome(value);
        case DialogueChoiceEffectKey::LOSE_LEVEL_CASH:
            return ChangeCashByLevel(Number(value), false);
        case DialogueChoiceEffectKey::GAIN_LEVEL_CASH:
            return ChangeCashByLevel(Number(value), true);
        case DialogueChoiceEffectKey::MOD_QUEUE_2_WEEKS:
            return AddQueueEvent(Number(value));
        case DialogueChoiceEffectKey::LOSE_ITEM:
            return Shop().RemoveRandomItem(Number(value));
        case DialogueChoiceEffectKey::LOSE_MOST_VALUABLE_ITEM:
            return Shop().RemoveMostValuableItem();
        case DialogueChoiceEffectKey::CONSUME_BRAINWASH:
            return Games().ConsumeBrainwash();
        case DialogueChoiceEffectKey::RESET_ENCOUNTER:
            return Games().ResetEncounter(Number(value));
        case DialogueChoiceEffectKey::LOSE_ALL_ITEMS:
            return Shop().RemoveAllItems();
        case DialogueChoiceEffectKey::LOSE_FAKES_FOR_CASH:
            return Shop().SellAllFakesToPolice();
        case DialogueChoiceEffectKey::CHANGE_REPUTATION:
            return Games().ChangeReputation(Number(value));
        case DialogueChoiceEffectKey::RESOLVE_MAFIA1_KO:
            return ResolveMafia1KO();
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS_DENIAL:
            return ResolveMafiaBossDenial(value);
        case DialogueChoiceEffectKey::REMOVE_OUTCOME:
            return game.RemoveEncounterOuctome(data::EncounterOutcomeMethods::GetEncounterOutcome(value));
        case DialogueChoiceEffectKey::CREATE_MAFIA_FAKE:
            return CreateFakeForMafia();
        case DialogueChoiceEffectKey::PAY_MAFIA_FOR_FAKE:
            return PayMafiaForFake();
        case DialogueChoiceEffectKey::THROW_FAKES_AWAY:
            return Shop().RemoveAllFakes();
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_NO_MORE_PROTECTION:
            return ResolveMafiaNoMoreProtection();
        case DialogueChoiceEffectKey::WIN_ITEM:
            // A price paid of 0 records the items as gifts; the same goes for the rare ones, which
            // range from RARE to EPIC.
            return WinItems(Number(value), std::nullopt, Rarity::RARE, 0);
        case DialogueChoiceEffectKey::LOSE_ALL_EMP:
            return Shop().LoseAllEmployees();
        case DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS3_PAID:
            return ResolveMafiaBoss3Paid();
        case DialogueChoiceEffectKey::WIN_RARE_ITEM:
            return WinItems(Number(value), Rarity::RARE, Rarity::EPIC, 0);
        case DialogueChoiceEffectKey::RESOLVE_BOSS_IN_JAIL:
            return ResolveBossInJail();
        case DialogueChoiceEffectKey::RESOLVE_TURRETS_INSTALLED:
            return ResolveTurretsInstalled();
        case DialogueChoiceEffectKey::LOSE_BRAINWASHERS:
            return Shop().LoseAllEmployeesOfType(data::EmployeeType::BRAINWASHER);
        case DialogueChoiceEffectKey::RESET_POLICE_PATROL:
            return ResetPolicePatrol(value);
        case DialogueChoiceEffectKey::GAIN_CASH:
            return game.Earn(Number(value));
        case DialogueChoiceEffectKey::WIN_ITEM_FOR_1K_LC:
            // The value is the number of items, and 1000 is the base that the player's level
            // scales; the next key does the same with 3000.
            return WinItemsForLevelCash(Number(value), 1000);
        case DialogueChoiceEffectKey::WIN_ITEM_FOR_3K_LC:
            return WinItemsForLevelCash(Number(value), 3000);
        case DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_OK:
            return ResolvePolicePatrolOk();
        case DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_REMOVED:
            return ResolvePolicePatrolRemoved();
        case DialogueChoiceEffectKey::END_GAME:
        case DialogueChoiceEffectKey::LOSE_LOWEST_ITEMS:
            break;
    }
    throw std::runtime_error("DialogueChoiceEffectKey " + EnumToString(key) +
                             " not handled in ResolveDialogueEffect");
}

// The amount is a base that GetCashByLevel turns into cash for the player's level. The direction
// comes from gain, so content gives a positive amount for a loss as well.
void EncounterService::ChangeCashByLevel(int amount, bool gain) {
    const int cash = data::Utils::GetCashByLevel(amount, PlayerLevel());
    if (gain)
        CurrentGame().Earn(cash);
    else
        CurrentGame().Pay(cash);
}

// Makes an item from UNCOMMON to EPIC at the player's level and places it with the character at
// the counter. PayMafiaForFake later reads the item and the estimate from the same visit.
void EncounterService::CreateFakeForMafia() {
    data::NPCAssetInfo* visit = counter ? counter->CounterVisit() : nullptr;
    if (!visit) {
        data::Log::Error("CREATE_MAFIA_FAKE without a character at the counter: no fake made");
        return;
    }
    const data::Item item = ItemGeneratorService::generateNewItemOfMinAndMaxRarity(
        PlayerLevel(), Rarity::UNCOMMON, Rarity::EPIC, data::Quality::VERY_GOOD, false);
    const int estimate = Skills().EstimatePriceForItem(item, 0, false);
    visit->Npc().SetItem(item);
    visit->SetPcItemEstimatedPrice(estimate);
    visit->SetPcItemFakeRecognized(true);
    // Comes last, so that the counter receives a visit already holding the item, the estimate and
    // the recognized mark. The counter cannot be null here, because the visit was obtained from
    // it.
    counter->ShowMafiaFake(*visit);
}

// Moves the boss story on by one step per call: with MAFIA_BOSS1 already held, MAFIA_BOSS2 is
// added and the loop ends. Once all three are held, only the removal of MAFIA1_OK remains. The
// order of the list is the order of the steps.
void EncounterService::ResolveMafia1KO() {
    RemoveOutcome(EncounterOutcome::MAFIA1_OK);
    for (EncounterOutcome boss :
         {EncounterOutcome::MAFIA_BOSS1, EncounterOutcome::MAFIA_BOSS2, EncounterOutcome::MAFIA_BOSS3}) {
        if (!CurrentGame().HasEncounterOutcome(boss)) {
            AddOutcome(boss);
            return;
        }
    }
}

// The value is the reputation change. It is applied first, so a text that is not a number throws
// before either outcome is added.
void EncounterService::ResolveMafiaBossDenial(const std::string& value) {
    ResolveDialogueEffect(DialogueChoiceEffectKey::CHANGE_REPUTATION, value);
    AddOutcome(EncounterOutcome::MAFIA1_OK);
    AddOutcome(EncounterOutcome::FIGHT_DA_BOSS);
}

void EncounterService::ResolveMafiaNoMoreProtection() {
    RemoveOutcome(EncounterOutcome::MAFIA1_OK);
    AddOutcome(EncounterOutcome::NO_MORE_MAFIA_PROTECTION);
}

void EncounterService::ResolveMafiaBoss3Paid() {
    AddOutcome(EncounterOutcome::MAFIA1_OK);
    AddOutcome(EncounterOutcome::BOSS3_PAID);
}

void EncounterService::ResolveBossInJail() {
    AddOutcome(EncounterOutcome::BOSS_IN_JAIL);
    AddOutcome(EncounterOutcome::BOSS_IN_JAIL_DESCRIPTION);
}

void EncounterService::ResolveTurretsInstalled() {
    AddOutcome(EncounterOutcome::BOSS_IN_JAIL);
    AddOutcome(EncounterOutcome::RANDAL_TURRETS_INSTALLED);
}

// The whole list is parsed before the loop starts, so a bad id throws with nothing reset. For
// "12|15" encounter 12 is reset, then 15, and after that the two patrol outcomes are removed.
void EncounterService::ResetPolicePatrol(const std::string& encounterIdList) {
    for (int id : ParseIdList(encounterIdList))
        ResolveDialogueEffect(DialogueChoiceEffectKey::RESET_ENCOUNTER, std::to_string(id));
    RemoveOutcome(EncounterOutcome::NO_MORE_POLICE_PATROL);
    RemoveOutcome(EncounterOutcome::POLICE_PATROL_NOT_REMOVED);
}

// Adds BOSS_IN_JAIL, whereas ResolvePolicePatrolRemoved takes it away, so conditions that test
// that outcome change with how the patrol story ends.
void EncounterService::ResolvePolicePatrolOk() {
    AddOutcome(EncounterOutcome::BOSS_IN_JAIL);
    AddOutcome(EncounterOutcome::POLICE_PATROL_OK);
}

void EncounterService::ResolvePolicePatrolRemoved() {
    RemoveOutcome(EncounterOutcome::BOSS_IN_JAIL);
    AddOutcome(EncounterOutcome::POLICE_PATROL_REMOVED);
}

}  // namespace korv::rules
