#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/InventoryItem.h"
#include "data/NPCAssetInfo.h"
#include "day/CounterScreen.h"
#include "day/CustomerFigure.h"
#include "day/EncounterCounter.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "rules/EncounterSource.h"
#include "rules/StoryEncounterSource.h"

namespace korv::day {

/// The shop day's customers: makes the day's queue (or takes the saved one back) and saves it,
/// lets the figures walk in, presents each customer at the counter, removes him when his visit
/// ends, and ends the day when no figure is left in view. Repairs the two lists when they fall
/// out of step and reports each repair. Lives and dies with the main-game scene.
///
/// The visits are shared between the total queue, the saved queue in the game, the figures and
/// the negotiation, so a change made during a visit is in the next save.
class NPCQueue final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "NPCQueue";
    static void Describe(engine::TypeBuilder& type);

    ~NPCQueue() override;

    /// The queue of the running main-game scene, or nullptr.
    static NPCQueue* Instance() { return instance; }

    CounterScreen* Screen() const { return screen; }
    void SetScreen(CounterScreen* v) { screen = v; }
    /// The choice of encounters, the story's unless set; none: no recurrent character comes.
    void SetEncounterSource(rules::EncounterSource* v) { encounters = v; }
    /// Called once when no figure is left in view: the director goes to the end of the day.
    void SetOnEndDay(std::function<void()> v) { onEndDay = std::move(v); }

    bool DoNextPlease() const { return doNextPlease; }
    void SetDoNextPlease(bool v) { doNextPlease = v; }
    bool Active() const { return active; }
    const std::vector<engine::Handle<CustomerFigure>>& VisibleCustomerQueue() const {
        return visibleCustomerQueue;
    }
    const std::vector<std::shared_ptr<data::NPCAssetInfo>>& TotalCustomerQueue() const {
        return totalCustomerQueue;
    }
    void SetTotalCustomerQueue(std::vector<std::shared_ptr<data::NPCAssetInfo>> v) {
        totalCustomerQueue = std::move(v);
    }
    /// The editor's story switches, given to the encounter generator; they act only with the
    /// development flag.
    int EncounterIdToTest() const { return encounterIdToTest; }
    void SetEncounterIdToTest(int v) { encounterIdToTest = v; }
    bool EncountersEveryDay() const { return encountersEveryDay; }
    void SetEncountersEveryDay(bool v) { encountersEveryDay = v; }

    /// Starts the shop day: the saved queue back when load is set, else a new day's queue,
    /// counted and saved. Then the first figures come in and the queue is active.
    void Initialize(bool load);
    /// The figure at a place; for place 5 a new figure for the next customer to come, or nullptr.
    CustomerFigure* GetNPCAssetInPosition(int position);
    /// Whether the place ahead of `position` is free.
    bool CanIGo(int position) const;
    void NextEnter();
    /// Presents the customer who reached the counter.
    void InitializeFirstNPC(CustomerFigure& figure);
    void SpeechStart(CustomerFigure& figure);
    /// Gives a buyer whose item is gone another item. Throws std::runtime_error without a
    /// sellable item.
    void ResetToBuyAnotherItem(data::NPCAssetInfo& visit);
    bool IsFirstCustomerBuyingThisItem(const data::InventoryItem& item) const;
    /// Opens the end-of-trade window; when it closes the customer leaves if nextPlease is set.
    void PrintOnEndTradeWindow(const std::string& title, const std::string& description, bool nextPlease);
    /// The end-of-trade window's OK.
    void EndTradeWindowClosed();
    /// The negotiation begins: the saved queue no longer holds the customer at the counter.
    void LetsDealEffectOnQueue();
    void ResetTradeControls();
    /// The customer at the counter leaves; the queue is saved.
    void NextPlease();
    void ExecuteNextPlease();
    /// The customer at the counter goes to the back of the queue.
    void GoBackInQueue();
    void RemoveFirstVisibleCustomerFromTotalQueue();

protected:
    void Awake() override;
    void Update() override;

private:
    static NPCQueue* instance;

    void GenerateDayQueue();
    void MakeFirstFigures();
    CustomerFigure* FigureAt(int position) const;
    std::string CountsText() const;
    void SaveQueue(std::vector<std::shared_ptr<data::NPCAssetInfo>> saved);
    CustomerFigure& MakeFigure();

    CounterScreen* screen = nullptr;
    rules::StoryEncounterSource story;
    EncounterCounter counter{*this};
    rules::EncounterSource* encounters = &story;
    std::function<void()> onEndDay;
    std::vector<std::shared_ptr<data::NPCAssetInfo>> totalCustomerQueue;
    std::vector<engine::Handle<CustomerFigure>> visibleCustomerQueue;
    /// The figure template; without one a figure walks a place a frame and shows nothing.
    std::string npcAssetPrefab;
    bool doNextPlease = false;
    bool active = false;
    int encounterIdToTest = -1;
    bool encountersEveryDay = false;
};

}  // namespace korv::day
