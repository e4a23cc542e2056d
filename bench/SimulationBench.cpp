/*
 * Times one draw of each simulation: items, customers, auctions and direct events. Each benchmark
 * first makes sure the packaged content is open, then seeds the shared random stream, so its draws
 * do not depend on which benchmarks ran before. The results go into the simulations' own tallies
 * where they have them, so the counting is timed along with the drawing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "PackagedContent.h"
#include "data/NPCType.h"
#include "data/RandomStream.h"
#include "rules/AuctionPricing.h"
#include "rules/ItemGeneratorService.h"
#include "rules/NPCGeneratorService.h"
#include "sim/AuctionSimulation.h"
#include "sim/Histogram.h"
#include "sim/MassiveAuctionTest.h"
#include "sim/MassiveDirectEventTest.h"
#include "sim/MassiveItemTest.h"
#include "sim/PriceBandTally.h"
#include "sim/RarityTally.h"
#include "storage/DataService.h"

#include "PackagedContent.h"

using namespace korv;

namespace {

// The static is made on the first call and stays open until the process ends. Benchmarks share it,
// and repeated calls of the same benchmark do not open the database again.
void EnsureSimulationContent() {
    static bench::PackagedContent content;
}

}  // namespace

// One draw of the item simulation: a seller's item counted by dating, rarity and price band.
static void BM_SimulatedItemsByLevel(benchmark::State& state) {
    EnsureSimulationContent();
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    sim::RarityTally rarities;
    sim::PriceBandTally bands;
    // Indexed directly by the dating band, so the band has to lie between 0 and 4.
    int datings[5] = {};
    for (auto _ : state) {
        const auto item = rules::ItemGeneratorService::generateNewItem(level);
        ++datings[sim::MassiveItemTest::DatingBandOf(item.Dating())];
        rarities.Add(item.FinalRarity(), item.FinalPrice());
        bands.Add(item.FinalPrice());
    }
    benchmark::DoNotOptimize(datings);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatedItemsByLevel)->DenseRange(1, 9);

// One draw of the customer simulation: a seller whose greed is counted.
static void BM_SimulatedCustomers(benchmark::State& state) {
    EnsureSimulationContent();
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    sim::Histogram<int> greed;
    for (auto _ : state)
        greed.Add(rules::NPCGeneratorService::generateNewNPC(level, data::NPCType::SELLER).Greed());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatedCustomers)->Arg(1)->Arg(5)->Arg(9);

// One normal auction: its item and seller, the opening and maximum bids, the ladder and its counts.
static void BM_SimulatedAuctions(benchmark::State& state) {
    EnsureSimulationContent();
    data::RandomStream::Seed(42);
    const int level = static_cast<int>(state.range(0));
    // Made before the statistics, which are constructed from it.
    sim::MassiveAuctionTest tool;
    sim::AuctionSimulation::LevelStats stats(tool);
    for (auto _ : state) {
        const auto item = rules::AuctionPricing::GenerateNewAuctionItem(level);
        const auto seller = rules::AuctionPricing::GenerateNewAuctionNPC(level, item);
        sim::AuctionSimulation::Auction auction;
        // The two bids come from different prices: the maximum from the seller's own final price,
        // the opening from that of the item the seller holds. The ladder then climbs between them
        // and yields the number of bids and the price paid.
        auction.maxBid = rules::AuctionPricing::GetNpcMaxBid(seller.FinalPrice());
        auction.startingBid = rules::AuctionPricing::GetStartingBid(seller.Item().FinalPrice());
        auction.finalPrice = item.FinalPrice();
        const auto ladder = tool.ClimbLadder(auction.startingBid, auction.maxBid);
        auction.numberOfBids = ladder.numberOfBids;
        auction.pricePaid = ladder.pricePaid;
        // The number of auctions is raised here by hand, next to the call that records this one.
        ++stats.auctions;
        stats.Record(auction);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SimulatedAuctions)->Arg(2)->Arg(9);

// One pick of the event simulation, for each of good or bad and window or journal.
static void BM_DirectEventPicks(benchmark::State& state) {
    EnsureSimulationContent();
    data::RandomStream::Seed(42);
    // The argument is read as two bits: 0 is bad and journal, 1 good and journal, 2 bad and
    // window, 3 good and window. The range from 0 to 3 covers all four.
    const bool positive = state.range(0) & 1;
    const bool window = state.range(0) & 2;
    const auto& content = storage::DatabaseManager::Instance()->GetDataService();
    for (auto _ : state)
        benchmark::DoNotOptimize(content.FindRandomDirectEvent(
            sim::MassiveDirectEventTest::ACCEPTED_CONDITIONS, positive, window));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DirectEventPicks)->DenseRange(0, 3);
