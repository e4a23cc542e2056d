#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/PaintRecording.h"
#include "engine/sdl/PictureLoader.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace korv::engine::sdl {

class SdlPainter;
class TtfFonts;

/// Runs the engine with SDL2: in a window, or on an off-screen surface (which needs no video
/// driver, so it works with SDL_VIDEODRIVER=dummy). Text is measured and drawn with the real
/// font; the frame can be read back as a PNG.
class SdlBackend {
public:
    static constexpr int MINIMUM_WIDTH = 640;
    static constexpr int MINIMUM_HEIGHT = 360;

    struct Options {
        /// A window of 0 by 0 opens at the largest 16:9 size that fits the desktop.
        int width = 1920;
        int height = 1080;
        bool window = false;
        std::string title = "Korvastelle";
        /// Play sound through SDL_mixer; without it the engine's silent device stays.
        bool audio = false;
    };

    /// Raises std::runtime_error when SDL cannot give what was asked, and for a window when there
    /// is no display to show it on. The window itself opens in the first frame, once that frame's
    /// pictures are being decoded, and raises there when it cannot.
    SdlBackend(Engine& engine, Options options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// One frame: the window's events become input, the engine runs, the frame is drawn.
    void Frame(double realDelta);
    /// Frames until the window is closed (or Quit is asked), at the engine's target rate.
    void Run();
    void Quit() { quit_ = true; }
    /// Called after every frame has run and been drawn.
    void SetFrameListener(std::function<void()> listener) { frameListener_ = std::move(listener); }
    /// Switches the window between full screen (at the desktop's size) and windowed (F11).
    void ToggleFullScreen();
    bool FullScreen() const;
    bool QuitRequested() const { return quit_; }
    /// Writes what the last frame drew; false (and logged) when it cannot.
    bool SavePng(const std::filesystem::path& file);
    SDL_Window* Window() const { return window_; }

private:
    void OpenWindow();
    /// Opening the window takes long: the pictures the first frame draws are decoded meanwhile.
    void OpenWindowForFirstFrame();
    void OpenWindowRenderer();
    /// Loading OpenGL takes long where it is drawn in software (its compiler loads with it): it
    /// loads on a thread while the first scene is built, and the window waits for it.
    void LoadGlAhead();
    /// From the software renderer of the first frame to the window's own renderer.
    void LeaveWindowSurface();
    void PollEvents();
    void FitToDesktop();
    void ReadScreenSize();
    void Draw();
    void Paint();
    void Present();
    void AnswerCaptures();
    void InstallAudioWhenOpen();

    Engine& engine_;
    Options options_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the off-screen target
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<TtfFonts> fonts_;
    PictureLoader pictures_;
    std::unique_ptr<SdlPainter> painter_;
    std::function<void()> frameListener_;
    // The frame on screen and the one just laid out: equal ones are not painted again.
    PaintRecording shown_;
    PaintRecording next_;
    bool stale_ = true;             // the window lost what it showed (exposed, resized)
    bool onWindowSurface_ = false;  // drawing in software on the window's surface, before its renderer
    bool firstFrameShown_ = false;
    // Opening the sound device takes long: it opens beside the first frames.
    std::future<std::unique_ptr<AudioDevice>> openingAudio_;
    std::future<bool> loadingGl_;
    bool glLoaded_ = false;
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
    bool quit_ = false;
    bool videoStarted_ = false;
};

}  // namespace korv::engine::sdl
