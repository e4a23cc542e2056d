#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"
#include "services/ConnectionGamePhase.h"

namespace korv::engine {
class GameObject;
}

namespace korv::screens::menus {

class ConnectionWindowCloseButton;

/// Tells the player that the rewarded video was not shown, and offers to retry once the
/// connection is back or to close.
class ConnectionProblemWindowCanvas : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ConnectionProblemWindowCanvas";
    static constexpr std::string_view TEMPLATE_NAME = "ConnectionProblemWindowCanvas";
    static constexpr const char* RETRY_BUTTON_PATH = "GenericWindow/RetryButton";
    static constexpr const char* CLOSE_BUTTON_PATH = "GenericWindow/CloseButton";
    static constexpr const char* DESCRIPTION_PATH = "GenericWindow/Description";
    /// The window the rewarded-video flow continues, by its object's name.
    static constexpr std::string_view REWARD_WINDOW_NAME = "RewardAdWindowCanvas";
    static constexpr int DEFAULT_SECONDS_TO_WAIT = 30;
    static constexpr double RETRY_WAIT_SECONDS = 3;
    static void Describe(engine::TypeBuilder& type);

    void Initialize(services::ConnectionGamePhase phase);
    void RetryButton();
    void CloseButton();
    /// The back key closes, once the close button may be used.
    void CloseByBackButton();
    void ContinueGameFlow(bool byCloseButton);

    bool InRetry() const { return inRetry; }

protected:
    void Awake() override;

private:
    engine::Routine Retry();
    std::string PhaseDescription() const;
    void SetDescription(const std::string& text);
    static void SetUsable(engine::GameObject* button, bool usable);

    engine::GameObject* retryButton = nullptr;
    engine::GameObject* closeButton = nullptr;
    engine::GameObject* description = nullptr;
    services::ConnectionGamePhase gamePhase = services::ConnectionGamePhase::REWARD_AD;
    bool inRetry = false;
};

}  // namespace korv::screens::menus
