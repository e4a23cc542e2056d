#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"

namespace korv::screens::journal {

/// What every ad of the start-of-day journal shares: its sound, its title, the answer window it
/// opens when pressed and, for the kinds that can be answered, the cross that marks it answered.
/// A press is ignored while the ad's window is open or once the ad is answered.
class JournalAd : public engine::Component {
public:
    static constexpr const char* TITLE_PATH = "Title";
    static constexpr const char* X_TEXT_PATH = "XText";
    static constexpr const char* AD_BUTTON_PATH = "AdButton";

    void AdButton();
    /// Shows the cross and takes the pressable area away.
    void MarkAnswered();
    void PlayAdSound();
    bool Answered() const { return answered; }
    engine::GameObject* XText() const { return xText.Get(); }
    engine::GameObject* AdButtonObject() const { return adButtonObject.Get(); }
    std::string TitleText() const;

protected:
    void Awake() override;
    void SetTitle(const std::string& title);
    /// The answer window, opened and filled; null when it could not open.
    virtual engine::GameObject* OpenAnswerWindow() = 0;

private:
    engine::AudioSource* sfx = nullptr;
    engine::Handle<engine::GameObject> xText;
    engine::Handle<engine::GameObject> adButtonObject;
    engine::Handle<engine::GameObject> openWindow;
    bool buttonPressed = false;
    bool answered = false;
};

}  // namespace korv::screens::journal
