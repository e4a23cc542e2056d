#include <benchmark/benchmark.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/Guid.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The game to start: the one built beside the benchmarks, or KORV_BENCH_GAME, so that two builds
// can be timed side by side.
std::string GameExecutable() {
    const char* game = std::getenv("KORV_BENCH_GAME");
    return game && *game ? game : KORV_GAME_EXE;
}

/// The game as a player starts it, with its own scratch data and settings folders. Needs a
/// display (run under xvfb-run).
class GameStart {
public:
    GameStart() : folder_(fs::temp_directory_path() / ("korv-startup-" + korv::data::Guid::NewGuid())) {
        environment_ = {"XDG_DATA_HOME=" + (folder_ / "data").string(),
                        "XDG_CONFIG_HOME=" + (folder_ / "config").string()};
        for (char** variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("XDG_", 0) != 0)
                environment_.emplace_back(*variable);
        args_ = {GameExecutable(), "--development", "--window-size",
                 "1280x720",       "--layout-dump", LayoutFile()};
    }
    ~GameStart() {
        Stop();
        CloseOutput();
        fs::remove_all(folder_);
    }

    std::string LayoutFile() const { return (folder_ / "layout.json").string(); }

    /// Starts the game on empty folders; its standard output comes through OutputLine. False when
    /// it cannot be started.
    bool Start() {
        CloseOutput();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        int output[2];
        if (pipe(output) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const int failed = posix_spawn(&game_, args_[0].c_str(), &actions, nullptr, Pointers(args_).data(),
                                       Pointers(environment_).data());
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);
        output_ = fdopen(output[0], "r");
        return failed == 0 && output_;
    }

    /// The next line the game logged; false once it ended.
    bool OutputLine(std::string& line) {
        char buffer[4096];
        if (!std::fgets(buffer, sizeof buffer, output_))
            return false;
        line = buffer;
        return true;
    }

    bool Running() {
        if (game_ && waitpid(game_, nullptr, WNOHANG) != 0)
            game_ = 0;
        return game_ != 0;
    }

    /// Ends the game; what it logged can still be read to its end.
    void Stop() {
        if (game_) {
            kill(game_, SIGKILL);
            waitpid(game_, nullptr, 0);
            game_ = 0;
        }
    }

private:
    void CloseOutput() {
        if (output_)
            std::fclose(output_);
        output_ = nullptr;
    }

    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (auto& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    fs::path folder_;
    std::vector<std::string> environment_;
    std::vector<std::string> args_;
    pid_t game_ = 0;
    FILE* output_ = nullptr;
};

bool HasDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY"))
        return true;
    state.SkipWithError("no display");
    return false;
}

// From exec until the window shows its first frame, which the engine logs once presented.
void BM_StartUpToFirstFrame(benchmark::State& state) {
    if (!HasDisplay(state))
        return;
    GameStart game;
    for (auto _ : state) {
        if (!game.Start()) {
            state.SkipWithError("the game cannot be started");
            break;
        }
        bool shown = false;
        for (std::string line; !shown && game.OutputLine(line);)
            shown = line.find("First frame shown") != std::string::npos;
        state.PauseTiming();
        game.Stop();
        state.ResumeTiming();
        if (!shown) {
            state.SkipWithError("the game ended before its first frame");
            break;
        }
    }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// Until the first screen has settled: the development layout dump is written once the screen
// stayed still for a few frames, which is the first moment a test can see it.
void BM_StartUpToSettledFirstScreen(benchmark::State& state) {
    if (!HasDisplay(state))
        return;
    GameStart game;
    const fs::path dump = game.LayoutFile();
    for (auto _ : state) {
        if (!game.Start()) {
            state.SkipWithError("the game cannot be started");
            break;
        }
        // The log is read on so that the game never waits on a full pipe.
        std::thread drain([&game] {
            for (std::string line; game.OutputLine(line);) {
            }
        });
        while (!fs::exists(dump) && game.Running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        state.PauseTiming();
        const bool settled = fs::exists(dump);
        game.Stop();
        drain.join();
        state.ResumeTiming();
        if (!settled) {
            state.SkipWithError("the game ended before its first screen");
            break;
        }
    }
}
BENCHMARK(BM_StartUpToSettledFirstScreen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
