/*
 * Checks the packaged language tables themselves instead of a fixture. They are loaded once
 * through the service's table loader and kept for the whole run, and each test walks over them.
 * Two tests compare keys and placeholders between languages, and two search the texts for wording
 * that would read wrongly to a player. Failures are collected rather than stopping at the first,
 * so one run lists the gaps of a whole table.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include "text/LocalizationService.h"
#include "text/TextKeyCatalogue.h"

using korv::text::LocalizationService;
using korv::text::TextKeyCatalogue;

// The joined tables the game ships: every key the builders can ask for is in every language, the
// seven tables hold the same keys, and each text names the same placeholders as its English one.

namespace {

// Gives a set, so a translation may reorder or repeat a placeholder: "{price} and {price}" equals
// a single "{price}". A name counts when it is made of ASCII letters alone, so one with a digit or
// an underscore would go unnoticed.
std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[A-Za-z]+\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        names.insert(it->str());
    return names;
}

// Loads a table on first use and returns a reference into the map. Such references stay valid when
// more languages are added, because a std::map does not move its entries; a test relies on this
// when it holds English while loading the others. A table that cannot be loaded throws and fails
// the test that asked for it.
const LocalizationService::Table& Shipped(std::string_view language) {
    static std::map<std::string, LocalizationService::Table, std::less<>> tables;
    auto it = tables.find(language);
    if (it == tables.end()) {
        auto table = LocalizationService::LoadTable(language);
        if (!table)
            throw std::runtime_error("no packaged table for " + std::string(language));
        it = tables.emplace(std::string(language), std::move(*table)).first;
    }
    return it->second;
}

}  // namespace

TEST(LocalizationTablesTest, EveryKeyTheBuildersAskForIsInEveryLanguage) {
    for (std::string_view language : LocalizationService::availableLocalizations) {
        const auto& table = Shipped(language);
        for (const auto& key : TextKeyCatalogue::AllKeys())
            EXPECT_TRUE(table.texts.contains(key)) << language << " lacks " << key;
    }
}

// Needs both directions: the first loop finds keys a language lacks, the second finds keys it has
// beyond English.
TEST(LocalizationTablesTest, AllTablesHoldTheSameKeysAndPlaceholders) {
    const auto& english = Shipped("English");
    for (std::string_view language : LocalizationService::availableLocalizations) {
        const auto& table = Shipped(language);
        for (const auto& [key, text] : english.texts) {
            auto it = table.texts.find(key);
            if (it == table.texts.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                // Without a text there is nothing to compare, and reading through the end iterator
                // would be undefined.
                continue;
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << language << " " << key;
        }
        for (const auto& key : table.keys)
            EXPECT_TRUE(english.texts.contains(key)) << language << " has " << key << ", English does not";
    }
}

// Item and skill names come in either gender: a word that agrees with the name before it ("ton {item}",
// "deine {skill}") breaks with every name of the other gender.
TEST(LocalizationTablesTest, NoNameFollowsAWordThatAgreesWithIt) {
    // The words are alternatives for a regular expression, separated by bars. A language not
    // listed here is not checked.
    const std::pair<std::string_view, std::string> gendered[] = {
        {"French", "le|la|les|un|une|ton|ta|mon|ma|son|sa|ce|cet|cette|du|au"},
        {"German",
         "der|die|das|den|dem|des|ein|eine|einen|einem|einer|dein|deine|deinen|deinem|deiner|mein|meine|sein|"
         "seine|dieser|diese|dieses|diesen"},
        {"Italian",
         "il|lo|la|gli|le|un|uno|una|tuo|tua|suo|sua|mio|mia|questo|questa|quel|quello|quella|"
         "del|della|al|alla|nel|nella"},
        {"Spanish", "el|la|los|las|un|una|este|esta|ese|esa|aquel|aquella|del|al"},
        {"Portuguese", "o|a|os|as|um|uma|teu|tua|seu|sua|este|esta|esse|essa|do|da|no|na|ao"},
    };
    for (const auto& [language, words] : gendered) {
        // The first branch wants a whole listed word and then white space, so "ton {item}" matches
        // but "carton {item}" does not. The second branch takes elided forms, which have no space,
        // such as "l'{item}" or "dell'{item}". Case is ignored to catch a word that opens a
        // sentence.
        const std::regex agreeing("(\\b(" + words + ")\\s+|\\b\\w*l')\\{(item|itemName|skill)\\}",
                                  std::regex::icase);
        for (const auto& [key, text] : Shipped(language).texts)
            EXPECT_FALSE(std::regex_search(text, agreeing)) << language << " " << key << ": " << text;
    }
}

// A sentence of three words or more that reads as in English was left untranslated.
TEST(LocalizationTablesTest, NoTableKeepsAnEnglishSentence) {
    // Counts runs of ASCII letters in the English text. The name inside a placeholder counts as a
    // word too, so "sell {item} now" has three and would be reported if a translation were
    // identical.
    static const std::regex word("[A-Za-z]+");
    const auto& english = Shipped("English");
    for (std::string_view language : LocalizationService::availableLocalizations) {
        if (language == "English")
            continue;
        const auto& table = Shipped(language);
        for (const auto& [key, text] : english.texts) {
            auto it = table.texts.find(key);
            const auto words =
                std::distance(std::sregex_iterator(text.begin(), text.end(), word), std::sregex_iterator());
            // The end check has to come first, as the comparison reads through the iterator. A key
            // the language lacks does not fail here.
            EXPECT_FALSE(it != table.texts.end() && it->second == text && words >= 3)
                << language << " " << key << " is still in English: " << text;
        }
    }
}
