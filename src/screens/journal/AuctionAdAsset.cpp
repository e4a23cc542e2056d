/*
 * Turns an auction event into a journal ad: Initialize() stores the event and derives the title
 * from its kind, and OpenAnswerWindow() opens the window that reads both back from this ad.
 * Initialize() therefore has to come first.
 */
#include "screens/journal/AuctionAdAsset.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/AuctionAdWindowCanvas.h"
#include "text/TextManager.h"

namespace korv::screens::journal {

void AuctionAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &AuctionAdAsset::AdButton)
        .Property("AuctionAdWindowPrefab", &AuctionAdAsset::AuctionAdWindowPrefab)
        .FindsChild(TITLE_PATH);
}

void AuctionAdAsset::Initialize(const data::AuctionEvent& event) {
    auctionEvent = event;
    adTitle = text::TextManager::GetAuctionAdTitle(event.AuctionType());
    SetTitle(adTitle);
}

engine::GameObject* AuctionAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<AuctionAdWindowCanvas>(GetEngine(), AuctionAdWindowPrefab);
    // Also taken when the template opened but its root lacks the expected component.
    if (!window)
        return nullptr;
    window->Initialize(*this);
    return &window->Owner();
}

}  // namespace korv::screens::journal
