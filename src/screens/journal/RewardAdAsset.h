#pragma once

#include <string>
#include <string_view>

#include "data/RewardEvent.h"
#include "screens/journal/JournalAd.h"

namespace korv::screens::journal {

/// The free gift: a rewarded video pays it, so it is on the page only while such a video is ready.
class RewardAdAsset final : public JournalAd {
public:
    static constexpr std::string_view TYPE_NAME = "RewardAdAsset";
    static void Describe(engine::TypeBuilder& type);

    void Initialize(const data::RewardEvent& event) { reward = event; }
    const data::RewardEvent& Reward() const { return reward; }

protected:
    engine::GameObject* OpenAnswerWindow() override;

private:
    std::string rewardAdWindowPrefab;
    data::RewardEvent reward;
};

}  // namespace korv::screens::journal
