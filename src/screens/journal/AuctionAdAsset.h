/*
 * Keeps one auction event with its title for as long as the ad exists and supplies the answer
 * window through JournalAd's OpenAnswerWindow().
 */
#pragma once

#include <string>
#include <string_view>

#include "data/AuctionEvent.h"
#include "screens/journal/JournalAd.h"

namespace korv::screens::journal {

/// The day's auction: its title names the auction's kind.
class AuctionAdAsset final : public JournalAd {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionAdAsset";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::AuctionEvent& event);
    const data::AuctionEvent& AuctionEvent() const { return auctionEvent; }
    const std::string& AdTitle() const { return adTitle; }

protected:
    engine::GameObject* OpenAnswerWindow() override;

private:
    // Template name of the answer window, set through the property in Describe().
    std::string AuctionAdWindowPrefab;
    // The ad's own copy, independent of the game's list it was placed from.
    data::AuctionEvent auctionEvent;
    std::string adTitle;
};

}  // namespace korv::screens::journal
