#pragma once

#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"

namespace korv::screens::menus {

/// The common message window: a title, a text, a close button; closing it can bring up the
/// level-up window.
class GenericWindow : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "GenericWindow";
    static constexpr const char* TITLE_PATH = "GenericWindow/Title";
    static constexpr const char* DESCRIPTION_PATH = "GenericWindow/Description";
    static constexpr const char* X_BUTTON_PATH = "GenericWindow/XButton";
    static void Describe(engine::TypeBuilder& type);

    void PrintOnWindow(const std::string& title, const std::string& description, bool makeSound,
                       bool nextLvlMessage);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);
    /// For windows that their caller closes itself.
    void DisableOkButton();
    /// Closes the window; with the level-up flag set, opens the level-up window in its place.
    void OkButton();
    void CloseByBackButton() { OkButton(); }

    bool DoNextLevelMessage() const { return doNextLevelMessage; }
    void SetSpecialBlip(engine::ClipRef clip) { specialBlip = std::move(clip.clip); }

private:
    void SetTextAt(const char* path, const std::string& text);

    engine::AudioClipPtr specialBlip;
    bool doNextLevelMessage = false;
};

}  // namespace korv::screens::menus
