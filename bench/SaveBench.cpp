#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/Game.h"
#include "data/Guid.h"
#include "storage/DataFolders.h"
#include "storage/GameJson.h"
#include "storage/SaveService.h"

using namespace korv;
namespace fs = std::filesystem;

namespace {

data::Item LateGameItem(int n) {
    data::BaseItem row;
    row.SetId(1 + n % 180);
    row.SetPrice(100 + 37 * n);
    row.SetRarity(static_cast<data::Rarity>(1 + n % 6));
    row.SetYearMin(1800 + n % 100);
    row.SetYearMax(2000);
    row.SetSpriteName("item_" + std::to_string(row.Id()));
    data::Item item;
    item.SetBaseItem(row);
    item.SetQuality(static_cast<data::Quality>(n % 4));
    item.SetAuthentic(n % 5 != 0);
    if (n % 3 == 0) {
        data::ItemContext context;
        context.SetId(1 + n % 20);
        context.SetPriceModifier(1.5f);
        context.SetRarity(data::Rarity::RARE);
        context.SetYearMin(1850);
        context.SetYearMax(1950);
        item.SetContext(context);
    }
    item.SetDescription("A well-kept piece from the estate, number " + std::to_string(n));
    item.SetDating(1900 + n % 100);
    item.SetFinalPrice(row.Price() * 2);
    item.SetFinalRarity(row.Rarity());
    return item;
}

// A game a hundred days in: 500 items on the shelves, every statistic touched day after day.
data::Game LateGame() {
    data::Game game;
    game.SetGamePhase(data::GamePhase::MainGame);
    game.SetLanguage("German");
    game.Pc().SetNickname("Jürgen Weiß");
    data::BaseShop premises;
    premises.SetId(4);
    premises.SetInventorySize(600);
    game.Shop().SetBaseShop(premises);
    for (int n = 0; n < 500; ++n) {
        data::InventoryItem owned;
        owned.SetItem(LateGameItem(n));
        owned.SetPayed(50 + n);
        owned.SetEstimatedPrice(90 + n);
        game.Shop().InventoryList().push_back(std::move(owned));
    }
    for (int n = 0; n < 6; ++n) {
        data::Employee employee;
        employee.SetEmployeeType(static_cast<data::EmployeeType>(n));
        employee.SetLevel(1 + n % 3);
        game.Shop().PassiveEmployees().push_back(employee);
    }
    game.InitializeCash(0);
    data::GameStats& stats = game.GameStats();
    for (int day = 1; day <= 100; ++day) {
        game.IncrementDay();
        stats.ResetDailyStats();
        if (day % 7 == 1)
            stats.ResetWeeklyStats();
        for (int deal = 0; deal < 12; ++deal) {
            const auto rarity = static_cast<data::Rarity>(1 + (day + deal) % 6);
            stats.IncrementItemsSold(300 + deal * day, rarity, deal % 4 == 0, true);
            stats.IncrementItemsBought(150 + deal * day, rarity, deal % 5 == 0, true);
            stats.IncrementCustomers();
            stats.IncrementDeals();
        }
        stats.IncrementNoDeals();
        stats.IncrementPeople(20);
        stats.IncrementEvents(day % 2 == 0, day % 3 == 0);
        stats.IncrementEmployeeCompletedTask(data::EmployeeType::EXPERT);
        game.Earn(5000);
        game.Pay(1200);
    }
    for (int n = 0; n < 10; ++n) {
        data::NPCAssetInfo visit;
        data::NPC seller;
        seller.SetType(data::NPCType::SELLER);
        seller.SetItem(LateGameItem(1000 + n));
        visit.SetNpc(seller);
        game.NpcAssetInfoList().push_back(std::make_shared<data::NPCAssetInfo>(std::move(visit)));
    }
    return game;
}

// A data folder of its own for the run of one benchmark.
class BenchFolder {
public:
    BenchFolder() : path_(fs::temp_directory_path() / ("korv-bench-" + data::Guid::NewGuid())) {
        fs::create_directories(path_);
        storage::DataFolders::UseCandidates({path_});
    }
    ~BenchFolder() {
        storage::DataFolders::Reset();
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    fs::path path_;
};

}  // namespace

static void BM_SaveLateGame(benchmark::State& state) {
    BenchFolder folder;
    const data::Game game = LateGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::SaveService::SaveGame(game, false));
    auto path = storage::SaveService::GetPersistentFilePath(storage::SaveService::SAVEGAME_FILENAME);
    state.counters["bytes"] = static_cast<double>(fs::file_size(*path));
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

static void BM_LoadLateGame(benchmark::State& state) {
    BenchFolder folder;
    storage::SaveService::SaveGame(LateGame(), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::SaveService::LoadGame());
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMillisecond);

// The JSON alone, as the cloud snapshot takes it.
static void BM_LateGameToJson(benchmark::State& state) {
    const data::Game game = LateGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::GameJson::ToJsonBytes(game));
}
BENCHMARK(BM_LateGameToJson)->Unit(benchmark::kMillisecond);
