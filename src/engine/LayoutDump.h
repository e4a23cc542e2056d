#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Json.h"

namespace korv::engine {

class Engine;

/// Writes where the controls are, so that a script can press them as a player would: the scene,
/// the window size, the open windows' roots and every active button, toggle, slider and input
/// field with its label and window-pixel rectangle, topmost first (a toggle's state and a
/// slider's value as "value"); one with no area on screen is left out. The file is rewritten
/// (atomically) each time the layout settles: unchanged for SETTLE_FRAMES frames and different
/// from what was last written.
class LayoutDump {
public:
    static constexpr int SETTLE_FRAMES = 10;
    using LanguageSource = std::function<std::string()>;

    LayoutDump(std::filesystem::path file, LanguageSource language);

    /// Called after each frame is laid out.
    void AfterFrame(Engine& engine);
    /// The document of the current layout.
    Json Describe(Engine& engine) const;

private:
    bool Write(const std::string& text) const;

    std::filesystem::path file_;
    LanguageSource language_;
    std::string pending_;
    int stableFrames_ = 0;
    std::string written_;
};

}  // namespace korv::engine
