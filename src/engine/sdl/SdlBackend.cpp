/*
 * Drives the engine on an SDL window or an off-screen surface. Each frame feeds SDL's events to
 * the engine, runs it, records its layout, and replays the recording through the painter only when
 * it differs from the one shown or the window lost its content. A window normally starts on a
 * software renderer and changes to its own at the end of the first frame. The painter is replaced
 * along with the renderer, because its textures belong to it. OpenGL, sound and the first pictures
 * are loaded on other threads and collected on this one.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/EngineLog.h"
#include "engine/sdl/MixerAudioDevice.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/TtfFonts.h"

namespace korv::engine::sdl {

namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            // The codes for 1 to 9 are consecutive on the main row and on the keypad, so the
            // distance from 1 gives the digit: SDLK_3 - SDLK_1 + 1 is 3. Zero lies outside both
            // ranges and maps to no key.
            if (code >= SDLK_1 && code <= SDLK_9)
                return DigitKey(static_cast<int>(code - SDLK_1) + 1);
            if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
                return DigitKey(static_cast<int>(code - SDLK_KP_1) + 1);
            return std::nullopt;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

void SdlBackend::OpenWindow() {
    if (loadingGl_.valid())
        glLoaded_ = loadingGl_.get();
    // The window's own surface is a plain image, not a texture of the accelerated renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    // Made for OpenGL from the start: the accelerated renderer then keeps this window and what it shows.
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags | SDL_WINDOW_OPENGL);
    if (!window_)
        window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, flags);
    if (!window_)
        Fail("No window");
    // Starting the accelerated renderer takes long where OpenGL is drawn in software (hundreds of
    // milliseconds): the first frame is drawn in software on the window's surface, the renderer
    // starts after it.
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        renderer_ = SDL_CreateSoftwareRenderer(surface);
        onWindowSurface_ = renderer_ != nullptr;
    }
    // Still null when the window has no surface or no software renderer could be made on it. The
    // window then starts on its final renderer, and Frame has nothing to exchange.
    if (!renderer_)
        OpenWindowRenderer();
    if (!renderer_)
        Fail("No renderer");
    SDL_SetWindowMinimumSize(window_, MINIMUM_WIDTH, MINIMUM_HEIGHT);
    SDL_StartTextInput();
    painter_ = std::make_unique<SdlPainter>(renderer_, *fonts_, pictures_, onWindowSurface_);
}

// Records the frame only to learn which pictures it draws; Draw clears next_ and records it again.
// Decoding has to start before OpenWindow, or the two would not overlap.
void SdlBackend::OpenWindowForFirstFrame() {
    next_.Clear();
    engine_.Layout().Paint(next_);
    pictures_.DecodeAhead(next_);
    OpenWindow();
}

void SdlBackend::OpenWindowRenderer() {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

// The old painter goes first, because its destructor destroys textures of the old renderer. The
// new one can take the pictures that were handed back to pictures_. shown_ and stale_ are left
// alone, so an unchanged frame is not painted again.
void SdlBackend::LeaveWindowSurface() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    onWindowSurface_ = false;
    OpenWindowRenderer();
    if (!renderer_)
        Fail("No renderer");
    painter_ = std::make_unique<SdlPainter>(renderer_, *fonts_, pictures_);
    ReadScreenSize();
}

void SdlBackend::LoadGlAhead() {
    // SDL's start-up, which may fork, is over: the thread cannot be caught in it.
    loadingGl_ = std::async(std::launch::async, [] {
        const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
        // The thread is not one of SDL's: SDL's own memory for it (the error text) goes with it.
        SDL_TLSCleanup();
        return loaded;
    });
}

SdlBackend::SdlBackend(Engine& engine, Options options) : engine_(engine), options_(std::move(options)) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (options_.window) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("No video");
        videoStarted_ = true;
        // Without a display SDL falls back to drivers that show nothing: a window there would
        // run unseen for ever.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver == "dummy" || driver == "offscreen" || driver == "evdev")
            throw std::runtime_error("No display: the only video driver available is \"" + driver +
                                     "\", which shows no window");
        if (options_.width <= 0 || options_.height <= 0)
            FitToDesktop();
        LoadGlAhead();
        fonts_ = std::make_unique<TtfFonts>();
    } else {
        surface_ =
            SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!surface_)
            Fail("No off-screen surface");
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_)
            Fail("No renderer");
        fonts_ = std::make_unique<TtfFonts>();
        painter_ = std::make_unique<SdlPainter>(renderer_, *fonts_, pictures_);
    }
    // Follows FitToDesktop, which may have changed the options. The first frame is laid out before
    // its window exists, so the size and the font metrics have to be set here.
    engine_.SetScreenSize({static_cast<float>(options_.width), static_cast<float>(options_.height)});
    engine_.SetFontMetrics(fonts_.get());
    if (options_.audio)
        openingAudio_ = std::async(std::launch::async, []() -> std::unique_ptr<AudioDevice> {
            // An exception from this constructor stays in the future and comes out at get() in
            // InstallAudioWhenOpen.
            return std::make_unique<MixerAudioDevice>();
        });
}

SdlBackend::~SdlBackend() {
    // wait() and not get(), which would throw a failed opening out of the destructor.
    if (openingAudio_.valid())
        openingAudio_.wait();
    // The engine is only referenced and can outlive this object, so it must stop using the fonts
    // before they are freed.
    engine_.SetFontMetrics(nullptr);
    if (options_.audio)
        engine_.Audio().SetDevice(std::make_unique<SilentAudioDevice>(engine_.Time()));
    // Users go before what they use: the painter's textures before the renderer, the renderer
    // before the surface or window it draws on, the window before SDL's video.
    painter_.reset();
    fonts_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    // Still valid when no frame has opened the window; the loading thread must end before video is
    // shut down.
    if (loadingGl_.valid())
        glLoaded_ = loadingGl_.get();
    if (glLoaded_)
        SDL_GL_UnloadLibrary();
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Off screen, and until the first frame has opened the window, no event is taken from SDL's queue.
void SdlBackend::PollEvents() {
    if (!window_)
        return;
    InputState& input = engine_.Input();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
                    ToggleFullScreen();
                if (auto key = KeyOf(event.key.keysym.sym); key && !event.key.repeat)
                    input.PressKey(*key);
                break;
            case SDL_KEYUP:
                if (auto key = KeyOf(event.key.keysym.sym))
                    input.ReleaseKey(*key);
                break;
            // Text arrives beside the key events: pressing 5 gives both the digit key 5 and the
            // text "5".
            case SDL_TEXTINPUT:
                input.Type(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                input.MoveMouse({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The position is updated first, so that the press or release happens where the
                // event took place.
                input.MoveMouse({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
                if (auto button = ButtonOf(event.button.button))
                    event.type == SDL_MOUSEBUTTONDOWN ? input.PressMouse(*button)
                                                      : input.ReleaseMouse(*button);
                break;
            case SDL_MOUSEWHEEL:
                input.Scroll(static_cast<float>(event.wheel.y));
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    ReadScreenSize();
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    stale_ = true;
                break;
            default:
                break;
        }
    }
}

void SdlBackend::InstallAudioWhenOpen() {
    // A wait of zero seconds only asks whether the thread is done, so the frame is not held up.
    // The future is invalid when sound was not asked for or its opening has already been answered.
    if (!openingAudio_.valid() ||
        openingAudio_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    try {
        // get() empties the future even when it throws, so a failure is logged once and not in
        // every frame.
        engine_.Audio().SetDevice(openingAudio_.get());
    } catch (const std::exception& e) {
        EngineLog::Warning(std::string("Sound is off: ") + e.what());
    }
}

// The engine runs before the window opens, because opening it needs a layout to decode pictures
// for. Captures follow Draw, so that shown_ is this frame. The renderer is exchanged last, when
// the first frame is on screen; that clears onWindowSurface_, so it happens once.
void SdlBackend::Frame(double realDelta) {
    InstallAudioWhenOpen();
    PollEvents();
    engine_.RunFrame(realDelta);
    if (options_.window && !window_)
        OpenWindowForFirstFrame();
    Draw();
    AnswerCaptures();
    if (frameListener_)
        frameListener_();
    if (onWindowSurface_)
        LeaveWindowSurface();
}

void SdlBackend::FitToDesktop() {
    SDL_Rect usable{0, 0, 1280, 720};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        EngineLog::Warning(std::string("The desktop size is unknown, the window opens at 1280x720: ") +
                           SDL_GetError());
    // The largest 16:9 window that leaves room for the desktop's own bars and the window frame.
    int width = std::min(usable.w * 9 / 10, usable.h * 9 / 10 * 16 / 9);
    // Integer arithmetic from left to right: with 1920x1040 usable, the width is the smaller of
    // 1728 and 936 * 16 / 9 = 1664, and the height is 1664 * 9 / 16 = 936. The minimum width of
    // 640 gives a height of 360, so the shape holds there too.
    options_.width = std::max(MINIMUM_WIDTH, width);
    options_.height = std::max(MINIMUM_HEIGHT, options_.width * 9 / 16);
}

void SdlBackend::ReadScreenSize() {
    int width = options_.width, height = options_.height;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    engine_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
}

bool SdlBackend::FullScreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlBackend::ToggleFullScreen() {
    if (!window_)
        return;
    bool full = !FullScreen();
    // Read before the switch, while the window still has its windowed size.
    if (full)
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        EngineLog::Warning(std::string("Full screen cannot be switched: ") + SDL_GetError());
        return;
    }
    // Without a window manager nothing gives the window its old size back.
    if (!full)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    EngineLog::Info(full ? "Full screen on" : "Full screen off");
    // Read at once rather than on the later resize event, so that after F11 the engine already
    // runs this frame with the new size.
    ReadScreenSize();
    stale_ = true;
}

// After the swap shown_ is the frame to paint and next_ is the previous one, cleared by the next
// call. When nothing changed, neither Paint nor the painter's EndFrame runs.
void SdlBackend::Draw() {
    next_.Clear();
    engine_.Layout().Paint(next_);
    if (!stale_ && next_ == shown_)
        return;
    std::swap(shown_, next_);
    stale_ = false;
    Paint();
    if (window_)
        Present();
}

void SdlBackend::Present() {
    SDL_RenderPresent(renderer_);
    // Here the renderer has only written to the surface in memory; this copies it to the window.
    if (onWindowSurface_)
        SDL_UpdateWindowSurface(window_);
    if (!firstFrameShown_)
        EngineLog::Info("First frame shown");
    firstFrameShown_ = true;
}

// Replays shown_, so captures and SavePng repeat the last drawn frame instead of a new layout. It
// needs a painter, which a window has only from its first frame on.
void SdlBackend::Paint() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    shown_.Replay(*painter_);
    painter_->EndFrame();
}

// A frame is given the measured length of the one before, delay included. The first gets the ideal
// step, 1/60 s at a rate of 60.
void SdlBackend::Run() {
    Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double delta = 1.0 / engine_.Time().TargetFrameRate();
    while (!quit_) {
        Frame(delta);
        double target = 1.0 / std::max(1, engine_.Time().TargetFrameRate());
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        // The wait is cut to whole milliseconds: at a rate of 60 with 5 ms spent, 11.67 ms becomes
        // 11. A frame that used up its time does not wait.
        if (spent < target)
            SDL_Delay(static_cast<Uint32>((target - spent) * 1000));
        Uint64 now = SDL_GetPerformanceCounter();
        delta = static_cast<double>(now - last) / frequency;
        last = now;
    }
}

void SdlBackend::AnswerCaptures() {
    if (!engine_.Captures().Pending())
        return;
    // What a window showed is gone from the renderer once presented.
    Paint();
    engine_.Captures().Answer([this](const PixelRegion& region) {
        CapturedImage image{region.width, region.height, {}};
        // A negative side counts as 0. Each pixel takes 4 bytes, so a region of 10 by 4 needs 160.
        image.rgba.resize(static_cast<std::size_t>(std::max(0, region.width)) * std::max(0, region.height) *
                          4);
        const SDL_Rect rect{region.x, region.y, region.width, region.height};
        if (image.rgba.empty() || SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_RGBA32,
                                                       image.rgba.data(), region.width * 4) != 0) {
            EngineLog::Error(std::string("The screen cannot be read: ") + SDL_GetError());
            // A failed read still answers the capture, with transparent black in a buffer of the
            // expected size.
            image.rgba.assign(image.rgba.size(), 0);
        }
        return image;
    });
}

bool SdlBackend::SavePng(const std::filesystem::path& file) {
    if (!painter_) {
        EngineLog::Error("The frame cannot be saved to " + file.string() +
                         ": the window has drawn no frame yet");
        return false;
    }
    // What a window showed is gone from the renderer once presented.
    Paint();
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Each step runs only if the one before it worked, so pixels are not read into a missing
    // surface.
    bool saved =
        shot &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
        IMG_SavePNG(shot, file.c_str()) == 0;
    if (!saved)
        EngineLog::Error("The frame cannot be saved to " + file.string() + ": " + SDL_GetError());
    if (shot)
        SDL_FreeSurface(shot);
    return saved;
}

}  // namespace korv::engine::sdl
