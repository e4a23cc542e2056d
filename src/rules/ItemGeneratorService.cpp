/*
 * Builds random items from content rows, makes fixed ones from given ids, and adds a feature to an
 * existing item. A random item gets its quality, base row, special features, dating, final rarity,
 * authenticity and price in that order, because later steps read what earlier ones set. The
 * chances of year slots and feature counts come from small tables shifted by the level, and rows
 * come through Content(), which prefers an installed source to the database. The content and
 * holiday pointers are shared by all calls, and authenticity also depends on the running game's
 * events when there is a game.
 */
#include "rules/ItemGeneratorService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/Clock.h"
#include "data/EventEffect.h"
#include "data/Log.h"
#include "data/PCLevel.h"
#include "data/RandomStream.h"
#include "data/RarityMethods.h"
#include "data/Utils.h"
#include "rules/DataServiceItemContent.h"
#include "rules/GameManager.h"
#include "rules/ProbabilityWalk.h"
#include "rules/QualityGeneratorService.h"
#include "rules/RarityGeneratorService.h"
#include "storage/DatabaseManager.h"

namespace korv::rules {

using data::Item;
using data::Rarity;

namespace {

// One row of a chance table: the chance at level L is base + increment x (L - 1). In each table
// the bases add up to 1 and the increments to 0, so the shares still total 1 at a higher level; a
// change to one row needs a matching change in another. At level 5 the year slots get 0.12, 0.18,
// 0.24 and 0.46, and the feature counts 0.68, 0.24 and 0.08.
struct Share {
    float base;
    float increment;
};

// Slots 1 (the oldest quarter of the range) to 4 (the newest).
constexpr std::array<Share, 4> YEAR_SLOT_SHARES{{
    {0.0f, 0.03f},
    {0.0f, 0.045f},
    {0.1f, 0.035f},
    {0.9f, -0.11f},
}};

// Zero, one or two features.
constexpr std::array<Share, 3> SPECIAL_FEATURE_SHARES{{
    {0.96f, -0.07f},
    {0.04f, 0.05f},
    {0.0f, 0.02f},
}};

// The weights of UNCOMMON, RARE and EPIC for an employee of level 1, 2 and 3.
constexpr std::array<std::array<float, 3>, 3> EMPLOYEE_FEATURE_WEIGHTS{{
    {4.0f, 3.0f, 1.0f},
    {2.0f, 4.0f, 2.0f},
    {1.0f, 3.0f, 4.0f},
}};

// Not owned; while null, Content() turns to the database.
ItemContent* installedContent = nullptr;
// Not owned; while null, all four holiday flags count as off.
const HolidaySource* holidaySource = nullptr;

// Slots count from 1 and the table from 0, hence the shift. `what` ends the exception's message,
// so that it names the query that failed.
const Share& SlotShare(int slot, const char* what) {
    if (slot < 1 || slot > ItemGeneratorService::NUMBER_OF_YEAR_SLOTS)
        throw std::invalid_argument("YearSlot " + std::to_string(slot) + what);
    return YEAR_SLOT_SHARES[static_cast<std::size_t>(slot - 1)];
}

const Share& FeatureShare(int number, const char* what) {
    if (number < 0 || number >= static_cast<int>(SPECIAL_FEATURE_SHARES.size()))
        throw std::invalid_argument("NumberOfSpecialFeature " + std::to_string(number) + what);
    return SPECIAL_FEATURE_SHARES[static_cast<std::size_t>(number)];
}

std::string RarityName(Rarity rarity) {
    return data::RarityMethods::getDescription(rarity);
}

void LogMissingContext(Rarity rarity, int yearMin, int yearMax) {
    data::Log::Error("Generated context is null, rarity: " + RarityName(rarity) +
                     ", yearMin: " + std::to_string(yearMin) + ", yearMax: " + std::to_string(yearMax));
}

void LogMissingPersonality(Rarity rarity, int yearMin) {
    data::Log::Error("Generated personality is null, rarity: " + RarityName(rarity) +
                     ", yearMin: " + std::to_string(yearMin));
}

// A range of one year is valid; only an end before the start is logged and thrown.
void CheckYearRange(int yearMin, int yearMax) {
    if (yearMax >= yearMin)
        return;
    data::Log::Error("Invalid date range - YearMin: " + std::to_string(yearMin) +
                     ", YearMax: " + std::to_string(yearMax));
    throw std::runtime_error("Dating extraction: invalid year range");
}

// Rounds down for negative years too, where a plain cast would round towards zero: -2.5 gives -3,
// not -2.
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

// Halves rounding down, since integer division rounds a negative sum towards zero: -5 gives -3,
// where -5 / 2 would give -2.
int FloorHalf(int sum) {
    return sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
}

// How often a row that cannot be dated within a maximum rarity is drawn again.
constexpr int BASE_ITEM_TRIES_FOR_MAXIMUM_RARITY = 10;
// A dating's rarity is the quarter of its row's span that holds it, COMMON for the newest.
constexpr std::int64_t YEAR_RARITY_QUARTERS = 4;

// The oldest dating of the row whose year rarity stays at or below the maximum: within the k
// newest quarters, the newest k x span / 4 whole years. None when even the newest year is too rare.
std::optional<int> OldestDatingAtMost(const data::BaseItem& row, Rarity maximum) {
    const std::int64_t quarters = static_cast<int>(maximum);
    // From the fourth quarter on the whole span is allowed, so even a row of a single year passes.
    if (quarters >= YEAR_RARITY_QUARTERS)
        return row.YearMin();
    // Widened before subtracting, so that neither the span nor its product with the quarters
    // overflows an int.
    const std::int64_t width = static_cast<std::int64_t>(row.YearMax()) - row.YearMin() + 1;
    // Rounds down to whole years. For 1900 to 1999 and a maximum of value 2, 2 x 100 / 4 = 50
    // years remain and the oldest dating is 1950. For a single year and value 3, 3 x 1 / 4 = 0, so
    // there is none.
    const std::int64_t years = quarters * width / YEAR_RARITY_QUARTERS;
    if (years < 1)
        return std::nullopt;
    return static_cast<int>(std::max<std::int64_t>(row.YearMin(), row.YearMax() - years + 1));
}

}  // namespace

// ---- tables ----

float ItemGeneratorService::GetYearSlotBaseProbabilityRange(int slot) {
    return SlotShare(slot, " has no base probability range").base;
}

// Level 1 is the base line: its modifier is 0 and the base share applies as it stands.
float ItemGeneratorService::GetYearSlotProgressionModifier(int slot, int level) {
    return SlotShare(slot, " has no progression modifier").increment * static_cast<float>(level - 1);
}

float ItemGeneratorService::GetYearSlotProbabilityRange(int slot, int level) {
    return GetYearSlotBaseProbabilityRange(slot) + GetYearSlotProgressionModifier(slot, level);
}

float ItemGeneratorService::GetNumberOfSpecialFeatureBaseProbabilityRange(int number) {
    return FeatureShare(number, " has no base probability range").base;
}

float ItemGeneratorService::GetNumberOfSpecialFeatureProgressionModifier(int number, int level) {
    return FeatureShare(number, " has no progression modifier").increment * static_cast<float>(level - 1);
}

float ItemGeneratorService::GetNumberOfSpecialFeatureProbabilityRange(int number, int level) {
    return GetNumberOfSpecialFeatureBaseProbabilityRange(number) +
           GetNumberOfSpecialFeatureProgressionModifier(number, level);
}

// Computes the four shares for the level, then lets one random value pick among them. The walk
// gives an index from 0, turned back into a slot from 1; a value that no share takes is an error,
// not a default slot.
int ItemGeneratorService::GetRandomYearSlot(int level) {
    std::array<float, YEAR_SLOT_SHARES.size()> shares{};
    for (int slot = 1; slot <= NUMBER_OF_YEAR_SLOTS; ++slot)
        shares[static_cast<std::size_t>(slot - 1)] = GetYearSlotProbabilityRange(slot, level);
    const float r = data::RandomStream::Value();
    const auto taken = ProbabilityWalk::Walk(shares, r, 0, shares.size());
    if (!taken)
        throw std::logic_error("The random value " + ProbabilityWalk::FloatText(r) +
                               " has no yearSlot equivalent");
    return static_cast<int>(*taken) + 1;
}

// Works as GetRandomYearSlot does, except that the index taken is itself the number of features
// and needs no shift.
int ItemGeneratorService::GetRandomNumberOfSpecialFeature(int level) {
    std::array<float, SPECIAL_FEATURE_SHARES.size()> shares{};
    for (std::size_t number = 0; number < shares.size(); ++number)
        shares[number] = GetNumberOfSpecialFeatureProbabilityRange(static_cast<int>(number), level);
    const float r = data::RandomStream::Value();
    const auto taken = ProbabilityWalk::Walk(shares, r, 0, shares.size());
    if (!taken)
        throw std::logic_error("The random value " + ProbabilityWalk::FloatText(r) +
                               " has no specialFeatureNumber equivalent");
    return static_cast<int>(*taken);
}

void ItemGeneratorService::LogSpecialFeatureRanges(int level) {
    data::Log::Info("Probability to have special feature for level " +
                    data::EnumToString(static_cast<data::PCLevel>(level)) + ":\nzeroProbability = " +
                    ProbabilityWalk::FloatText(GetNumberOfSpecialFeatureProbabilityRange(0, level)) +
                    "\noneProbability = " +
                    ProbabilityWalk::FloatText(GetNumberOfSpecialFeatureProbabilityRange(1, level)) +
                    "\ntwoProbability = " +
                    ProbabilityWalk::FloatText(GetNumberOfSpecialFeatureProbabilityRange(2, level)));
}

// ---- new items ----

Item ItemGeneratorService::generateNewItem(int level) {
    return generateItem(false, level, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

// The minimum bounds only the rarity drawn for the base row; unlike a maximum, it is not compared
// again with the final rarity.
Item ItemGeneratorService::generateNewItemOfMinRarity(int level, Rarity minimumRarity,
                                                      std::optional<data::Quality> quality,
                                                      std::optional<bool> authentic) {
    return generateItem(false, level, minimumRarity, std::nullopt, quality, authentic);
}

Item ItemGeneratorService::generateNewItemOfMaxRarity(int level, Rarity maximumRarity,
                                                      std::optional<data::Quality> quality,
                                                      std::optional<bool> authentic) {
    return generateItem(false, level, std::nullopt, maximumRarity, quality, authentic);
}

Item ItemGeneratorService::generateNewItemOfMinAndMaxRarity(int level, Rarity minimumRarity,
                                                            Rarity maximumRarity,
                                                            std::optional<data::Quality> quality,
                                                            std::optional<bool> authentic) {
    return generateItem(false, level, minimumRarity, maximumRarity, quality, authentic);
}

// Both bounds steer the rarity draw, and the maximum is checked once more after dating. Starting
// items get no special feature and stay authentic, whatever `authentic` holds. A given quality or
// authenticity replaces its random roll.
Item ItemGeneratorService::generateItem(bool startingItem, int level, std::optional<Rarity> minimumRarity,
                                        std::optional<Rarity> maximumRarity,
                                        std::optional<data::Quality> quality, std::optional<bool> authentic) {
    Item item;
    item.SetAuthentic(true);
    item.SetQuality(quality ? *quality : QualityGeneratorService::GenerateItemQuality(level));
    const Rarity rarity = RarityGeneratorService::generateItemRarity(level, minimumRarity, maximumRarity);
    // The row must be in place before features and years, since both read its span.
    item.SetBaseItem(FindBaseItemOfRarity(rarity));
    if (!startingItem)
        AssignSpecialFeature(item, level);
    // Comes after the features, whose years narrow the range the dating is picked from.
    AssignYears(item, startingItem, level);
    item.AssignFinalRarity();
    // Features and dating can lift the final rarity above the one drawn, so an item over the
    // maximum is dated again under a limit.
    if (maximumRarity && item.FinalRarity() > *maximumRarity)
        DateWithinMaximumRarity(item, startingItem, level, rarity, *maximumRarity);
    // Waits for the settled final rarity, because the chance of being authentic is looked up by
    // it.
    if (!startingItem)
        item.SetAuthentic(authentic ? *authentic : GenerateItemAuthenticity(item.FinalRarity()));
    item.AssignFinalPrice();
    return item;
}

// Tries the drawn rarity, then its neighbours at growing distance. For RARE without rows it asks
// for UNCOMMON, then EPIC, then the rarities two steps away. The substitute may lie outside the
// bounds the rarity was drawn within, as they are not known here.
data::BaseItem ItemGeneratorService::FindBaseItemOfRarity(Rarity rarity) {
    const HolidayFlags holidays = CurrentHolidayFlags();
    if (auto found = Content().FindRandomBaseItemOfRarity(rarity, holidays))
        return *found;
    data::Log::Warning("Generated baseItem is null, rarity: " + RarityName(rarity));
    // The nearest rarity that has rows, the lower one first on a tie, so that an item never
    // comes out without its catalogue row.
    const int drawn = static_cast<int>(rarity);
    for (int distance = 1; distance < static_cast<int>(Rarity::MYTHIC); ++distance) {
        for (const int candidate : {drawn - distance, drawn + distance}) {
            if (candidate < static_cast<int>(Rarity::COMMON) || candidate > static_cast<int>(Rarity::MYTHIC))
                continue;
            if (auto found = Content().FindRandomBaseItemOfRarity(static_cast<Rarity>(candidate), holidays)) {
                data::Log::Warning("Using a base item of rarity " +
                                   RarityName(static_cast<Rarity>(candidate)) + " instead");
                return *found;
            }
        }
    }
    // Reached when no rarity tried has a row left under the current holiday flags.
    throw std::runtime_error("The content has no base item of any rarity");
}

void ItemGeneratorService::AssignSpecialFeature(Item& item, int level) {
    const int number = GetRandomNumberOfSpecialFeature(level);
    switch (number) {
        case 0:
            return;
        case 1:
            // A single feature is a context or a personality, decided by a coin toss.
            if (data::Utils::coinToss())
                AssignContext(item, level);
            else
                AssignPersonality(item, level);
            return;
        case 2:
            // The context goes first because AssignPersonality reads its first year.
            AssignContext(item, level);
            AssignPersonality(item, level);
            return;
        default:
            throw std::logic_error("Generated NumberOfSpecialFeature " + std::to_string(number) +
                                   " is wrong");
    }
}

// Asks for a context that overlaps the row's span, so the two always share at least one year for
// AssignYears. A row of 1900 to 1950 with a context of 1940 to 1960 leaves 1940 to 1950.
void ItemGeneratorService::AssignContext(Item& item, int level) {
    const Rarity rarity = RarityGeneratorService::generateSpecialFeatureRarity(level);
    const data::BaseItem& baseItem = *item.BaseItem();
    const int yearMin = baseItem.YearMin();
    const int yearMax = baseItem.YearMax();
    // When nothing matches, the item goes on without a context, so it can end up with fewer
    // features than were drawn.
    item.SetContext(Content().FindRandomContextOfRarity(rarity, yearMin, yearMax));
    if (!item.HasContext())
        LogMissingContext(rarity, yearMin, yearMax);
}

void ItemGeneratorService::AssignPersonality(Item& item, int level) {
    const Rarity rarity = RarityGeneratorService::generateSpecialFeatureRarity(level);
    int yearMin = item.BaseItem()->YearMin();
    // The personality must last into the years the context leaves open. With a row from 1900 and a
    // context from 1940, one that ended in 1930 would leave AssignYears an empty range, which
    // throws.
    if (item.HasContext())
        yearMin = std::max(yearMin, item.Context()->YearMin());
    item.SetPersonality(Content().FindRandomPersonalityOfRarity(rarity, yearMin));
    if (!item.HasPersonality())
        LogMissingPersonality(rarity, yearMin);
}

// Dates an item that came out too rare again, without features and no older than the maximum
// allows. The row may be replaced, the quality stays.
void ItemGeneratorService::DateWithinMaximumRarity(Item& item, bool startingItem, int level, Rarity rarity,
                                                   Rarity maximumRarity) {
    // Dropped before dating, because a feature's last year could override the limit: with an
    // oldest dating of 1950 and a context ending in 1930, the clamp in AssignYears would fall back
    // to 1930.
    item.SetContext(std::nullopt);
    item.SetPersonality(std::nullopt);
    std::optional<int> oldest = OldestDatingAtMost(*item.BaseItem(), maximumRarity);
    // A row whose span no dating keeps low enough (a single year is always EPIC by its dating)
    // gives way to another row of the drawn rarity.
    for (int tries = 0; !oldest && tries < BASE_ITEM_TRIES_FOR_MAXIMUM_RARITY; ++tries) {
        // Draws by the rarity of the first row, so the item keeps its place in the rarity draw;
        // the same row may come up again.
        item.SetBaseItem(FindBaseItemOfRarity(rarity));
        oldest = OldestDatingAtMost(*item.BaseItem(), maximumRarity);
    }
    // Logged without stopping: the last row drawn is kept and AssignYears dates it with no limit,
    // so the item can still exceed the maximum.
    if (!oldest)
        data::Log::Error("No dating keeps base item " + std::to_string(item.BaseItem()->Id()) +
                         " at or below " + RarityName(maximumRarity));
    AssignYears(item, startingItem, level, oldest);
    item.AssignFinalRarity();
}

// Picks the dating from the years shared by the row, the context and the personality. A
// personality limits only the end, since its start is not looked at.
void ItemGeneratorService::AssignYears(Item& item, bool startingItem, int level,
                                       std::optional<int> oldestDating) {
    const data::BaseItem& baseItem = *item.BaseItem();
    int yearMin = baseItem.YearMin();
    int yearMax = baseItem.YearMax();
    if (item.HasContext()) {
        yearMin = std::max(yearMin, item.Context()->YearMin());
        yearMax = std::min(yearMax, item.Context()->YearMax());
    }
    if (item.HasPersonality())
        yearMax = std::min(yearMax, item.Personality()->YearMax());
    // Must come before the clamp below, which needs a lower bound no greater than the upper one.
    CheckYearRange(yearMin, yearMax);
    // Starting items come from the newer half of their range.
    if (startingItem)
        yearMin = FloorHalf(yearMin + yearMax);
    // The limit can only move the start later, never past the end. A starting item of 1900 to 1999
    // begins at 1949; a limit of 1975 raises that to 1975, while one of 1930 leaves 1949.
    if (oldestDating)
        yearMin = std::clamp(*oldestDating, yearMin, yearMax);
    item.SetDating(GetRandomYear(yearMin, yearMax, level));
}

int ItemGeneratorService::GetRandomYear(int yearMin, int yearMax, int level) {
    CheckYearRange(yearMin, yearMax);
    const int slot = GetRandomYearSlot(level);
    const int width = yearMax - yearMin + 1;
    // Too few years for four quarters, so the slot itself counts up from the first year and stops
    // at the last: 1990 to 1992 gives 1990, 1991, 1992 and 1992 for slots 1 to 4.
    if (width <= 3)
        return std::min(yearMax, yearMin + slot - 1);
    const float quarter = static_cast<float>(width) * 0.25f;
    int low = FloorToInt(quarter * static_cast<float>(slot - 1) + static_cast<float>(yearMin));
    // The newest slot ends at yearMax itself, so rounding cannot cut off the last year.
    int high = slot == NUMBER_OF_YEAR_SLOTS
                   ? yearMax
                   : FloorToInt(quarter * static_cast<float>(slot) + static_cast<float>(yearMin) - 1.0f);
    // A float holds whole numbers exactly only up to 16,777,216, so for years of greater magnitude
    // rounding can carry a bound past the range. The start then falls back to the whole range's
    // first year.
    if (low > yearMax) {
        data::Log::Info("tempYearMin is more than yearMax, year algorithm is going to approximate...");
        low = yearMin;
    }
    if (high > yearMax) {
        data::Log::Info("tempYearMax " + std::to_string(high) + " is more than yearMax " +
                        std::to_string(yearMax) + ", slot " + std::to_string(slot) + " and width " +
                        ProbabilityWalk::FloatText(quarter) + " : algorithm is going to approximate...");
        high = yearMax;
    }
    return data::RandomStream::Range(low, high + 1);
}

// The events' modifier counts in percentage points: a sum of 10 takes 0.10 off the rarity's chance
// of being authentic. With no manager or no game it is 0, so items can be generated before a game
// exists.
bool ItemGeneratorService::GenerateItemAuthenticity(Rarity rarity) {
    const GameManager* manager = GameManager::Instance();
    const int falseModifier =
        manager && manager->HasGame() ? manager->GetDirectEventModifier(data::EventEffect::FALSE_MOD) : 0;
    return data::Utils::probabilityCheck(data::RarityMethods::getAuthenticProbabilityRange(rarity) -
                                         static_cast<float>(falseModifier) / 100.0f);
}

// ---- starting and fixed items ----

std::vector<Item> ItemGeneratorService::generateStartingItems() {
    // Equal minimum and maximum pin each group to one rarity, and the maximum also brings the
    // second dating of generateItem into play. The uncommon items come first in the list.
    constexpr int NOVICE = static_cast<int>(data::PCLevel::NOVICE);
    std::vector<Item> items;
    for (int i = 0; i < NUMBER_OF_STARTING_UNCOMMON_ITEMS; ++i)
        items.push_back(
            generateItem(true, NOVICE, Rarity::UNCOMMON, Rarity::UNCOMMON, std::nullopt, std::nullopt));
    for (int i = 0; i < NUMBER_OF_STARTING_COMMON_ITEMS; ++i)
        items.push_back(
            generateItem(true, NOVICE, Rarity::COMMON, Rarity::COMMON, std::nullopt, std::nullopt));
    return items;
}

// The zeros mean no context and a dating in the current year; the price is given, not computed.
Item ItemGeneratorService::generateRewardStartingItem() {
    return generateFixedItem(STARTING_REWARD_ITEM_ID, data::Quality::VERY_GOOD, 0,
                             STARTING_REWARD_PERSONALITY_ID, 0, true, STARTING_REWARD_PRICE);
}

// Zero stands for "not given": no context, no personality, the current year, a computed price. A
// dating of year 0 or a fixed price of 0 therefore cannot be asked for. No step here is random.
Item ItemGeneratorService::generateFixedItem(int baseItemId, std::optional<data::Quality> quality,
                                             int contextId, int personalityId, int dating, bool authentic,
                                             int finalPrice) {
    Item item;
    item.SetQuality(quality ? *quality : data::Quality::VERY_GOOD);
    item.SetBaseItem(Content().FindBaseItem(baseItemId));
    if (contextId != 0)
        item.SetContext(Content().FindItemContext(contextId));
    if (personalityId != 0)
        item.SetPersonality(Content().FindItemPersonality(personalityId));
    item.SetDating(dating != 0 ? dating : data::Clock::CurrentYear());
    item.AssignFinalRarity();
    item.SetAuthentic(authentic);
    if (finalPrice != 0)
        item.SetFinalPrice(finalPrice);
    else
        item.AssignFinalPrice();
    return item;
}

// ---- features added later ----

bool ItemGeneratorService::AddSpecialFeature(Item& item, int employeeLevel) {
    // Accepts only an item with a base row and no feature yet. On this and the other false returns
    // the item is left unchanged.
    if (!item.BaseItem() || item.HasContext() || item.HasPersonality()) {
        data::Log::Error("Skipping addSpecialFeature because item is null or already has a feature!");
        return false;
    }
    const bool context = data::Utils::coinToss();
    if (employeeLevel < 1 || employeeLevel > static_cast<int>(EMPLOYEE_FEATURE_WEIGHTS.size()))
        throw std::invalid_argument("AddSpecialFeature - Unknown employeeLevel " +
                                    std::to_string(employeeLevel));
    const auto& weights = EMPLOYEE_FEATURE_WEIGHTS[static_cast<std::size_t>(employeeLevel - 1)];
    // At level 1 the weights 4, 3 and 1 of 8 give UNCOMMON 50%, RARE 37.5% and EPIC 12.5%; level 3
    // turns the outer two round. Should no index come back, UNCOMMON is used.
    const int index = data::Utils::GetWeightedRandomIndex(weights).value_or(0);
    const auto rarity = static_cast<Rarity>(static_cast<int>(Rarity::UNCOMMON) + index);
    // The feature is fitted to the year the item already has, so the dating never needs to change.
    const int year = item.Dating();
    if (context) {
        auto found = Content().FindRandomContextOfRarity(rarity, year, year);
        // A row with id 0 counts as not found, just like an empty result.
        if (!found || found->Id() == 0) {
            LogMissingContext(rarity, year, year);
            return false;
        }
        item.SetContext(std::move(found));
    } else {
        auto found = Content().FindRandomPersonalityOfRarity(rarity, year);
        if (!found || found->Id() == 0) {
            LogMissingPersonality(rarity, year);
            return false;
        }
        item.SetPersonality(std::move(found));
    }
    // Rarity, price and description date from before the feature, so all three are renewed, the
    // rarity ahead of the price as in generateItem.
    item.AssignFinalRarity();
    item.AssignFinalPrice();
    item.ResetDescription();
    return true;
}

// ---- sources ----

ItemContent& ItemGeneratorService::Content() {
    if (installedContent)
        return *installedContent;
    // Rebuilt at each call, so that it follows the database manager's present data service. Use
    // the returned reference at once and do not keep it past the next call.
    static std::optional<DataServiceItemContent> database;
    storage::DatabaseManager* manager = storage::DatabaseManager::Instance();
    if (!manager)
        throw std::logic_error("No content database to generate items from");
    database.emplace(manager->GetDataService());
    return *database;
}

// Takes no ownership: the content must live until another is set. nullptr goes back to the
// database.
void ItemGeneratorService::UseContent(ItemContent* content) {
    installedContent = content;
}

// The source is asked again at each base row search, so it must stay alive while set; nullptr
// turns the holidays off.
void ItemGeneratorService::UseHolidaySource(const HolidaySource* source) {
    holidaySource = source;
}

HolidayFlags ItemGeneratorService::CurrentHolidayFlags() {
    return holidaySource ? holidaySource->GetHolidayFlags() : HolidayFlags{};
}

// The earlier pointer is saved before the body replaces it, which lets scopes nest; they must end
// in reverse order for each to restore the right one.
ScopedItemContent::ScopedItemContent(ItemContent& content) : previous_(installedContent) {
    ItemGeneratorService::UseContent(&content);
}

// Puts back what was installed before, which may be nullptr and so the database.
ScopedItemContent::~ScopedItemContent() {
    ItemGeneratorService::UseContent(previous_);
}

}  // namespace korv::rules
