#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "StoryFixtures.h"
#include "TempFolder.h"
#include "data/Log.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/DataServiceItemContent.h"
#include "rules/EncounterService.h"
#include "storage/DataFolders.h"
#include "storage/DataService.h"

using namespace korv;
using data::DialogueChoiceEffectKey;
using data::EncounterOutcome;
using rules::EncounterService;

namespace {

/// The real content database, copied into a temporary data folder.
class RealContent final : public rules::StoryContent {
public:
    RealContent() {
        storage::DataFolders::UseCandidates({folder / "data"});
        service = std::make_unique<storage::DataService>();
    }
    ~RealContent() override { storage::DataFolders::Reset(); }
    std::vector<std::shared_ptr<const data::Encounter>> FindAllEncounter() override {
        return service->FindAllEncounter();
    }
    std::optional<data::DirectEvent> FindRandomDirectEvent(const std::vector<data::EventCondition>& c, bool p,
                                                           bool w) override {
        return service->FindRandomDirectEvent(c, p, w);
    }

    test::TempFolder folder;
    std::unique_ptr<storage::DataService> service;
};

class CounterOfTheRun final : public rules::EncounterCounter {
public:
    data::NPCAssetInfo visit;
    data::NPCAssetInfo* CounterVisit() override { return &visit; }
    void ShowMafiaFake(const data::NPCAssetInfo&) override {}
};

/// The outcomes an answer adds to the story, the compound answers' included. A lost protection
/// brings the next of the Don's visits the game has not had; without a game, any of them.
std::vector<EncounterOutcome> OutcomesAddedBy(const data::DialogueChoice& choice, const data::Game* game) {
    using O = EncounterOutcome;
    static const std::map<DialogueChoiceEffectKey, std::vector<O>> compound{
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS_DENIAL, {O::MAFIA1_OK, O::FIGHT_DA_BOSS}},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_NO_MORE_PROTECTION, {O::NO_MORE_MAFIA_PROTECTION}},
        {DialogueChoiceEffectKey::RESOLVE_MAFIA_BOSS3_PAID, {O::MAFIA1_OK, O::BOSS3_PAID}},
        {DialogueChoiceEffectKey::RESOLVE_BOSS_IN_JAIL, {O::BOSS_IN_JAIL, O::BOSS_IN_JAIL_DESCRIPTION}},
        {DialogueChoiceEffectKey::RESOLVE_TURRETS_INSTALLED, {O::BOSS_IN_JAIL, O::RANDAL_TURRETS_INSTALLED}},
        {DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_OK, {O::BOSS_IN_JAIL, O::POLICE_PATROL_OK}},
        {DialogueChoiceEffectKey::RESOLVE_POLICE_PATROL_REMOVED, {O::POLICE_PATROL_REMOVED}},
    };
    if (choice.EffectKey() == DialogueChoiceEffectKey::OUTCOME)
        return {*data::EnumParse<O>(choice.EffectValue())};
    if (choice.EffectKey() == DialogueChoiceEffectKey::RESOLVE_MAFIA1_KO) {
        const std::vector<O> visits{O::MAFIA_BOSS1, O::MAFIA_BOSS2, O::MAFIA_BOSS3};
        if (!game)
            return visits;
        for (O visit : visits)
            if (!game->HasEncounterOutcome(visit))
                return {visit};
        return {};
    }
    if (auto found = compound.find(choice.EffectKey()); found != compound.end())
        return found->second;
    return {};
}

/// The outcomes an answer of the content can add.
std::set<EncounterOutcome> OutcomesTheContentAdds(
    const std::vector<std::shared_ptr<const data::Encounter>>& all) {
    std::set<EncounterOutcome> outcomes;
    for (const auto& encounter : all)
        for (const auto& [id, dialogue] : encounter->DialogueMap())
            for (const auto& choice : dialogue.ChoiceList())
                for (EncounterOutcome o : OutcomesAddedBy(choice, nullptr))
                    outcomes.insert(o);
    return outcomes;
}

bool IsOffered(const data::DialogueChoice& choice) {
    return EncounterService::IsDialogueChoiceConditionVerified(choice.ConditionKey(),
                                                               choice.ConditionValue());
}

/// The scripted player's choice of answer: one on the way to the outcome reached in the fewest
/// games of the run so far (one never reached first), else any offered answer. The way runs
/// through the encounter's next steps and through the encounters an answer lets come again;
/// steps further on are judged on the shop as it stands.
class Steering {
public:
    /// In how many games of the run each outcome was reached.
    using Counts = std::map<EncounterOutcome, int>;

    Steering(const std::vector<std::shared_ptr<const data::Encounter>>& all, const Counts& counts)
        : counts(counts) {
        for (const auto& encounter : all)
            encounters[encounter->Id()] = encounter.get();
    }

    const data::DialogueChoice& Choose(const data::Encounter& encounter,
                                       const std::vector<const data::DialogueChoice*>& offered,
                                       data::SeededRandom& r) const {
        std::vector<const data::DialogueChoice*> rarest;
        int fewest = NONE;
        for (const auto* choice : offered) {
            Seen seen;
            const int times = FewestOnTheWay(encounter, *choice, seen);
            if (times < fewest)
                fewest = times, rarest.clear();
            if (times == fewest && times != NONE)
                rarest.push_back(choice);
        }
        const auto& pool = rarest.empty() ? offered : rarest;
        return *pool[static_cast<std::size_t>(r.Range(0, static_cast<int>(pool.size())))];
    }

private:
    using Seen = std::set<std::pair<int, int>>;
    static constexpr int NONE = std::numeric_limits<int>::max();

    int TimesReached(EncounterOutcome o) const {
        const auto found = counts.find(o);
        return found == counts.end() ? 0 : found->second;
    }

    /// The fewest games any outcome on the answer's way was reached in; NONE without an outcome.
    int FewestOnTheWay(const data::Encounter& encounter, const data::DialogueChoice& choice,
                       Seen& seen) const {
        int fewest = NONE;
        for (EncounterOutcome o : OutcomesAddedBy(choice, &rules::GameManager::Instance()->Game()))
            fewest = std::min(fewest, TimesReached(o));
        for (int id : EncountersLetBackBy(choice))
            if (auto found = encounters.find(id); found != encounters.end())
                fewest = std::min(fewest,
                                  FewestOnTheWay(*found->second, found->second->GetStartingDialogue(), seen));
        const int next = choice.NextDialogueId();
        if (next != data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID)
            fewest = std::min(fewest, FewestOnTheWay(encounter, *encounter.GetDialogue(next), seen));
        return fewest;
    }

    int FewestOnTheWay(const data::Encounter& encounter, const data::Dialogue& dialogue, Seen& seen) const {
        int fewest = NONE;
        if (seen.insert({encounter.Id(), dialogue.Id()}).second)
            for (const auto& further : dialogue.ChoiceList())
                if (IsOffered(further))
                    fewest = std::min(fewest, FewestOnTheWay(encounter, further, seen));
        return fewest;
    }

    static std::vector<int> EncountersLetBackBy(const data::DialogueChoice& choice) {
        std::vector<int> ids;
        if (choice.EffectKey() == DialogueChoiceEffectKey::RESET_ENCOUNTER)
            ids.push_back(EncounterService::ParseNumber(choice.EffectValue()));
        if (choice.EffectKey() != DialogueChoiceEffectKey::RESET_POLICE_PATROL)
            return ids;
        // Split by hand: clang's ranges do not yet take the standard library's split view.
        std::string_view rest = choice.EffectValue();
        if (rest.empty())
            return ids;
        for (std::size_t bar = rest.find('|'); bar != std::string_view::npos; bar = rest.find('|')) {
            ids.push_back(EncounterService::ParseNumber(rest.substr(0, bar)));
            rest.remove_prefix(bar + 1);
        }
        ids.push_back(EncounterService::ParseNumber(rest));
        return ids;
    }

    std::map<int, const data::Encounter*> encounters;
    const Counts& counts;
};

/// A shopkeeper between two days, acting only through the game's own operations: a day's trade
/// earns what a shop of the player's level earns, spare cash buys skill points and the next
/// premises, the reputation drifts, the stock and the staff change now and then.
class ScriptedPlayer {
public:
    /// What the player keeps for the story's bills.
    static constexpr int RESERVE = 50'000;

    explicit ScriptedPlayer(std::vector<std::shared_ptr<const data::BaseShop>> premises)
        : premises(std::move(premises)) {}

    void BetweenDays(rules::test::StoryGame& g, data::SeededRandom& r) const {
        data::Game& game = g.Game();
        const int level = static_cast<int>(game.Level());
        game.Earn(data::Utils::GetCashByLevel(r.Range(0, 2'000), level));
        BuySkillPoint(g, r);
        MoveToBetterPremises(g);
        g.manager.ChangeReputation(r.Range(-4, 5));
        if (r.Range(0, 4) == 0)
            RenewStock(g, r, level);
        if (r.Range(0, 6) == 0)
            RenewStaff(g, r);
    }

private:
    static void BuySkillPoint(rules::test::StoryGame& g, data::SeededRandom& r) {
        const auto skill = static_cast<data::PCSkill>(r.Range(0, 4));
        const int price = rules::PCManager::GetSkillIncrementPrice(g.Game().Pc().GetPCSkillValue(skill));
        if (price >= 0 && g.Game().Cash() >= price + RESERVE)
            g.skills.ExecuteSkillIncrement(skill, false);
    }

    void MoveToBetterPremises(rules::test::StoryGame& g) const {
        const int fame = g.Game().Shop().BaseShop()->FamePoints();
        for (const auto& next : premises)
            if (next->FamePoints() > fame && g.Game().Cash() >= next->Price() + RESERVE) {
                g.manager.BuyShop(*next);
                return;
            }
    }

    /// The stock cleared out, then a few pieces of any rarity taken in, a fake spotted among them
    /// now and then. No cash moves: the day's trade is in the day's earnings.
    static void RenewStock(rules::test::StoryGame& g, data::SeededRandom& r, int level) {
        g.shop.RemoveAllItems();
        const int count = r.Range(0, 6);
        for (int i = 0; i < count; ++i) {
            const auto rarity = static_cast<data::Rarity>(r.Range(1, 7));
            const bool fake = r.Range(0, 3) == 0;
            const data::Item item = rules::ItemGeneratorService::generateNewItemOfMinAndMaxRarity(
                level, rarity, rarity, std::nullopt, fake ? std::optional(false) : std::nullopt);
            g.shop.AddItem(item, 0, g.skills.EstimatePriceForItem(item, 0, false), fake);
        }
    }

    static void RenewStaff(rules::test::StoryGame& g, data::SeededRandom& r) {
        g.shop.LoseAllEmployees();
        const int count = r.Range(0, 3);
        for (int i = 0; i < count; ++i)
            g.Employ(r.Range(0, 2) == 0 ? data::EmployeeType::BRAINWASHER : data::EmployeeType::CLERK);
    }

    std::vector<std::shared_ptr<const data::BaseShop>> premises;
};

struct RunResult {
    std::set<EncounterOutcome> expected;
    std::set<EncounterOutcome> reached;
};

/// Plays games of 1,000 days on the real content, the scripted player steering its answers
/// towards the outcomes not reached yet, until every outcome the content can add was reached or
/// the seeds run out.
RunResult PlayThousandDayGames(int seeds) {
    RealContent content;
    if (!content.service->IsConnected()) {
        ADD_FAILURE() << "the packaged content database did not open";
        return {};
    }
    rules::ScopedStoryContent scopedStory(content);
    rules::DataServiceItemContent items(*content.service);
    const auto all = content.FindAllEncounter();
    EXPECT_FALSE(all.empty());
    EXPECT_NO_THROW(EncounterService::ValidateEncounters(all));
    const std::set<EncounterOutcome> expected = OutcomesTheContentAdds(all);
    const ScriptedPlayer player(content.service->GetAllBaseShop());
    std::set<EncounterOutcome> reached;
    Steering::Counts counts;
    const Steering steering(all, counts);

    data::LogCapture log;
    std::set<int> played;
    CounterOfTheRun counter;
    EncounterService::UseCounter(&counter);
    for (int seed = 1; seed <= seeds && !std::ranges::includes(reached, expected); ++seed) {
        data::SeededRandom random(static_cast<std::uint32_t>(seed));
        data::ScopedRandomStream scoped(random);
        rules::test::StoryGame g;
        std::set<EncounterOutcome> reachedInGame;
        rules::ScopedItemContent scopedItems(items);
        g.manager.BuyShop(*content.service->GetAllBaseShop().front());
        for (int day = 1; day <= 1000; ++day) {
            g.manager.StartNewDay();
            player.BetweenDays(g, random);
            g.manager.ResetEncounterValues();
            const auto encounter = EncounterService::GenerateEncounter();
            if (!encounter)
                continue;
            g.manager.SetEncounterValues(*encounter);
            played.insert(encounter->Id());
            counter.visit = data::NPCAssetInfo();
            for (int step = 0; step < 50; ++step) {
                const data::Dialogue* dialogue = encounter->GetDialogue(g.Game().ActiveDialogueId());
                if (!dialogue) {
                    ADD_FAILURE() << "encounter " << encounter->Id() << " lost its active dialogue";
                    return {};
                }
                std::vector<const data::DialogueChoice*> offered;
                for (const auto& choice : dialogue->ChoiceList())
                    if (IsOffered(choice))
                        offered.push_back(&choice);
                if (offered.empty()) {
                    ADD_FAILURE() << "dialogue " << dialogue->Id() << " offers no answer";
                    return {};
                }
                const auto& chosen = steering.Choose(*encounter, offered, random);
                EncounterService::ResolveDialogueEffect(chosen.EffectKey(), chosen.EffectValue());
                for (EncounterOutcome o : g.Game().EncounterOutcomeList())
                    if (reachedInGame.insert(o).second)
                        ++counts[o], reached.insert(o);
                if (chosen.NextDialogueId() == data::DialogueChoice::NEXT_DIALOGUE_FINAL_ID)
                    break;
                g.manager.SetActiveDialogue(chosen.NextDialogueId());
            }
        }
    }
    EncounterService::UseCounter(nullptr);
    EXPECT_EQ(log.Count(data::LogLevel::Error), 0);
    EXPECT_GT(played.size(), all.size() / 2);
    return {expected, reached};
}

}  // namespace

TEST(EncounterContentRunTest, AThousandDaysOnTheRealContentPlayWithoutError) {
    const RunResult result = PlayThousandDayGames(1);
    EXPECT_FALSE(result.reached.empty());
}

TEST(EncounterContentRunTest, EveryOutcomeTheContentAddsIsReached) {
    const RunResult result = PlayThousandDayGames(60);
    for (EncounterOutcome o : result.expected)
        EXPECT_TRUE(result.reached.contains(o)) << "never reached: " << data::EnumName(o);
}
