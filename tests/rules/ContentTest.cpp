/*
 * Checks the packaged rows against what the rules take for granted: ids written into code, prices,
 * rarity bounds, dialogue choices, reachable outcomes and translated texts. The fixture gives each
 * test its own scratch folder with a data service opened over it. Some tests read the rows
 * directly; the two generator tests instead install a content source and a seeded random stream
 * for their duration and draw items in bulk. The outcome test repeats its walk over the encounters
 * until nothing new turns up, and the text test first collects the keys in use, then looks each up
 * in each language's table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "data/EncounterOutcome.h"
#include "data/Item.h"
#include "data/OpenEndedYear.h"
#include "data/RandomStream.h"
#include "rules/DataServiceItemContent.h"
#include "rules/ItemGeneratorService.h"
#include "storage/DataFolders.h"
#include "storage/DataService.h"
#include "text/JournalKeys.h"
#include "text/LocalizationService.h"
#include "text/SpeechKeys.h"

// The content the game ships, read as the game reads it: the packaged database the build imported
// from content/db and the joined text tables. Each test holds one promise the rules rely on.

using namespace korv;
using data::DialogueChoiceConditionKey;
using data::DialogueChoiceEffectKey;
using data::Rarity;

namespace {

constexpr int REWARD_ITEM_ID = rules::ItemGeneratorService::STARTING_REWARD_ITEM_ID;
constexpr int REWARD_PERSONALITY_ID = rules::ItemGeneratorService::STARTING_REWARD_PERSONALITY_ID;
constexpr int STARTING_SHOP_ID = 1;
constexpr int TEST_NICKNAME_SHOP_ID = 7;
constexpr int MAX_FAME_POINTS = 15;
// The failure text of the test that looks this encounter up spells out 17, so the two have to
// change together.
constexpr int DA_BOSS_REVENGE_ID = 17;

// A scratch data folder, in place before the service copies the packaged database into it.
class ScratchDataFolder {
public:
    ScratchDataFolder() { storage::DataFolders::UseCandidates({folder_.Path()}); }
    // The destructor body runs before the members are destroyed, so the candidates are reset while
    // the folder object still exists.
    ~ScratchDataFolder() { storage::DataFolders::Reset(); }
    // A copy's destructor would reset the data folders while the first object still counted on
    // them.
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    test::TempFolder folder_;
};

// The packaged database through a working copy in a scratch data folder.
class ContentTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test queries a database that
    // did not open.
    void SetUp() override { ASSERT_TRUE(service_.IsConnected()) << "the packaged database did not open"; }

    // The order of these two members matters: they are built top down and destroyed bottom up, so
    // the folder is set before the service opens and outlives it.
    ScratchDataFolder data_;
    storage::DataService service_;
};

// The generator's queries on the real content, each empty answer noted with what was asked.
class CheckedContent final : public rules::ItemContent {
public:
    explicit CheckedContent(const storage::DataService& service) : inner_(service) {}

    std::optional<data::BaseItem> FindRandomBaseItemOfRarity(Rarity rarity,
                                                             const rules::HolidayFlags& holidays) override {
        return Noted(inner_.FindRandomBaseItemOfRarity(rarity, holidays),
                     "no base item of rarity " + std::string(data::EnumName(rarity)));
    }
    std::optional<data::ItemContext> FindRandomContextOfRarity(Rarity rarity, int yearMin,
                                                               int yearMax) override {
        // The year range is part of the text, so one rarity can be listed several times, once for
        // each range that found nothing.
        return Noted(inner_.FindRandomContextOfRarity(rarity, yearMin, yearMax),
                     "no context of rarity " + std::string(data::EnumName(rarity)) + " for the years " +
                         std::to_string(yearMin) + "-" + std::to_string(yearMax));
    }
    std::optional<data::ItemPersonality> FindRandomPersonalityOfRarity(Rarity rarity, int yearMin) override {
        return Noted(inner_.FindRandomPersonalityOfRarity(rarity, yearMin),
                     "no personality of rarity " + std::string(data::EnumName(rarity)) + " from the year " +
                         std::to_string(yearMin));
    }
    // The lookups by id return a row rather than an optional, so they have no empty answer to note
    // and pass straight through.
    data::BaseItem FindBaseItem(int id) override { return inner_.FindBaseItem(id); }
    data::ItemContext FindItemContext(int id) override { return inner_.FindItemContext(id); }
    data::ItemPersonality FindItemPersonality(int id) override { return inner_.FindItemPersonality(id); }

    const std::set<std::string>& Misses() const { return misses_; }

private:
    // The answer goes back unchanged, so the generator behaves as it would without the check. The
    // texts land in a set, which lists a query that fails a hundred times just once.
    template <class T>
    std::optional<T> Noted(std::optional<T> found, std::string what) {
        if (!found)
            misses_.insert(std::move(what));
        return found;
    }

    rules::DataServiceItemContent inner_;
    std::set<std::string> misses_;
};

// Appends the id in decimal without padding, so id 12 ends the key in "12"; the overload below
// does the same with an enum entry's name.
std::string Keyed(std::string_view prefix, int id) {
    return std::string(prefix) + std::to_string(id);
}
std::string Keyed(std::string_view prefix, std::string_view name) {
    return std::string(prefix) + std::string(name);
}

// The year as the table holds it, before any reading resolves an open one.
int StoredYearMax(const data::BaseItem& row) {
    // Also the result when no int field is called yearMax, in which case the comparison with the
    // open-ended year fails instead of passing unnoticed.
    int stored = 0;
    row.VisitFields([&](std::string_view name, const auto& field) {
        // The visitor is instantiated for each field type, and the assignment to an int would not
        // compile for some of them, such as text. The constexpr test drops it for those types.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>)
            if (name == "yearMax")
                stored = field;
    });
    return stored;
}

}  // namespace

TEST_F(ContentTest, TheRowsTheRulesNameExist) {
    EXPECT_EQ(StoredYearMax(service_.FindBaseItem(REWARD_ITEM_ID)), data::OpenEndedYear::YEAR)
        << "the reward item " << REWARD_ITEM_ID << " has no open-ended year";
    // The lookup returns no pointer to test, so the row's existence is judged by the call not
    // throwing.
    EXPECT_NO_THROW(service_.FindItemPersonality(REWARD_PERSONALITY_ID));

    // Each name doubles as the exact, case-sensitive beginning expected of the sprite names. Spans
    // let lists of different lengths share one array.
    const std::pair<std::string_view, std::span<const int>> holidays[] = {
        {"Xmas", storage::DataService::XMAS_ITEM_ID_LIST},
        {"Easter", storage::DataService::EASTER_ITEM_ID_LIST},
        {"Summer", storage::DataService::SUMMER_ITEM_ID_LIST},
        {"Halloween", storage::DataService::HALLOWEEN_ITEM_ID_LIST},
    };
    for (const auto& [holiday, ids] : holidays)
        for (int id : ids)
            EXPECT_TRUE(service_.FindBaseItem(id).SpriteName().starts_with(holiday))
                << "base item " << id << " is no " << holiday << " item";

    EXPECT_NE(service_.FindBaseShop(STARTING_SHOP_ID), nullptr) << "no starting shop";
    EXPECT_NE(service_.FindBaseShop(TEST_NICKNAME_SHOP_ID), nullptr) << "no shop for the test nickname";
    int mostFame = 0;
    for (const auto& shop : service_.GetAllBaseShop())
        mostFame = std::max(mostFame, shop->FamePoints());
    // Equality catches both directions: a best shop of 14 points fails, and so does one of 16.
    EXPECT_EQ(mostFame, MAX_FAME_POINTS) << "no shop holds the full fame points";

    const auto revenge = service_.FindEncounter(DA_BOSS_REVENGE_ID);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(revenge, nullptr) << "no encounter " << DA_BOSS_REVENGE_ID;
    const auto* outcome = revenge->ConditionMap().Find(data::EncounterConditionKey::OUTCOME);
    // The condition may be absent, which leaves a null pointer, so it is tested before the text is
    // compared.
    EXPECT_TRUE(outcome && *outcome == "FIGHT_DA_BOSS") << "encounter 17 is not the Don's revenge";
}

TEST_F(ContentTest, EveryRarityHasItemsOutsideTheHolidays) {
    // The ids of all four lists together. A rarity whose rows all lie in this set fails, even
    // though a plain query for that rarity would return rows.
    std::set<int> holidayIds;
    for (const auto& list : {std::span<const int>(storage::DataService::XMAS_ITEM_ID_LIST),
                             std::span<const int>(storage::DataService::EASTER_ITEM_ID_LIST),
                             std::span<const int>(storage::DataService::SUMMER_ITEM_ID_LIST),
                             std::span<const int>(storage::DataService::HALLOWEEN_ITEM_ID_LIST)})
        holidayIds.insert(list.begin(), list.end());
    for (const auto& [rarity, name] : data::EnumEntries<Rarity>()) {
        const auto rows = service_.FindAllBaseItemByRarity(rarity);
        EXPECT_TRUE(
            std::ranges::any_of(rows, [&](const auto& row) { return !holidayIds.contains(row.Id()); }))
            << "no base item of rarity " << name << " outside the holidays";
    }
}

// The cheapest item the catalogue can make, a base item dated in its latest year and in the worst
// condition, still costs something.
TEST_F(ContentTest, EveryBaseItemIsWorthADollarInTheWorstCondition) {
    for (const auto& row : service_.FindAllBaseItem()) {
        data::Item item;
        item.SetBaseItem(row);
        item.SetDating(row.YearMax());
        item.SetQuality(data::Quality::TERRIBLE);
        // The price is worked out from what the item holds at this moment, so base item, dating
        // and quality have to be set first.
        item.AssignFinalPrice();
        EXPECT_GE(item.FinalPrice(), 1) << "base item " << row.Id() << " at price " << row.Price();
    }
}

// The bounds the rules ask for, over the real rows (among them rows of a single year, whose
// dating alone makes them EPIC): no item comes out above its maximum rarity or below its minimum.
TEST_F(ContentTest, AnItemAskedWithinRarityBoundsStaysWithinThem) {
    // Nine levels, five pairs of bounds and 300 draws make 13,500 items.
    constexpr int DRAWS_PER_LEVEL = 300;
    rules::DataServiceItemContent content(service_);
    // Declared after the content it points the generator to, so it ends first; the random scope
    // follows the same order.
    rules::ScopedItemContent scope(content);
    // A fixed seed repeats the same draws on each run, so a failure can be reproduced. A different
    // seed, draw count or loop order looks at different items.
    data::SeededRandom random(121);
    data::ScopedRandomStream randomScope(random);
    const std::pair<Rarity, Rarity> bounds[] = {{Rarity::COMMON, Rarity::COMMON},
                                                {Rarity::COMMON, Rarity::UNCOMMON},
                                                {Rarity::COMMON, Rarity::RARE},
                                                {Rarity::UNCOMMON, Rarity::EPIC},
                                                {Rarity::RARE, Rarity::EPIC}};
    for (int level = 1; level <= 9; ++level)
        for (const auto& [minimum, maximum] : bounds)
            for (int draw = 0; draw < DRAWS_PER_LEVEL; ++draw) {
                const auto item =
                    rules::ItemGeneratorService::generateNewItemOfMinAndMaxRarity(level, minimum, maximum);
                // The comparison relies on the rarities being declared from lowest to highest. For
                // the pair COMMON and COMMON, the two checks together allow exactly one value.
                ASSERT_LE(item.FinalRarity(), maximum) << "level " << level << ", " << item.ToString();
                ASSERT_GE(item.FinalRarity(), minimum) << "level " << level << ", " << item.ToString();
            }
}

// Every query the generator makes on the way finds a row: the base item of the drawn rarity, the
// features of the drawn rarities for the item's years, and an expert's feature for its dating.
TEST_F(ContentTest, AGeneratedItemOfEveryLevelFindsItsRows) {
    constexpr int DRAWS_PER_LEVEL = 1000;
    CheckedContent content(service_);
    rules::ScopedItemContent scope(content);
    data::SeededRandom random(20260);
    data::ScopedRandomStream randomScope(random);
    for (int level = 1; level <= 9; ++level) {
        for (int draw = 0; draw < DRAWS_PER_LEVEL; ++draw) {
            auto item = rules::ItemGeneratorService::generateNewItem(level);
            // The expert step is tried only on items that came out with neither feature.
            if (item.HasContext() || item.HasPersonality())
                continue;
            for (int employeeLevel = 1; employeeLevel <= 3; ++employeeLevel) {
                // Each employee level starts from the plain item; without the copy, a feature
                // added at level 1 would still be there when level 2 is tried.
                auto copy = item;
                rules::ItemGeneratorService::AddSpecialFeature(copy, employeeLevel);
            }
        }
        // The set is never cleared, but the test returns after the first level with misses, so the
        // level printed is the one at which they arose.
        for (const auto& miss : content.Misses())
            ADD_FAILURE() << "level " << level << ": " << miss;
        if (!content.Misses().empty())
            return;
    }
}

TEST_F(ContentTest, EveryDialogueHasAnAlwaysValidChoice) {
    for (const auto& encounter : service_.FindAllEncounter())
        for (const auto& [id, dialogue] : encounter->DialogueMap())
            EXPECT_TRUE(
                std::ranges::any_of(dialogue.ChoiceList(),
                                    [](const data::DialogueChoice& choice) {
                                        // Either key is enough. A dialogue with an empty choice
                                        // list fails too, since any_of over nothing is false.
                                        return choice.ConditionKey() == DialogueChoiceConditionKey::NONE ||
                                               choice.ConditionKey() == DialogueChoiceConditionKey::ALWAYS;
                                    }))
                << "dialogue " << id << " of encounter " << encounter->Id() << " has no always-valid choice";
}

// An answer under the never-offered condition is dead content: its label is never read.
TEST_F(ContentTest, NoChoiceIsHiddenForGood) {
    for (const auto& encounter : service_.FindAllEncounter())
        for (const auto& [id, dialogue] : encounter->DialogueMap())
            for (const auto& choice : dialogue.ChoiceList())
                EXPECT_NE(choice.ConditionKey(), DialogueChoiceConditionKey::NEVER)
                    << "choice " << choice.Id() << " of dialogue " << id << " is never offered";
}

// A walk from a game with nothing reached: an encounter opens once its outcome and its previous
// encounter are reached; from its start, every answer whose outcome condition holds is taken and
// adds its outcomes. Negative conditions count as possible: the outcomes that break them can go.
TEST_F(ContentTest, EveryOutcomeIsReachableFromAStartDialogue) {
    using data::EncounterConditionKey;
    using data::EncounterOutcome;
    // What the compound effects add (RESOLVE_MAFIA1_KO adds one of the three bosses' outcomes).
    const std::map<DialogueChoiceEffectKey, std::vector<std::string>> compound = {
        {DialogueChoiceEffectKey::RESOLVE_MAFIA1_KO, {"MAFIA_BOSS1", "MAFIA_BOSS2", "MAFIA_BOSS3"}},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS_DENIAL, {"MAFIA1_OK", "FIGHT_DA_BOSS"}},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_NO_MORE_PROTECTION, {"NO_MORE_MAFIA_PROTECTION"}},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS3_PAID, {"MAFIA1_OK", "BOSS3_PAID"}},
        {DialogueChoiceEffectKey::RESOLVE_BOSS_IN_JAIL, {"BOSS_IN_JAIL", "BOSS_IN_JAIL_DESCRIPTION"}},
        {DialogueChoiceEffectKey::RESOLVE_TURRETS_INSTALLED, {"BOSS_IN_JAIL", "RANDAL_TURRETS_INSTALLED"}},
        {DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_OK, {"BOSS_IN_JAIL", "POLICE_PATROL_OK"}},
        {DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_REMOVED, {"POLICE_PATROL_REMOVED"}},
    };
    const auto encounters = service_.FindAllEncounter();
    // Both sets only grow and the content is finite, so the passes below come to an end.
    std::set<std::string> outcomes;
    std::set<int> opened;
    bool changed = true;
    // One pass is not enough, because an encounter may need an outcome that a later one in the
    // list grants: it is skipped in the first pass and opens in the second. The loop stops after a
    // pass that adds nothing.
    while (changed) {
        changed = false;
        for (const auto& encounter : encounters) {
            const auto& needs = encounter->ConditionMap();
            // An encounter without this condition gets a null pointer and passes; the same goes
            // for the previous encounter below, whose id is stored as text.
            if (const auto* outcome = needs.Find(EncounterConditionKey::OUTCOME);
                outcome && !outcomes.contains(*outcome))
                continue;
            if (const auto* previous = needs.Find(EncounterConditionKey::ENCOUNTER);
                previous && !opened.contains(std::stoi(*previous)))
                continue;
            // The insertion sits on the right of |=, which always evaluates it. Written as changed
            // || insert, it would be skipped once changed was true, and the encounter would not be
            // recorded.
            changed |= opened.insert(encounter->Id()).second;
            // Fresh for each visit to the encounter, so a later pass walks the same dialogues
            // again with the outcomes gained since.
            std::set<int> seen;
            std::vector<int> todo;
            for (const auto& [id, dialogue] : encounter->DialogueMap())
                if (dialogue.IsStart())
                    todo.push_back(id);
            while (!todo.empty()) {
                const int id = todo.back();
                todo.pop_back();
                const auto* dialogue = encounter->GetDialogue(id);
                // Ends loops between dialogues, since each id is expanded once per visit, and
                // passes over an id that leads to no dialogue.
                if (!dialogue || !seen.insert(id).second)
                    continue;
                for (const auto& choice : dialogue->ChoiceList()) {
                    // An answer skipped for a missing outcome is not lost: if that outcome is
                    // added later, changed is set and another pass meets the answer again.
                    if (choice.ConditionKey() == DialogueChoiceConditionKey::NEVER ||
                        (choice.ConditionKey() == DialogueChoiceConditionKey::OUTCOME &&
                         !outcomes.contains(choice.ConditionValue())))
                        continue;
                    if (choice.EffectKey() == DialogueChoiceEffectKey::OUTCOME)
                        changed |= outcomes.insert(choice.EffectValue()).second;
                    // All listed outcomes are added at once, even where a single game would get
                    // just one of them: the question is whether each can be reached, not whether
                    // they can occur together.
                    if (auto it = compound.find(choice.EffectKey()); it != compound.end())
                        for (const auto& added : it->second)
                            changed |= outcomes.insert(added).second;
                    if (choice.NextDialogueId() != data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID)
                        todo.push_back(choice.NextDialogueId());
                }
            }
        }
    }
    // Checked in one direction only: each enum entry has to be reached, but a name the content
    // adds without a matching entry is not reported.
    for (const auto& [outcome, name] : data::EnumEntries<EncounterOutcome>())
        EXPECT_TRUE(outcomes.contains(std::string(name))) << "outcome " << name << " is never reached";
}

TEST_F(ContentTest, EveryKeyARowUsesIsInEveryLanguage) {
    using J = text::JournalKeys;
    using S = text::SpeechKeys;
    std::map<std::string, std::string> keys;  // key -> the row that uses it
    // emplace keeps the entry already there, so a key shared by several rows is checked once per
    // language and reported with the first row that used it.
    auto use = [&](std::string key, std::string row) { keys.emplace(std::move(key), std::move(row)); };
    for (const auto& item : service_.FindAllBaseItem())
        use(Keyed(S::ITEM_NAME_PREFIX, item.Id()), "base item " + std::to_string(item.Id()));
    for (const auto& context : service_.GetAllItemContext())
        use(Keyed(S::ITEM_CONTEXT_PREFIX, context.Id()), "context " + std::to_string(context.Id()));
    for (const auto& personality : service_.GetAllItemPersonality())
        use(Keyed(S::ITEM_PERSONALITY_PREFIX, personality.Id()),
            "personality " + std::to_string(personality.Id()));
    for (const auto& shop : service_.GetAllBaseShop())
        use(Keyed(J::SHOP_NAME_PREFIX, shop->Id()), "shop " + std::to_string(shop->Id()));
    std::vector<int> eventIds{-1};  // the queue event has no row
    for (const auto& event : service_.FindAllDirectEvent())
        eventIds.push_back(event.Id());
    for (int id : eventIds) {
        use(Keyed(J::EVENT_TITLE_PREFIX, id), "event " + std::to_string(id));
        use(Keyed(J::EVENT_DESC_PREFIX, id), "event " + std::to_string(id));
    }
    // The keys are built from the running number, while the label takes the article's own id. With
    // three articles, the keys end in 1, 2 and 3.
    for (int id = 1; id <= service_.CountAllArticle(); ++id) {
        const std::string row = "article " + std::to_string(service_.FindArticle(id).Id());
        use(Keyed(J::ARTICLE_TITLE_PREFIX, id), row);
        use(Keyed(J::ARTICLE_DESC_PREFIX, id), row);
    }
    for (const auto& encounter : service_.FindAllEncounter())
        for (const auto& [id, dialogue] : encounter->DialogueMap()) {
            use(dialogue.BaloonTextKey(), "dialogue " + std::to_string(id));
            for (const auto& choice : dialogue.ChoiceList())
                if (!choice.TextKey().empty())  // the brainwash answer is labelled by its balloon
                    use(choice.TextKey(), "choice " + std::to_string(choice.Id()));
        }
    for (const auto& [outcome, name] : data::EnumEntries<data::EncounterOutcome>()) {
        use(Keyed(S::OUTCOME_TITLE_PREFIX, name), "outcome " + std::string(name));
        use(Keyed(S::OUTCOME_DESCRIPTION_PREFIX, name), "outcome " + std::string(name));
    }
    // NONE stands for no character, so no name is asked for it.
    for (const auto& [npc, name] : data::EnumEntries<data::EncounterNPC>())
        if (npc != data::EncounterNPC::NONE)
            use(Keyed(S::RECURRENT_NPC_PREFIX, name), "character " + std::string(name));

    for (std::string_view language : text::LocalizationService::availableLocalizations) {
        const auto table = text::LocalizationService::LoadTable(language);
        // Fatal, because the table is dereferenced below; the languages after a missing one are
        // then not checked in that run.
        ASSERT_TRUE(table) << "no packaged table for " << language;
        // Only a key's presence is tested: an entry with an empty text passes, and table keys that
        // no row uses are not reported.
        for (const auto& [key, row] : keys)
            EXPECT_TRUE(table->texts.contains(key)) << language << " lacks " << key << " of " << row;
    }
}
