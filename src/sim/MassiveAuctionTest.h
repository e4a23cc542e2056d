#pragma once

#include <string_view>

#include "sim/AuctionSimulation.h"

namespace korv::sim {

/// What the player pays to win a normal auction of one item, from BEGINNER up.
class MassiveAuctionTest : public AuctionSimulation {
public:
    static constexpr std::string_view TYPE_NAME = "MassiveAuctionTest";
    static void Describe(engine::TypeBuilder& type);

    int STARTING_COMPETENCE = 3;

protected:
    data::PCLevel FirstLevel() const override { return data::PCLevel::BEGINNER; }
    void SimulateLevel(data::PCLevel level) override;
};

}  // namespace korv::sim
