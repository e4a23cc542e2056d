/*
 * Settles the running game's auction sale in one pass: it checks that an item is on sale, lets
 * DirectEventService pay or take reputation, builds the message and then empties the sale. An
 * emptied sale is what stops a second settlement.
 */
#include "rules/AuctionSellResultService.h"

#include <stdexcept>

#include "data/EventEffect.h"
#include "data/PCReputationMethods.h"
#include "data/Utils.h"
#include "rules/DirectEventService.h"
#include "rules/GameManager.h"
#include "text/TextManager.h"

namespace korv::rules {

namespace {

// Null both without a manager and without a running game, so callers need one test.
data::Game* RunningGame() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->HasGame() ? &manager->Game() : nullptr;
}

bool HasItemOnSale(const data::Game& game) {
    const auto& baseItem = game.CurrentAuctionSell().ItemOnAuction().Item().BaseItem();
    return baseItem && baseItem->Id() > 0;
}

}  // namespace

bool AuctionSellResultService::IsTimeForAuctionSellResult() {
    const data::Game* game = RunningGame();
    return game && data::Utils::GetDayOfWeekNumber(game->Day()) == AUCTION_SELL_RESULT_DAY &&
           HasItemOnSale(*game);
}

data::StartDayWindowData AuctionSellResultService::GenerateAuctionSellResultEvent() {
    data::Game* game = RunningGame();
    if (!game || !HasItemOnSale(*game))
        throw std::logic_error("No item on sale at auction to settle");
    // A copy, so the message describes the sale as it stood before the effect changed the game.
    const data::AuctionSell sale = game->CurrentAuctionSell();
    const bool authentic = sale.ItemOnAuction().Item().Authentic();
    if (authentic)
        DirectEventService::ResolveEventEffect(data::EventEffect::SELL_FROM_AUCTION, 0);
    else
        DirectEventService::ResolveEventEffect(data::EventEffect::CHANGE_REP,
                                               data::PCReputationMethods::REP_CHANGE_AUCTION_SELL_FAKE);
    data::StartDayWindowData message(
        text::TextManager::AuctionSellResultTitle(), text::TextManager::AuctionSellResultDescription(sale),
        authentic ? data::WindowAudioType::POSITIVE_EVENT : data::WindowAudioType::NEGATIVE_EVENT);
    game->SetCurrentAuctionSell(data::AuctionSell{});
    return message;
}

}  // namespace korv::rules
