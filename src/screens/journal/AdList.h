#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "day/DayHooks.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::journal {

/// The journal page's ten ad places: draws a new day's ads into the game's lists and puts one ad
/// per list element into a random free place. While it exists it is the day's journal page.
class AdList final : public engine::Component, public day::JournalPage {
public:
    static constexpr std::string_view TYPE_NAME = "AdList";
    static constexpr int TOTAL_ARTICLE_SLOTS = 10;
    static constexpr const char* POSITION_PREFIX = "AdPosition";
    static void Describe(engine::TypeBuilder& type);

    static AdList* Instance();

    /// A new day's ads, drawn into the game's six lists.
    void Initialize();
    /// One ad object per list element, each in a free place; slot 10 gets the tenth ad.
    void PopulatePage();
    /// Draws a free place, keeps its number in currentPosition and returns its object.
    engine::GameObject* GetFirstFreePosition();
    void InitializeAdPositionsList();
    /// A free place's number, never the last one while another is free; -1 when all are taken.
    int GetNextRandomFreePosition();
    int CurrentPosition() const { return currentPosition; }

    void GenerateAds(data::Game&) override { Initialize(); }
    void PopulatePage(const data::Game&) override { PopulatePage(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    template <class Ad, class Record>
    void Place(const std::string& prefab, const std::vector<Record>& records);

    std::string NPCAdPrefab, shopAdPrefab, eventAdPrefab, rewardAdPrefab, auctionAdPrefab, dummyAdPrefab;
    int currentPosition = 0;
    std::vector<int> adPositionsList;
    day::JournalPage* previousPage = nullptr;

    static inline AdList* instance = nullptr;
};

}  // namespace korv::screens::journal
