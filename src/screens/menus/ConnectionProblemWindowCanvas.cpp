/*
 * Runs the window shown when a connection problem stops an ad: the player can test the connection
 * again or close. Initialize sets the phase, which decides the text and how long the close button
 * is held back. A successful retry and the close button both end in ContinueGameFlow, which
 * removes this window and messages the reward window.
 */
#include "screens/menus/ConnectionProblemWindowCanvas.h"

#include "data/Log.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/SceneGraph.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"
#include "screens/menus/ConnectionWindowCloseButton.h"
#include "services/ConnectivityCheckerManager.h"
#include "text/WindowTexts.h"

namespace korv::screens::menus {

using services::ConnectionGamePhase;

void ConnectionProblemWindowCanvas::Describe(engine::TypeBuilder& type) {
    type.Handler("RetryButton", &ConnectionProblemWindowCanvas::RetryButton)
        .Handler("CloseButton", &ConnectionProblemWindowCanvas::CloseButton)
        .Handler("CloseByBackButton", &ConnectionProblemWindowCanvas::CloseByBackButton);
}

void ConnectionProblemWindowCanvas::Awake() {
    retryButton = Owner().Find(RETRY_BUTTON_PATH);
    closeButton = Owner().Find(CLOSE_BUTTON_PATH);
    description = Owner().Find(DESCRIPTION_PATH);
}

void ConnectionProblemWindowCanvas::Initialize(ConnectionGamePhase phase) {
    gamePhase = phase;
    SetDescription(PhaseDescription());
    // These two phases hold the close button back for 30 seconds; for the others a count of 0
    // skips the wait.
    const bool waits = phase == ConnectionGamePhase::RENT_SHOP_AD || phase == ConnectionGamePhase::END_DAY_AD;
    if (auto* close = closeButton ? closeButton->GetComponent<ConnectionWindowCloseButton>() : nullptr)
        close->StartCountdown(waits ? DEFAULT_SECONDS_TO_WAIT : 0);
    ScreenUtils::PlayEffectAudioSource(GetComponent<engine::AudioSource>());
}

std::string ConnectionProblemWindowCanvas::PhaseDescription() const {
    return gamePhase == ConnectionGamePhase::REWARD_AD ? text::WindowTexts::AdRewardFailed()
                                                       : text::WindowTexts::ConnectionProblemDescription();
}

void ConnectionProblemWindowCanvas::SetDescription(const std::string& text) {
    if (auto* label = description ? description->GetComponent<engine::Text>() : nullptr)
        label->SetText(text);
}

void ConnectionProblemWindowCanvas::SetUsable(engine::GameObject* button, bool usable) {
    if (auto* selectable = button ? button->GetComponent<engine::Button>() : nullptr)
        selectable->SetInteractable(usable);
}

void ConnectionProblemWindowCanvas::RetryButton() {
    // Refuses a second retry while one runs, and any press after the window has been marked for
    // destruction.
    if (inRetry || Owner().PendingDestroy())
        return;
    StartRoutine(Retry());
}

// Locks both buttons, starts a connection test and reads its result after 3 seconds. Success
// leaves `inRetry` set and the buttons locked, since the window is going away; failure restores
// them.
engine::Routine ConnectionProblemWindowCanvas::Retry() {
    inRetry = true;
    auto* close = closeButton ? closeButton->GetComponent<ConnectionWindowCloseButton>() : nullptr;
    // The countdown keeps running during a retry. This flag stops it from enabling the button if
    // it reaches 0 meanwhile.
    if (close)
        close->SetRetrying(true);
    SetUsable(retryButton, false);
    SetUsable(closeButton, false);
    SetDescription(text::WindowTexts::ConnectionChecking());
    auto* checker = services::ConnectivityCheckerManager::Instance();
    if (checker)
        checker->TestConnection();
    co_await engine::WaitForSecondsRealtime{RETRY_WAIT_SECONDS};
    // Fetched again because the instance may have changed during the wait; having none counts as
    // no connection.
    checker = services::ConnectivityCheckerManager::Instance();
    if (checker && checker->InternetIsAvailable()) {
        ContinueGameFlow(false);
        co_return;
    }
    SetUsable(retryButton, true);
    // Usable only if the countdown is over. If 2 seconds were left when the retry began, the count
    // ended during the 3-second wait with the button still locked, and this line unlocks it.
    SetUsable(closeButton, close && close->IsActive());
    SetDescription(PhaseDescription());
    inRetry = false;
    if (close)
        close->SetRetrying(false);
}

void ConnectionProblemWindowCanvas::CloseButton() {
    if (!Owner().PendingDestroy())
        ContinueGameFlow(true);
}

// Follows the button's own state, so the back key is refused during both the countdown and a
// retry.
void ConnectionProblemWindowCanvas::CloseByBackButton() {
    auto* close = closeButton ? closeButton->GetComponent<engine::Button>() : nullptr;
    if (close && close->Interactable())
        CloseButton();
}

// Destroys this window first, whatever the phase, so later presses see it pending and stop. Only
// REWARD_AD goes further; other phases are logged.
void ConnectionProblemWindowCanvas::ContinueGameFlow(bool byCloseButton) {
    Destroy(Owner());
    if (gamePhase != ConnectionGamePhase::REWARD_AD) {
        data::Log::Error("ConnectionGamePhase " + std::to_string(static_cast<int>(gamePhase)) +
                         " not handled in ContinueGameFlow!");
        return;
    }
    engine::GameObject* reward = Scene().Find(REWARD_WINDOW_NAME);
    if (!reward || reward->PendingDestroy()) {
        data::Log::Warning("The reward window that the connection window continues is gone");
        return;
    }
    // The reward window is reached by message name, so these strings must match its handlers:
    // closing sends "RewardEventAdIsOK" with true, a successful retry sends "OkButton".
    if (byCloseButton)
        reward->SendMessage("RewardEventAdIsOK", engine::Argument{true});
    else
        reward->SendMessage("OkButton");
}

}  // namespace korv::screens::menus
