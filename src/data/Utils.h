#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/Clock.h"
#include "data/Color.h"
#include "data/ConfidenceLevel.h"
#include "data/CultureInfo.h"
#include "data/DebugText.h"

namespace korv::data {

class Employee;

/// Stateless operations shared by every part of the game. Random numbers come from the shared
/// RandomStream, times from the Clock; the number and order of draws is behaviour.
class Utils {
public:
    /// A chance test that always consumes one draw: never below 0.0001, always from 0.9999.
    static bool probabilityCheck(float probability);
    /// The same test on a value the caller drew; draws nothing.
    static bool probabilityCheck(float randomValue, float probability);
    /// True when one draw is at or below 0.5.
    static bool coinToss();
    /// 0 for an empty list (no draw), else a uniform index from 0 to size - 1.
    static int getRandomIndexForList(int size);
    /// 0 for an empty table (no draw), else a uniform row number from 1 to size.
    static int getRandomIndexForTable(int size);

    /// The step of the price's band on the 1-2-5 ladder (1 below 100 ... 1,000,000 from 50,000,000).
    static int GetCounterOfferIncrement(int price);
    /// The price moved to a multiple of the increment: toward zero, or one increment beyond that
    /// when rounding up. Increment 0 is the price's own step. A result past the int range is held
    /// at the last multiple that fits.
    static int GetPriceRoundedByIncrement(int price, int increment, bool roundUp);

    /// Weeks of seven days from day 1: days 1 to 7 are week 1.
    static int GetWeekNumber(int day);
    /// 1 to 7.
    static int GetDayOfWeekNumber(int day);
    static bool IsFirstDayOfWeek(int day);
    static bool IsLastDayOfWeek(int day);
    /// The first day of the week after the day's week.
    static int GetNextFirstDayOfWeek(int day);

    /// The culture of the display language; "en-US", with an error logged, when there is no
    /// localization service or its language is none of the seven.
    static CultureInfo GetCurrentCultureInfo();
    /// The number with its group separators (four-digit ones too) in the current culture.
    static std::string GetLocalizedStringForNumber(int number);
    /// "$ " followed by the number text.
    static std::string GetLocalizedStringForMoney(int amount);
    /// The short date with the time to the second, in the current culture.
    static std::string GetLocalizedStringForDate(const LocalDateTime& dateTime);
    /// The local time now as yyyyMMddHHmmssffff.
    static std::string GetTimestamp();

    /// "#RRGGBB"; alpha is ignored.
    static std::string ColorToHex(const Color& color);
    /// Clamped to 0 to 1, times 255, truncated.
    static std::uint8_t ToByte(float value);

    /// "*EMPTY*" for a missing or empty list, else each element's debug text followed by ",".
    template <class Range>
    static std::string ArrayToString(const Range* values) {
        return values ? DebugText::OfList(*values) : "*EMPTY*";
    }
    template <class Range>
    static std::string ArrayToString(const Range& values) {
        return DebugText::OfList(values);
    }
    /// "{key=value,key=value}" in the dictionary's order.
    template <class Map>
    static std::string DictionaryToString(const Map& entries) {
        return DebugText::OfDictionary(entries);
    }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
    static std::string BoolToString(bool value) { return value ? "True" : "False"; }

    static bool IsAndroidPlatform();
    static bool IsAndroidPlatformOrTarget();
    static bool IsIOSPlatform();
    static bool IsIOSPlatformOrTarget();
    static bool IsMobilePlatform();
    static bool IsMobilePlatformOrTarget();
    /// The Windows desktop player's behaviours: the Desktop profile.
    static bool IsWindows64PlatformOrTarget();

    /// A value from min to max, normally distributed around their middle with a standard
    /// deviation of half the range over the level's two-sided quantile. Each try takes two draws
    /// (Box-Muller); values outside the range are drawn again. Throws std::invalid_argument when
    /// min is above max.
    static float GetBoundedNormalRandom(float min, float max, ConfidenceLevel level);
    /// The two-sided standard normal quantile of a confidence level (1.9600 for 95 %).
    static float GetTwoSidedNormalQuantile(ConfidenceLevel level);
    /// An index drawn with probability proportional to its weight (one draw); none, with an error
    /// logged and no draw, when no weight is positive. Weights at or below 0 are never chosen.
    static std::optional<int> GetWeightedRandomIndex(std::span<const float> weights);

    /// The amount scaled by the level's cash multiplier (1 at NOVICE ... 45 at GRANDMASTER),
    /// halves to even; a result past the int range is held at its limit.
    static int GetCashByLevel(int baseAmount, int level);
    /// The first employee of the highest level, or nullptr for an empty list.
    static const Employee* GetHighestLevelEmployee(std::span<const Employee> employees);
    /// Whether the nickname, upper-cased, is exactly one of the test nicknames
    /// (GlobalConstants::TEST_NICK_LIST).
    static bool IsTestNickname(std::string_view nickname);

    /// Open, through the platform, the product's store page, the sequel's store page and the
    /// rating page of the current platform (GlobalConstants).
    static void OpenStoreURL();
    static void OpenTolmarStoreURL();
    static void OpenRateUsURL();
    /// Opens a page through the platform's link opener; with none in place it is only logged.
    static void OpenURL(const std::string& url);
    using UrlOpener = std::function<void(const std::string& url)>;
    /// The platform services put theirs in place; an empty one takes it away.
    static void UseUrlOpener(UrlOpener opener);
};

}  // namespace korv::data
