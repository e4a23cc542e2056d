#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/Guid.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game as a player starts it, with its own scratch data and settings folders, until its first
// screen has settled: the development layout dump is written once the screen stayed still for a
// few frames, which is the first moment a test can see it. Needs a display (run under xvfb-run).
void BM_StartUpToSettledFirstScreen(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display");
        return;
    }
    const fs::path folder = fs::temp_directory_path() / ("korv-startup-" + korv::data::Guid::NewGuid());
    const std::string dump = (folder / "layout.json").string();
    std::vector<std::string> environment{"XDG_DATA_HOME=" + (folder / "data").string(),
                                         "XDG_CONFIG_HOME=" + (folder / "config").string()};
    for (char** variable = environ; *variable; ++variable)
        if (std::string(*variable).rfind("XDG_", 0) != 0)
            environment.emplace_back(*variable);
    std::vector<char*> envp;
    for (auto& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{KORV_GAME_EXE, "--development", "--window-size",
                                  "1280x720",    "--layout-dump", dump};
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directories(folder);
        state.ResumeTiming();
        pid_t game = 0;
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        const int failed = posix_spawn(&game, KORV_GAME_EXE, nullptr, &attributes, argv.data(), envp.data());
        posix_spawnattr_destroy(&attributes);
        if (failed) {
            state.SkipWithError("the game cannot be started");
            break;
        }
        while (!fs::exists(dump) && waitpid(game, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.PauseTiming();
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        state.ResumeTiming();
        if (!fs::exists(dump)) {
            state.SkipWithError("the game ended before its first screen");
            break;
        }
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StartUpToSettledFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
