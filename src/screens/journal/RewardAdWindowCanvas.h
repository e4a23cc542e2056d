#pragma once

#include <string>
#include <string_view>

#include "data/RewardEvent.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::journal {

class RewardAdAsset;

/// Offers the free gift of the journal: OK plays a rewarded video, whose reward grants the gift
/// once; with no video ready the connection window opens over it. It has no GenericWindow of its
/// own, so a pressed OK (the connection window's retry too) reaches only this OK.
class RewardAdWindowCanvas final : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "RewardAdWindowCanvas";
    static constexpr const char* GIFT_IMAGE_PATH = "GenericWindow/GiftImage";
    /// The Christmas decoration sheet's picture that shows the gift.
    static constexpr int GIFT_PICTURE = 1;
    static void Describe(engine::TypeBuilder& type);

    void Initialize(RewardAdAsset& article);
    void OkButton();
    /// Also the back key's answer.
    void CancelButton();
    /// Closes the window; unless the connection window was closed, grants the gift and marks the
    /// article answered.
    void RewardEventAdIsOK(bool byCloseButton);
    void RewardEventAdIsNotOK();

private:
    void GrantGift();

    engine::Handle<engine::GameObject> rewardAd;
    data::RewardEvent reward;
    std::string connectionProblemWindowPrefab;
    bool buttonPressed = false;
};

}  // namespace korv::screens::journal
