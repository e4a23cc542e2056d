#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/Guid.h"
#include "data/RandomStream.h"
#include "rules/ItemGeneratorService.h"
#include "storage/DataFolders.h"
#include "storage/DatabaseManager.h"

using namespace korv;

namespace {

// The packaged database the build made, through a working copy in a scratch data folder; one
// database lives at a time, so each benchmark holds its own.
class PackagedContent {
public:
    PackagedContent()
        : folder_(std::filesystem::temp_directory_path() / ("korv-bench-" + data::Guid::NewGuid())) {
        storage::DataFolders::UseCandidates({folder_});
        database_ = std::make_unique<storage::DatabaseManager>();
    }
    ~PackagedContent() {
        database_.reset();
        storage::DataFolders::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<storage::DatabaseManager> database_;
};

}  // namespace

// A seller's item at the player's level: tables, catalogue, features, dating, authenticity, price.
static void BM_GenerateNewItem(benchmark::State& state) {
    PackagedContent content;
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::ItemGeneratorService::generateNewItem(level));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateNewItem)->Arg(1)->Arg(5)->Arg(9);

// The five drawn items of a new game's inventory.
static void BM_GenerateStartingItems(benchmark::State& state) {
    PackagedContent content;
    data::RandomStream::Seed(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::ItemGeneratorService::generateStartingItems());
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_GenerateStartingItems);
