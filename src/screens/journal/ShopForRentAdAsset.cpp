/*
 * Carries one shop record from the journal page to the rent window: Initialize stores it, and a
 * press opens the window, which reads it back through NewShop.
 */
#include "screens/journal/ShopForRentAdAsset.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/ShopRentWindowCanvas.h"

namespace korv::screens::journal {

void ShopForRentAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &ShopForRentAdAsset::AdButton)
        .Property("shopForRentWindowPrefab", &ShopForRentAdAsset::shopForRentWindowPrefab)
        .FindsChild(TITLE_PATH);
}

// The record is copied, so the ad does not rely on the caller's object afterwards.
void ShopForRentAdAsset::Initialize(const data::BaseShop& record) {
    newShop = record;
}

// Null tells JournalAd that no window opened; otherwise it receives the window's object.
engine::GameObject* ShopForRentAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<ShopRentWindowCanvas>(GetEngine(), shopForRentWindowPrefab);
    if (!window)
        return nullptr;
    window->Initialize(*this);
    return &window->Owner();
}

}  // namespace korv::screens::journal
