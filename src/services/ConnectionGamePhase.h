#pragma once

namespace korv::services {

/// The flow a connection window interrupts; only a missed rewarded video opens one.
enum class ConnectionGamePhase { RENT_SHOP_AD = 0, END_DAY_AD = 1, REWARD_AD = 2, AUCTION_BUY_AD = 3 };

}  // namespace korv::services
