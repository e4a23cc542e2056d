// The game's entry point: the engine in a window, starting in the preliminary scene.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <exception>
#include <iostream>

#include "data/Log.h"
#include "data/Platform.h"
#include "day/DayHooks.h"
#include "day/DayRegistry.h"
#include "day/SceneNames.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/sdl/SdlBackend.h"
#include "screens/ScreensRegistry.h"
#include "storage/AssetBundleManager.h"
#include "storage/FilePreferenceStore.h"
#include "storage/OptionsService.h"
#include "storage/PackagedData.h"
#include "text/LocalizationService.h"

namespace {

using namespace korv;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Builds the engine over the packaged data and runs the window until the player quits.
void Play() {
    engine::Engine engine;
    day::DayRegistry::Register(engine.Registry());
    screens::ScreensRegistry::Register(engine.Registry());
    // Pictures are read while a scene is built, before its managers wake: point the engine at the
    // platform's bundles first.
    engine.Assets().SetRoot(storage::AssetBundleManager::GetAssetBundlePath());
    engine.Documents().AddFolder(storage::PackagedData::Folder() / "scenes");
    engine::sdl::SdlBackend backend(engine, {.width = 1280, .height = 720, .window = true, .audio = true});
    day::DayHooks hooks;
    hooks.quitApplication = [&backend] { backend.Quit(); };
    day::DayHooks::Use(hooks);
    // The language is chosen before the first scene, so its texts come in it.
    text::LocalizationService::Instance();
    engine.LoadScene(data::EnumName(day::SceneNames::A0_PreliminaryScene));
    backend.Run();
    engine.Scene().Clear();
    day::DayHooks::Use({});
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Korvastelle: a second-hand shop, one day after another."};
    std::string platform = std::string(data::PlatformProfile::Name(data::Platform::Desktop));
    bool development = false;
    app.add_option("--platform", platform, "android, iphone, desktop or other")
        ->check(CLI::IsMember({"android", "iphone", "desktop", "other"}));
    app.add_flag("--development", development, "Development options on");
    CLI11_PARSE(app, argc, argv);

    data::PlatformProfile::Set(*data::PlatformProfile::Parse(platform), development);
    engine::EngineLog::SetSink([](engine::EngineLogLevel level, std::string_view message) {
        data::Log::Write(static_cast<data::LogLevel>(level), message);
    });
    data::Log::Info("Korvastelle starting on platform " + platform);
    // The player's settings live in their file for the whole run, before anything reads one.
    storage::FilePreferenceStore preferences(storage::FilePreferenceStore::DefaultFolder());
    storage::ScopedPreferenceStore installed(preferences);
    int status = 0;
    try {
        Play();
    } catch (const std::exception& e) {
        data::Log::Error(std::string("Korvastelle cannot run: ") + e.what());
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
            std::cerr << "Korvastelle needs a graphical display to open its window: neither DISPLAY nor "
                         "WAYLAND_DISPLAY is set.\n";
        status = 1;
    }
    engine::EngineLog::SetSink({});
    return status;
}
