#include "screens/journal/RewardAdAsset.h"

#include "data/Log.h"

namespace korv::screens::journal {

void RewardAdAsset::Describe(engine::TypeBuilder& type) {
    type.Handler("AdButton", &RewardAdAsset::AdButton)
        .Property("rewardAdWindowPrefab", &RewardAdAsset::rewardAdWindowPrefab)
        .FindsChild(TITLE_PATH);
}

engine::GameObject* RewardAdAsset::OpenAnswerWindow() {
    data::Log::Warning("The free gift's window comes with the rewarded video; no video plays in this build");
    return nullptr;
}

}  // namespace korv::screens::journal
