/*
 * Runs the engine with a real SDL renderer and checks the resulting pixels, captures and clicks,
 * then checks sound timing on a silent device. Rendered frames are saved as PNG files and loaded
 * back, so the checks cover the encoded picture as well as the drawing. Input and capture requests
 * are queued between frames and take effect when the next frame runs, which is why each is
 * followed by a Frame call. The sound test writes its own clip and advances time by stepping the
 * headless backend.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TempFolder.h"
#include "engine/AudioSource.h"
#include "engine/DemoScreen.h"
#include "engine/HeadlessBackend.h"
#include "engine/PngEncoder.h"
#include "engine/sdl/SdlBackend.h"

namespace korv::engine {
namespace {

// Owns an image loaded from disk. The surface is null if loading or conversion failed, so tests
// assert on it before they count or read pixels.
struct Pixels {
    SDL_Surface* surface;
    explicit Pixels(const std::filesystem::path& png) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        // RGBA32 fixes the byte order as red, green, blue, alpha on any machine, which lets the
        // code below index channels directly.
        surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded)
            SDL_FreeSurface(loaded);
    }
    ~Pixels() {
        if (surface)
            SDL_FreeSurface(surface);
    }
    /// How many pixels are within `tolerance` of the colour in every channel.
    int Count(int r, int g, int b, int tolerance = 12) const {
        int n = 0;
        auto* p = static_cast<const Uint8*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y)
            for (int x = 0; x < surface->w; ++x) {
                // Rows are stepped by pitch, not width * 4, because SDL may pad the end of a row.
                const Uint8* px = p + y * surface->pitch + x * 4;
                // Alpha takes no part in the match.
                if (std::abs(px[0] - r) <= tolerance && std::abs(px[1] - g) <= tolerance &&
                    std::abs(px[2] - b) <= tolerance)
                    ++n;
            }
        return n;
    }
};

TEST(SdlBackendTest, TheDemoSceneRendersOffScreenWithItsPictureAndRichText) {
    korv::test::TempFolder folder;
    Engine engine;
    test::LoadDemo(engine);
    sdl::SdlBackend backend(engine, {.width = 960, .height = 540});
    for (int i = 0; i < 3; ++i)
        backend.Frame(1.0 / 60);
    ASSERT_TRUE(backend.SavePng(folder / "frame.png"));

    Pixels frame(folder / "frame.png");
    ASSERT_NE(frame.surface, nullptr);
    EXPECT_EQ(frame.surface->w, 960);
    // At least 172800 of the 518400 pixels. The counts here are lower bounds, so small differences
    // in edges and glyph shapes do not matter.
    EXPECT_GT(frame.Count(0x20, 0x25, 0x2E), 960 * 540 / 3) << "the background";
    EXPECT_GT(frame.Count(0xC8, 0x3C, 0xC8), 500) << "the SVG badge's circle";
    EXPECT_GT(frame.Count(0xFF, 0xD2, 0x1E), 300) << "the SVG badge's square";
    EXPECT_GT(frame.Count(0x24, 0xB2, 0x2A, 30), 50) << "the green word of the title";
    EXPECT_GT(frame.Count(0x3C, 0x64, 0xFF), 1000) << "the button";
}

TEST(SdlBackendTest, ACaptureHoldsTheRegionAsDrawnAndEncodesToTheSamePng) {
    korv::test::TempFolder folder;
    Engine engine;
    test::LoadDemo(engine);
    sdl::SdlBackend backend(engine, {.width = 960, .height = 540});
    backend.Frame(1.0 / 60);
    CapturedImage captured;
    const PixelRegion region{100, 50, 300, 200};
    // The callback runs during the next frame and writes to a local, so that local has to outlive
    // the frame.
    engine.Captures().Request(region, [&captured](CapturedImage image) { captured = std::move(image); });
    backend.Frame(1.0 / 60);
    ASSERT_EQ(captured.width, 300);
    ASSERT_EQ(captured.height, 200);
    // No frame runs between the capture and this save, so both show the same picture.
    ASSERT_TRUE(backend.SavePng(folder / "frame.png"));
    Pixels frame(folder / "frame.png");
    ASSERT_NE(frame.surface, nullptr);
    const std::string png = PngEncoder::Encode(captured);
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(folder / "region.png", std::ios::binary) << png;
    Pixels encoded(folder / "region.png");
    ASSERT_NE(encoded.surface, nullptr);
    ASSERT_EQ(encoded.surface->w, 300);
    int differing = 0;
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            // The full frame is offset by the region's corner: pixel (0, 0) of the capture is
            // compared with (100, 50) here.
            auto* whole = static_cast<const Uint8*>(frame.surface->pixels) +
                          (y + region.y) * frame.surface->pitch + (x + region.x) * 4;
            auto* part =
                static_cast<const Uint8*>(encoded.surface->pixels) + y * encoded.surface->pitch + x * 4;
            // The captured bytes are packed without row padding: pixel (5, 2) starts at (2 * 300 +
            // 5) * 4 = 2420.
            auto* raw = captured.rgba.data() + (y * region.width + x) * 4;
            for (int c = 0; c < 3; ++c)
                differing += whole[c] != part[c] || whole[c] != raw[c];
        }
    EXPECT_EQ(differing, 0);
}

TEST(SdlBackendTest, TextIsMeasuredWithTheRealFontAndTheButtonStillClicks) {
    Engine engine;
    test::LoadDemo(engine);
    sdl::SdlBackend backend(engine, {.width = 960, .height = 540});
    backend.Frame(1.0 / 60);
    backend.Frame(1.0 / 60);
    // The button's place is read only after frames have run, since it comes from the layout and
    // not from the scene document.
    Vec2 button = engine.Scene().Find("Canvas/Button")->GetTransform().screenRect.Center();
    engine.Input().MoveMouse(button);
    engine.Input().PressMouse(MouseButton::Left);
    // Press and release fall in separate frames, so the button sees the mouse go down before it
    // comes up.
    backend.Frame(1.0 / 60);
    engine.Input().ReleaseMouse(MouseButton::Left);
    backend.Frame(1.0 / 60);
    backend.Frame(1.0 / 60);
    EXPECT_EQ(engine.Scene().FindObjectOfType<test::DemoScreen>()->presses, 1);
    EXPECT_EQ(engine.Scene().Find("Canvas/Count")->GetComponent<Text>()->Lines(),
              (std::vector<std::string>{"Pressed 1 times"}));
}

/// A silent PCM WAV of the given length.
void WriteWav(const std::filesystem::path& file, double seconds) {
    // The cast cuts to whole samples before doubling for 16 bits, so the size stays even. For 0.2
    // seconds that is 4410 samples, or 8820 bytes.
    std::uint32_t rate = 22050, bytes = static_cast<std::uint32_t>(rate * seconds) * 2;
    std::ofstream out(file, std::ios::binary);
    // Copies the value in the machine's own byte order; WAV fields are little-endian, so this
    // relies on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8
    // for the data header, plus the samples.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM, and the next field is a single channel.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second, then bytes per sample frame: one channel of two bytes.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    std::string silence(bytes, '\0');
    out.write(silence.data(), bytes);
}

TEST(AudioTest, SourcesPlayNowOrLaterAndTheMusicOutlivesTheScene) {
    korv::test::TempFolder folder;
    std::filesystem::create_directories(folder / "sounds");
    WriteWav(folder / "sounds" / "click.wav", 0.2);
    std::ofstream(folder / "sounds" / "manifest.json")
        << R"({"clips": [{"name": "click", "file": "click.wav"}]})";
    Engine engine;
    // The root and the scene document have to be in place before LoadScene, which resolves the
    // clip's bundle and name.
    engine.Assets().SetRoot(folder.Path());
    engine.Documents().Add(R"({"kind": "scene", "name": "S", "objects": [{"name": "Sfx", "components": [
        {"type": "AudioSource", "clip": {"bundle": "sounds", "clip": "click"}, "volume": 0.5}]}]})",
                           "s.json");
    engine.LoadScene("S");
    HeadlessBackend headless(engine);
    headless.Step();
    AudioSource& sfx = *engine.Scene().FindObjectOfType<AudioSource>();
    sfx.PlayDelayed(0.1);
    EXPECT_TRUE(sfx.IsPlaying()) << "a delayed start counts as playing, so no watcher starts another";
    EXPECT_TRUE(dynamic_cast<SilentAudioDevice&>(engine.Audio().Device()).History().empty())
        << "not yet sounding";
    // Just past the 0.1 second delay, so the clip has begun and has most of its length left.
    headless.StepFor(0.11);
    EXPECT_TRUE(sfx.IsPlaying());
    // 0.36 seconds have now passed, beyond the 0.1 delay plus the 0.2 clip.
    headless.StepFor(0.25);
    EXPECT_FALSE(sfx.IsPlaying()) << "a 0.2 second clip has ended";

    SoundChannel& music = engine.Audio().Music();
    music.SetClip(sfx.Clip());
    // Without looping, the 0.2 second clip would end long before the one second stepped below.
    music.SetLoop(true);
    music.Play();
    // Loading again replaces the scene's objects, so sfx is not used after this; the music channel
    // belongs to the engine.
    engine.LoadScene("S");
    headless.StepFor(1);
    EXPECT_TRUE(music.IsPlaying());
    auto& history = dynamic_cast<SilentAudioDevice&>(engine.Audio().Device()).History();
    // One entry for the delayed sound and one for the music: repeats of the loop are not recorded
    // as new starts.
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].clip, "click");
    EXPECT_FLOAT_EQ(history[0].volume, 0.5f);
}

}  // namespace
}  // namespace korv::engine
