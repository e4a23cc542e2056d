/*
 * Sends one real mouse click to a window on an X display and checks that the demo button's handler
 * runs exactly once. The click comes from xdotool in a separate process, so it passes through the
 * X server and SDL before it reaches the engine. The test then pumps frames itself until the press
 * arrives.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/DemoScreen.h"
#include "engine/sdl/SdlBackend.h"

extern char** environ;

namespace korv::engine {
namespace {

/// Runs xdotool with these arguments, no shell; its exit status, or -1 when it cannot start.
int Xdotool(std::vector<std::string> args) {
    args.insert(args.begin(), "xdotool");
    std::vector<char*> argv;
    // These pointers lead into the strings in args, which must not change until the call is done.
    // The list has to end with a null pointer.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs under Xvfb through its own ctest entry (WindowClickUnderXvfb), which requires it to run: there a
// missing display or xdotool fails. The headless copy skips.
TEST(WindowTest, APlayerClickInTheWindowRunsTheButtonHandler) {
    const bool required = std::getenv("KORV_WINDOW_TESTS_REQUIRED") != nullptr;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        if (required)
            FAIL() << "No X display although the window tests must run";
        GTEST_SKIP() << "No X display: this test runs under xvfb-run (ctest -R Xvfb)";
    }
    if (Xdotool({"--version"}) != 0) {
        if (required)
            FAIL() << "xdotool cannot run although the window tests must run";
        GTEST_SKIP() << "xdotool is not installed";
    }
    // Must be set before the backend is created, as SDL picks its video driver at start.
    setenv("SDL_VIDEODRIVER", "x11", 1);

    Engine engine;
    test::LoadDemo(engine);
    sdl::SdlBackend backend(engine,
                            {.width = 800, .height = 450, .window = true, .title = "engine window test"});
    for (int i = 0; i < 10; ++i)
        backend.Frame(1.0 / 60);

    int x = 0, y = 0;
    SDL_GetWindowPosition(backend.Window(), &x, &y);
    Vec2 button = engine.Scene().Find("Canvas/Button")->GetTransform().screenRect.Center();
    // xdotool needs screen coordinates, so the window's position is added to the button's centre.
    ASSERT_EQ(Xdotool({"mousemove", "--sync", std::to_string(x + static_cast<int>(button.x)),
                       std::to_string(y + static_cast<int>(button.y)), "click", "1"}),
              0);

    auto* demo = engine.Scene().FindObjectOfType<test::DemoScreen>();
    // The click arrives asynchronously. The deadline turns a lost click into a failure instead of
    // a hang.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (demo->presses == 0 && std::chrono::steady_clock::now() < deadline) {
        backend.Frame(1.0 / 60);
        SDL_Delay(10);
    }
    EXPECT_EQ(demo->presses, 1);
}

}  // namespace
}  // namespace korv::engine
