// The game's entry point: the engine in a window, starting in the preliminary scene.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <future>
#include <iostream>
#include <memory>
#include <optional>
#include <tuple>

#include "data/Log.h"
#include "data/Platform.h"
#include "data/RandomStream.h"
#include "day/AdsFreeGiftAdvertising.h"
#include "day/DayGameServices.h"
#include "day/DayHooks.h"
#include "day/DayRegistry.h"
#include "day/RemoteHolidaySource.h"
#include "day/SceneNames.h"
#include "engine/Engine.h"
#include "engine/EngineLog.h"
#include "engine/LayoutDump.h"
#include "engine/sdl/SdlBackend.h"
#include "rules/ArticleGeneratorService.h"
#include "rules/ItemGeneratorService.h"
#include "screens/ScreenHooks.h"
#include "screens/ScreensRegistry.h"
#include "services/AdsManager.h"
#include "services/GamesService.h"
#include "services/LocalGamesService.h"
#include "services/LocalRewardedVideoProvider.h"
#include "services/PlatformServices.h"
#include "sim/SimRegistry.h"
#include "storage/AssetBundleManager.h"
#include "storage/FilePreferenceStore.h"
#include "storage/OptionsService.h"
#include "storage/PackagedData.h"
#include "storage/SaveService.h"
#include "text/LocalizationService.h"

namespace {

using namespace korv;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// What the development options ask of the run.
struct RunOptions {
    int width = 0;
    int height = 0;
    std::optional<std::uint32_t> seed;
    std::string layoutDump;
    std::string gamesServiceFolder;
    /// The local rewarded video's settings, when they differ from a video always ready and watched.
    std::optional<services::LocalRewardedVideoProvider::Settings> rewardedVideo;
};

/// "1280x720" as a width and a height; none for anything else.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    int width = 0, height = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
        return std::nullopt;
    if (width < engine::sdl::SdlBackend::MINIMUM_WIDTH || height < engine::sdl::SdlBackend::MINIMUM_HEIGHT ||
        width > 16384 || height > 16384)
        return std::nullopt;
    return std::make_pair(width, height);
}

/// Takes back what the run installed, before the objects it points at go.
void EndRun(engine::Engine& engine) {
    // The last save may still be on its way to the disk.
    storage::SaveService::WaitForWrites();
    engine.Scene().Clear();
    rules::ItemGeneratorService::UseHolidaySource(nullptr);
    day::DayHooks::Use({});
    rules::ArticleGeneratorService::UseAdvertising(nullptr);
    services::AdsManager::UseProvider(nullptr);
    // Its worker finishes what was asked before the run ends.
    services::GamesService::Use(nullptr);
}

/// Builds the engine over the packaged data and runs the window until the player quits.
void Play(const RunOptions& options) {
    engine::Engine engine;
    // SDL's start-up may fork (D-Bus autolaunch): no thread of ours may be running then, or the
    // child can inherit a held allocator lock. It comes first, so that the window's slow parts
    // start while the rest of the game is set up.
    engine::sdl::SdlBackend backend(
        engine, {.width = options.width, .height = options.height, .window = true, .audio = true});
    // The player's settings live in their file for the whole run, before anything reads one.
    storage::FilePreferenceStore preferences(storage::FilePreferenceStore::DefaultFolder());
    storage::ScopedPreferenceStore installed(preferences);
    day::DayRegistry::Register(engine.Registry());
    services::PlatformServices platformServices;
    day::RemoteHolidaySource holidays;
    rules::ItemGeneratorService::UseHolidaySource(&holidays);
    screens::ScreensRegistry::Register(engine.Registry());
    if (!options.gamesServiceFolder.empty())
        services::GamesService::Use(std::make_shared<services::LocalGamesService>(
            services::LocalGamesService::Settings{.folder = options.gamesServiceFolder}));
    // The journal offers the free gift only where the advertising manager shows rewarded videos.
    day::AdsFreeGiftAdvertising advertising;
    rules::ArticleGeneratorService::UseAdvertising(&advertising);
    if (options.rewardedVideo)
        services::AdsManager::UseProvider(
            std::make_shared<services::LocalRewardedVideoProvider>(*options.rewardedVideo));
    // The packaged scenes include the developers' test chamber, whose tools the documents name.
    sim::SimRegistry::Register(engine.Registry());
    // Pictures are read while a scene is built, before its managers wake: point the engine at the
    // platform's bundles first.
    engine.Assets().SetRoot(storage::AssetBundleManager::GetAssetBundlePath());
    // The language's texts are read while the window opens.
    text::LocalizationService::ReadAhead();
    auto documents = std::async(std::launch::async, [] {
        return engine::DocumentLibrary::ReadFolder(storage::PackagedData::Folder() / "scenes");
    });
    for (auto& document : documents.get())
        engine.Documents().Add(std::move(document));
    if (options.seed)
        data::RandomStream::Seed(*options.seed);
    std::optional<engine::LayoutDump> dump;
    if (!options.layoutDump.empty()) {
        dump.emplace(options.layoutDump, [] { return text::LocalizationService::Localization(); });
        backend.SetFrameListener([&dump, &engine] { dump->AfterFrame(engine); });
    }
    screens::ScreenHooks screenHooks(engine);
    day::DayHooks hooks = screenHooks.Hooks();
    day::DayGameServices dayServices;
    hooks.services = &dayServices;
    hooks.quitApplication = [&backend] { backend.Quit(); };
    day::DayHooks::Use(hooks);
    // The language is chosen before the first scene, so its texts come in it.
    text::LocalizationService::Instance();
    engine.LoadScene(data::EnumName(day::SceneNames::A0_PreliminaryScene));
    try {
        backend.Run();
    } catch (...) {
        // The window opens in the first frame, where it may still fail.
        EndRun(engine);
        throw;
    }
    EndRun(engine);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Korvastelle: a second-hand shop, one day after another."};
    std::string platform = std::string(data::PlatformProfile::Name(data::Platform::Desktop));
    bool development = false;
    app.add_option("--platform", platform, "android, iphone, desktop or other")
        ->check(CLI::IsMember({"android", "iphone", "desktop", "other"}));
    app.add_flag("--development", development, "Development options on");
    std::string windowSize;
    std::optional<std::uint32_t> seed;
    std::string layoutDump;
    app.add_option("--window-size", windowSize, "The window's size, WIDTHxHEIGHT (with --development)");
    app.add_option("--seed", seed, "Seeds the game's random stream (with --development)");
    app.add_option(
        "--layout-dump", layoutDump,
        "Writes the controls' rectangles to FILE whenever the screen settles (with --development)");
    std::string gamesServiceFolder;
    app.add_option("--games-service-folder", gamesServiceFolder,
                   "The local games service's folder, shared by runs as by devices (with --development)");
    std::string rewardedVideo;
    bool closedEarly = false;
    app.add_option("--rewarded-video", rewardedVideo,
                   "When the rewarded video is ready: always, never, or after SECONDS (with --development)");
    app.add_flag("--rewarded-video-closed-early", closedEarly,
                 "The player closes every rewarded video before its reward (with --development)");
    CLI11_PARSE(app, argc, argv);

    RunOptions options;
    if ((!windowSize.empty() || seed || !layoutDump.empty() || !gamesServiceFolder.empty() ||
         !rewardedVideo.empty() || closedEarly) &&
        !development) {
        std::cerr << "--window-size, --seed, --layout-dump, --games-service-folder, --rewarded-video and "
                     "--rewarded-video-closed-early are development options: add --development.\n";
        return 2;
    }
    if (!rewardedVideo.empty() || closedEarly) {
        using Video = services::LocalRewardedVideoProvider;
        std::optional<Video::Settings> settings =
            rewardedVideo.empty() ? std::optional(Video::Settings{}) : Video::ParseFill(rewardedVideo);
        if (!settings) {
            std::cerr << "--rewarded-video wants always, never or a number of seconds, such as 30; got \""
                      << rewardedVideo << "\".\n";
            return 2;
        }
        settings->watchedToTheReward = !closedEarly;
        options.rewardedVideo = settings;
    }
    if (!windowSize.empty()) {
        auto size = ParseWindowSize(windowSize);
        if (!size) {
            std::cerr << "--window-size wants WIDTHxHEIGHT, at least 640x360, such as 1280x720; got \""
                      << windowSize << "\".\n";
            return 2;
        }
        std::tie(options.width, options.height) = *size;
    }
    options.seed = seed;
    options.layoutDump = layoutDump;
    options.gamesServiceFolder = gamesServiceFolder;

    data::PlatformProfile::Set(*data::PlatformProfile::Parse(platform), development);
    engine::EngineLog::SetSink([](engine::EngineLogLevel level, std::string_view message) {
        data::Log::Write(static_cast<data::LogLevel>(level), message);
    });
    data::Log::Info("Korvastelle starting on platform " + platform);
    int status = 0;
    try {
        Play(options);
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
