#pragma once

#include <optional>
#include <vector>

#include "data/Article.h"
#include "data/AuctionEvent.h"
#include "data/AuctionType.h"
#include "data/BaseShop.h"
#include "data/Employee.h"
#include "data/RewardEvent.h"
#include "rules/ArticleContent.h"
#include "rules/FreeGiftAdvertising.h"
#include "rules/RewardEventTier.h"

namespace korv::rules {

/// Decides what the start-of-day journal offers: employee candidates, shops for rent, the free
/// gift, the auction of the day and the filler articles. Draws from the shared random stream in a
/// fixed order; the journal calls it once per new day and keeps the results in the game's ad lists.
class ArticleGeneratorService {
public:
    static constexpr int INITIAL_DAYS_WITHOUT_FREE_GIFT = 7;
    static constexpr float FREE_GIFT_PROBABILITY = 0.7f;
    static constexpr float ONE_SHOP_AD_WEIGHT = 65.0f;
    static constexpr float TWO_SHOP_AD_WEIGHT = 35.0f;
    static constexpr float BASE_WEIGHT_FOR_SHOP = 1.0f;
    static constexpr float BOOSTED_WEIGHT_FOR_SHOP = 4.0f;
    static constexpr int FAME_POINTS_DISTANCE_FOR_BOOSTED_WEIGHT_FOR_SHOP = 3;
    static constexpr float ONE_ACTIVE_NPC_AD_WEIGHT = 80.0f;
    static constexpr float TWO_ACTIVE_NPC_AD_WEIGHT = 20.0f;
    static constexpr float ONE_PASSIVE_NPC_AD_WEIGHT = 80.0f;
    static constexpr float TWO_PASSIVE_NPC_AD_WEIGHT = 20.0f;
    static constexpr int INITIAL_DAYS_WITHOUT_AUCTION_BUY = 14;
    static constexpr int INITIAL_DAYS_WITHOUT_AUCTION_SELL = 14;
    static constexpr int AUCTION_BUY_MIN_ITEMS_NUMBER = 2;
    static constexpr int AUCTION_BUY_MAX_ITEMS_NUMBER = 4;
    static constexpr int AUCTION_BUY_STORAGE_MIN_ITEMS_NUMBER = 3;
    static constexpr int AUCTION_BUY_STORAGE_MAX_ITEMS_NUMBER = 4;
    static constexpr int AUCTION_SELL_DAY = 1;
    static constexpr int AUCTION_BUY_MIN_WEEK_DAY = 2;
    static constexpr int AUCTION_BUY_MAX_WEEK_DAY = 5;
    static constexpr int AUCTION_SELL_RESULT_DAY = 6;
    static constexpr int AUCTION_BUY_STORAGE_DAY = 7;

    /// 1 or 2 candidates of the kind (one draw).
    static int GetRandomNumberOfEmployeeArticles(bool active);
    /// The day's candidates of the kind: their number, then each candidate at the player's level.
    static std::vector<data::Employee> GenerateEmployeeAdList(bool active, int level);

    /// 1 or 2 shops for rent (one draw).
    static int GetRandomNumberOfShopArticles();
    /// Distinct shops other than the current one, those a little more famous boosted. Shorter when
    /// the content runs out of shops.
    static std::vector<data::BaseShop> GenerateRandomBaseShopAdList(const data::BaseShop& currentShop);
    /// One weighted pick among the shops whose ids are not excluded; none when no shop is left.
    static std::optional<data::BaseShop> FindDifferentRandomBaseShop(const std::vector<int>& excludedShopIds,
                                                                     int currentShopFamePoints);

    /// With force the reward is drawn at once; else only after the first week, where rewarded
    /// videos are shown, and on the chance test, checked in that order.
    static std::optional<data::RewardEvent> GenerateFreeGiftEvent(int day, int level, bool force);
    /// A cash amount of every tier at the level, then one tier by its weight.
    static data::RewardEvent GenerateRewardFromTiers(int level);
    /// Throw std::invalid_argument for a value that is no tier.
    static int GetCashThresholdForRewardEventTier(RewardEventTier tier, bool minimum);
    static float GetFrequencyForRewardEventTier(RewardEventTier tier);

    /// The auction to buy when there is one, else the auction to sell.
    static std::optional<data::AuctionEvent> GenerateAuctionEvent(int day, int level);
    /// A storage auction on a week's seventh day; a normal one on the game's next auction day,
    /// which is chosen again once it has passed. Reads and sets the running game's day of it.
    static std::optional<data::AuctionEvent> GenerateAuctionBuyEvent(int day, int level);
    /// On a week's first day, when the shop has a sellable item that is not a known fake.
    static std::optional<data::AuctionEvent> GenerateAuctionSellEvent(int day, int level);
    /// Throws std::invalid_argument for an auction that does not buy.
    static int GenerateItemsNumberByAuctionType(data::AuctionType auctionType);

    /// n distinct articles in the order drawn; shorter, with an error logged, when the content
    /// has fewer.
    static std::vector<data::Article> GenerateRandomArticleList(int number);

    /// nullptr goes back to the content database.
    static void UseContent(ArticleContent* content);
    /// nullptr: there is no advertising manager, so no free gift but a forced one.
    static void UseAdvertising(const FreeGiftAdvertising* advertising);
    /// The advertising manager the free gift asks; null when there is none.
    static const FreeGiftAdvertising* Advertising();

private:
    static ArticleContent& Content();
};

}  // namespace korv::rules
