#include "screens/journal/AuctionAdAsset.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/GenericWindow.h"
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

// The auction house itself is not built yet: its window's own text says so and the ad stays open.
engine::GameObject* AuctionAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<menus::GenericWindow>(GetEngine(), AuctionAdWindowPrefab);
    if (!window)
        return nullptr;
    window->SetTitle(adTitle);
    return &window->Owner();
}

}  // namespace korv::screens::journal
