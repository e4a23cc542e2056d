#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Routine.h"

namespace korv::engine {
class Button;
class Text;
}  // namespace korv::engine

namespace korv::screens::menus {

/// The connection window's close button: it may count down on real time before it can be used.
/// Its labels are fixed English words.
class ConnectionWindowCloseButton : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "ConnectionWindowCloseButton";
    static void Describe(engine::TypeBuilder&) {}

    /// Counts down from `seconds`; at 0 the button reads "Close" and is usable unless
    /// `usableAtZero` says the window is retrying.
    void StartCountdown(int seconds);
    bool IsActive() const { return isActive; }
    int SecondsToWait() const { return secondsToWait; }
    /// Whether the window is retrying, asked when the count reaches 0.
    void SetRetrying(bool retrying) { inRetry = retrying; }

private:
    engine::Routine Countdown();
    void Show(bool usable, std::string text);

    bool isActive = false;
    int secondsToWait = 0;
    bool inRetry = false;
};

}  // namespace korv::screens::menus
