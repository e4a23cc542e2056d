/*
 * Turns the day, the player's level and the current shop into journal offers, mostly by weighted
 * draws from the random stream. The employee and shop lists draw their length first and then fill
 * up entry by entry. Shops and articles come through Content(), which answers from an installed
 * source or from the content database. Two file-level pointers hold that source and the
 * advertising manager, so a swap affects the calls that follow. The auction part also writes
 * state: it keeps the next buying day in the running game.
 */
#include "rules/ArticleGeneratorService.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "data/Log.h"
#include "data/PCLevel.h"
#include "data/PCLevelMethods.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "rules/GameManager.h"
#include "rules/NPCGeneratorService.h"
#include "rules/ShopManager.h"
#include "storage/DatabaseManager.h"

namespace korv::rules {

using data::AuctionType;
using data::Utils;

namespace {

// Null means the content database. The pointer is not owned, so whoever installs a source keeps it
// alive until it is replaced.
ArticleContent* installedContent = nullptr;
const FreeGiftAdvertising* advertising = nullptr;

class DatabaseArticleContent final : public ArticleContent {
public:
    explicit DatabaseArticleContent(const storage::DataService& dataService) : dataService(&dataService) {}

    std::vector<data::BaseShop> GetAllBaseShop() override {
        // The service hands out pointers while the interface returns values, so each shop is
        // copied. Callers can then move shops out of the list without touching the service's own.
        std::vector<data::BaseShop> shops;
        for (const auto& shop : dataService->GetAllBaseShop())
            shops.push_back(*shop);
        return shops;
    }
    int CountAllArticle() override { return dataService->CountAllArticle(); }
    data::Article FindArticle(int id) override { return dataService->FindArticle(id); }
    std::optional<data::Article> FindRandomArticle() override { return dataService->FindRandomArticle(); }

private:
    const storage::DataService* dataService;
};

// 1 for the first weight, 2 for the second.
int OneOrTwo(float oneWeight, float twoWeight) {
    const std::array<float, 2> weights{oneWeight, twoWeight};
    // The index is 0 or 1, so adding 1 gives the count: weights 65 and 35 make it two in 35 of 100
    // draws on average. Without an index the count is 1.
    return Utils::GetWeightedRandomIndex(weights).value_or(0) + 1;
}

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
// std::round would turn 2.5 into 3 and shift the cash limits.
int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

data::AuctionEvent MakeAuction(AuctionType type, int itemsNumber) {
    data::AuctionEvent auction;
    auction.SetAuctionType(type);
    auction.SetItemsNumber(itemsNumber);
    return auction;
}

std::string TierText(RewardEventTier tier) {
    return data::EnumToString(tier);
}

}  // namespace

// ---- employees ----

int ArticleGeneratorService::GetRandomNumberOfEmployeeArticles(bool active) {
    return active ? OneOrTwo(ONE_ACTIVE_NPC_AD_WEIGHT, TWO_ACTIVE_NPC_AD_WEIGHT)
                  : OneOrTwo(ONE_PASSIVE_NPC_AD_WEIGHT, TWO_PASSIVE_NPC_AD_WEIGHT);
}

std::vector<data::Employee> ArticleGeneratorService::GenerateEmployeeAdList(bool active, int level) {
    const int number = GetRandomNumberOfEmployeeArticles(active);
    std::vector<data::Employee> candidates;
    for (int i = 0; i < number; ++i)
        candidates.push_back(NPCGeneratorService::generateNewEmployee(active, level));
    return candidates;
}

// ---- shops ----

int ArticleGeneratorService::GetRandomNumberOfShopArticles() {
    return OneOrTwo(ONE_SHOP_AD_WEIGHT, TWO_SHOP_AD_WEIGHT);
}

std::vector<data::BaseShop> ArticleGeneratorService::GenerateRandomBaseShopAdList(
    const data::BaseShop& currentShop) {
    const int number = GetRandomNumberOfShopArticles();
    // Holds the current shop from the start and each pick as it is made, so neither can be drawn
    // again.
    std::vector<int> excluded{currentShop.Id()};
    std::vector<data::BaseShop> shops;
    for (int i = 0; i < number; ++i) {
        // Fame is measured from the current shop for both picks, not from the shop drawn before.
        std::optional<data::BaseShop> shop = FindDifferentRandomBaseShop(excluded, currentShop.FamePoints());
        if (!shop)
            break;
        // The id has to be read before the next line moves the shop away.
        excluded.push_back(shop->Id());
        shops.push_back(std::move(*shop));
    }
    return shops;
}

std::optional<data::BaseShop> ArticleGeneratorService::FindDifferentRandomBaseShop(
    const std::vector<int>& excludedShopIds, int currentShopFamePoints) {
    std::vector<data::BaseShop> candidates;
    std::vector<float> weights;
    for (data::BaseShop& shop : Content().GetAllBaseShop()) {
        if (std::find(excludedShopIds.begin(), excludedShopIds.end(), shop.Id()) != excludedShopIds.end())
            continue;
        // From a current shop with 10 points, shops at 11, 12 and 13 weigh 4. Those at 10 or less
        // and at 14 or more weigh 1, so they can still be drawn.
        const int distance = shop.FamePoints() - currentShopFamePoints;
        const bool boosted = distance >= 1 && distance <= FAME_POINTS_DISTANCE_FOR_BOOSTED_WEIGHT_FOR_SHOP;
        weights.push_back(boosted ? BOOSTED_WEIGHT_FOR_SHOP : BASE_WEIGHT_FOR_SHOP);
        candidates.push_back(std::move(shop));
    }
    const std::optional<int> index = Utils::GetWeightedRandomIndex(weights);
    if (!index)
        return std::nullopt;
    // Each candidate was added together with its weight, so the drawn index fits both lists.
    return candidates[*index];
}

// ---- free gift ----

std::optional<data::RewardEvent> ArticleGeneratorService::GenerateFreeGiftEvent(int day, int level,
                                                                                bool force) {
    if (force)
        return GenerateRewardFromTiers(level);
    // The order matters: the chance test runs, and uses the stream, only when the conditions
    // before it hold. Day 8 is the first day that can pass.
    if (day > INITIAL_DAYS_WITHOUT_FREE_GIFT && advertising && advertising->FreeGiftRewardedAdsAreShown() &&
        Utils::probabilityCheck(FREE_GIFT_PROBABILITY))
        return GenerateRewardFromTiers(level);
    return std::nullopt;
}

data::RewardEvent ArticleGeneratorService::GenerateRewardFromTiers(int level) {
    const float multiplier =
        data::PCLevelMethods::GetFreeGiftCashMultiplierByLevel(static_cast<data::PCLevel>(level));
    std::vector<data::RewardEvent> rewards;
    std::vector<float> weights;
    // Each tier draws its amount before one tier is picked, so the draws made here do not depend
    // on which tier wins.
    for (const auto& entry : data::EnumEntries<RewardEventTier>()) {
        // With a multiplier of 1.5, CASH_1 runs from 450 to 750.
        const int minimum = RoundHalfToEven(
            multiplier * static_cast<float>(GetCashThresholdForRewardEventTier(entry.value, true)));
        const int maximum = RoundHalfToEven(
            multiplier * static_cast<float>(GetCashThresholdForRewardEventTier(entry.value, false)));
        data::RewardEvent reward;
        reward.SetEffect(data::EventEffect::WIN_CASH);
        // Range leaves out its upper bound, hence the + 1 that lets the maximum itself come up.
        reward.SetEffectValue(data::RandomStream::Range(minimum, maximum + 1));
        rewards.push_back(reward);
        weights.push_back(GetFrequencyForRewardEventTier(entry.value));
    }
    return rewards[Utils::GetWeightedRandomIndex(weights).value_or(0)];
}

// Amounts before the level multiplier. Neighbouring tiers do not overlap: CASH_1 ends at 500 and
// CASH_2 starts at 600.
int ArticleGeneratorService::GetCashThresholdForRewardEventTier(RewardEventTier tier, bool minimum) {
    switch (tier) {
        case RewardEventTier::CASH_1:
            return minimum ? 300 : 500;
        case RewardEventTier::CASH_2:
            return minimum ? 600 : 800;
        case RewardEventTier::CASH_3:
            return minimum ? 900 : 1100;
        case RewardEventTier::CASH_4:
            return minimum ? 1200 : 1400;
    }
    throw std::invalid_argument("No cash threshold for RewardEventTier " + TierText(tier));
}

// The weights add up to 100, so they read as percentages: CASH_1 wins half the draws and CASH_4
// one in ten.
float ArticleGeneratorService::GetFrequencyForRewardEventTier(RewardEventTier tier) {
    switch (tier) {
        case RewardEventTier::CASH_1:
            return 50.0f;
        case RewardEventTier::CASH_2:
            return 25.0f;
        case RewardEventTier::CASH_3:
            return 15.0f;
        case RewardEventTier::CASH_4:
            return 10.0f;
    }
    throw std::invalid_argument("No frequency for RewardEventTier " + TierText(tier));
}

// ---- auctions ----

std::optional<data::AuctionEvent> ArticleGeneratorService::GenerateAuctionEvent(int day, int level) {
    // The buying check may choose the next buying day even when it offers nothing, so it has to
    // run on days that end with a selling auction too.
    if (auto buy = GenerateAuctionBuyEvent(day, level))
        return buy;
    return GenerateAuctionSellEvent(day, level);
}

std::optional<data::AuctionEvent> ArticleGeneratorService::GenerateAuctionBuyEvent(int day, int /*level*/) {
    if (day <= INITIAL_DAYS_WITHOUT_AUCTION_BUY)
        return std::nullopt;
    // Decided before the game is looked up, so a storage day leaves the stored auction day as it
    // is.
    if (Utils::GetDayOfWeekNumber(day) == AUCTION_BUY_STORAGE_DAY)
        return MakeAuction(AuctionType::TO_BUY_STORAGE,
                           GenerateItemsNumberByAuctionType(AuctionType::TO_BUY_STORAGE));
    GameManager* manager = GameManager::Instance();
    if (!manager)
        throw std::logic_error("No running game to keep the auction day in");
    data::Game& game = manager->Game();
    const int nextAuctionBuyDay = game.NextAuctionBuyDay();
    // The stored day is not moved on the day itself; a later call finds it passed and chooses a
    // new one.
    if (day == nextAuctionBuyDay)
        return MakeAuction(AuctionType::TO_BUY, GenerateItemsNumberByAuctionType(AuctionType::TO_BUY));
    if (day < nextAuctionBuyDay)
        return std::nullopt;
    // The week's first day sets the auction in its own week; any later day, in the next one.
    const int weekStart = Utils::IsFirstDayOfWeek(day) ? day : Utils::GetNextFirstDayOfWeek(day);
    // Range gives 1 to 4 here, and adding that to the week's first day lands on its second to
    // fifth day. For a week that starts on day 15 the auction falls on day 16 to 19.
    const int chosen =
        weekStart + data::RandomStream::Range(AUCTION_BUY_MIN_WEEK_DAY - 1, AUCTION_BUY_MAX_WEEK_DAY);
    game.SetNextAuctionBuyDay(chosen);
    data::Log::Info("Setting NextAuctionBuyDay to " + std::to_string(chosen));
    return std::nullopt;
}

std::optional<data::AuctionEvent> ArticleGeneratorService::GenerateAuctionSellEvent(int day, int /*level*/) {
    if (day <= INITIAL_DAYS_WITHOUT_AUCTION_SELL || Utils::GetDayOfWeekNumber(day) != AUCTION_SELL_DAY)
        return std::nullopt;
    ShopManager* shop = ShopManager::Instance();
    // A missing shop manager counts as nothing to sell, whereas GenerateAuctionBuyEvent throws
    // when the game manager is missing.
    if (!shop || shop->GetSellableItemsList(false).empty())
        return std::nullopt;
    return MakeAuction(AuctionType::TO_SELL, 1);
}

int ArticleGeneratorService::GenerateItemsNumberByAuctionType(AuctionType auctionType) {
    switch (auctionType) {
        case AuctionType::TO_BUY:
            // Both limits can come up: 2, 3 or 4 items here, 3 or 4 for storage.
            return data::RandomStream::Range(AUCTION_BUY_MIN_ITEMS_NUMBER, AUCTION_BUY_MAX_ITEMS_NUMBER + 1);
        case AuctionType::TO_BUY_STORAGE:
            return data::RandomStream::Range(AUCTION_BUY_STORAGE_MIN_ITEMS_NUMBER,
                                             AUCTION_BUY_STORAGE_MAX_ITEMS_NUMBER + 1);
        // TO_SELL ends here as well; GenerateAuctionSellEvent sets its single item itself.
        default:
            throw std::invalid_argument("Unkown AuctionType " + data::EnumToString(auctionType) +
                                        " in GenerateItemsNumberByAuctionType");
    }
}

// ---- fillers ----

std::vector<data::Article> ArticleGeneratorService::GenerateRandomArticleList(int number) {
    std::vector<data::Article> articles;
    // One article cannot repeat, so no pool is built. An empty table gives an empty list here,
    // without the error logged below.
    if (number == 1) {
        if (auto article = Content().FindRandomArticle())
            articles.push_back(*article);
        return articles;
    }
    if (number <= 0)
        return articles;
    // Relies on ids without gaps from 1 to the count, because FindArticle raises for an id that
    // does not exist.
    std::vector<int> pool;
    for (int id = 1; id <= Content().CountAllArticle(); ++id)
        pool.push_back(id);
    for (int i = 0; i < number; ++i) {
        if (pool.empty()) {
            data::Log::Error("Only " + std::to_string(articles.size()) + " articles for " +
                             std::to_string(number) + " places in the journal");
            break;
        }
        // From a pool of 1 to 5, index 2 takes id 3 and leaves 1, 2, 4 and 5. The id is used
        // before erase invalidates the iterator.
        const auto taken = pool.begin() + Utils::getRandomIndexForList(static_cast<int>(pool.size()));
        articles.push_back(Content().FindArticle(*taken));
        pool.erase(taken);
    }
    return articles;
}

// ---- sources ----

ArticleContent& ArticleGeneratorService::Content() {
    if (installedContent)
        return *installedContent;
    static std::optional<DatabaseArticleContent> database;
    storage::DatabaseManager* manager = storage::DatabaseManager::Instance();
    if (!manager)
        throw std::logic_error("No content database for the journal");
    // Rebuilt on each call, so it wraps the data service the manager has now. It is static because
    // the returned reference must outlive this function.
    database.emplace(manager->GetDataService());
    return *database;
}

void ArticleGeneratorService::UseContent(ArticleContent* content) {
    installedContent = content;
}

void ArticleGeneratorService::UseAdvertising(const FreeGiftAdvertising* v) {
    advertising = v;
}

const FreeGiftAdvertising* ArticleGeneratorService::Advertising() {
    return advertising;
}

}  // namespace korv::rules
