#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "text/LocalizationService.h"
#include "text/TextKeyCatalogue.h"

using korv::text::LocalizationService;
using korv::text::TextKeyCatalogue;

// The joined tables the game ships: every key the builders can ask for is in every language, the
// seven tables hold the same keys, and each text names the same placeholders as its English one.

namespace {

std::set<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[A-Za-z]+\})");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        names.insert(it->str());
    return names;
}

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

TEST(LocalizationTablesTest, AllTablesHoldTheSameKeysAndPlaceholders) {
    const auto& english = Shipped("English");
    for (std::string_view language : LocalizationService::availableLocalizations) {
        const auto& table = Shipped(language);
        for (const auto& [key, text] : english.texts) {
            auto it = table.texts.find(key);
            if (it == table.texts.end()) {
                ADD_FAILURE() << language << " lacks " << key;
                continue;
            }
            EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << language << " " << key;
        }
        for (const auto& key : table.keys)
            EXPECT_TRUE(english.texts.contains(key)) << language << " has " << key << ", English does not";
    }
}
