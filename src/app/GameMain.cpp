// The game's entry point: the engine in a window, starting in the preliminary scene.
#include <CLI/CLI.hpp>

#include <exception>

#include "data/Log.h"
#include "data/Platform.h"
#include "day/DayHooks.h"
#include "day/DayRegistry.h"
#include "day/SceneNames.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlBackend.h"
#include "storage/PackagedData.h"

int main(int argc, char** argv) {
    using namespace korv;
    CLI::App app{"Korvastelle: a second-hand shop, one day after another."};
    std::string platform = std::string(data::PlatformProfile::Name(data::Platform::Desktop));
    bool development = false;
    app.add_option("--platform", platform, "android, iphone, desktop or other")
        ->check(CLI::IsMember({"android", "iphone", "desktop", "other"}));
    app.add_flag("--development", development, "Development options on");
    CLI11_PARSE(app, argc, argv);

    data::PlatformProfile::Set(*data::PlatformProfile::Parse(platform), development);
    data::Log::Info("Korvastelle starting on platform " + platform);
    try {
        engine::Engine engine;
        day::DayRegistry::Register(engine.Registry());
        const auto packaged = storage::PackagedData::Folder();
        engine.Assets().SetRoot(packaged / "assetbundles");
        engine.Documents().AddFolder(packaged / "scenes");
        engine::sdl::SdlBackend backend(engine, {.window = true, .audio = true});
        day::DayHooks hooks;
        hooks.quitApplication = [&backend] { backend.Quit(); };
        day::DayHooks::Use(hooks);
        engine.LoadScene(data::EnumName(day::SceneNames::A0_PreliminaryScene));
        backend.Run();
        engine.Scene().Clear();
        day::DayHooks::Use({});
    } catch (const std::exception& e) {
        data::Log::Error(std::string("Korvastelle cannot run: ") + e.what());
        return 1;
    }
    return 0;
}
