#pragma once

#include <filesystem>
#include <optional>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "sim/ChamberDocument.h"
#include "storage/MemoryPreferenceStore.h"
#include "storage/OptionsService.h"

namespace korv::sim {

/// The engine with the test chamber built from an edited document. A run writes no file: the data
/// folder is a scratch folder removed at the end, and preferences stay in memory.
class ChamberRun {
public:
    /// The frames a headless run steps: the tools run in the first, the scroll bar's two seconds after.
    static constexpr double HEADLESS_SECONDS = 2.5;

    /// The chamber beside the controllers and templates of the scenes' folder, which its managers
    /// open (the quit window, the fader).
    ChamberRun(const ChamberDocument& chamber, const std::filesystem::path& scenesFolder);
    ~ChamberRun();
    ChamberRun(const ChamberRun&) = delete;
    ChamberRun& operator=(const ChamberRun&) = delete;

    engine::Engine& Engine() { return engine_; }
    /// Loads the chamber; its tools run in the next frame.
    void Load();
    /// Loads the chamber and steps it without a window.
    void RunHeadless();

private:
    /// The scratch data folder, made first and removed last, even when the chamber fails to build.
    struct ScratchFolder {
        ScratchFolder();
        ~ScratchFolder();
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;
        std::filesystem::path path;
    };

    ScratchFolder folder_;
    storage::MemoryPreferenceStore store_;
    std::optional<storage::ScopedPreferenceStore> preferences_;
    engine::Engine engine_;
};

}  // namespace korv::sim
