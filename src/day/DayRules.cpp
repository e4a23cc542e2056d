/*
 * Fills the morning's journal and answers the day's event and auction questions by handing them to
 * the rules layer. GenerateAds appends each kind of article to its own list in the game, then
 * counts those lists to see how many fillers are needed, so the fillers have to come last. One
 * static object serves all three hooks.
 */
#include "day/DayRules.h"

#include "data/AnalyticsService.h"
#include "data/Log.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/AuctionSellResultService.h"
#include "rules/DirectEventManager.h"

namespace korv::day {

using rules::ArticleGeneratorService;

DayRules& DayRules::Instance() {
    static DayRules rules;
    return rules;
}

// The lists are appended to and not cleared here, so entries already in them count as placed and
// leave fewer fillers.
void DayRules::GenerateAds(data::Game& game) {
    const int level = static_cast<int>(game.Level());
    const int day = game.Day();
    for (bool active : {false, true})
        for (auto& employee : ArticleGeneratorService::GenerateEmployeeAdList(active, level))
            game.EmployeeAdList().push_back(std::move(employee));
    if (const auto& shop = game.Shop().BaseShop())
        for (auto& rent : ArticleGeneratorService::GenerateRandomBaseShopAdList(*shop))
            game.ShopAdList().push_back(std::move(rent));
    // The event is drawn by the manager's own initialization, so today's event reaches the journal
    // only if that ran earlier.
    if (auto* events = rules::DirectEventManager::Instance(); events && events->JournalEvent())
        game.EventAdList().push_back(*events->JournalEvent());
    if (auto gift = ArticleGeneratorService::GenerateFreeGiftEvent(day, level, false)) {
        // Without an advertising object the gift counts as not ready, and the report below gets
        // false for each state.
        const rules::FreeGiftAdvertising* ads = ArticleGeneratorService::Advertising();
        if (ads && ads->IsRewardedAdReady()) {
            game.RewardAdList().push_back(std::move(*gift));
        } else {
            // The gift is paid by a video: without one ready its slot goes to a filler.
            data::AnalyticsService::AdNotShown(data::AnalyticsService::AdType::R_ARTICLE_2,
                                               ads && ads->IsInitialized(), false,
                                               ads && ads->InternetIsAvailable());
            data::Log::Info("Skipping rewarded article because rewarded ad not ready");
        }
    }
    if (auto auction = ArticleGeneratorService::GenerateAuctionEvent(day, level))
        game.AuctionAdList().push_back(std::move(*auction));
    const auto placed = game.EmployeeAdList().size() + game.ShopAdList().size() + game.EventAdList().size() +
                        game.RewardAdList().size() + game.AuctionAdList().size();
    // With two candidates, one shop and one auction placed, 10 - 4 asks for six fillers. The count
    // is cast to int so that the subtraction stays signed: twelve placed articles give -2, not a
    // huge number.
    for (auto& article :
         ArticleGeneratorService::GenerateRandomArticleList(JOURNAL_SLOTS - static_cast<int>(placed)))
        game.DummyAdList().push_back(std::move(article));
}

std::optional<data::StartDayWindowData> DayRules::Initialize(data::Game&) {
    if (auto* events = rules::DirectEventManager::Instance())
        return events->Initialize();
    data::Log::Warning("No random events manager in the scene: no event today");
    return std::nullopt;
}

// The game passed in is not used, because the service takes no argument; the same holds for the
// result below.
bool DayRules::IsTimeForAuctionSellResult(const data::Game&) {
    return rules::AuctionSellResultService::IsTimeForAuctionSellResult();
}

data::StartDayWindowData DayRules::GenerateAuctionSellResultEvent(data::Game&) {
    return rules::AuctionSellResultService::GenerateAuctionSellResultEvent();
}

}  // namespace korv::day
