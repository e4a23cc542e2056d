/*
 * Doubles that make shop and end-of-game rules repeatable: content rows chosen without chance, a
 * random stream with a scripted start, a log of end-of-game calls and a clock set by hand. A test
 * fills or clears the public maps, runs the rules, then reads the recorded asks or calls. Rows are
 * looked up either by rarity, where the first one wins, or by id across all rarities.
 */
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/RandomStream.h"
#include "rules/GameManagerHooks.h"
#include "rules/ItemContent.h"

namespace korv::rules::test {

/// Content rows by rarity; each pick takes the first row of the rarity, drawing nothing, so
/// that a scripted stream holds only the generator's own draws.
class FakeItemContent final : public ItemContent {
public:
    std::map<data::Rarity, std::vector<data::BaseItem>> baseItems;
    std::map<data::Rarity, std::vector<data::ItemContext>> contexts;
    std::map<data::Rarity, std::vector<data::ItemPersonality>> personalities;
    // The asks are logged in call order and before the lookup, so a pick that finds no row is
    // recorded too.
    std::vector<data::Rarity> baseItemAsks;
    std::vector<std::pair<int, int>> contextYearAsks;
    std::vector<int> personalityYearAsks;

    // The sprite name is built from the id, so id 101 gives "item101" and a test can tell rows
    // apart by picture.
    static data::BaseItem Base(int id, data::Rarity rarity, int price, int yearMin, int yearMax) {
        data::BaseItem row;
        row.SetId(id);
        row.SetRarity(rarity);
        row.SetPrice(price);
        row.SetYearMin(yearMin);
        row.SetYearMax(yearMax);
        row.SetSpriteName("item" + std::to_string(id));
        return row;
    }
    // Contexts and personalities share these setters, so one template builds both; the caller
    // names the row type.
    template <class Row>
    static Row Feature(int id, data::Rarity rarity, float priceModifier, int yearMin, int yearMax) {
        Row row;
        row.SetId(id);
        row.SetRarity(rarity);
        row.SetPriceModifier(priceModifier);
        row.SetYearMin(yearMin);
        row.SetYearMax(yearMax);
        return row;
    }
    /// One catalogue row of each rarity from 1900 to 1999, and one feature row of each rarity.
    static FakeItemContent Full() {
        FakeItemContent content;
        for (const auto& entry : data::EnumEntries<data::Rarity>()) {
            // The rarity's number runs through the ids and the price: with r = 3 the rows are 103,
            // 203 and 303, and the base price is 300. Tests rely on these numbers.
            const int r = static_cast<int>(entry.value);
            content.baseItems[entry.value].push_back(Base(100 + r, entry.value, 100 * r, 1900, 1999));
            content.contexts[entry.value].push_back(
                Feature<data::ItemContext>(200 + r, entry.value, 1.5f, 1900, 1999));
            content.personalities[entry.value].push_back(
                Feature<data::ItemPersonality>(300 + r, entry.value, 2.0f, 1900, 1999));
        }
        return content;
    }

    // The holiday flags have no influence here; the rarity alone decides the row.
    std::optional<data::BaseItem> FindRandomBaseItemOfRarity(data::Rarity rarity,
                                                             const HolidayFlags&) override {
        baseItemAsks.push_back(rarity);
        return First(baseItems, rarity);
    }
    std::optional<data::ItemContext> FindRandomContextOfRarity(data::Rarity rarity, int yearMin,
                                                               int yearMax) override {
        contextYearAsks.emplace_back(yearMin, yearMax);
        return First(contexts, rarity);
    }
    std::optional<data::ItemPersonality> FindRandomPersonalityOfRarity(data::Rarity rarity,
                                                                       int yearMin) override {
        personalityYearAsks.push_back(yearMin);
        return First(personalities, rarity);
    }
    data::BaseItem FindBaseItem(int id) override { return ById(baseItems, id); }
    data::ItemContext FindItemContext(int id) override { return ById(contexts, id); }
    data::ItemPersonality FindItemPersonality(int id) override { return ById(personalities, id); }

private:
    // A rarity missing from the map and one with an empty list both give nullopt, so a test may
    // clear either the map or the list to play "no such row". Using find keeps the lookup from
    // adding an entry.
    template <class Row>
    static std::optional<Row> First(const std::map<data::Rarity, std::vector<Row>>& rows,
                                    data::Rarity rarity) {
        const auto found = rows.find(rarity);
        if (found == rows.end() || found->second.empty())
            return std::nullopt;
        return found->second.front();
    }
    // Searches the lists of all rarities and takes the first match. An unknown id throws, so a
    // wrong id stops the test instead of passing on a blank row.
    template <class Row>
    static Row ById(const std::map<data::Rarity, std::vector<Row>>& rows, int id) {
        for (const auto& [rarity, list] : rows)
            for (const auto& row : list)
                if (row.Id() == id)
                    return row;
        throw std::runtime_error("no row " + std::to_string(id));
    }
};

/// Replays the scripted draws, then goes on with a seeded stream: for tests that pin the first
/// draws of a sequence whose tail (an estimate's normal draw) is not the point.
class PrefixRandom final : public data::RandomSource {
public:
    explicit PrefixRandom(std::vector<float> values) : values(std::move(values)) {}
    // Once the script is used up, values come from the tail, so the number of further draws does
    // not matter.
    float Value() override { return next < values.size() ? values[next++] : tail.Value(); }
    // Range goes to the tail even while scripted values are left; the script covers Value alone.
    int Range(int min, int maxExclusive) override { return tail.Range(min, maxExclusive); }
    // True once the last scripted value has been read, however many tail draws follow. An empty
    // script counts as consumed from the start.
    bool Consumed() const { return next == values.size(); }

private:
    std::vector<float> values;
    std::size_t next = 0;
    data::SeededRandom tail{7};
};

/// Every end-of-game call, in order.
class RecordingEndGame final : public EndGameDirector, public EndGamePostings, public EndGameTexts {
public:
    std::vector<std::string> calls;

    void GoToEndGameWin() override { calls.push_back("win screen"); }
    void GoToEndGameLose() override { calls.push_back("lose screen"); }
    void UpdateEndGameAchievements(data::WinCondition c) override {
        calls.push_back("end-game achievements " + data::EnumToString(c));
    }
    void UpdateWeeklyAchievements(bool infinite) override {
        calls.push_back(std::string("weekly achievements") + (infinite ? " endless" : ""));
    }
    // The day is the one argument kept in the log; a test cannot check the others through calls.
    void UpdateWeeklyLeaderboards(int day, bool, int, int, const std::string&) override {
        calls.push_back("weekly leaderboards day " + std::to_string(day));
    }
    void UpdateWinGameLeaderboards(int day, float, bool, const std::string&) override {
        calls.push_back("win leaderboards day " + std::to_string(day));
    }
    // The two descriptions return a text made from the enum's name and leave no entry in calls.
    std::string WinConditionDescription(data::WinCondition c) override {
        return "won by " + data::EnumToString(c);
    }
    std::string LoseConditionDescription(data::LoseCondition c) override {
        return "lost by " + data::EnumToString(c);
    }
};

class ManualClock final : public PlayClock {
public:
    // Time stands still until a test assigns a new value.
    float now = 0.0f;
    float GameTime() const override { return now; }
};

}  // namespace korv::rules::test
