/*
 * Times the generation of one morning's ads from the packaged database. JournalWorld sets up the
 * state that the static generator methods rely on: the data folder, the open database and the
 * advertising hook. The timed loop then draws each kind of ad and fills the slots left over with
 * random articles.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "data/Guid.h"
#include "data/RandomStream.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/GameManager.h"
#include "rules/ShopManager.h"
#include "storage/DataFolders.h"
#include "storage/DatabaseManager.h"

using namespace korv;

namespace {

// The packaged database through a working copy in a scratch data folder, and a running game in
// the starting shop.
class JournalWorld {
public:
    // The scratch folder is set before the database manager is made, so that the manager works
    // there. The starting shop is dereferenced unchecked, so the content has to hold it.
    JournalWorld()
        : folder_(std::filesystem::temp_directory_path() / ("korv-bench-" + data::Guid::NewGuid())) {
        storage::DataFolders::UseCandidates({folder_});
        database_ = std::make_unique<storage::DatabaseManager>();
        games_.StartNewGame();
        games_.Game().Shop().SetBaseShop(
            *database_->GetDataService().FindBaseShop(rules::ShopManager::STARTING_SHOP_ID));
        rules::ArticleGeneratorService::UseAdvertising(&advertising_);
    }
    // The generator lets go of the advertising object before that member dies, and the database
    // closes before its folder is deleted. The error code keeps a failed deletion from throwing
    // out of the destructor.
    ~JournalWorld() {
        rules::ArticleGeneratorService::UseAdvertising(nullptr);
        database_.reset();
        storage::DataFolders::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    data::Game& Game() { return games_.Game(); }

private:
    // A phone's advertising, so that the free gift is drawn too.
    class PhoneAdvertising final : public rules::FreeGiftAdvertising {
    public:
        bool FreeGiftRewardedAdsAreShown() const override { return true; }
        bool IsRewardedAdReady() const override { return true; }
        bool IsInitialized() const override { return true; }
        bool InternetIsAvailable() const override { return true; }
    };

    std::filesystem::path folder_;
    std::unique_ptr<storage::DatabaseManager> database_;
    rules::GameManager games_;
    // Stays below games_, because members are made in the order of declaration and this one is
    // built from it.
    rules::ShopManager shop_{games_};
    PhoneAdvertising advertising_;
};

}  // namespace

// One morning's ads in the journal's order: candidates, shops, free gift, auction, fillers.
static void BM_JournalMorning(benchmark::State& state) {
    JournalWorld world;
    using rules::ArticleGeneratorService;
    // Seeded after the world is made, so draws during the setup cannot shift the sequence that is
    // timed.
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    int day = 15;
    for (auto _ : state) {
        int free = 10;
        auto passive = ArticleGeneratorService::GenerateEmployeeAdList(false, level);
        auto active = ArticleGeneratorService::GenerateEmployeeAdList(true, level);
        auto shops = ArticleGeneratorService::GenerateRandomBaseShopAdList(*world.Game().Shop().BaseShop());
        auto gift = ArticleGeneratorService::GenerateFreeGiftEvent(day, level, false);
        auto auction = ArticleGeneratorService::GenerateAuctionEvent(day, level);
        // Each ad takes one of ten slots. Two passive and one active candidate, three shops and a
        // gift, with no auction, leave 10 - 6 - 1 - 0 = 3 for the fillers.
        free -= static_cast<int>(passive.size() + active.size() + shops.size()) + (gift ? 1 : 0) +
                (auction ? 1 : 0);
        auto fillers = ArticleGeneratorService::GenerateRandomArticleList(free);
        benchmark::DoNotOptimize(fillers.data());
        ++day;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JournalMorning)->Arg(1)->Arg(9);
