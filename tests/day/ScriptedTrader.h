#pragma once

#include <memory>
#include <string>

#include "day/CounterScreen.h"
#include "day/NPCQueue.h"
#include "day/TradeManager.h"
#include "rules/Trade.h"

namespace korv::test {

/// The counter as a simple scripted player sees it: who was presented, what the windows said.
class ScriptedCounter final : public day::CounterScreen {
public:
    std::shared_ptr<data::NPCAssetInfo> presented;
    bool alreadySold = false;
    bool windowOpen = false;
    int windowsShown = 0;
    int scanItemsShown = 0;

    void PresentationSpeech(data::NPCAssetInfo&) override {
        presented = day::NPCQueue::Instance()->TotalCustomerQueue().front();
    }
    void AlreadySold(data::NPCAssetInfo&) override {
        alreadySold = true;
        presented = day::NPCQueue::Instance()->TotalCustomerQueue().front();
    }
    void ShowScanItem(const data::NPCAssetInfo&) override { ++scanItemsShown; }
    std::string windowText;

    void ShowEndTradeWindow(const std::string&, const std::string& text) override {
        windowOpen = true;
        windowText = text;
        ++windowsShown;
    }
};

/// A player at the counter of a queue and its trade: "Let's deal", counter-offers that close in on
/// the customer's price until a deal or a departure, and the windows closed. A recurrent
/// character is sent on at once.
class ScriptedTrader {
public:
    ScriptedCounter counter;

    void Attach(day::NPCQueue& queue, day::TradeManager& trade) {
        queue.SetScreen(&counter);
        trade.SetScreen(&counter);
    }

    /// Plays the customer presented since the last call; false when none was.
    bool PlayPresented(day::NPCQueue& queue, day::TradeManager& trade) {
        if (!counter.presented)
            return false;
        PlayCustomer(queue, trade);
        return true;
    }

    void PlayCustomer(day::NPCQueue& queue, day::TradeManager& trade) {
        auto visit = counter.presented;
        counter.presented.reset();
        if (counter.alreadySold) {
            counter.alreadySold = false;
            queue.ExecuteNextPlease();
            return;
        }
        if (visit->Npc().Type() == data::NPCType::RECURRENT) {
            queue.ExecuteNextPlease();
            return;
        }
        queue.LetsDealEffectOnQueue();
        const bool seller = visit->Npc().isSeller();
        for (int round = 0; round < 8; ++round) {
            const rules::Trade& state = trade.TradeService()->Trade();
            const int asked = state.Offer() > 0 ? state.Offer() : visit->Npc().FinalPrice();
            if (round == 7 || state.LastCall()) {
                trade.DealButton();
                break;
            }
            trade.CounterOffer(seller ? asked * 9 / 10 : asked * 11 / 10);
            const rules::Trade& after = trade.TradeService()->Trade();
            if (after.Deal()) {
                if (!counter.windowOpen)
                    trade.ExecuteDeal();
                break;
            }
            if (after.NoDeal()) {
                trade.ExecuteNoDeal(!after.IdentifiedAsFake());
                return;
            }
            if (counter.windowOpen)
                break;
        }
        CloseWindows(queue, trade);
    }

    void CloseWindows(day::NPCQueue& queue, day::TradeManager& trade) {
        if (!counter.windowOpen)
            return;
        counter.windowOpen = false;
        const bool leaves = queue.DoNextPlease();
        queue.EndTradeWindowClosed();
        if (!leaves)  // the inventory was full: the player says no deal
            trade.ExecuteNoDeal(true);
    }
};

}  // namespace korv::test
