#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/DialogueChoiceConditionKey.h"
#include "data/DialogueChoiceEffectKey.h"
#include "data/Encounter.h"
#include "data/NPCAssetInfo.h"

namespace korv::rules {

/// The counter of the shop day as the mafia's story sees it; the day layer implements it.
class EncounterCounter {
public:
    virtual ~EncounterCounter() = default;
    /// The visit of the character at the counter (the first of the visible queue); nullptr when
    /// nobody stands there.
    virtual data::NPCAssetInfo* CounterVisit() = 0;
    /// The counter visit now carries the mafia's fake: the trade's estimate takes the visit's
    /// estimate and the balloon shows the item's scan view.
    virtual void ShowMafiaFake(const data::NPCAssetInfo& visit) = 0;
};

/// A content row that the story rules cannot play; the message names the encounter, the row and
/// the bad value.
class EncounterContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The editor's switches for trying out the story. They act only with the development flag.
struct EncounterDevelopmentSwitches {
    /// Not -1: that encounter comes at once, whatever its conditions and the schedule.
    int encounterIdToTest = -1;
    /// The schedule brings an encounter every day.
    bool encountersEveryDay = false;
};

/// The rules of the recurrent characters' encounters: when the next one may come, which one
/// comes, which answers a dialogue step offers and what an answer does. Stateless: the story's
/// progress lives in the running game; the rows come from the story content, checked once.
class EncounterService {
public:
    static constexpr int DAYS_WITHOUT_ENCOUNTERS = 1;
    static constexpr int MIN_DAYS_TO_NEW_ENCOUNTER = 5;
    static constexpr int MAX_DAYS_TO_NEW_ENCOUNTER = 13;
    static constexpr int RESET_NEXT_ENCOUNTER_DAY = -1;
    /// Never comes as the only valid encounter.
    static constexpr int DA_BOSS_REVENGE_ID = 17;
    /// The id of the running queue event that an answer creates.
    static constexpr int MOD_QUEUE_WEEK_EVENT_ID = -1;
    static constexpr int MOD_QUEUE_WEEK_EVENT_LIFE = 14;

    /// The encounter of the day's queue, or nullptr: a valid priority encounter first, else a
    /// scheduled one. The queue records it with GameManager::SetEncounterValues.
    static std::shared_ptr<const data::Encounter> GenerateEncounter(
        const EncounterDevelopmentSwitches& switches = {});
    /// A valid priority encounter drawn by frequency, or nullptr.
    static std::shared_ptr<const data::Encounter> FindHasPriorityEncounter();
    /// Whether the schedule brings an encounter today; past the scheduled day it draws the next one.
    static bool CheckEncounterProbability(int currentDay);
    static bool IsValidEncounter(const data::Encounter& encounter);
    /// Every condition holds; stops at the first that fails.
    static bool CheckEncounterConditions(const data::Encounter::ConditionMapType& conditionMap);
    static bool CheckEncounterCondition(data::EncounterConditionKey key, const std::string& value);
    /// Throws std::runtime_error for a key without a test or a value that does not parse.
    static bool IsDialogueChoiceConditionVerified(data::DialogueChoiceConditionKey key,
                                                  const std::string& value);
    /// Throws std::runtime_error for a key without an effect or a value that does not parse.
    static void ResolveDialogueEffect(data::DialogueChoiceEffectKey key, const std::string& value);

    static void ChangeCashByLevel(int amount, bool gain);
    static void CreateFakeForMafia();
    static void ResolveMafia1KO();
    static void ResolveMafiaBossDenial(const std::string& value);
    static void ResolveMafiaNoMoreProtection();
    static void ResolveMafiaBoss3Paid();
    static void ResolveBossInJail();
    static void ResolveTurretsInstalled();
    static void ResetPolicePatrol(const std::string& encounterIdList);
    static void ResolvePolicePatrolOk();
    static void ResolvePolicePatrolRemoved();

    /// Checks every condition, choice condition, effect and next step of the encounters as the
    /// rules will read them; throws EncounterContentError naming the first bad row.
    static void ValidateEncounters(const std::vector<std::shared_ptr<const data::Encounter>>& encounters);
    /// The story content's encounters, validated on first use of each content source.
    static std::vector<std::shared_ptr<const data::Encounter>> AllEncounters();

    /// nullptr: no counter (the mafia's fake then logs an error and does nothing).
    static void UseCounter(EncounterCounter* counter);

    /// An integer as the content writes it: optional sign, digits, surrounding blanks allowed.
    /// Throws std::invalid_argument otherwise.
    static int ParseNumber(std::string_view text);
};

}  // namespace korv::rules
