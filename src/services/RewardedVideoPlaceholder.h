#pragma once

#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::services {

/// The local advertising service's video: a full-window placeholder that counts down to the
/// reward, with a close button (and the back key) that ends it at any time.
class RewardedVideoPlaceholder : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "RewardedVideoPlaceholder";
    static constexpr const char* COUNTDOWN_PATH = "Video/GiftIn/Countdown";
    static constexpr const char* GIFT_IN_PATH = "Video/GiftIn";
    static constexpr const char* EARNED_PATH = "Video/Earned";
    static constexpr const char* PROGRESS_PATH = "Video/Progress";
    static void Describe(engine::TypeBuilder& type);

    /// What a press of close does, until Detach.
    void Attach(std::function<void()> close) { onClose = std::move(close); }
    void Detach() { onClose = nullptr; }
    void ShowProgress(double secondsLeft, double length, bool earned);
    void CloseButton();
    void CloseByBackButton() { CloseButton(); }

private:
    std::function<void()> onClose;
};

}  // namespace korv::services
