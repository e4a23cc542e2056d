#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/Article.h"
#include "data/AuctionEvent.h"
#include "data/AuctionSell.h"
#include "data/BaseShop.h"
#include "data/DifficultyLevel.h"
#include "data/DirectEvent.h"
#include "data/Employee.h"
#include "data/EncounterOutcome.h"
#include "data/GamePhase.h"
#include "data/GameStats.h"
#include "data/NPCAssetInfo.h"
#include "data/PC.h"
#include "data/PCLevel.h"
#include "data/PCReputation.h"
#include "data/RecordFields.h"
#include "data/RewardEvent.h"
#include "data/Shop.h"
#include "data/StartDayWindowData.h"

namespace korv::data {

/// The whole state of one running game, saved and loaded whole; the fields' order is the save's.
/// The types GamePhase, Shop and GameStats are written data:: here because properties share
/// their names.
class Game : public RecordFields<Game> {
public:
    /// Rescue charges of a new game, and the cash one charge pays.
    static constexpr int PRE_FAIL_HELP_STARTING_CHARGES_NUMBER = 3;
    static constexpr int PRE_FAIL_HELP_CASH_AMOUNT = 10000;

    data::GamePhase GamePhase() const { return gamePhase; }
    void SetGamePhase(data::GamePhase v) { gamePhase = v; }
    DifficultyLevel Difficulty() const { return difficulty; }
    /// The display language (its English name) at the last save; empty in a new game.
    const std::string& Language() const { return language; }
    void SetLanguage(std::string v) { language = std::move(v); }
    float TimePlayed() const { return timePlayed; }
    void SetTimePlayed(float v) { timePlayed = v; }
    const PC& Pc() const { return pc; }
    PC& Pc() { return pc; }
    const data::Shop& Shop() const { return shop; }
    data::Shop& Shop() { return shop; }
    const data::GameStats& GameStats() const { return gameStats; }
    data::GameStats& GameStats() { return gameStats; }

    /// Messages for the next start of day, in order.
    const std::vector<StartDayWindowData>& WindowList() const { return windowList; }
    std::vector<StartDayWindowData>& WindowList() { return windowList; }
    void SetWindowList(std::vector<StartDayWindowData> v) { windowList = std::move(v); }
    const std::vector<Employee>& EmployeeAdList() const { return employeeAdList; }
    std::vector<Employee>& EmployeeAdList() { return employeeAdList; }
    void SetEmployeeAdList(std::vector<Employee> v) { employeeAdList = std::move(v); }
    const std::vector<BaseShop>& ShopAdList() const { return shopAdList; }
    std::vector<BaseShop>& ShopAdList() { return shopAdList; }
    void SetShopAdList(std::vector<BaseShop> v) { shopAdList = std::move(v); }
    const std::vector<DirectEvent>& EventAdList() const { return eventAdList; }
    std::vector<DirectEvent>& EventAdList() { return eventAdList; }
    void SetEventAdList(std::vector<DirectEvent> v) { eventAdList = std::move(v); }
    const std::vector<RewardEvent>& RewardAdList() const { return rewardAdList; }
    std::vector<RewardEvent>& RewardAdList() { return rewardAdList; }
    void SetRewardAdList(std::vector<RewardEvent> v) { rewardAdList = std::move(v); }
    const std::vector<AuctionEvent>& AuctionAdList() const { return auctionAdList; }
    std::vector<AuctionEvent>& AuctionAdList() { return auctionAdList; }
    void SetAuctionAdList(std::vector<AuctionEvent> v) { auctionAdList = std::move(v); }
    const std::vector<Article>& DummyAdList() const { return dummyAdList; }
    std::vector<Article>& DummyAdList() { return dummyAdList; }
    void SetDummyAdList(std::vector<Article> v) { dummyAdList = std::move(v); }
    int NextAuctionBuyDay() const { return nextAuctionBuyDay; }
    void SetNextAuctionBuyDay(int v) { nextAuctionBuyDay = v; }
    /// Nothing is at auction while its item has no base item (id 0).
    const AuctionSell& CurrentAuctionSell() const { return currentAuctionSell; }
    AuctionSell& CurrentAuctionSell() { return currentAuctionSell; }
    void SetCurrentAuctionSell(AuctionSell v) { currentAuctionSell = std::move(v); }
    /// The running events with their days left.
    const std::vector<DirectEvent>& DirectEventList() const { return directEventList; }
    std::vector<DirectEvent>& DirectEventList() { return directEventList; }
    void SetDirectEventList(std::vector<DirectEvent> v) { directEventList = std::move(v); }
    /// The day's saved customer queue.
    /// The saved day's queue. The visits are shared with the running queue, so a change made
    /// during a visit is in the next save.
    const std::vector<std::shared_ptr<NPCAssetInfo>>& NpcAssetInfoList() const { return npcAssetInfoList; }
    std::vector<std::shared_ptr<NPCAssetInfo>>& NpcAssetInfoList() { return npcAssetInfoList; }
    void SetNpcAssetInfoList(std::vector<std::shared_ptr<NPCAssetInfo>> v) {
        npcAssetInfoList = std::move(v);
    }
    /// -1 for none.
    int ActiveEncounterId() const { return activeEncounterId; }
    void SetActiveEncounterId(int v) { activeEncounterId = v; }
    /// -1 for none.
    int ActiveDialogueId() const { return activeDialogueId; }
    void SetActiveDialogueId(int v) { activeDialogueId = v; }
    const std::vector<int>& CompletedEncounterIdList() const { return completedEncounterIdList; }
    void SetCompletedEncounterIdList(std::vector<int> v) { completedEncounterIdList = std::move(v); }
    int LastEncounterDay() const { return lastEncounterDay; }
    /// -1 while no day is chosen.
    int NextEncounterDay() const { return nextEncounterDay; }
    void SetNextEncounterDay(int v) { nextEncounterDay = v; }
    const std::vector<EncounterOutcome>& EncounterOutcomeList() const { return encounterOutcomeList; }
    void SetEncounterOutcomeList(std::vector<EncounterOutcome> v) { encounterOutcomeList = std::move(v); }
    const std::vector<std::string>& UnlockedAchievementList() const { return unlockedAchievementList; }
    void SetUnlockedAchievementList(std::vector<std::string> v) { unlockedAchievementList = std::move(v); }
    int Day() const { return day; }
    /// May be below 0.
    int Cash() const { return cash; }
    int Reputation() const { return reputation; }
    void SetReputation(int v) { reputation = v; }
    int PreFailCashTimesAvailable() const { return preFailCashTimesAvailable; }
    void SetPreFailCashTimesAvailable(int v) { preFailCashTimesAvailable = v; }
    int CallExpertAvailable() const { return callExpertAvailable; }
    void SetCallExpertAvailable(int v) { callExpertAvailable = v; }
    int BrainwashAvailable() const { return brainwashAvailable; }
    void SetBrainwashAvailable(int v) { brainwashAvailable = v; }
    bool InfiniteMode() const { return infiniteMode; }
    void SetInfiniteMode(bool v) { infiniteMode = v; }
    /// The day whose end paid the week's rent and wages; -1 for none (also in older saves).
    int WeeklyCostsPaidDay() const { return weeklyCostsPaidDay; }
    void SetWeeklyCostsPaidDay(int v) { weeklyCostsPaidDay = v; }

    /// The rented shop's fame points (0 without one) plus the player's four skills.
    int FamePoints() const;
    PCLevel Level() const;
    PCReputation ReputationLevel() const;
    bool PreFailCashAvailable() const { return preFailCashTimesAvailable > 0; }

    /// Next day: every running event with days left loses one, then those at exactly 0 end (an
    /// event stored with a negative life runs for ever).
    void IncrementDay();
    /// 0 means twice the starting money of the difficulty.
    void InitializeCash(int amount);
    /// Cash and the sum are computed in 64 bits and held at the 32-bit limits, logging
    /// "Capping cash to int.MaxValue!" (or int.MinValue); the statistics see the full amount.
    void Pay(int amount);
    void Earn(int amount);
    bool IsCashPositive() const { return cash > 0; }
    bool PreFailHelpIsNeeded() const { return cash <= 0 && PreFailCashAvailable(); }
    /// Uses a rescue charge, earns the rescue cash, then reports the rescue to analytics.
    void PreFailHelp();
    void IncrementTimePlayed(float seconds) { timePlayed += seconds; }

    /// Each outcome is kept once.
    void AddEncounterOuctome(EncounterOutcome outcome);
    void RemoveEncounterOuctome(EncounterOutcome outcome);
    bool HasEncounterOutcome(EncounterOutcome outcome) const;
    /// The outcomes the player's story page lists, in the order reached.
    std::vector<EncounterOutcome> GetVisibleEncounterOutcomeList() const;
    int GetVisibleEncounterOutcomeListCount() const;

    /// Appends the id (a repeat too), marks today as the last encounter day and unsets the next one.
    void AddCompletedEncounter(int encounterId);
    void RemoveCompletedEncounter(int encounterId);
    bool HasCompletedEncounter(int encounterId) const;

    void AddUnlockedAchievement(std::string achievementId);
    bool IsAchievementUnlocked(const std::string& achievementId) const;

    std::string ToString() const;

private:
    friend RecordFields<Game>;

    template <class Self, class V>
    static void Visit(Self& self, V& v) {
        v("gamePhase", self.gamePhase);
        v("difficulty", self.difficulty);
        v("language", self.language);
        v("timePlayed", self.timePlayed);
        v("pc", self.pc);
        v("shop", self.shop);
        v("gameStats", self.gameStats);
        v("windowList", self.windowList);
        v("employeeAdList", self.employeeAdList);
        v("shopAdList", self.shopAdList);
        v("eventAdList", self.eventAdList);
        v("rewardAdList", self.rewardAdList);
        v("auctionAdList", self.auctionAdList);
        v("dummyAdList", self.dummyAdList);
        v("nextAuctionBuyDay", self.nextAuctionBuyDay);
        v("currentAuctionSell", self.currentAuctionSell);
        v("directEventList", self.directEventList);
        v("npcAssetInfoList", self.npcAssetInfoList);
        v("activeEncounterId", self.activeEncounterId);
        v("activeDialogueId", self.activeDialogueId);
        v("completedEncounterIdList", self.completedEncounterIdList);
        v("lastEncounterDay", self.lastEncounterDay);
        v("nextEncounterDay", self.nextEncounterDay);
        v("encounterOutcomeList", self.encounterOutcomeList);
        v("unlockedAchievementList", self.unlockedAchievementList);
        v("day", self.day);
        v("cash", self.cash);
        v("reputation", self.reputation);
        v("preFailCashTimesAvailable", self.preFailCashTimesAvailable);
        v("callExpertAvailable", self.callExpertAvailable);
        v("brainwashAvailable", self.brainwashAvailable);
        v("infiniteMode", self.infiniteMode);
        v("weeklyCostsPaidDay", self.weeklyCostsPaidDay);
    }

    void SetCashHeld(long long amount);

    data::GamePhase gamePhase = data::GamePhase::NULL_;
    DifficultyLevel difficulty = DifficultyLevel::EASY;
    std::string language;
    float timePlayed = 0.0f;
    PC pc;
    data::Shop shop;
    data::GameStats gameStats;
    std::vector<StartDayWindowData> windowList;
    std::vector<Employee> employeeAdList;
    std::vector<BaseShop> shopAdList;
    std::vector<DirectEvent> eventAdList;
    std::vector<RewardEvent> rewardAdList;
    std::vector<AuctionEvent> auctionAdList;
    std::vector<Article> dummyAdList;
    int nextAuctionBuyDay = -1;
    AuctionSell currentAuctionSell;
    std::vector<DirectEvent> directEventList;
    std::vector<std::shared_ptr<NPCAssetInfo>> npcAssetInfoList;
    int activeEncounterId = -1;
    int activeDialogueId = -1;
    std::vector<int> completedEncounterIdList;
    int lastEncounterDay = 0;
    int nextEncounterDay = -1;
    std::vector<EncounterOutcome> encounterOutcomeList;
    std::vector<std::string> unlockedAchievementList;
    int day = 0;
    int cash = 0;
    int reputation = 61;
    int preFailCashTimesAvailable = PRE_FAIL_HELP_STARTING_CHARGES_NUMBER;
    int callExpertAvailable = 0;
    int brainwashAvailable = 0;
    bool infiniteMode = false;
    int weeklyCostsPaidDay = -1;
};

}  // namespace korv::data
