/*
 * Draws the state of a placeholder video into its child objects and passes a close press on to
 * whoever attached. ShowProgress holds no clock: the caller supplies the seconds left and whether
 * the reward is earned. The back key takes the same path as the button.
 */
#include "services/RewardedVideoPlaceholder.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Slider.h"
#include "engine/Text.h"

namespace korv::services {

void RewardedVideoPlaceholder::Describe(engine::TypeBuilder& type) {
    type.Handler("CloseButton", &RewardedVideoPlaceholder::CloseButton)
        .Handler("CloseByBackButton", &RewardedVideoPlaceholder::CloseByBackButton)
        .FindsChild(COUNTDOWN_PATH)
        .FindsChild(EARNED_PATH)
        .FindsChild(PROGRESS_PATH);
}

void RewardedVideoPlaceholder::ShowProgress(double secondsLeft, double length, bool earned) {
    // Rounded up, so 2.3 seconds left shows 3, and 0 appears only once the time is up.
    if (engine::GameObject* countdown = Owner().Find(COUNTDOWN_PATH))
        if (auto* text = countdown->GetComponent<engine::Text>())
            text->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    // With 12 of 30 seconds left the slider stands at 0.6; a length of zero counts as finished and
    // avoids the division.
    if (engine::GameObject* progress = Owner().Find(PROGRESS_PATH))
        if (auto* slider = progress->GetComponent<engine::Slider>())
            slider->SetValueWithoutNotify(static_cast<float>(length > 0 ? 1 - secondsLeft / length : 1));
    if (engine::GameObject* giftIn = Owner().Find(GIFT_IN_PATH))
        giftIn->SetActive(!earned);
    if (engine::GameObject* done = Owner().Find(EARNED_PATH))
        done->SetActive(earned);
}

void RewardedVideoPlaceholder::CloseButton() {
    if (!onClose)
        return;
    // The callback is taken out before it runs, so a second press does nothing and the callback
    // may attach a new one.
    auto close = std::move(onClose);
    onClose = nullptr;
    close();
}

}  // namespace korv::services
