/*
 * Runs one auction, for a single item or a storage batch, from the start button to the purchase.
 * Both initializers reset the shared bidding state, then draw up the rival names; the first press
 * of the button starts AuctionTimer, and later presses bid. The timer ticks once a second, places
 * rival bids when the countdown meets bidTime, and ends the auction at zero. Player and rival bids
 * both pass through Bid, which restarts the countdown and plans the next rival bid. Money is spent
 * in EndAuction alone, so an auction left early costs nothing.
 */
#include "screens/journal/AuctionPageManager.h"

#include <algorithm>

#include "data/AnalyticsService.h"
#include "data/RandomStream.h"
#include "data/Utils.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "rules/AuctionPricing.h"
#include "rules/GameManager.h"
#include "rules/NPCGeneratorService.h"
#include "screens/journal/AuctionBuyStorageMainPageManager.h"
#include "screens/journal/AuctionCanvasManager.h"
#include "storage/AssetBundleManager.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

using text::TextManager;

namespace {

engine::Color Colour(const data::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

int PlayerCash() {
    return rules::GameManager::Instance()->Game().Cash();
}

}  // namespace

void AuctionPageManager::Describe(engine::TypeBuilder& type) {
    type.Handler("BidButton", &AuctionPageManager::BidButton)
        .Handler("ExitAuctionBeforeEnd", &AuctionPageManager::ExitAuctionBeforeEnd)
        .Handler("CloseByBackButton", &AuctionPageManager::CloseByBackButton)
        .Property("isStorageAuction", &AuctionPageManager::isStorageAuction)
        .Property("bidButton", &AuctionPageManager::bidButton)
        .Property("itemDetails", &AuctionPageManager::itemDetails)
        .Property("timeLeftValue", &AuctionPageManager::timeLeftValue)
        .Property("lastBidValue", &AuctionPageManager::lastBidValue)
        .Property("lastBidder", &AuctionPageManager::lastBidder)
        .Property("sfx", &AuctionPageManager::sfx);
}

// The monitor is found in the parents when the page is enabled; later uses test the handle and
// skip the call if it is empty.
void AuctionPageManager::OnEnable() {
    if (!auctionManager)
        auctionManager = Owner().GetComponentInParent<AuctionCanvasManager>();
}

// The pause test matters while the exit question is open: the button may still be interactable
// then, and Return must not bid behind the box.
void AuctionPageManager::Update() {
    // Return presses the bid button, as long as the player could press it.
    if (Input().GetKeyDown(BID_KEY) && bidButton && bidButton->Interactable() && !IsAuctionPaused())
        BidButton();
}

// The seller is copied into auctionNPC, so the page has its own item to buy at the end whatever
// happens to the list it came from.
void AuctionPageManager::InitializeStandardAuction(const data::NPCAssetInfo& newAuction, int position) {
    auctionPosition = position;
    auctionNPC = newAuction.Npc();
    pcItemEstimatedPrice = newAuction.PcItemEstimatedPrice();
    data::Item& item = auctionNPC.Item();
    if (engine::GameObject* picture = itemDetails ? itemDetails->Find("Image") : nullptr)
        if (auto* bundles = storage::AssetBundleManager::Instance())
            picture->GetComponent<engine::Image>()->SetSprite(
                bundles->GetItemSprite(item.BaseItem() ? item.BaseItem()->SpriteName() : ""));
    if (engine::GameObject* description = itemDetails ? itemDetails->Find("Text") : nullptr)
        description->GetComponent<engine::Text>()->SetText(
            TextManager::ScannedItemDescription(item, pcItemEstimatedPrice, 0));
    InitializeAuctionValues(item.FinalPrice(), auctionNPC.FinalPrice());
    GenerateUsersList();
    data::AnalyticsService::AuctionBuyStartSingle();
}

void AuctionPageManager::InitializeStorageAuction(const std::vector<data::NPC>& itemsList) {
    itemsOnAuctionList = itemsList;
    std::vector<engine::GameObject*> sections;
    for (int i = 0; i < AuctionBuyStorageMainPageManager::STORAGE_AUCTION_MAX_ITEMS; ++i)
        sections.push_back(itemDetails ? itemDetails->Find("Item" + std::to_string(i)) : nullptr);
    AuctionBuyStorageMainPageManager::PopulateItemsValues(sections, itemsOnAuctionList, false, nullptr);
    // The batch is priced as one lot from two separate sums. Items worth 100 and 200 set the
    // starting bid from 300, while sellers' prices of 120 and 210 set the rivals' limit from 330.
    int itemsFinalPrice = 0;
    int sellersFinalPrice = 0;
    for (const data::NPC& seller : itemsOnAuctionList) {
        itemsFinalPrice += seller.Item().FinalPrice();
        sellersFinalPrice += seller.FinalPrice();
    }
    InitializeAuctionValues(itemsFinalPrice, sellersFinalPrice);
    GenerateUsersList();
    data::AnalyticsService::AuctionBuyStartStorage();
}

void AuctionPageManager::InitializeAuctionValues(int itemFinalPrice, int npcFinalPrice) {
    // Stops the timer of an earlier auction on this page, which would otherwise keep counting down
    // the new one. The rival names are cleared below, so GenerateUsersList has to run after this
    // method.
    StopAllRoutines();
    currentBid = 0;
    currentBidder.clear();
    maxBid = GetNpcMaxBid(npcFinalPrice);
    nextBid = GetStartingBid(itemFinalPrice);
    usersList.clear();
    bidTime = -1;
    isPgWinning = false;
    UpdateAuctionTimer(0);
    if (lastBidValue) {
        lastBidValue->SetText(data::Utils::GetLocalizedStringForMoney(0));
        lastBidValue->SetColor(Colour(TextManager::BLACK_TEXT_COLOR));
    }
    if (lastBidder) {
        lastBidder->SetText("");
        lastBidder->SetColor(Colour(TextManager::BLACK_TEXT_COLOR));
    }
    SetBidButtonLabel(TextManager::StartText());
    // Enabled whatever the player's cash, since the first press starts the auction and bids
    // nothing. BidButton checks the cash once the auction begins.
    SetBidButton(true);
    isStartButton = true;
    isAuctionPaused = false;
}

void AuctionPageManager::GenerateUsersList() {
    for (int i = 0; i < data::RandomStream::Range(GENERATED_NPC_NAMES_MIN, GENERATED_NPC_NAMES_MAX + 1); ++i)
        usersList.push_back(rules::NPCGeneratorService::generateGenerality().getFullName());
}

// One button with two roles. The first press turns the label into the opening bid and starts the
// clock; from then on a press is a bid of nextBid, the amount on the label.
void AuctionPageManager::BidButton() {
    if (!isStartButton) {
        Bid(true);
        return;
    }
    SetBidButtonLabel(TextManager::BidText(nextBid));
    isStartButton = false;
    if (PlayerCash() < nextBid)
        SetBidButton(false);
    StartAuction();
}

void AuctionPageManager::StartAuction() {
    UpdateAuctionTimer(TOTAL_BIDDING_TIME);
    bidTime = RandomBidTime();
    if (AuctionCanvasManager* monitor = auctionManager.Get())
        monitor->PlayClockSound(sfx.Get());
    StartRoutine(AuctionTimer());
}

void AuctionPageManager::Bid(bool isPgBidding) {
    // The button is disabled whenever the player cannot pay; a bid beyond the cash is refused all
    // the same, so nothing can buy on credit.
    if (isPgBidding && (isPgWinning || PlayerCash() < nextBid))
        return;
    if (AuctionCanvasManager* monitor = auctionManager.Get())
        monitor->PlayNewBidSound();
    // The button goes off after each bid. AuctionTimer turns it back on at a later tick if a rival
    // leads and the player can pay, so the player cannot raise their own bid.
    SetBidButton(false);
    isPgWinning = isPgBidding;
    UpdateAuctionTimer(TOTAL_BIDDING_TIME);
    currentBid = nextBid;
    nextBid = GetNextBid(currentBid);
    SetBidButtonLabel(TextManager::BidText(nextBid));
    // The countdown ends at 0, so -1 is a time it never meets and the rivals are done. With maxBid
    // 500, a nextBid of 500 still gets a rival time, but 520 gives -1 and the current bidder wins
    // unless the player bids again.
    bidTime = maxBid < nextBid ? -1 : RandomBidTime();
    currentBidder = isPgBidding ? rules::GameManager::Instance()->Game().Pc().Nickname() : NextRivalBidder();
    ShowLastBid(isPgBidding ? TextManager::GREEN_TEXT_COLOR : TextManager::RED_TEXT_COLOR);
}

// Leaves out the current leader so that a rival does not outbid themselves; after a player's bid
// the whole list is normally open. When nobody else is left, the current name is returned, which
// also avoids drawing from an empty list.
std::string AuctionPageManager::NextRivalBidder() const {
    std::vector<std::string> rivals = usersList;
    if (auto current = std::find(rivals.begin(), rivals.end(), currentBidder); current != rivals.end())
        rivals.erase(current);
    if (rivals.empty())
        return currentBidder;
    return rivals[data::RandomStream::Range(0, static_cast<int>(rivals.size()))];
}

void AuctionPageManager::UpdateAuctionTimer(int timeValue) {
    currentTime = timeValue;
    // Just the label is clamped; currentTime keeps the real value. If the total were 10, both 10
    // and 9 would show as 9.
    if (timeLeftValue)
        timeLeftValue->SetText(std::to_string(std::clamp(timeValue, 0, TOTAL_BIDDING_TIME - 1)));
}

// Each round waits a real second, then waits for any pause to end, and then takes one off the
// countdown. A pause therefore delays the tick instead of losing it, and no bid is placed or
// auction ended while the exit question is open.
engine::Routine AuctionPageManager::AuctionTimer() {
    engine::WaitUntil resumed{[this] { return !isAuctionPaused; }};
    while (true) {
        co_await engine::WaitForSecondsRealtime{1};
        co_await resumed;
        UpdateAuctionTimer(currentTime - 1);
        // On a tick with a rival bid the button stays off, as Bid has just disabled it and raised
        // the price. The next tick without one enables it if the player can afford the new
        // nextBid.
        if (bidTime == currentTime)
            Bid(false);
        else if (!isPgWinning && PlayerCash() >= nextBid)
            SetBidButton(true);
        // Tested after the bid, because Bid resets currentTime to the full time: a rival bid on
        // the last tick prolongs the auction instead of being cut off.
        if (currentTime <= 0) {
            EndAuction();
            co_return;
        }
    }
}

// The purchase is made before the result box opens, so its OK just leaves the page. If nobody has
// bid, nothing is bought and the box receives a bid of 0 and an empty name.
void AuctionPageManager::EndAuction() {
    if (isPgWinning) {
        if (isStorageAuction) {
            BuyStorageBatch();
        } else {
            rules::GameManager::Instance()->Buy(auctionNPC.Item(), currentBid, pcItemEstimatedPrice, false,
                                                false);
            data::AnalyticsService::AuctionBuyWin(currentBid, auctionNPC.Item().FinalPrice());
        }
    }
    // The result is final: no bid after it.
    SetBidButton(false);
    if (sfx)
        sfx->Stop();
    if (AuctionCanvasManager* monitor = auctionManager.Get())
        monitor->EndAuctionResultsPopup(currentBid, currentBidder, isStorageAuction, isPgWinning);
}

void AuctionPageManager::BuyStorageBatch() {
    // Each item is charged an equal share rounded down and one item also the remainder, so the
    // batch costs exactly the winning bid.
    const int count = static_cast<int>(itemsOnAuctionList.size());
    // An empty batch has nothing to buy, and the division below would be by zero.
    if (count == 0)
        return;
    const int share = currentBid / count;
    int itemsFinalPrice = 0;
    for (int i = 0; i < count; ++i) {
        const data::Item& item = itemsOnAuctionList[i].Item();
        // The first item carries the remainder. A winning bid of 1003 for 4 items gives a share of
        // 250 and a remainder of 3, so the charges are 253, 250, 250 and 250.
        const int price = i == 0 ? share + currentBid % count : share;
        rules::GameManager::Instance()->Buy(item, price, 0, false, false);
        itemsFinalPrice += item.FinalPrice();
    }
    data::AnalyticsService::StorageAuctionBuyWin(currentBid, itemsFinalPrice);
}

void AuctionPageManager::ExitAuctionBeforeEnd() {
    if (AuctionCanvasManager* monitor = auctionManager.Get())
        monitor->ExitAuctionBeforeEndPopup(isStorageAuction);
}

void AuctionPageManager::CloseByBackButton() {
    ExitAuctionBeforeEnd();
}

int AuctionPageManager::GetStartingBid(int itemFinalPrice) {
    return rules::AuctionPricing::GetStartingBid(itemFinalPrice);
}

int AuctionPageManager::GetNpcMaxBid(int npcFinalPrice) {
    return rules::AuctionPricing::GetNpcMaxBid(npcFinalPrice);
}

int AuctionPageManager::GetNextBid(int currentOffer) {
    return rules::AuctionPricing::GetNextBid(currentOffer);
}

int AuctionPageManager::RandomBidTime() {
    return data::RandomStream::Range(NPC_TIME_TO_BID_MIN, NPC_TIME_TO_BID_MAX + 1);
}

void AuctionPageManager::SetBidButton(bool interactable) {
    if (bidButton)
        bidButton->SetInteractable(interactable);
}

void AuctionPageManager::SetBidButtonLabel(std::string label) {
    // The label is a text component found under the button, so a page without the button or the
    // text simply shows no label.
    if (engine::Text* text = bidButton ? bidButton->Owner().GetComponentInChildren<engine::Text>() : nullptr)
        text->SetText(std::move(label));
}

// Reads currentBid and currentBidder, so Bid calls it after setting both. The colour tells the
// player's bids, in green, from the rivals', in red.
void AuctionPageManager::ShowLastBid(const data::Color& colour) {
    if (lastBidValue) {
        lastBidValue->SetText(data::Utils::GetLocalizedStringForMoney(currentBid));
        lastBidValue->SetColor(Colour(colour));
    }
    if (lastBidder) {
        lastBidder->SetText(TextManager::GetAuctionBidder(currentBidder));
        lastBidder->SetColor(Colour(colour));
    }
}

}  // namespace korv::screens::journal
