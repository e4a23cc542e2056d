#pragma once

#include "day/DayHooks.h"

namespace korv::day {

/// The game's own work behind the start of day's hooks: the journal's ad lists drawn into the
/// game, the morning's random events of the scene's DirectEventManager, and the auction sale.
/// The journal page itself is placed by the journal screen.
class DayRules final : public JournalPage, public DayEvents, public AuctionSaleResults {
public:
    static constexpr int JOURNAL_SLOTS = 10;

    static DayRules& Instance();

    /// Candidates (passive, then active), shops, the journal event, the free gift (while a rewarded
    /// video is ready), the auction and the fillers that take the slots left.
    void GenerateAds(data::Game& game) override;
    void PopulatePage(const data::Game&) override {}

    /// None without the scene's DirectEventManager.
    std::optional<data::StartDayWindowData> Initialize(data::Game& game) override;

    bool IsTimeForAuctionSellResult(const data::Game& game) override;
    data::StartDayWindowData GenerateAuctionSellResultEvent(data::Game& game) override;
};

}  // namespace korv::day
