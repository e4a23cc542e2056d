#pragma once

#include <string>

#include "engine/GameObject.h"

namespace korv::screens::journal {

/// What the journal's answer windows do alike with their fixed children.
class JournalWindows {
public:
    static constexpr const char* OK_BUTTON_PATH = "GenericWindow/OkButton";

    /// The text at that child path of the window; nothing when the child is missing.
    static void SetText(engine::GameObject& window, const char* path, const std::string& text);
    /// The OK button's state and its label (the text among its children).
    static void SetOkButton(engine::GameObject& window, bool interactable, const std::string& label);
};

}  // namespace korv::screens::journal
