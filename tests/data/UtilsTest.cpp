/*
 * Checks the static helpers of Utils in small groups: chance and index draws, price steps, the
 * calendar, culture-dependent text, debug text and platform questions. Most tests are tables of
 * input and expected result walked by one loop. Where a helper depends on its surroundings, the
 * test puts a scripted random stream, fixed clock, display language or platform in place through a
 * scope object. The substitute is declared before its scope, so it outlives it. Draw counts are
 * checked as well as results, because an extra draw would shift every later value of a seeded
 * stream.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "data/BaseItem.h"
#include "data/DisplayLanguage.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "data/Rarity.h"
#include "data/Utils.h"

using namespace korv::data;

TEST(UtilsTest, ChanceTestAlwaysTakesOneDrawAndHonoursItsBounds) {
    struct Case {
        float probability;
        float draw;
        bool expected;
    };
    // A draw equal to the probability passes, so 0.5 at 0.5 is true and 0.5001 is false. The ends
    // are cut off: 0.0001 fails even on the lowest draw, 0, and 0.9999 passes even on the highest,
    // 1. Probabilities outside 0 to 1 fall under the same cut-offs.
    for (Case c : {Case{0.0f, 0.0f, false}, Case{0.0001f, 0.0f, false}, Case{0.9999f, 1.0f, true},
                   Case{0.5f, 0.5f, true}, Case{0.5f, 0.5001f, false}, Case{-1.0f, 0.0f, false},
                   Case{2.0f, 1.0f, true}}) {
        ScriptedRandom random;
        random.PushValue(c.draw);
        ScopedRandomStream scope(random);
        EXPECT_EQ(Utils::probabilityCheck(c.probability), c.expected) << c.probability << " at " << c.draw;
        // The draw is taken even where the probability alone settles the answer, so changing a
        // chance to 0 or 1 leaves the rest of the random sequence as it was.
        EXPECT_EQ(random.DrawCount(), 1);
    }
}

TEST(UtilsTest, DrawCountsOfTheOtherChanceHelpers) {
    ScriptedRandom random;
    ScopedRandomStream scope(random);
    // Nothing scripted: any draw here would throw.
    EXPECT_TRUE(Utils::probabilityCheck(0.3f, 0.4f));
    EXPECT_FALSE(Utils::probabilityCheck(0.5f, 0.4f));
    // An empty collection gives 0 without a draw. For a list that is also the index of the first
    // element, so a caller has to check for emptiness itself; for a table, whose indexes start at
    // 1, it stands apart.
    EXPECT_EQ(Utils::getRandomIndexForList(0), 0);
    EXPECT_EQ(Utils::getRandomIndexForTable(0), 0);

    // Four draws for the four calls below. The coin toss includes its midpoint: 0.5 is true and
    // 0.51 is false.
    random.PushValues({0.5f, 0.51f}).PushRange(4).PushRange(3);
    EXPECT_TRUE(Utils::coinToss());
    EXPECT_FALSE(Utils::coinToss());
    EXPECT_EQ(Utils::getRandomIndexForList(5), 4);   // 0 to 4
    EXPECT_EQ(Utils::getRandomIndexForTable(3), 3);  // 1 to 3: a scripted 3 outside [1, 4) would throw
    EXPECT_EQ(random.DrawCount(), 4);
}

TEST(UtilsTest, PriceStepLadder) {
    struct Case {
        int price;
        int step;
    };
    // The rows sit on the edges of the price bands, and a band starts at its lower limit: 99 still
    // steps by 1, 100 by 2, and 200 by 5. The steps grow with the price's size, from 2 at 100 to
    // 20 at 1'000 and 200 at 10'000. Zero and negative prices take the smallest step, and from
    // 50'000'000 up to INT_MAX the step stays at 1'000'000.
    for (Case c : {Case{INT_MIN, 1}, Case{-5, 1}, Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{199, 2},
                   Case{200, 5}, Case{999, 10}, Case{1'000, 20}, Case{4'999, 50}, Case{10'000, 200},
                   Case{499'999, 5'000}, Case{1'000'000, 20'000}, Case{49'999'999, 500'000},
                   Case{50'000'000, 1'000'000}, Case{INT_MAX, 1'000'000}})
        EXPECT_EQ(Utils::GetCounterOfferIncrement(c.price), c.step) << c.price;
}

TEST(UtilsTest, RoundingToAStep) {
    struct Case {
        int price;
        int increment;
        bool roundUp;
        int expected;
    };
    // An increment of 0 takes the step from the price ladder, and a negative one returns the price
    // unchanged. INT_MIN with -1 is in the table because dividing those two overflows an int, so
    // that case has to be settled before any division. Negative prices are cut towards zero: -7 by
    // 5 gives -5, and rounding up adds one step to reach 0.
    for (Case c : {
             // The ladder gives 1'234 a step of 20, so it lies between 1'220 and 1'240. A price
             // already on a multiple stays put even when rounding up, as 1'240 shows.
             Case{1'234, 0, false, 1'220},
             Case{1'234, 0, true, 1'240},
             Case{1'240, 0, false, 1'240},
             Case{1'240, 0, true, 1'240},
             Case{995, 0, false, 990},
             Case{995, 0, true, 1'000},
             Case{199, 0, false, 198},
             Case{199, 0, true, 200},
             Case{999, 10, false, 990},
             Case{999, 10, true, 1'000},
             Case{4'001, 0, true, 4'050},
             Case{-7, 5, false, -5},
             Case{-7, 5, true, 0},
             Case{17, -1, true, 17},
             Case{INT_MIN, -1, true, INT_MIN},
             // Near the top the step up is held at the last multiple that fits.
             Case{INT_MAX, 0, false, 2'147'000'000},
             Case{INT_MAX, 0, true, 2'147'000'000},
             Case{2'147'483'001, 1'000, true, 2'147'483'000},
             Case{2'147'483'000, 1'000, true, 2'147'483'000},
         })
        EXPECT_EQ(Utils::GetPriceRoundedByIncrement(c.price, c.increment, c.roundUp), c.expected)
            << c.price << " by " << c.increment << (c.roundUp ? " up" : "");
}

TEST(UtilsTest, CalendarOfSevenDayWeeks) {
    struct Case {
        int day;
        int week;
        int dayOfWeek;
        bool first;
        bool last;
        int nextFirst;
    };
    // Weeks begin on day 1, so day 0 counts as the last day of a week 0. Day 1'095 is 156 full
    // weeks (1'092 days) plus 3: day 3 of week 157, with the next week starting on 1'100. The next
    // first day is strictly later, so day 1 gives 8 and not itself.
    for (Case c : {Case{0, 0, 7, false, true, 1}, Case{1, 1, 1, true, false, 8},
                   Case{7, 1, 7, false, true, 8}, Case{8, 2, 1, true, false, 15},
                   Case{14, 2, 7, false, true, 15}, Case{1'095, 157, 3, false, false, 1'100}}) {
        EXPECT_EQ(Utils::GetWeekNumber(c.day), c.week) << c.day;
        EXPECT_EQ(Utils::GetDayOfWeekNumber(c.day), c.dayOfWeek) << c.day;
        EXPECT_EQ(Utils::IsFirstDayOfWeek(c.day), c.first) << c.day;
        EXPECT_EQ(Utils::IsLastDayOfWeek(c.day), c.last) << c.day;
        EXPECT_EQ(Utils::GetNextFirstDayOfWeek(c.day), c.nextFirst) << c.day;
    }
}

TEST(UtilsTest, CultureFallsBackToEnglishWithAnError) {
    {
        // No display language is installed in this block. It has its own log capture, so its error
        // can't satisfy the check on the second one below.
        LogCapture log;
        EXPECT_EQ(Utils::GetCurrentCultureInfo().Name(), "en-US");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "LocalizationService not instantiated"));
        EXPECT_EQ(Utils::GetLocalizedStringForNumber(1234), "1,234");
    }
    // A language that is installed but unknown reports a different error, yet ends in the same
    // English format. The minus sign follows the currency sign.
    FixedDisplayLanguage language("Klingon");
    ScopedDisplayLanguage scope(language);
    LogCapture log;
    EXPECT_EQ(Utils::GetLocalizedStringForMoney(-1500), "$ -1,500");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "current localization not found"));
}

TEST(UtilsTest, NumberTextInEveryCulture) {
    struct Case {
        const char* language;
        const char* culture;
        const char* million;
        const char* fourDigits;
        const char* negative;
    };
    // ICU's own separators: U+202F in French, U+00A0 in Portuguese.
    for (Case c : {
             // ICU's locale data leaves four-digit numbers ungrouped in some of these languages,
             // Spanish among them. The column with 1'234 holds the helper to grouping from four
             // digits on in each culture.
             Case{"English", "en-US", "1,234,567", "1,234", "-1,500"},
             Case{"Italian", "it-IT", "1.234.567", "1.234", "-1.500"},
             Case{"Spanish", "es-ES", "1.234.567", "1.234", "-1.500"},
             Case{"German", "de-DE", "1.234.567", "1.234", "-1.500"},
             Case{"French", "fr-FR", "1\u202F234\u202F567", "1\u202F234", "-1\u202F500"},
             Case{"Portuguese", "pt-PT", "1\u00A0234\u00A0567", "1\u00A0234", "-1\u00A0500"},
             Case{"Turkish", "tr-TR", "1.234.567", "1.234", "-1.500"},
         }) {
        FixedDisplayLanguage language(c.language);
        ScopedDisplayLanguage scope(language);
        LogCapture log;
        EXPECT_EQ(Utils::GetCurrentCultureInfo().Name(), c.culture);
        EXPECT_EQ(Utils::GetLocalizedStringForNumber(1'234'567), c.million) << c.language;
        EXPECT_EQ(Utils::GetLocalizedStringForNumber(1'234), c.fourDigits) << c.language;
        EXPECT_EQ(Utils::GetLocalizedStringForNumber(999), "999") << c.language;
        EXPECT_EQ(Utils::GetLocalizedStringForMoney(-1'500), std::string("$ ") + c.negative) << c.language;
        // Without this check a language missing from the lookup could pass as English, because the
        // fallback yields the same text and differs only by its logged error.
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << c.language;
    }
}

TEST(UtilsTest, DateTextIsTheShortDateInFullYearsWithTheTimeToTheSecond) {
    // Day 9 and month 3 are different single digits, so the table shows both the order and the
    // padding: German pads both, Spanish neither, Turkish only the month. The hour 14 tells the
    // 12-hour clock from the 24-hour one. The last field, 10, must not appear in the text.
    const LocalDateTime when{2026, 3, 9, 14, 5, 7, 10};
    struct Case {
        const char* language;
        const char* text;
    };
    for (Case c : {Case{"English", "3/9/2026 2:05:07 PM"}, Case{"German", "09.03.2026 14:05:07"},
                   Case{"Italian", "09/03/2026 14:05:07"}, Case{"Spanish", "9/3/2026 14:05:07"},
                   Case{"French", "09/03/2026 14:05:07"}, Case{"Portuguese", "09/03/2026 14:05:07"},
                   Case{"Turkish", "9.03.2026 14:05:07"}}) {
        FixedDisplayLanguage language(c.language);
        ScopedDisplayLanguage scope(language);
        EXPECT_EQ(Utils::GetLocalizedStringForDate(when), c.text) << c.language;
    }
}

TEST(UtilsTest, TimestampReadsTheClockToTheTenThousandth) {
    FixedClock clock({2031, 5, 6, 7, 8, 9, 10});
    ScopedClock scope(clock);
    // Each field is padded with zeros to a fixed width, four digits for the year and for the last
    // field, two for the others. The final 10 therefore becomes 0010, and timestamps compared as
    // text sort by time.
    EXPECT_EQ(Utils::GetTimestamp(), "203105060708090010");
}

TEST(UtilsTest, ColourToHexTruncatesEachChannel) {
    // 0.5 times 255 is 127.5, cut to 127 or 7F; rounding would give 80. The fourth channel is left
    // out of the text.
    EXPECT_EQ(Utils::ColorToHex({0.5f, 1.0f, 0.0f, 0.0f}), "#7FFF00");
    // Channels are held between 0 and 1 first, and a NaN counts as 0. This must happen before the
    // conversion to an integer, which C++ leaves undefined for a NaN or a value that doesn't fit.
    EXPECT_EQ(Utils::ColorToHex({-1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f}), "#00FF00");
    EXPECT_EQ(Utils::ColorToHex(Color::FromRgb(198, 59, 39)), "#C63B27");
}

TEST(UtilsTest, DebugTextsOfListsAndDictionaries) {
    const std::vector<int> numbers{3, 4};
    const std::vector<int> none;
    // Lists put a comma after each element, the last included, while dictionaries put it only
    // between entries. A null list reads like an empty one, but an empty dictionary gives bare
    // braces.
    EXPECT_EQ(Utils::ArrayToString(numbers), "3,4,");
    EXPECT_EQ(Utils::ArrayToString(none), "*EMPTY*");
    EXPECT_EQ(Utils::ArrayToString(static_cast<const std::vector<int>*>(nullptr)), "*EMPTY*");
    BaseItem row;
    row.SetId(2);
    EXPECT_EQ(Utils::ArrayToString(std::vector<BaseItem>{row}), row.ToString() + ",");
    EXPECT_EQ(Utils::DictionaryToString(std::map<Rarity, bool>{{Rarity::RARE, true}, {Rarity::EPIC, false}}),
              "{RARE=True,EPIC=False}");
    EXPECT_EQ(Utils::DictionaryToString(std::map<int, float>{}), "{}");
    EXPECT_EQ(Utils::BoolToInt(true), 1);
    EXPECT_EQ(Utils::BoolToString(false), "False");
}

TEST(UtilsTest, PlatformTests) {
    struct Case {
        Platform platform;
        bool android;
        bool ios;
        bool windows;
    };
    // The Other platform answers no to every question, so "not mobile" doesn't imply Windows.
    for (Case c : {Case{Platform::Android, true, false, false}, Case{Platform::IPhone, false, true, false},
                   Case{Platform::Desktop, false, false, true}, Case{Platform::Other, false, false, false}}) {
        ScopedPlatform scope(c.platform);
        EXPECT_EQ(Utils::IsAndroidPlatform(), c.android);
        EXPECT_EQ(Utils::IsAndroidPlatformOrTarget(), c.android);
        EXPECT_EQ(Utils::IsIOSPlatform(), c.ios);
        EXPECT_EQ(Utils::IsIOSPlatformOrTarget(), c.ios);
        EXPECT_EQ(Utils::IsMobilePlatform(), c.android || c.ios);
        EXPECT_EQ(Utils::IsMobilePlatformOrTarget(), c.android || c.ios);
        EXPECT_EQ(Utils::IsWindows64PlatformOrTarget(), c.windows);
    }
}

TEST(UtilsTest, BoundedNormalDrawTakesTwoDrawsPerTryAndRedrawsOutsideTheRange) {
    ScriptedRandom random;
    ScopedRandomStream scope(random);
    // A first draw of 1 puts the value on the middle.
    random.PushValues({1.0f, 0.3f});
    // The helper turns two uniform draws into one normal value, with a distance of sqrt(-2 ln u)
    // deviations from the first draw. For u = 1 that is 0, so the second draw makes no difference
    // and the result is the middle of 10 to 30.
    EXPECT_FLOAT_EQ(Utils::GetBoundedNormalRandom(10.0f, 30.0f, ConfidenceLevel::P95), 20.0f);
    EXPECT_EQ(random.DrawCount(), 2);

    // Far out, then infinite (a first draw of 0), then on the middle.
    random.PushValues({1e-30f, 0.0f, 0.0f, 0.5f, 1.0f, 0.0f});
    // A first draw of 1e-30 lies about 11.8 deviations out, far past the 1.96 at which P95 puts
    // the edge, so the pair is thrown away. The infinite one goes the same way, and the third pair
    // is kept: six more draws, eight in all.
    EXPECT_FLOAT_EQ(Utils::GetBoundedNormalRandom(10.0f, 30.0f, ConfidenceLevel::P95), 20.0f);
    EXPECT_EQ(random.DrawCount(), 8);

    // One quantile out is the range's edge: exp(-z^2 / 2) for z = 1.2816 lands just inside.
    random.PushValues({std::exp(-1.2816f * 1.2816f / 2.0f) * 1.0001f, 0.0f});
    // The factor 1.0001 raises the first draw a little and so shortens the distance. Without it,
    // float rounding could put the value just outside, and the redraw would find nothing scripted.
    // A second draw of 0 points to the upper edge.
    EXPECT_NEAR(Utils::GetBoundedNormalRandom(0.0f, 100.0f, ConfidenceLevel::P80), 100.0f, 0.01f);

    // A reversed range has to be refused, since no redraw could ever land inside it.
    EXPECT_THROW(Utils::GetBoundedNormalRandom(2.0f, 1.0f, ConfidenceLevel::P95), std::invalid_argument);
}

TEST(UtilsTest, BoundedNormalDrawHasTheLevelsSpread) {
    SeededRandom seeded(11);
    ScopedRandomStream scope(seeded);
    const int draws = 40'000;
    double sum = 0.0;
    int withinOneDeviation = 0;
    // The edge of the range lies one quantile from the middle, so the half width of 50 divided by
    // about 1.96 gives a deviation of about 25.5.
    const float deviation = 50.0f / Utils::GetTwoSidedNormalQuantile(ConfidenceLevel::P95);
    for (int i = 0; i < draws; ++i) {
        const float value = Utils::GetBoundedNormalRandom(0.0f, 100.0f, ConfidenceLevel::P95);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 100.0f);
        sum += value;
        if (std::fabs(value - 50.0f) < deviation)
            ++withinOneDeviation;
    }
    // The kept values spread by about 22, so the mean of 40'000 has a standard error near 0.11.
    // The tolerance of 0.5 leaves ample room while still catching a shifted middle.
    EXPECT_NEAR(sum / draws, 50.0, 0.5);
    // 68.27 % of a normal lies within one deviation, 95 % within the range: 0.7186 of what is kept.
    EXPECT_NEAR(static_cast<double>(withinOneDeviation) / draws, 0.7186, 0.01);
}

TEST(UtilsTest, WeightedChoiceWalksTheRunningSums) {
    const std::vector<float> weights{1.0f, 0.0f, -2.0f, 3.0f};
    struct Case {
        float draw;
        int index;
    };
    // Only positive weights count, so the total is 4 and not 2. A draw of 0.2499 scales to 0.9996,
    // below the first sum of 1, and picks index 0; 0.25 scales to exactly 1 and moves on, past the
    // zero and negative weights, to index 3. A draw of 1 reaches the total itself and must still
    // give the last positive weight.
    for (Case c : {Case{0.0f, 0}, Case{0.2499f, 0}, Case{0.25f, 3}, Case{0.9f, 3}, Case{1.0f, 3}}) {
        ScriptedRandom random;
        random.PushValue(c.draw);
        ScopedRandomStream scope(random);
        EXPECT_EQ(Utils::GetWeightedRandomIndex(weights), c.index) << c.draw;
        EXPECT_EQ(random.DrawCount(), 1);
    }
}

TEST(UtilsTest, WeightedChoiceWithoutPositiveWeightGivesNone) {
    ScriptedRandom random;
    ScopedRandomStream scope(random);
    LogCapture log;
    // The empty optional keeps "nothing to choose" apart from index 0. No draw is spent on it, and
    // each such call logs one error.
    EXPECT_FALSE(Utils::GetWeightedRandomIndex(std::vector<float>{0.0f, -1.0f}).has_value());
    EXPECT_FALSE(Utils::GetWeightedRandomIndex({}).has_value());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(random.DrawCount(), 0);
}
