/*
 * Gathers chance tests, price steps, calendar arithmetic, culture-aware texts, platform questions
 * and link opening as static functions. Number, money and date texts first ask
 * GetCurrentCultureInfo for the culture, then let ICU lay them out. The random functions share one
 * RandomStream, so adding, dropping or reordering a draw shifts the results of later ones. The
 * state kept here is a number formatter cache for each thread and the one link opener.
 */
#include "data/Utils.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "data/DisplayLanguage.h"
#include "data/Employee.h"
#include "data/GlobalConstants.h"
#include "data/Log.h"
#include "data/PCLevelMethods.h"
#include "data/Platform.h"
#include "data/RandomStream.h"

namespace korv::data {

namespace {

constexpr float NEVER_PROBABILITY = 0.0001f;
constexpr float ALWAYS_PROBABILITY = 0.9999f;
constexpr std::string_view DEFAULT_CULTURE = "en-US";

struct PriceBand {
    int below;
    int step;
};

// Must stay in ascending order, as the first band whose limit lies above the price wins. The
// limits are exclusive: 99 has step 1, 100 already has step 2.
constexpr std::array<PriceBand, 18> PRICE_LADDER{{
    {100, 1},
    {200, 2},
    {500, 5},
    {1'000, 10},
    {2'000, 20},
    {5'000, 50},
    {10'000, 100},
    {20'000, 200},
    {50'000, 500},
    {100'000, 1'000},
    {200'000, 2'000},
    {500'000, 5'000},
    {1'000'000, 10'000},
    {2'000'000, 20'000},
    {5'000'000, 50'000},
    {10'000'000, 100'000},
    {20'000'000, 200'000},
    {50'000'000, 500'000},
}};
constexpr int TOP_STEP = 1'000'000;

// Names are matched exactly, case included; a display language without a row here falls back to
// DEFAULT_CULTURE.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> LANGUAGE_CULTURES{{
    {"Italian", "it-IT"},
    {"Spanish", "es-ES"},
    {"German", "de-DE"},
    {"French", "fr-FR"},
    {"Portuguese", "pt-PT"},
    {"Turkish", "tr-TR"},
    {"English", "en-US"},
}};

// The last multiple of the step on the near side of the int range's end.
int HoldInIntRange(std::int64_t value, std::int64_t step) {
    const std::int64_t size = step < 0 ? -step : step;
    // With a step of 1,000,000, anything past the top becomes 2,147,000,000, still a multiple,
    // which a plain clamp to INT_MAX would not give.
    if (value > INT_MAX)
        return static_cast<int>(INT_MAX - INT_MAX % size);
    if (value < INT_MIN)
        return static_cast<int>(INT_MIN - INT_MIN % size);
    return static_cast<int>(value);
}

// A tag that ICU cannot parse gives the US locale, so callers need no error path.
icu::Locale LocaleOf(const CultureInfo& culture) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(culture.Name(), status);
    return U_SUCCESS(status) ? locale : icu::Locale::getUS();
}

// Building a formatter costs far more than using one, and prices are written every frame: one per
// culture and thread (a formatter is immutable, but the map is not shared).
const icu::number::LocalizedNumberFormatter& NumberFormatterOf(const CultureInfo& culture) {
    // Map nodes do not move when others are added, so a returned reference stays valid for later
    // calls, but only as long as the calling thread lives.
    thread_local std::map<std::string, icu::number::LocalizedNumberFormatter> formatters;
    auto it = formatters.find(culture.Name());
    if (it == formatters.end()) {
        // Aligned grouping: the cultures that leave four digits ungrouped by default group them too.
        auto formatter = icu::number::NumberFormatter::withLocale(LocaleOf(culture))
                             .grouping(UNUM_GROUPING_ON_ALIGNED)
                             .precision(icu::number::Precision::integer());
        it = formatters.emplace(culture.Name(), std::move(formatter)).first;
    }
    return it->second;
}

// The factories return the base type, which has no pattern to read. A null or other kind of format
// gives an empty pattern, which the callers treat as failure.
icu::UnicodeString PatternOf(const icu::DateFormat* format) {
    icu::UnicodeString pattern;
    if (const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format))
        simple->toPattern(pattern);
    return pattern;
}

// The culture's general date and time: its short date with the year in full, a space and its
// time to the second, as a plain-spaced pattern ("M/d/yyyy h:mm:ss a", "dd.MM.yyyy HH:mm:ss").
icu::UnicodeString GeneralDateTimePattern(const icu::Locale& locale) {
    const std::unique_ptr<icu::DateFormat> date(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale));
    const std::unique_ptr<icu::DateFormat> time(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    const icu::UnicodeString datePattern = PatternOf(date.get());
    icu::UnicodeString timePattern = PatternOf(time.get());
    if (datePattern.isEmpty() || timePattern.isEmpty())
        return {};
    icu::UnicodeString pattern;
    bool quoted = false;
    // Each unquoted run of y becomes one "yyyy": the first y of a run writes it and the rest are
    // dropped, so "M/d/yy" turns into "M/d/yyyy". Text between apostrophes is literal and is
    // copied as it stands, even a y.
    for (int32_t i = 0; i < datePattern.length(); ++i) {
        const char16_t c = datePattern.charAt(i);
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u'y') {
            pattern.append(c);
        } else if (i == 0 || datePattern.charAt(i - 1) != u'y') {
            pattern.append(u"yyyy");
        }
    }
    // U+202F is the narrow no-break space that ICU locale data may put before the day period.
    timePattern.findAndReplace(icu::UnicodeString(u'\u202F'), icu::UnicodeString(u' '));
    return pattern.append(u' ').append(timePattern);
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

bool Utils::probabilityCheck(float probability) {
    // Drawn before looking at the probability, so that every test takes one number.
    const float value = RandomStream::Value();
    return probabilityCheck(value, probability);
}

// The limits are tested before the value because a draw can be exactly 0 or 1: a 0 would otherwise
// pass at probability 0, and a 1 would fail at 0.9999. Between them the test is inclusive, so at
// 0.3 a draw of 0.3 passes.
bool Utils::probabilityCheck(float randomValue, float probability) {
    if (probability <= NEVER_PROBABILITY)
        return false;
    return probability >= ALWAYS_PROBABILITY || randomValue <= probability;
}

bool Utils::coinToss() {
    return RandomStream::Value() <= 0.5f;
}

int Utils::getRandomIndexForList(int size) {
    return size <= 0 ? 0 : RandomStream::Range(0, size);
}

// The upper bound of Range is exclusive, so size 6 asks for 1 to 7 and gets rows 1 to 6. The
// addition is done in 64 bits because size + 1 overflows an int at INT_MAX.
int Utils::getRandomIndexForTable(int size) {
    return size <= 0 ? 0
                     : RandomStream::Range(1, static_cast<int>(std::min<std::int64_t>(size + 1LL, INT_MAX)));
}

// Negative prices fall into the first band and get step 1.
int Utils::GetCounterOfferIncrement(int price) {
    for (const PriceBand& band : PRICE_LADDER)
        if (price < band.below)
            return band.step;
    return TOP_STEP;
}

// Price 1234 with increment 0 takes step 20 and leaves remainder 14, giving 1220, or 1240 when
// rounding up. The remainder has the sign of the price, which is why subtracting it moves toward
// zero. A price already on a multiple stays put even when rounding up.
int Utils::GetPriceRoundedByIncrement(int price, int increment, bool roundUp) {
    if (increment == 0)
        increment = GetCounterOfferIncrement(price);
    // In 64 bits: INT_MIN % -1 traps, and rounding up near the top would overflow.
    const std::int64_t remainder = static_cast<std::int64_t>(price) % increment;
    if (remainder == 0)
        return price;
    return HoldInIntRange(price - remainder + (roundUp ? increment : 0), increment);
}

// Day 7 gives exactly 1 and day 8 gives 1.14, rounded up to week 2.
int Utils::GetWeekNumber(int day) {
    return static_cast<int>(std::ceil(static_cast<float>(day) / 7.0f));
}

int Utils::GetDayOfWeekNumber(int day) {
    const int place = day % 7;
    return place == 0 ? 7 : place;
}

bool Utils::IsFirstDayOfWeek(int day) {
    return day % 7 == 1;
}

bool Utils::IsLastDayOfWeek(int day) {
    return day % 7 == 0;
}

// Day 10 has place 3 and gives 10 + 5 = 15; day 14 has place 0, being the last of its week, and
// also gives 15.
int Utils::GetNextFirstDayOfWeek(int day) {
    const int place = day % 7;
    return place == 0 ? day + 1 : day + (8 - place);
}

// Asked afresh for every text, so a language change shows at the next call; the error is likewise
// logged on each call that falls back.
CultureInfo Utils::GetCurrentCultureInfo() {
    const std::optional<std::string> language = DisplayLanguage::CurrentName();
    if (!language) {
        Log::Error("GetCurrentCultureInfo returning default value, LocalizationService not instantiated");
        return CultureInfo(std::string(DEFAULT_CULTURE));
    }
    for (const auto& [name, culture] : LANGUAGE_CULTURES)
        if (name == *language)
            return CultureInfo(std::string(culture));
    Log::Error("GetCurrentCultureInfo returning default value, current localization not found");
    return CultureInfo(std::string(DEFAULT_CULTURE));
}

// If ICU fails, the digits are written without separators.
std::string Utils::GetLocalizedStringForNumber(int number) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text =
        NumberFormatterOf(GetCurrentCultureInfo()).formatInt(number, status).toString(status);
    return U_SUCCESS(status) ? ToUtf8(text) : std::to_string(number);
}

std::string Utils::GetLocalizedStringForMoney(int amount) {
    return "$ " + GetLocalizedStringForNumber(amount);
}

std::string Utils::GetLocalizedStringForDate(const LocalDateTime& dateTime) {
    UErrorCode status = U_ZERO_ERROR;
    // The fields are already local time: lay them out on a zone without offsets.
    icu::GregorianCalendar calendar(*icu::TimeZone::getGMT(), status);
    // A new calendar holds the current time; clearing it keeps leftovers such as the milliseconds
    // out of the result.
    calendar.clear();
    // ICU counts months from 0.
    calendar.set(dateTime.year, dateTime.month - 1, dateTime.day, dateTime.hour, dateTime.minute,
                 dateTime.second);
    const UDate date = calendar.getTime(status);
    const icu::Locale locale = LocaleOf(GetCurrentCultureInfo());
    const icu::UnicodeString pattern = GeneralDateTimePattern(locale);
    // ICU calls do nothing once the status holds a failure, so the single check below covers the
    // calendar and the formatter too.
    auto format = std::make_unique<icu::SimpleDateFormat>(pattern, locale, status);
    if (U_FAILURE(status) || pattern.isEmpty())
        return GetTimestamp();
    // Must be the calendar's zone: the formatter starts on the default zone, which would shift the
    // hours.
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    format->format(date, text);
    return ToUtf8(text);
}

// Fields are zero-padded from year down to fraction, so sorting these texts also sorts them by
// time.
std::string Utils::GetTimestamp() {
    const LocalDateTime now = Clock::Now();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d%02d%02d%02d%04d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second, now.tenThousandths);
    return buffer;
}

std::string Utils::ColorToHex(const Color& color) {
    char buffer[8];
    // The eight bytes hold "#", six digits and the terminator, which relies on ToByte giving two
    // hex digits at most. Red 1, green 0.5 and blue 0 give "#FF7F00", as 127.5 is truncated to
    // 127.
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return buffer;
}

std::uint8_t Utils::ToByte(float value) {
    // Clamping lets NaN through, and converting it to an integer is undefined.
    if (std::isnan(value))
        return 0;
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f);
}

bool Utils::IsAndroidPlatform() {
    return PlatformProfile::Current() == Platform::Android;
}

// The OrTarget variants give the same answer as the plain ones, since both go by the current
// profile.
bool Utils::IsAndroidPlatformOrTarget() {
    return IsAndroidPlatform();
}

bool Utils::IsIOSPlatform() {
    return PlatformProfile::Current() == Platform::IPhone;
}

bool Utils::IsIOSPlatformOrTarget() {
    return IsIOSPlatform();
}

bool Utils::IsMobilePlatform() {
    return IsAndroidPlatform() || IsIOSPlatform();
}

bool Utils::IsMobilePlatformOrTarget() {
    return IsMobilePlatform();
}

bool Utils::IsWindows64PlatformOrTarget() {
    return PlatformProfile::Current() == Platform::Desktop;
}

// For 0 to 10 at P95 the mean is 5 and the deviation 5 / 1.96 = 2.55, so about 95 % of tries land
// inside. A higher level narrows the curve and makes redraws rarer. The number of draws taken
// varies with the redraws, which moves the shared stream on by two for each try.
float Utils::GetBoundedNormalRandom(float min, float max, ConfidenceLevel level) {
    if (min > max)
        throw std::invalid_argument("Bounded normal draw with min " + DebugText::Of(min) + " above max " +
                                    DebugText::Of(max));
    const float mean = (min + max) / 2.0f;
    const float deviation = (max - min) / 2.0f / GetTwoSidedNormalQuantile(level);
    while (true) {
        const float u1 = RandomStream::Value();
        const float u2 = RandomStream::Value();
        // A first draw of 0 gives an infinite value, which the range test turns away like any other.
        const float normal =
            std::sqrt(-2.0f * std::log(u1)) * std::cos(2.0f * std::numbers::pi_v<float> * u2);
        const float value = mean + normal * deviation;
        if (value >= min && value <= max)
            return value;
    }
}

float Utils::GetTwoSidedNormalQuantile(ConfidenceLevel level) {
    switch (level) {
        case ConfidenceLevel::P60:
            return 0.8416f;
        case ConfidenceLevel::P80:
            return 1.2816f;
        case ConfidenceLevel::P90:
            return 1.6449f;
        case ConfidenceLevel::P95:
            return 1.9600f;
        case ConfidenceLevel::P98:
            return 2.3263f;
        case ConfidenceLevel::P99:
            return 2.5758f;
        case ConfidenceLevel::P99_8:
            return 3.0902f;
        case ConfidenceLevel::P99_9:
            return 3.2905f;
    }
    throw std::invalid_argument("No quantile for confidence level " + EnumToString(level));
}

// Lays the positive weights end to end and finds the stretch that holds the draw. With weights 2,
// 0 and 3 the total is 5: a draw of 0.3 gives 1.5 and index 0, while 0.4 gives 2, which the first
// sum does not exceed, so index 2 is chosen.
std::optional<int> Utils::GetWeightedRandomIndex(std::span<const float> weights) {
    float total = 0.0f;
    for (float weight : weights)
        if (weight > 0.0f)
            total += weight;
    if (!(total > 0.0f)) {
        Log::Error("GetWeightedRandomIndex found no positive weight among " + std::to_string(weights.size()) +
                   " weights");
        return std::nullopt;
    }
    const float u = RandomStream::Value() * total;
    float running = 0.0f;
    int last = 0;
    for (int i = 0; i < static_cast<int>(weights.size()); ++i) {
        // Skips the same weights as the total did, NaN included; both loops must agree or the odds
        // shift.
        if (!(weights[i] > 0.0f))
            continue;
        running += weights[i];
        last = i;
        if (running > u)
            return i;
    }
    // A draw of exactly 1 gives u = total, which no running sum exceeds.
    return last;
}

// The limits are checked on the float before the cast, because converting a value that does not
// fit an int is undefined.
int Utils::GetCashByLevel(int baseAmount, int level) {
    const float multiplier = PCLevelMethods::GetCashMultiplierByLevel(static_cast<PCLevel>(level));
    const float cash = std::nearbyint(static_cast<float>(baseAmount) * multiplier);
    // 2^31 is exact in float; anything at or past it no longer fits an int.
    if (cash >= 2147483648.0f || cash < -2147483648.0f) {
        Log::Error("Capping cash by level to int limits!");
        return cash > 0 ? INT_MAX : INT_MIN;
    }
    return static_cast<int>(cash);
}

// The strict comparison keeps the earlier employee on a tie. The result points into the caller's
// span and is valid only as long as its storage.
const Employee* Utils::GetHighestLevelEmployee(std::span<const Employee> employees) {
    const Employee* highest = nullptr;
    for (const auto& employee : employees)
        if (!highest || employee.Level() > highest->Level())
            highest = &employee;
    return highest;
}

// Only the letters a to z are folded, independent of locale, so "wupxl" is looked up as "WUPXL".
// The list's entries are not folded, and one with a small letter can never match.
bool Utils::IsTestNickname(std::string_view nickname) {
    if (nickname.empty())
        return false;
    std::string upper(nickname);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    const auto& testNicknames = GlobalConstants::TEST_NICK_LIST();
    return std::find(testNicknames.begin(), testNicknames.end(), upper) != testNicknames.end();
}

namespace {
// A function-local static, so an opener can be put in place before this unit's globals are
// initialized.
Utils::UrlOpener& TheUrlOpener() {
    static Utils::UrlOpener opener;
    return opener;
}
}  // namespace

void Utils::OpenStoreURL() {
    OpenURL(GlobalConstants::StoreURL());
}

void Utils::OpenTolmarStoreURL() {
    OpenURL(GlobalConstants::TolmarStoreURL());
}

void Utils::OpenRateUsURL() {
    OpenURL(GlobalConstants::RateUsURL());
}

// The test is needed because calling an empty std::function throws.
void Utils::OpenURL(const std::string& url) {
    if (TheUrlOpener())
        TheUrlOpener()(url);
    else
        Log::Info("No link opener: not opening " + url);
}

void Utils::UseUrlOpener(UrlOpener opener) {
    TheUrlOpener() = std::move(opener);
}

}  // namespace korv::data
