#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/Guid.h"
#include "data/RandomStream.h"
#include "storage/DataFolders.h"
#include "storage/DataService.h"

using namespace korv;

namespace {

// The packaged database the build made, opened through a working copy in a scratch data folder
// that goes with the benchmark (the test drivers of other benchmarks open their own).
class ContentService {
public:
    ContentService()
        : folder_(std::filesystem::temp_directory_path() / ("korv-bench-" + data::Guid::NewGuid())) {
        storage::DataFolders::UseCandidates({folder_});
        service_ = std::make_unique<storage::DataService>();
    }
    ~ContentService() {
        service_.reset();
        storage::DataFolders::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    storage::DataService& Get() { return *service_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<storage::DataService> service_;
};

}  // namespace

// The three catalogue queries of every generated item.
static void BM_RandomBaseItemOfRarity(benchmark::State& state) {
    ContentService content;
    auto& service = content.Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            service.FindRandomBaseItemOfRarity(data::Rarity::COMMON, false, false, false, false));
}
BENCHMARK(BM_RandomBaseItemOfRarity);

static void BM_RandomContextOfRarity(benchmark::State& state) {
    ContentService content;
    auto& service = content.Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(service.FindRandomContextOfRarity(data::Rarity::RARE, 1900, 2000));
}
BENCHMARK(BM_RandomContextOfRarity);

static void BM_RandomPersonalityOfRarity(benchmark::State& state) {
    ContentService content;
    auto& service = content.Get();
    for (auto _ : state)
        benchmark::DoNotOptimize(service.FindRandomPersonalityOfRarity(data::Rarity::RARE, 1900));
}
BENCHMARK(BM_RandomPersonalityOfRarity);
