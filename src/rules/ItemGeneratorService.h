#pragma once

#include <optional>
#include <vector>

#include "data/Item.h"
#include "data/Quality.h"
#include "data/Rarity.h"
#include "rules/ItemContent.h"

namespace korv::rules {

/// Makes every item that enters the game, step by step from the level-scaled tables, and adds the
/// feature an expert finds or a forger makes. Draws from the shared random stream in a fixed order.
class ItemGeneratorService {
public:
    static constexpr int NUMBER_OF_STARTING_UNCOMMON_ITEMS = 3;
    static constexpr int NUMBER_OF_STARTING_COMMON_ITEMS = 2;
    static constexpr int NUMBER_OF_YEAR_SLOTS = 4;
    static constexpr int STARTING_REWARD_ITEM_ID = 426;
    static constexpr int STARTING_REWARD_PERSONALITY_ID = 81;
    static constexpr int STARTING_REWARD_PRICE = 2000;

    static data::Item generateNewItem(int level);
    static data::Item generateNewItemOfMinRarity(int level, data::Rarity minimumRarity,
                                                 std::optional<data::Quality> quality = std::nullopt,
                                                 std::optional<bool> authentic = std::nullopt);
    static data::Item generateNewItemOfMaxRarity(int level, data::Rarity maximumRarity,
                                                 std::optional<data::Quality> quality = std::nullopt,
                                                 std::optional<bool> authentic = std::nullopt);
    static data::Item generateNewItemOfMinAndMaxRarity(int level, data::Rarity minimumRarity,
                                                       data::Rarity maximumRarity,
                                                       std::optional<data::Quality> quality = std::nullopt,
                                                       std::optional<bool> authentic = std::nullopt);
    /// The worker behind the others. An absent quality or authentic flag is drawn; a starting item
    /// has no feature, is dated in the newer half of its range and stays authentic without a draw.
    /// A final rarity above the maximum drops the features and dates the item again.
    static data::Item generateItem(bool startingItem, int level, std::optional<data::Rarity> minimumRarity,
                                   std::optional<data::Rarity> maximumRarity,
                                   std::optional<data::Quality> quality, std::optional<bool> authentic);
    /// Three uncommon then two common starting items at the novice's level.
    static std::vector<data::Item> generateStartingItems();
    /// Item 426 with personality 81, VERY_GOOD, this year, authentic, worth exactly 2,000.
    static data::Item generateRewardStartingItem();
    /// An item fully given by the caller: VERY_GOOD without a quality, this year for dating 0,
    /// no feature for id 0, the computed price for finalPrice 0. Raises when a row is missing.
    static data::Item generateFixedItem(int baseItemId, std::optional<data::Quality> quality, int contextId,
                                        int personalityId, int dating, bool authentic, int finalPrice);
    /// A context or personality of UNCOMMON to EPIC, weighted by the employee's level, on an item
    /// that has neither; the item is valued again. Returns whether a feature was added: an item
    /// with a feature, or a rarity the content has no row for, leaves the item as it was.
    /// Throws std::invalid_argument for a level other than 1 to 3.
    static bool AddSpecialFeature(data::Item& item, int employeeLevel);
    /// One chance test (always one draw) of the rarity's authentic chance less the running FALSE_MOD
    /// percentage.
    static bool GenerateItemAuthenticity(data::Rarity rarity);
    /// A year of the slot drawn at the level. Throws std::runtime_error for yearMax below yearMin.
    static int GetRandomYear(int yearMin, int yearMax, int level);
    static int GetRandomYearSlot(int level);
    static int GetRandomNumberOfSpecialFeature(int level);

    /// Throw std::invalid_argument for a slot outside 1 to 4.
    static float GetYearSlotBaseProbabilityRange(int slot);
    static float GetYearSlotProgressionModifier(int slot, int level);
    static float GetYearSlotProbabilityRange(int slot, int level);
    /// Throw std::invalid_argument for a number outside 0 to 2.
    static float GetNumberOfSpecialFeatureBaseProbabilityRange(int number);
    static float GetNumberOfSpecialFeatureProgressionModifier(int number, int level);
    static float GetNumberOfSpecialFeatureProbabilityRange(int number, int level);

    /// Developer diagnostics: the three feature shares at the level.
    static void LogSpecialFeatureRanges(int level);

    /// The content the generator reads: the installed one, else the content database's. Throws
    /// std::logic_error when there is neither.
    static ItemContent& Content();
    /// nullptr goes back to the content database.
    static void UseContent(ItemContent* content);
    /// nullptr: every holiday off.
    static void UseHolidaySource(const HolidaySource* source);
    static HolidayFlags CurrentHolidayFlags();

private:
    static void AssignSpecialFeature(data::Item& item, int level);
    static void AssignContext(data::Item& item, int level);
    static void AssignPersonality(data::Item& item, int level);
    /// `oldestDating`, when given, is the oldest year the dating may take.
    static void AssignYears(data::Item& item, bool startingItem, int level,
                            std::optional<int> oldestDating = std::nullopt);
    static void DateWithinMaximumRarity(data::Item& item, bool startingItem, int level, data::Rarity rarity,
                                        data::Rarity maximumRarity);
    static data::BaseItem FindBaseItemOfRarity(data::Rarity rarity);
};

/// Puts a content source in place for a scope; for tests and benchmarks.
class ScopedItemContent {
public:
    explicit ScopedItemContent(ItemContent& content);
    ~ScopedItemContent();
    ScopedItemContent(const ScopedItemContent&) = delete;
    ScopedItemContent& operator=(const ScopedItemContent&) = delete;

private:
    ItemContent* previous_;
};

}  // namespace korv::rules
