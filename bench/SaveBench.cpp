/*
 * Times saving and loading for two made-up games: one a hundred days in, built without a database,
 * and the largest one the packaged content allows. LateGame and LargestGame fill the game through
 * its ordinary setters and play the statistics forward day by day. BenchFolder gives each
 * benchmark that touches files a data folder of its own. The JSON benchmarks need no folder, since
 * they stay in memory.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "PackagedContent.h"
#include "data/EncounterOutcome.h"
#include "data/Enum.h"
#include "data/Game.h"
#include "data/Guid.h"
#include "rules/GameManager.h"
#include "storage/DataFolders.h"
#include "storage/DataService.h"
#include "storage/DatabaseManager.h"
#include "storage/GameJson.h"
#include "storage/SaveService.h"

using namespace korv;
namespace fs = std::filesystem;

namespace {

// Builds the item from its number alone, with no random draw, so the saved game has the same items
// in each run. Number 7 gets row id 8, price 359, rarity value 2 and a final price of 718.
data::Item LateGameItem(int n) {
    data::BaseItem row;
    row.SetId(1 + n % 180);
    row.SetPrice(100 + 37 * n);
    // The remainder is raised by one, so the values run from 1 to 6, while the quality below
    // starts at 0 and ends at 3.
    row.SetRarity(static_cast<data::Rarity>(1 + n % 6));
    row.SetYearMin(1800 + n % 100);
    row.SetYearMax(2000);
    row.SetSpriteName("item_" + std::to_string(row.Id()));
    data::Item item;
    item.SetBaseItem(row);
    item.SetQuality(static_cast<data::Quality>(n % 4));
    item.SetAuthentic(n % 5 != 0);
    // Every third item carries a context, so the save mixes items with and without one: 167 of the
    // 500 on the shelves have it.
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
    // Falls between 1900 and 1999, which lies inside the row's own years: they begin in 1899 at
    // the latest and end in 2000.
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
    // Leaves 100 places free beside the 500 items put in below.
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
    // The day advances first and the daily figures are cleared next, so the deals that follow
    // count for the new day. The weekly figures are cleared on days 1, 8, 15 and so on.
    for (int day = 1; day <= 100; ++day) {
        game.IncrementDay();
        stats.ResetDailyStats();
        if (day % 7 == 1)
            stats.ResetWeeklyStats();
        for (int deal = 0; deal < 12; ++deal) {
            // Twelve deals in a row pass through the six rarities twice, and adding the day shifts
            // which rarity goes with which price. On day 100 the last deal sells for 300 + 11 *
            // 100 = 1400.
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
        // Numbers from 1000 up keep the visitors' items apart from those on the shelves, which use
        // 0 to 499.
        seller.SetItem(LateGameItem(1000 + n));
        visit.SetNpc(seller);
        game.NpcAssetInfoList().push_back(std::make_shared<data::NPCAssetInfo>(std::move(visit)));
    }
    return game;
}

// A data folder of its own for the run of one benchmark.
class BenchFolder {
public:
    // The directory is created here, before it is handed over as the one candidate, so it exists
    // by the time a save is asked for.
    BenchFolder() : path_(fs::temp_directory_path() / ("korv-bench-" + data::Guid::NewGuid())) {
        fs::create_directories(path_);
        storage::DataFolders::UseCandidates({path_});
    }
    // Background saves have to finish before the folder goes, or the writer thread could still be
    // working on files inside it. The redirect is undone next and the files are deleted last.
    ~BenchFolder() {
        storage::SaveService::WaitForWrites();
        storage::DataFolders::Reset();
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

private:
    fs::path path_;
};

// An item of the catalogue at its fullest: its row, a context and a personality, a description.
data::Item FullItem(const storage::DataService& content, int n) {
    // The three lists are read on the first call and kept for the life of the process, so later
    // calls ignore the content they are given. None may be empty, because the list sizes divide
    // the item number.
    static const auto rows = content.FindAllBaseItem();
    static const auto contexts = content.GetAllItemContext();
    static const auto personalities = content.GetAllItemPersonality();
    data::Item item;
    item.SetBaseItem(rows[n % rows.size()]);
    item.SetContext(contexts[n % contexts.size()]);
    item.SetPersonality(personalities[n % personalities.size()]);
    item.SetQuality(static_cast<data::Quality>(n % 4));
    item.SetAuthentic(n % 5 != 0);
    item.SetDescription(
        "Ein gut erhaltenes Stück aus dem Nachlass der Familie Weiß, mit Zertifikat und Geschichte, Nr. " +
        std::to_string(n));
    item.SetDating(1900 + n % 100);
    item.SetFinalPrice(item.BaseItem()->Price() * 3);
    item.SetFinalRarity(item.BaseItem()->Rarity());
    return item;
}

// The largest game the content allows: the biggest shop with every shelf, every working place
// and a full queue, the journal's ten ads, running events, every story outcome and three years of
// statistics.
data::Game LargestGame(const storage::DataService& content) {
    data::Game game;
    game.SetGamePhase(data::GamePhase::MainGame);
    game.SetLanguage("German");
    game.Pc().SetNickname("Jürgen Weiß-Größe");
    // Holds the shop with the most shelves; on a tie the earlier one stays. It is dereferenced
    // after the loop, so the content needs at least one shop.
    std::shared_ptr<const data::BaseShop> biggest;
    for (const auto& shop : content.GetAllBaseShop())
        if (!biggest || shop->InventorySize() > biggest->InventorySize())
            biggest = shop;
    game.Shop().SetBaseShop(*biggest);
    for (int n = 0; n < biggest->InventorySize(); ++n) {
        data::InventoryItem owned;
        owned.SetItem(FullItem(content, n));
        owned.SetPayed(500 + n);
        owned.SetEstimatedPrice(900 + n);
        owned.SetEstimatedByExpert(n % 2 == 0);
        game.Shop().InventoryList().push_back(std::move(owned));
    }
    // One draw serves all employees and customers. It may come back empty, and then they keep the
    // generality they were constructed with.
    const auto names = content.FindRandomGenerality();
    // One employee with a running task for each working place: the first three go to the active
    // list, the others to the passive one.
    for (int n = 0; n < biggest->WorkingLocations(); ++n) {
        data::Employee employee;
        if (names)
            employee.SetGenerality(*names);
        employee.SetEmployeeType(static_cast<data::EmployeeType>(n % 6));
        employee.SetLevel(1 + n % 3);
        employee.SetCost(400 + 100 * n);
        data::EmployeeTask task;
        task.SetEmployeeId(employee.Id());
        // Task n works on the item on shelf n, so the shop needs at least as many shelves as
        // working places. The shelves are filled above for this reason too.
        task.SetInventoryItemId(game.Shop().InventoryList()[n].Id());
        task.SetLife(3);
        task.SetCost(200);
        game.Shop().EmployeeTasks().push_back(task);
        (n < 3 ? game.Shop().ActiveEmployees() : game.Shop().PassiveEmployees()).push_back(employee);
    }
    for (int n = 0; n < biggest->MaximumQueueSize(); ++n) {
        data::NPC customer;
        customer.SetType(n % 2 == 0 ? data::NPCType::SELLER : data::NPCType::BUYER);
        if (names)
            customer.SetGenerality(*names);
        // Starts at number 100 and wraps around the catalogue's lists inside FullItem.
        customer.SetItem(FullItem(content, 100 + n));
        customer.SetEstimatedPrice(1500);
        customer.SetFinalPrice(1400);
        // Writes all 14 slots with small differing values: slot 5 of the third customer gets 5 + 2
        // = 7.
        for (int slot = 0; slot < 14; ++slot)
            customer.SpritePositions()[slot] = slot + n % 3;
        data::NPCAssetInfo visit;
        visit.SetNpc(customer);
        visit.SetSkinColor({0.8f, 0.6f, 0.5f, 1.0f});
        game.NpcAssetInfoList().push_back(std::make_shared<data::NPCAssetInfo>(std::move(visit)));
    }
    const auto events = content.FindAllDirectEvent();
    // Takes six events at most and fewer if the content has fewer. Each goes into both the running
    // events and the journal's ads.
    for (std::size_t n = 0; n < events.size() && n < 6; ++n) {
        game.DirectEventList().push_back(events[n]);
        game.EventAdList().push_back(events[n]);
    }
    // Four articles join the six event ads, which makes the ten ads of a full journal.
    for (int id = 1; id <= 4; ++id)
        game.DummyAdList().push_back(content.FindArticle(id));
    for (int n = 0; n < 4; ++n)
        game.WindowList().emplace_back("Aufgabe erledigt", "Der Restaurator hat seine Arbeit beendet.",
                                       data::WindowAudioType::TASK_COMPLETED);
    for (const auto& encounter : content.FindAllEncounter())
        game.AddCompletedEncounter(encounter->Id());
    // Tries each number from 0 to 63 and keeps those the enum defines, so gaps in its numbering do
    // no harm and no list of outcomes has to be kept here.
    for (int number = 0; number < 64; ++number)
        if (data::EnumIsDefined<data::EncounterOutcome>(number))
            game.AddEncounterOuctome(static_cast<data::EncounterOutcome>(number));
    game.InitializeCash(0);
    data::GameStats& stats = game.GameStats();
    for (int day = 1; day <= rules::GameManager::DAYS_TO_WIN; ++day) {
        game.IncrementDay();
        stats.ResetDailyStats();
        if (day % 7 == 1)
            stats.ResetWeeklyStats();
        // Six deals in a row meet each rarity once a day, so no rarity's statistics stay empty.
        for (int deal = 0; deal < 6; ++deal) {
            const auto rarity = static_cast<data::Rarity>(1 + (day + deal) % 6);
            stats.IncrementItemsSold(300 + deal * day, rarity, deal % 4 == 0, true);
            stats.IncrementItemsBought(150 + deal * day, rarity, deal % 5 == 0, true);
            stats.IncrementCustomers();
            stats.IncrementDeals();
        }
        stats.IncrementNoDeals();
        stats.IncrementPeople(biggest->MaximumQueueSize());
        stats.IncrementEvents(day % 2 == 0, day % 3 == 0);
        stats.IncrementEmployeeCompletedTask(data::EmployeeType::EXPERT);
        game.Earn(50'000);
        game.Pay(12'000);
    }
    return game;
}

// Made once from the packaged content for every benchmark of it (Google Benchmark calls each
// benchmark several times); the content closes again, the game is plain data.
const data::Game& TheLargestGame() {
    // The game is made on the first call, and the content closes when the lambda returns. That
    // close also resets the data folders, so a benchmark has to call this before it makes its
    // BenchFolder; the other way round, the first call would undo the folder's redirect.
    static const data::Game game = [] {
        bench::PackagedContent content;
        return LargestGame(storage::DatabaseManager::Instance()->GetDataService());
    }();
    return game;
}

}  // namespace

// Saves the same hundred-day game in each iteration. Building it is left out of the timing, and
// the size of the file is reported beside the time, so that a slower save can be told from a
// bigger one.
static void BM_SaveLateGame(benchmark::State& state) {
    BenchFolder folder;
    const data::Game game = LateGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::SaveService::SaveGame(game, false));
    auto path = storage::SaveService::GetPersistentFilePath(storage::SaveService::SAVEGAME_FILENAME);
    state.counters["bytes"] = static_cast<double>(fs::file_size(*path));
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMillisecond);

// A single save ahead of the loop provides the file that each iteration loads.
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

// The JSON alone read back, as a game from the cloud is.
static void BM_LateGameFromJson(benchmark::State& state) {
    // Calling value() throws if the game could not be encoded, so the loop never times the reading
    // of a missing text.
    const std::string json = storage::GameJson::ToJson(LateGame()).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::GameJson::FromJson(json));
}
BENCHMARK(BM_LateGameFromJson)->Unit(benchmark::kMillisecond);

// The largest reachable game, saved as the game saves it (the file work on the writer thread) and
// then loaded, which waits for that write: the whole round trip with its fsyncs.
static void BM_SaveAndLoadLargestGame(benchmark::State& state) {
    // Fetched before the folder is made, because the first fetch resets the data folders when its
    // content closes.
    const data::Game& game = TheLargestGame();
    BenchFolder folder;
    for (auto _ : state) {
        storage::SaveService::SaveGameInBackground(game, false);
        benchmark::DoNotOptimize(storage::SaveService::LoadGame());
    }
    // The last load has waited for the last write, so the file is complete here and its size can
    // be read without another wait.
    auto path = storage::SaveService::GetPersistentFilePath(storage::SaveService::SAVEGAME_FILENAME);
    state.counters["bytes"] = static_cast<double>(fs::file_size(*path));
}
BENCHMARK(BM_SaveAndLoadLargestGame)->Unit(benchmark::kMillisecond);

// What the frame pays for a save of the largest game: checked, encoded, scrambled, handed over.
static void BM_SaveLargestGameOnTheFrame(benchmark::State& state) {
    const data::Game& game = TheLargestGame();
    BenchFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::SaveService::SaveGameInBackground(game, false));
    // The timing has ended with the loop, so waiting for writes still pending does not count
    // towards the frame's cost.
    storage::SaveService::WaitForWrites();
}
BENCHMARK(BM_SaveLargestGameOnTheFrame)->Unit(benchmark::kMillisecond);

// The largest game read back from its file, without the disk's sync.
static void BM_LoadLargestGame(benchmark::State& state) {
    // The game comes before the folder here as well. The save below is the plain one, made once
    // and outside the timing.
    const data::Game& game = TheLargestGame();
    BenchFolder folder;
    storage::SaveService::SaveGame(game, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(storage::SaveService::LoadGame());
}
BENCHMARK(BM_LoadLargestGame)->Unit(benchmark::kMillisecond);
