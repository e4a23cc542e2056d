#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/Color.h"
#include "data/NPC.h"
#include "data/NPCAssetInfo.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/InputState.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "rules/AuctionPricing.h"

namespace korv::screens::journal {

class AuctionCanvasManager;

/// One bidding page of the auction monitor: a single item, or a storage batch auctioned as one
/// lot, against rivals who bid at random moments of a short real-time countdown until the price
/// passes their hidden ceiling. When the countdown runs out the last bidder wins; only a win of
/// the player buys anything.
class AuctionPageManager final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "AuctionPageManager";
    /// Presses the bid button (Start, then each raise) from the keyboard.
    static constexpr engine::Key BID_KEY = engine::Key::Return;
    static void Describe(engine::TypeBuilder& type);

    // The pricing is the rules' own, which the developers' simulations share.
    static constexpr float STARTING_OFFER_PERCENTAGE_MIN = rules::AuctionPricing::STARTING_BID_MIN_SHARE;
    static constexpr float STARTING_OFFER_PERCENTAGE_MAX = rules::AuctionPricing::STARTING_BID_MAX_SHARE;
    static constexpr float FINAL_PRICE_PERCENTAGE_MIN = rules::AuctionPricing::NPC_MAX_BID_MIN_SHARE;
    static constexpr float FINAL_PRICE_PERCENTAGE_MAX = rules::AuctionPricing::NPC_MAX_BID_MAX_SHARE;
    static constexpr int AUCTION_BID_MULTIPLIER = rules::AuctionPricing::AUCTION_BID_MULTIPLIER;
    /// Seconds on the countdown after the start and after every bid.
    static constexpr int TOTAL_BIDDING_TIME = 4;
    /// The countdown values at which a rival may bid (both included).
    static constexpr int NPC_TIME_TO_BID_MIN = 0;
    static constexpr int NPC_TIME_TO_BID_MAX = 2;
    static constexpr int GENERATED_NPC_NAMES_MIN = 3;
    static constexpr int GENERATED_NPC_NAMES_MAX = 5;

    /// A single item: shows it with the player's estimate, prices the auction and names the rivals.
    void InitializeStandardAuction(const data::NPCAssetInfo& newAuction, int auctionPosition);
    /// A storage batch, one seller per item, auctioned at the sums of their prices.
    void InitializeStorageAuction(const std::vector<data::NPC>& itemsList);
    /// Back to the state before Start: no bid, no bidder, no rival named, the button reading Start.
    void InitializeAuctionValues(int itemFinalPrice, int npcFinalPrice);
    /// Three to five rival names, drawn anew for each auction; names may repeat.
    void GenerateUsersList();

    /// The page's bid button: the first press starts the auction, every later one bids.
    void BidButton();
    void StartAuction();
    /// A bid of the next amount by the player or by a rival; a rival never outbids himself.
    void Bid(bool isPgBidding);
    /// Shows the countdown held to 0..3, although it restarts at 4.
    void UpdateAuctionTimer(int timeValue);
    /// Buys the lot when the player made the last bid, then shows the result.
    void EndAuction();
    /// The page's exit button and the back key: the monitor asks whether to leave.
    void ExitAuctionBeforeEnd();
    void CloseByBackButton();

    /// A share of the price drawn in its range (one draw), rounded up to the step of the value.
    static int GetStartingBid(int itemFinalPrice);
    static int GetNpcMaxBid(int npcFinalPrice);
    /// Five price steps on top, rounded up to the step of the sum.
    static int GetNextBid(int currentOffer);

    int AuctionPosition() const { return auctionPosition; }
    bool IsAuctionPaused() const { return isAuctionPaused; }
    /// The countdown stands still while set.
    void SetIsAuctionPaused(bool paused) { isAuctionPaused = paused; }

    bool IsStorageAuction() const { return isStorageAuction; }
    bool IsStartButton() const { return isStartButton; }
    const std::vector<std::string>& UsersList() const { return usersList; }
    int MaxBid() const { return maxBid; }
    int CurrentBid() const { return currentBid; }
    const std::string& CurrentBidder() const { return currentBidder; }
    int NextBid() const { return nextBid; }
    /// −1 when no rival will bid again.
    int BidTime() const { return bidTime; }
    int CurrentTime() const { return currentTime; }
    bool IsPgWinning() const { return isPgWinning; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine AuctionTimer();
    std::string NextRivalBidder() const;
    void SetBidButton(bool interactable);
    void SetBidButtonLabel(std::string label);
    void ShowLastBid(const data::Color& colour);
    void BuyStorageBatch();
    static int RandomBidTime();

    bool isStorageAuction = false;
    int auctionPosition = 0;
    data::NPC auctionNPC;
    int pcItemEstimatedPrice = 0;
    std::vector<data::NPC> itemsOnAuctionList;
    bool isStartButton = true;
    std::vector<std::string> usersList;
    int maxBid = 0;
    int currentBid = 0;
    std::string currentBidder;
    int nextBid = 0;
    int bidTime = -1;
    int currentTime = 0;
    bool isPgWinning = false;
    bool isAuctionPaused = false;
    engine::Handle<engine::Button> bidButton;
    engine::Handle<engine::GameObject> itemDetails;
    engine::Handle<engine::Text> timeLeftValue, lastBidValue, lastBidder;
    engine::Handle<engine::AudioSource> sfx;
    engine::Handle<AuctionCanvasManager> auctionManager;
};

}  // namespace korv::screens::journal
