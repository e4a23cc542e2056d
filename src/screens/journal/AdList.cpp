/*
 * Fills the journal page by drawing place numbers without repetition and hanging one ad object
 * under each drawn place. Initialize() has the day's rules put ads into the game's lists;
 * PopulatePage() then reads those lists, so it shows only what was generated before it. The page
 * hooks itself in as the day's journal on waking and gives the hook back when destroyed.
 */
#include "screens/journal/AdList.h"

#include "data/Log.h"
#include "data/RandomStream.h"
#include "day/DayRules.h"
#include "day/StartDayManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rules/GameManager.h"
#include "screens/journal/AuctionAdAsset.h"
#include "screens/journal/DummyAdAsset.h"
#include "screens/journal/EmployeeAdAsset.h"
#include "screens/journal/EventAdAsset.h"
#include "screens/journal/RewardAdAsset.h"
#include "screens/journal/ShopForRentAdAsset.h"

namespace korv::screens::journal {

void AdList::Describe(engine::TypeBuilder& type) {
    type.Property("NPCAdPrefab", &AdList::NPCAdPrefab)
        .Property("shopAdPrefab", &AdList::shopAdPrefab)
        .Property("eventAdPrefab", &AdList::eventAdPrefab)
        .Property("rewardAdPrefab", &AdList::rewardAdPrefab)
        .Property("auctionAdPrefab", &AdList::auctionAdPrefab)
        .Property("dummyAdPrefab", &AdList::dummyAdPrefab);
    // Declares the children AdPosition1 to AdPosition10, the same names GetFirstFreePosition()
    // builds later.
    for (int slot = 1; slot <= TOTAL_ARTICLE_SLOTS; ++slot)
        type.FindsChild(POSITION_PREFIX + std::to_string(slot));
}

AdList* AdList::Instance() {
    return instance;
}

void AdList::Awake() {
    instance = this;
    day::DayHooks& hooks = day::DayHooks::Current();
    // The page that was hooked in before is kept so that OnDestroy() can put it back.
    previousPage = hooks.journal;
    hooks.journal = this;
}

void AdList::OnDestroy() {
    // Both checks matter when a newer list has already taken over: the older one must then clear
    // neither the newer instance nor its hook.
    if (instance == this)
        instance = nullptr;
    day::DayHooks& hooks = day::DayHooks::Current();
    if (hooks.journal == this)
        hooks.journal = previousPage;
}

void AdList::Initialize() {
    day::DayRules::Instance().GenerateAds(rules::GameManager::Instance()->Game());
}

void AdList::PopulatePage() {
    // Makes all ten numbers free again first; otherwise a second fill would go on with the few
    // left from the last one.
    InitializeAdPositionsList();
    const data::Game& game = rules::GameManager::Instance()->Game();
    Place<EmployeeAdAsset>(NPCAdPrefab, game.EmployeeAdList());
    Place<ShopForRentAdAsset>(shopAdPrefab, game.ShopAdList());
    Place<EventAdAsset>(eventAdPrefab, game.EventAdList());
    Place<RewardAdAsset>(rewardAdPrefab, game.RewardAdList());
    Place<AuctionAdAsset>(auctionAdPrefab, game.AuctionAdList());
    Place<DummyAdAsset>(dummyAdPrefab, game.DummyAdList());
}

// Stops at the first record without a place or object, so the rest of that list is dropped while
// the next list still gets its try. With 12 ads in all, ten are placed and the others are not.
template <class Ad, class Record>
void AdList::Place(const std::string& prefab, const std::vector<Record>& records) {
    for (const Record& record : records) {
        engine::GameObject* slot = GetFirstFreePosition();
        if (!slot) {
            data::Log::Error("No free place on the journal page for " + prefab);
            return;
        }
        engine::GameObject* ad = GetEngine().Instantiate(prefab, slot);
        if (!ad)
            return;
        // The tag marks the object as an article under the name StartDayManager defines for it.
        ad->SetTag(day::StartDayManager::JOURNAL_ARTICLE_TAG);
        ad->template GetComponent<Ad>()->Initialize(record);
    }
}

engine::GameObject* AdList::GetFirstFreePosition() {
    currentPosition = GetNextRandomFreePosition();
    return currentPosition < 0 ? nullptr : Owner().Find(POSITION_PREFIX + std::to_string(currentPosition));
}

void AdList::InitializeAdPositionsList() {
    adPositionsList.clear();
    for (int slot = 1; slot <= TOTAL_ARTICLE_SLOTS; ++slot)
        adPositionsList.push_back(slot);
}

int AdList::GetNextRandomFreePosition() {
    const int left = static_cast<int>(adPositionsList.size());
    if (left == 0)
        return -1;
    // The upper bound leaves out the last number: it is taken only when it is the one left.
    const int index = left == 1 ? 0 : data::RandomStream::Range(0, left - 1);
    const int slot = adPositionsList[static_cast<std::size_t>(index)];
    // Erasing keeps the rest in order, so 10 stays at the back until it is alone. With 3, 7 and 10
    // left, Range(0, 2) gives index 0 or 1, which is place 3 or 7.
    adPositionsList.erase(adPositionsList.begin() + index);
    return slot;
}

}  // namespace korv::screens::journal
