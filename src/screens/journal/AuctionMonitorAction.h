#pragma once

namespace korv::screens::journal {

/// What the auction monitor's alert box runs on OK; each is the monitor's operation of that name.
enum class AuctionMonitorAction {
    AlertWindowCancelButton,
    QuitAuctionMainPage,
    QuitAuctionSellMainPage,
    EndAuction,
    SellItemOnAuction,
};

}  // namespace korv::screens::journal
