/*
 * Checks the tables that give each rarity and item condition its display text, colour and factors,
 * and the parsing of rarity names. Display texts go through a replaceable text source, and without
 * one the key itself comes back, which is what the table tests compare. Unknown values are treated
 * differently: conditions raise, while a rarity outside the table raises only for some lookups.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/Log.h"
#include "data/QualityMethods.h"
#include "data/RarityMethods.h"
#include "data/TextLookup.h"
#include "data/Utils.h"

using namespace korv::data;

namespace {

// Wraps the key in angle brackets, so a result such as "<itemRarityLegendary>" can only have come
// through this source and not from the plain key answer.
class TableText final : public TextSource {
public:
    std::string GetText(std::string_view key) const override { return "<" + std::string(key) + ">"; }
};

}  // namespace

TEST(RarityMethodsTest, TableOfEachRarity) {
    struct Case {
        Rarity rarity;
        const char* key;
        const char* color;
        float authentic;
        bool rays;
    };
    // Each row names its type because the loop runs over a bare braced list, whose element type
    // could not be deduced from untyped rows.
    for (Case c : {
             Case{Rarity::COMMON, "itemRarityCommon", "#7F7F7F", 1.0f, false},
             Case{Rarity::UNCOMMON, "itemRarityUncommon", "#00DC00", 0.95f, false},
             Case{Rarity::RARE, "itemRarityRare", "#0000FF", 0.95f, false},
             Case{Rarity::EPIC, "itemRarityEpic", "#8600C9", 0.92f, true},
             Case{Rarity::LEGENDARY, "itemRarityLegendary", "#FF8C00", 0.9f, true},
             Case{Rarity::MYTHIC, "itemRarityMythic", "#00DAFF", 0.9f, true},
         }) {
        EXPECT_EQ(RarityMethods::getDescription(c.rarity), c.key);
        EXPECT_EQ(Utils::ColorToHex(RarityMethods::getColor(c.rarity)), c.color) << c.key;
        // The hex text has only six digits and leaves out alpha, so opacity is checked separately.
        EXPECT_EQ(RarityMethods::getColor(c.rarity).a, 1.0f);
        // Exact comparison of floats works because the lookup hands back the same constant as the
        // table, with no arithmetic in between.
        EXPECT_EQ(RarityMethods::getAuthenticProbabilityRange(c.rarity), c.authentic) << c.key;
        EXPECT_EQ(RarityMethods::GetRaysAnimationToBeActivated(c.rarity), c.rays) << c.key;
    }
    // Zero is not a rarity. Colour, probability and rays answer neutral defaults for it (black,
    // 1.0 and false), but the description raises, so code that shows a name needs a real rarity.
    const Rarity none{};
    EXPECT_EQ(RarityMethods::getColor(none), Color::FromRgb(0, 0, 0));
    EXPECT_EQ(RarityMethods::getAuthenticProbabilityRange(none), 1.0f);
    EXPECT_FALSE(RarityMethods::GetRaysAnimationToBeActivated(none));
    EXPECT_THROW(RarityMethods::getDescription(none), std::invalid_argument);
}

TEST(RarityMethodsTest, DisplayNamesGoThroughTheInstalledTexts) {
    // Declared before the scope that installs it, so it is destroyed after the scope has ended and
    // is never used once gone.
    TableText texts;
    ScopedTextSource scope(texts);
    EXPECT_EQ(RarityMethods::getDescription(Rarity::LEGENDARY), "<itemRarityLegendary>");
    EXPECT_EQ(QualityMethods::getDescription(Quality::VERY_GOOD), "<itemConditionVGood>");
}

TEST(RarityMethodsTest, YearRarityPriceFactor) {
    EXPECT_EQ(RarityMethods::GetPriceModifierForYearRarity(Rarity::COMMON), 1.0f);
    EXPECT_EQ(RarityMethods::GetPriceModifierForYearRarity(Rarity::EPIC), 4.0f);
    try {
        // LEGENDARY is a valid rarity, yet it has no year factor and raises. Callers must not pass
        // every rarity here.
        RarityMethods::GetPriceModifierForYearRarity(Rarity::LEGENDARY);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "No priceModifier for rarity LEGENDARY");
    }
}

TEST(RarityMethodsTest, ParsingByExactName) {
    struct Case {
        const char* text;
        Rarity expected;
        int errors;
    };
    // COMMON is the fallback, so only the log shows that parsing failed: one error for empty text,
    // two for an unknown name. Digits count as an unknown name, so "3" does not select a member by
    // its number.
    for (Case c : {Case{"MYTHIC", Rarity::MYTHIC, 0}, Case{"mythic", Rarity::COMMON, 2},
                   Case{"", Rarity::COMMON, 1}, Case{"3", Rarity::COMMON, 2}}) {
        LogCapture log;
        EXPECT_EQ(RarityMethods::getRarity(c.text), c.expected) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.text;
        if (c.errors > 0) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Cannot parse rarity ") + c.text));
        }
    }
}

TEST(QualityMethodsTest, TableOfEachCondition) {
    struct Case {
        Quality quality;
        const char* key;
        const char* color;
        float factor;
    };
    for (Case c : {
             Case{Quality::TERRIBLE, "itemConditionTerrible", "#FF0000", 0.3f},
             Case{Quality::BAD, "itemConditionBad", "#A53218", 0.6f},
             Case{Quality::GOOD, "itemConditionGood", "#248F29", 1.0f},
             Case{Quality::VERY_GOOD, "itemConditionVGood", "#2C86DF", 1.2f},
         }) {
        EXPECT_EQ(QualityMethods::getDescription(c.quality), c.key);
        EXPECT_EQ(Utils::ColorToHex(QualityMethods::getColor(c.quality)), c.color) << c.key;
        EXPECT_EQ(QualityMethods::getPriceModifier(c.quality), c.factor) << c.key;
    }
}

TEST(QualityMethodsTest, AnUnknownConditionIsAProgrammingError) {
    const auto unknown = static_cast<Quality>(9);
    // Each call is stored under the message it must raise. The lambdas hold a reference to the
    // local value, which outlives the map. The map runs them in order of message, and no call
    // depends on another.
    const std::map<std::string, std::function<void()>> calls{
        {"Quality 9 description not present", [&] { QualityMethods::getDescription(unknown); }},
        {"Quality 9 color not present", [&] { QualityMethods::getColor(unknown); }},
        {"Quality 9 priceModifier not present", [&] { QualityMethods::getPriceModifier(unknown); }},
    };
    for (const auto& [message, call] : calls) {
        try {
            call();
            // ADD_FAILURE does not leave the test, so the remaining calls are still checked.
            ADD_FAILURE() << message;
        } catch (const std::invalid_argument& e) {
            // One side is a std::string, so this compares the characters and not two pointers.
            EXPECT_EQ(e.what(), message);
        }
    }
}
