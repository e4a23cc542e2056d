/*
 * Shared behaviour of a journal ad: a click plays a sound and opens the window that the concrete
 * ad supplies through OpenAnswerWindow. Awake must run first, as it finds the sound source and the
 * objects that MarkAnswered switches.
 */
#include "screens/journal/JournalAd.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "screens/ScreenUtils.h"

namespace korv::screens::journal {

void JournalAd::Awake() {
    sfx = GetComponent<engine::AudioSource>();
    xText = Owner().Find(X_TEXT_PATH);
    adButtonObject = Owner().Find(AD_BUTTON_PATH);
    // The X stays hidden until MarkAnswered shows it.
    if (xText)
        xText->SetActive(false);
}

void JournalAd::AdButton() {
    // A click is ignored while another is being handled, after the ad was answered, and while
    // openWindow is set.
    if (buttonPressed || answered || openWindow)
        return;
    buttonPressed = true;
    PlayAdSound();
    openWindow = OpenAnswerWindow();
    buttonPressed = false;
}

void JournalAd::PlayAdSound() {
    ScreenUtils::PlayEffectAudioSource(sfx);
}

void JournalAd::MarkAnswered() {
    answered = true;
    if (xText)
        xText->SetActive(true);
    if (adButtonObject)
        adButtonObject->SetActive(false);
}

void JournalAd::SetTitle(const std::string& title) {
    if (engine::GameObject* label = Owner().Find(TITLE_PATH))
        label->GetComponent<engine::Text>()->SetText(title);
}

// Gives an empty string when the ad has no title object.
std::string JournalAd::TitleText() const {
    engine::GameObject* label = Owner().Find(TITLE_PATH);
    return label ? label->GetComponent<engine::Text>()->GetText() : std::string();
}

}  // namespace korv::screens::journal
