/*
 * Declares the options window, whose public methods are the handlers its widgets call. The volume
 * buttons share one private routine and tell it by string which volume to move, and most handlers
 * end in the same tick sound.
 */
#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

namespace korv::screens::menus {

/// The options: volumes, the queue animation, beta notices, tips, privacy, back to the menu, quit.
class OptionsWindow : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "OptionsWindow";
    // A twentieth of the range from 0 to 1, so about twenty presses cross the whole of it.
    static constexpr float VOLUME_INCREMENT = 0.05f;
    // ButtonMore and ButtonLess must receive exactly one of these two strings; ChangeVolume
    // ignores others.
    static constexpr const char* FX_BUTTON = "FX";
    static constexpr const char* MUSIC_BUTTON = "MUSIC";
    // Green marks the tips state in force, red the other; dividing by 255 turns byte values into
    // the 0 to 1 range.
    static inline const engine::Color selectedButtonColor{107 / 255.f, 190 / 255.f, 97 / 255.f, 1};
    static inline const engine::Color unselectedButtonColor{199 / 255.f, 58 / 255.f, 40 / 255.f, 1};
    static void Describe(engine::TypeBuilder& type);

    void ButtonMore(std::string element);
    void ButtonLess(std::string element);
    void HideTutorialButton();
    void ShowTutorialButton();
    void ChangeAnimationToggle();
    void ChangeShowBetaUpdatesToggle();
    void PrivacySettingsButton();
    void GoBackToMenuButton();
    void QuitGameButton();
    void XButton();
    // Back closes the window exactly as the X button does.
    void CloseByBackButton() { XButton(); }

protected:
    void Awake() override;
    void Start() override;

private:
    void ChangeVolume(const std::string& element, float step);
    void Tic();
    void TintTutorialButtons(bool allHidden, bool allVisible);

    std::string quitWindowCanvasPrefab, PrivacySettingsWindowCanvasPrefab;
    engine::ClipRef ticSound, buttonSound;
    // Filled in Awake, and empty where the layout lacks the widget.
    engine::Handle<engine::AudioSource> sfx;
    engine::Handle<engine::Slider> fxSlider, musicSlider;
    engine::Handle<engine::Toggle> skipAnimationToggle, showBetaUpdatesToggle;
    engine::Handle<engine::Image> hideTutorialButton, showTutorialButton;
    engine::Handle<engine::GameObject> showBetaUpdateField, showPrivacySettingsButton;
};

}  // namespace korv::screens::menus
