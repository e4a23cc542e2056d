// The game's entry point. Until the game's own scenes exist it opens on the demo scene.
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "data/Log.h"
#include "data/Platform.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/sdl/SdlBackend.h"
#include "screens/DemoScreen.h"
#include "storage/AssetBundleManager.h"
#include "storage/PackagedData.h"

namespace {

using namespace korv;

constexpr const char* FIRST_SCENE = "EngineDemo";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Builds the engine over the packaged data and runs the window until the player closes it.
void Play() {
    engine::Engine engine;
    engine.Registry().Register<storage::AssetBundleManager>();
    engine.Registry().Register<screens::DemoScreen>();
    // The scene's pictures are read while it is built, before its manager wakes: point the
    // engine at the platform's bundles first.
    engine.Assets().SetRoot(storage::AssetBundleManager::GetAssetBundlePath());
    engine.Documents().AddFolder(storage::PackagedData::Folder() / "scenes");
    engine::sdl::SdlBackend backend(engine, {.width = 1280, .height = 720, .window = true, .audio = true});
    engine.LoadScene(FIRST_SCENE);
    backend.Run();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace korv::data;
    CLI::App app{"Korvastelle: a second-hand shop, one day after another."};
    std::string platform = std::string(PlatformProfile::Name(Platform::Desktop));
    bool development = false;
    app.add_option("--platform", platform, "android, iphone, desktop or other")
        ->check(CLI::IsMember({"android", "iphone", "desktop", "other"}));
    app.add_flag("--development", development, "Development options on");
    CLI11_PARSE(app, argc, argv);

    PlatformProfile::Set(*PlatformProfile::Parse(platform), development);
    korv::engine::EngineLog::SetSink([](korv::engine::EngineLogLevel level, std::string_view message) {
        Log::Write(static_cast<LogLevel>(level), message);
    });
    Log::Info("Korvastelle starting on platform " + platform);
    int status = 0;
    try {
        Play();
    } catch (const std::exception& e) {
        Log::Error(std::string("Korvastelle cannot run: ") + e.what());
        if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY"))
            std::cerr << "Korvastelle needs a graphical display to open its window: neither DISPLAY nor "
                         "WAYLAND_DISPLAY is set.\n";
        status = 1;
    }
    korv::engine::EngineLog::SetSink({});
    return status;
}
