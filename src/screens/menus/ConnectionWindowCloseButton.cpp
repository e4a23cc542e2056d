/*
 * Drives a button that counts down once a second and then unlocks, unless a retry is in progress.
 */
#include "screens/menus/ConnectionWindowCloseButton.h"

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

namespace korv::screens::menus {

void ConnectionWindowCloseButton::StartCountdown(int seconds) {
    // Ends an earlier countdown, since two running together would both lower `secondsToWait`.
    StopAllRoutines();
    secondsToWait = seconds;
    StartRoutine(Countdown());
}

void ConnectionWindowCloseButton::Show(bool usable, std::string text) {
    if (auto* button = GetComponent<engine::Button>())
        button->SetInteractable(usable);
    if (auto* buttonText = Owner().GetComponentInChildren<engine::Text>())
        buttonText->SetText(std::move(text));
}

engine::Routine ConnectionWindowCloseButton::Countdown() {
    while (secondsToWait > 0) {
        isActive = false;
        Show(false, fmt::format("Wait {}s...", secondsToWait));
        co_await engine::WaitForSecondsRealtime{1};
        --secondsToWait;
    }
    // Set even during a retry, so the window can tell from IsActive that the wait is over and
    // unlock the button itself.
    isActive = true;
    Show(!inRetry, "Close");
}

}  // namespace korv::screens::menus
