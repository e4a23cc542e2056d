/*
 * Keeps two lists in step by visit id: the total queue of visits still to be served, and the
 * visible queue of figures in the shop. Initialize fills the total queue and makes the first
 * figures; Update then lets one more figure in whenever the entrance is clear. A figure at the
 * counter goes through InitializeFirstNPC and SpeechStart, and leaves through NextPlease, which
 * takes the front off both lists and saves. GoBackInQueue adds the visit at the back first and
 * then leaves the same way. The day ends when an update of the active queue finds no visible
 * figure.
 */
#include "day/NPCQueue.h"

#include <algorithm>
#include <exception>

#include "data/AnalyticsService.h"
#include "data/EncounterNPCMethods.h"
#include "data/Log.h"
#include "data/Utils.h"
#include "day/CustomerSprites.h"
#include "day/TradeManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rules/GameManager.h"
#include "rules/GameVisitServices.h"
#include "rules/NPCGeneratorService.h"
#include "rules/PCManager.h"
#include "rules/ShopManager.h"
#include "storage/OptionsService.h"
#include "text/TextManager.h"

namespace korv::day {

NPCQueue* NPCQueue::instance = nullptr;

namespace {

// With the queue skipped, places 0 to 3 are filled at once.
constexpr int SKIPPED_QUEUE_PLACES = 4;
// While a figure stands here or at the door, Update lets nobody else in.
constexpr int FIRST_WAITING_PLACE = 3;

rules::GameManager& Games() {
    return *rules::GameManager::Instance();
}

rules::ShopManager& Shop() {
    return *rules::ShopManager::Instance();
}

rules::GameVisitServices VisitServices() {
    return rules::GameVisitServices(*rules::PCManager::Instance(), Shop());
}

// Both conditions matter: the queue can run without a screen, and a tip that the player has hidden
// stays hidden.
void ShowTipUnlessHidden(CounterScreen* screen, data::TutorialTip tip) {
    if (screen && !storage::OptionsService::IsTutorialTipHidden(tip))
        screen->ShowTutorialTip(tip);
}

}  // namespace

void NPCQueue::Describe(engine::TypeBuilder& type) {
    type.Handler("NextPlease", &NPCQueue::NextPlease)
        .Handler("ExecuteNextPlease", &NPCQueue::ExecuteNextPlease)
        .Handler("GoBackInQueue", &NPCQueue::GoBackInQueue)
        .Handler("LetsDealEffectOnQueue", &NPCQueue::LetsDealEffectOnQueue)
        .Handler("EndTradeWindowClosed", &NPCQueue::EndTradeWindowClosed)
        .Handler("Initialize", &NPCQueue::Initialize)
        .Property("encounterIdToTest", &NPCQueue::encounterIdToTest)
        .Property("encountersEveryDay", &NPCQueue::encountersEveryDay)
        .Property("npcAssetPrefab", &NPCQueue::npcAssetPrefab);
}

NPCQueue::~NPCQueue() {
    // Another queue may have taken over the instance in its Awake before this one is destroyed;
    // then its registration has to stay. Otherwise the encounter service must let go of the
    // counter, which is a member of this object and dies with it.
    if (instance != this)
        return;
    instance = nullptr;
    rules::EncounterService::UseCounter(nullptr);
}

// The story's answers reach the counter of the running shop day.
void NPCQueue::Awake() {
    instance = this;
    rules::EncounterService::UseCounter(&counter);
}

void NPCQueue::Initialize(bool load) {
    if (load) {
        totalCustomerQueue = Games().Game().NpcAssetInfoList();
        // Figures are matched to visits by id, so each visit taken back from the save needs one
        // before the first figure is made.
        for (auto& visit : totalCustomerQueue)
            visit->EnsureId();
    } else {
        GenerateDayQueue();
    }
    if (!totalCustomerQueue.empty())
        MakeFirstFigures();
    // An empty queue is activated too: the next Update finds no figure in view and ends the day.
    active = true;
}

void NPCQueue::GenerateDayQueue() {
    totalCustomerQueue.clear();
    visibleCustomerQueue.clear();
    rules::GameManager& games = Games();
    rules::ShopManager& shop = Shop();
    data::Game& game = games.Game();
    // Yesterday's encounter values are cleared before a new encounter can set its own.
    games.ResetEncounterValues();

    const auto& baseShop = game.Shop().BaseShop();
    int length = rules::NPCGeneratorService::GenerateCustomersQueueLength(
        baseShop ? baseShop->MaximumQueueSize() : 0, game.Shop().InventoryList(),
        rules::PCManager::Instance()->GetCustomerBonusByLuck(), games.GetDirectEventQueueModifierPercentage(),
        shop.GetCustomerBonusByAdvertiser());

    // The switches must reach the story source before GenerateEncounter asks it for a choice. An
    // encounter source set from outside does not get them.
    story.SetSwitches({encounterIdToTest, encountersEveryDay});
    rules::GameVisitServices services = VisitServices();
    std::shared_ptr<data::NPCAssetInfo> character;
    int characterIndex = -1;
    if (auto encounter = encounters ? encounters->GenerateEncounter() : nullptr) {
        games.SetEncounterValues(*encounter);
        if (auto visit = data::EncounterNPCMethods::getNPCAssetInfo(
                encounter->NpcKey(), text::TextManager::GetEncounterNPCName(encounter->NpcKey()), services)) {
            character = std::make_shared<data::NPCAssetInfo>(std::move(*visit));
            // The recurrent character comes on top of the generated customers. The length grows
            // before the index is drawn, so the new last place counts too. With 6 customers the
            // length becomes 7; if index 2 is drawn, the character takes place 2 and new customers
            // fill places 0, 1 and 3 to 6. Without a character the index stays -1 and matches no
            // place.
            ++length;
            characterIndex = data::Utils::getRandomIndexForList(length);
        }
    }
    const int level = static_cast<int>(game.Level());
    for (int place = 0; place < length; ++place) {
        if (place == characterIndex) {
            totalCustomerQueue.push_back(character);
            continue;
        }
        auto visit = std::make_shared<data::NPCAssetInfo>(rules::NPCGeneratorService::generateNewNPC(level),
                                                          true, false, services);
        if (CustomerSprites* sprites = CustomerSprites::Current())
            sprites->setSpritePositions(visit->Npc());
        totalCustomerQueue.push_back(std::move(visit));
    }
    // The people are counted before the save, so that the saved game holds the statistics along
    // with the queue.
    game.GameStats().IncrementPeople(static_cast<int>(totalCustomerQueue.size()));
    SaveQueue(totalCustomerQueue);
}

void NPCQueue::MakeFirstFigures() {
    if (screen)
        screen->PlayQueueSound();
    // In the normal case a single figure is made here and walks in as the first; the others follow
    // one at a time from Update.
    if (!storage::OptionsService::SkipQueue()) {
        if (CustomerFigure* figure = GetNPCAssetInPosition(CustomerFigure::OUTSIDE)) {
            figure->SetImFirst(true);
            figure->EnterShop();
        }
        return;
    }
    for (int place = 0; place < SKIPPED_QUEUE_PLACES; ++place) {
        // Asking for the outside place makes a new figure each time, for the next visit not yet in
        // view. With 2 visits, places 0 and 1 are filled, the third call returns nullptr and the
        // loop stops.
        CustomerFigure* figure = GetNPCAssetInPosition(CustomerFigure::OUTSIDE);
        if (!figure)
            break;
        figure->SkipQueueTo(place);
    }
}

void NPCQueue::Update() {
    if (!active)
        return;
    if (visibleCustomerQueue.empty()) {
        // Cleared before the callback runs, so that later updates return early and the day is
        // ended once.
        active = false;
        if (screen)
            screen->SetInventoryButton(false);
        if (onEndDay)
            onEndDay();
        return;
    }
    // Figures come in only while some visit has none. With 5 visits and 2 figures in view, one
    // more enters as soon as the first waiting place and the door are both free; the new figure
    // then counts as visible.
    if (visibleCustomerQueue.size() < totalCustomerQueue.size() && !FigureAt(FIRST_WAITING_PLACE) &&
        !FigureAt(CustomerFigure::DOOR))
        NextEnter();
}

CustomerFigure* NPCQueue::FigureAt(int position) const {
    // The handle is tested first because a figure's object can be destroyed while its handle is
    // still in the list.
    for (const auto& figure : visibleCustomerQueue)
        if (figure && figure->ActualPosition() == position)
            return figure.Get();
    return nullptr;
}

// Figures are made under this object, which is how the KillFirst broadcast in NextPlease reaches
// them. A missing template, or one without a CustomerFigure, falls back to a bare child object.
CustomerFigure& NPCQueue::MakeFigure() {
    if (!npcAssetPrefab.empty())
        if (engine::GameObject* made = GetEngine().Instantiate(npcAssetPrefab, &Owner()))
            if (auto* figure = made->GetComponent<CustomerFigure>())
                return *figure;
    return Owner().AddChild("NPCAsset").AddComponent<CustomerFigure>();
}

CustomerFigure* NPCQueue::GetNPCAssetInPosition(int position) {
    if (position != CustomerFigure::OUTSIDE)
        return FigureAt(position);
    // Equal sizes mean that each visit has its figure. This is the normal end of the queue, so it
    // returns without a report.
    if (visibleCustomerQueue.size() >= totalCustomerQueue.size())
        return nullptr;
    for (const auto& visit : totalCustomerQueue) {
        // The catch sits inside the loop, so a visit that fails is logged and the next one is
        // tried.
        try {
            const bool inView =
                std::any_of(visibleCustomerQueue.begin(), visibleCustomerQueue.end(),
                            [&visit](const auto& figure) { return figure->Info()->Id() == visit->Id(); });
            if (inView)
                continue;
            CustomerFigure& figure = MakeFigure();
            figure.Inizialize(visit);
            // The figure joins the visible list only after its set-up succeeded, so a throw above
            // leaves the list as it was.
            visibleCustomerQueue.emplace_back(&figure);
            return &figure;
        } catch (const std::exception& e) {
            data::Log::Error(std::string("Queue entry test failed: ") + e.what());
            data::AnalyticsService::ReportError("CLONI_EX", e.what());
        }
    }
    // Reached when the sizes say that a visit is waiting but no figure could be made. One cause is
    // two entries with the same id: with visits A, A and one figure for A, both entries count as
    // in view.
    data::Log::Error("Warning! Queue can be affected by clones #1 - " + CountsText());
    data::AnalyticsService::ReportError("CLONI", CountsText());
    return nullptr;
}

// For example, a figure that wants to leave place 3 asks CanIGo(3), which looks at place 2.
bool NPCQueue::CanIGo(int position) const {
    return FigureAt(position - 1) == nullptr;
}

void NPCQueue::NextEnter() {
    CustomerFigure* figure = GetNPCAssetInPosition(CustomerFigure::OUTSIDE);
    if (!figure)
        return;
    if (screen)
        screen->PlayQueueSound();
    figure->EnterShop();
}

void NPCQueue::InitializeFirstNPC(CustomerFigure& figure) {
    data::NPCAssetInfo& visit = *figure.Info();
    const data::NPC& npc = visit.Npc();
    if (screen) {
        switch (npc.Type()) {
            case data::NPCType::RECURRENT:
                screen->SetBalloonStyle(true, npc.Generality().Name(),
                                        text::TextManager::RECURRENT_TEXT_COLOR);
                break;
            case data::NPCType::SELLER:
                screen->SetBalloonStyle(false, text::TextManager::GetBuyerSeller(npc.Type()),
                                        text::TextManager::RED_TEXT_COLOR);
                break;
            case data::NPCType::BUYER:
                screen->SetBalloonStyle(false, text::TextManager::GetBuyerSeller(npc.Type()),
                                        text::TextManager::GREEN_TEXT_COLOR);
                break;
        }
        screen->PopInBalloon();
    }
    // A type outside the enum matches no case above, so the balloon keeps its former style; the
    // log is the trace of it.
    if (!data::EnumIsDefined<data::NPCType>(static_cast<int>(npc.Type())))
        data::Log::Error("Tipo cliente non riconosciuto " + std::to_string(static_cast<int>(npc.Type())));

    rules::ShopManager& shop = Shop();
    // The item a buyer came for can leave the inventory while he waits, so it is looked up again
    // on arrival. He then gets another sellable item, or hears that it is already sold. In that
    // second case the method returns before SpeechStart, so no trade is started for him.
    if (npc.isBuyer() && !shop.GetInventoryItem(npc.InventoryId())) {
        bool retargeted = false;
        if (shop.HasSellableItemInInventory()) {
            try {
                ResetToBuyAnotherItem(visit);
                retargeted = true;
            } catch (const std::exception& e) {
                data::Log::Error(std::string("Buyer not retargeted: ") + e.what());
            }
        }
        if (!retargeted) {
            if (screen)
                screen->AlreadySold(visit);
            return;
        }
    }
    if (npc.isBuyer() || npc.isSeller()) {
        if (screen)
            screen->ShowItem(npc);
        // Only a buyer's item is looked up, since a seller's is not in the inventory yet. The tip
        // needs an item already identified as counterfeit.
        const data::InventoryItem* wanted =
            npc.isBuyer() ? shop.GetInventoryItem(npc.InventoryId()) : nullptr;
        if (wanted && wanted->IdentifiedAsCounterfeit())
            ShowTipUnlessHidden(screen, data::TutorialTip::SELL_FAKE);
    }
    SpeechStart(figure);
}

void NPCQueue::SpeechStart(CustomerFigure& figure) {
    // A recurrent character gets no negotiation, only the tip and his speech. For the others the
    // trade is set up before the speech begins.
    if (figure.Info()->Npc().Type() == data::NPCType::RECURRENT)
        ShowTipUnlessHidden(screen, data::TutorialTip::RECURRENT);
    else if (TradeManager* trade = TradeManager::Instance())
        trade->Initialize(figure);
    if (screen)
        screen->PresentationSpeech(*figure.Info());
}

void NPCQueue::ResetToBuyAnotherItem(data::NPCAssetInfo& visit) {
    const data::InventoryItem* item = Shop().GetRandomSellableItem();
    if (!item)
        throw std::runtime_error("No sellable items");
    data::NPC& npc = visit.Npc();
    // The order matters: the estimated price is worked out from the new item's price, and the
    // final price from that estimate. The player's item parameters and the opening speech follow,
    // so that they no longer belong to the old item.
    npc.SetItem(item->Item());
    npc.SetInventoryId(item->Id());
    npc.SetEstimatedPrice(rules::NPCGeneratorService::CalculateEstimatedPrice(false, npc.Item().FinalPrice(),
                                                                              npc.Greed(), npc.Competence()));
    npc.SetFinalPrice(
        rules::NPCGeneratorService::CalculateFinalPrice(false, npc.EstimatedPrice(), npc.Collector()));
    rules::GameVisitServices services = VisitServices();
    visit.AssignItemParametersForPlayer(false, services);
    visit.ResetNpcStartingSpeech();
}

bool NPCQueue::IsFirstCustomerBuyingThisItem(const data::InventoryItem& item) const {
    if (visibleCustomerQueue.empty())
        return false;
    // Only the front figure counts; buyers further back who want the same item are not considered.
    const data::NPC& npc = visibleCustomerQueue.front()->Info()->Npc();
    return npc.isBuyer() && npc.InventoryId() == item.Id();
}

void NPCQueue::PrintOnEndTradeWindow(const std::string& title, const std::string& description,
                                     bool nextPlease) {
    // Stored before the window opens, because EndTradeWindowClosed reads it when the player closes
    // the window.
    doNextPlease = nextPlease;
    if (screen)
        screen->ShowEndTradeWindow(title, description);
}

void NPCQueue::EndTradeWindowClosed() {
    if (doNextPlease)
        ExecuteNextPlease();
}

void NPCQueue::LetsDealEffectOnQueue() {
    if (totalCustomerQueue.empty())
        return;
    // Only the saved list is shortened; the running queue keeps the customer until NextPlease.
    // With 5 visits, 4 are saved, so a game reloaded during the negotiation starts with the second
    // customer.
    SaveQueue({totalCustomerQueue.begin() + 1, totalCustomerQueue.end()});
}

void NPCQueue::ResetTradeControls() {
    if (screen)
        screen->ResetTradeControls();
}

void NPCQueue::NextPlease() {
    // Between two customers nobody stands at the counter, and a repeated call then does nothing
    // instead of removing the one still walking up.
    if (!FigureAt(CustomerFigure::COUNTER))
        return;
    if (TradeManager* trade = TradeManager::Instance())
        trade->EndTrade();
    // This reads the id from the front figure, so it has to come before that figure is erased from
    // the visible list. The save follows the removal, so the departed customer is not in it.
    RemoveFirstVisibleCustomerFromTotalQueue();
    SaveQueue(totalCustomerQueue);
    visibleCustomerQueue.erase(visibleCustomerQueue.begin());
    Owner().BroadcastMessage("KillFirst");
    if (screen) {
        screen->PopOutBalloon();
        screen->ClearTableItem();
    }
}

void NPCQueue::ExecuteNextPlease() {
    ResetTradeControls();
    NextPlease();
}

void NPCQueue::GoBackInQueue() {
    if (!FigureAt(CustomerFigure::COUNTER))
        return;
    const std::string& id = visibleCustomerQueue.front()->Info()->Id();
    if (!totalCustomerQueue.empty() && totalCustomerQueue.front()->Id() == id) {
        // The visit is added at the back first, and NextPlease below then removes the first entry
        // with its id: A, B, C becomes A, B, C, A and then B, C, A.
        totalCustomerQueue.push_back(totalCustomerQueue.front());
    } else {
        data::Log::Error("Warning! Queue not aligned, clones #3 - go back in queue - " + CountsText());
        data::AnalyticsService::ReportError("CLONI3", CountsText());
        try {
            auto found = std::find_if(totalCustomerQueue.begin(), totalCustomerQueue.end(),
                                      [&id](const auto& visit) { return visit->Id() == id; });
            if (found != totalCustomerQueue.end()) {
                const auto index = found - totalCustomerQueue.begin();
                // The repair also leaves the old entry in place, since the removal in NextPlease
                // searches by id and takes the earlier of the two.
                totalCustomerQueue.push_back(*found);
                data::AnalyticsService::ReportError("CLONI3_COR",
                                                    "I=" + std::to_string(index) + ";" + CountsText());
            }
        } catch (const std::exception& e) {
            data::Log::Error(std::string("Go back in queue failed: ") + e.what());
            data::AnalyticsService::ReportError("CLONI3_EX", e.what());
        }
    }
    ResetTradeControls();
    NextPlease();
}

void NPCQueue::RemoveFirstVisibleCustomerFromTotalQueue() {
    if (visibleCustomerQueue.empty())
        return;
    // A copy, so that the id stays valid whatever the erase releases.
    const std::string id = visibleCustomerQueue.front()->Info()->Id();
    if (!totalCustomerQueue.empty() && totalCustomerQueue.front()->Id() == id) {
        totalCustomerQueue.erase(totalCustomerQueue.begin());
        return;
    }
    data::Log::Error("Warning! Queue not aligned, clones #2 - " + CountsText());
    data::AnalyticsService::ReportError("CLONI2", CountsText());
    try {
        auto found = std::find_if(totalCustomerQueue.begin(), totalCustomerQueue.end(),
                                  [&id](const auto& visit) { return visit->Id() == id; });
        if (found != totalCustomerQueue.end()) {
            // Only the first match goes, which spares the second entry that GoBackInQueue has just
            // added.
            totalCustomerQueue.erase(found);
        } else {
            data::Log::Error("Istanza del cliente 0 di visible non trovata in total");
            data::AnalyticsService::ReportError("CLONI2_IDX", CountsText());
        }
    } catch (const std::exception& e) {
        data::Log::Error(std::string("Queue repair failed: ") + e.what());
        data::AnalyticsService::ReportError("CLONI2_EX", e.what());
    }
}

std::string NPCQueue::CountsText() const {
    return "Tot: " + std::to_string(totalCustomerQueue.size()) +
           ", vis:" + std::to_string(visibleCustomerQueue.size());
}

// Taken by value: passing the running queue copies the list but not the visits, so game and queue
// share the same visit objects.
void NPCQueue::SaveQueue(std::vector<std::shared_ptr<data::NPCAssetInfo>> saved) {
    rules::GameManager& games = Games();
    games.Game().SetNpcAssetInfoList(std::move(saved));
    games.SaveGame(false);
}

}  // namespace korv::day
