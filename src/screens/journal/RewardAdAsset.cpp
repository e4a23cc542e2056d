/*
 * Opens the reward window for a pressed gift ad and lets that window read the gift back from the
 * ad.
 */
#include "screens/journal/RewardAdAsset.h"

#include "engine/GameObject.h"
#include "screens/ScreenUtils.h"
#include "screens/journal/RewardAdWindowCanvas.h"

namespace korv::screens::journal {

void RewardAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &RewardAdAsset::AdButton)
        .Property("rewardAdWindowPrefab", &RewardAdAsset::rewardAdWindowPrefab)
        .FindsChild(TITLE_PATH);
}

// The window's object goes back to JournalAd, or null when the window did not open, in which case
// nothing has been initialized.
engine::GameObject* RewardAdAsset::OpenAnswerWindow() {
    auto* window = ScreenUtils::OpenWindowWith<RewardAdWindowCanvas>(GetEngine(), rewardAdWindowPrefab);
    if (!window)
        return nullptr;
    window->Initialize(*this);
    return &window->Owner();
}

}  // namespace korv::screens::journal
