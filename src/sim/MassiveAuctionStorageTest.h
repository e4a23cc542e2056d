#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/NPC.h"
#include "sim/AuctionSimulation.h"

namespace korv::sim {

/// What the player pays to win a storage auction, whose batch holds several items, from APPRENTICE up.
class MassiveAuctionStorageTest : public AuctionSimulation {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveAuctionStorageTest";
    static void Describe(engine::TypeBuilder& type);

    /// Each item's share of what was paid for the batch, by its final price; the shares add up to
    /// the price paid.
    static std::vector<std::int64_t> SharesOfPricePaid(const std::vector<data::NPC>& sellers, int pricePaid);

protected:
    data::PCLevel FirstLevel() const override { return data::PCLevel::APPRENTICE; }
    void SimulateLevel(data::PCLevel level) override;
};

}  // namespace korv::sim
