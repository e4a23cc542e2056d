#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TempFolder.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "synth/ClipScript.h"
#include "synth/Synthesizer.h"
#include "synth/WavFile.h"

namespace korv::tools {
namespace {

ClipDescription Only(const char* text) {
    auto clips = ClipScript::Parse(text, "test.txt");
    EXPECT_EQ(clips.size(), 1u);
    return clips.at(0);
}

TEST(ClipScriptTest, ClipsReadWithTheirVoicesNotesAndOptions) {
    auto clips = ClipScript::Parse(R"(# a comment
click: noise vol=0.3 env=0.001/0.02/0/0.01 C8
bell loop: sine tempo=120 at=0.5 F#5:2 - Bb3:0.5
  | square A4
)",
                                   "effects.txt");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "click");
    EXPECT_EQ(clips[0].voices[0].wave, Wave::Noise);
    EXPECT_FLOAT_EQ(clips[0].voices[0].envelope.decay, 0.02f);
    const ClipDescription& bell = clips[1];
    EXPECT_TRUE(bell.loop);
    EXPECT_EQ(bell.line, 3);
    ASSERT_EQ(bell.voices.size(), 2u) << "the indented line goes on with the clip";
    EXPECT_FLOAT_EQ(bell.voices[0].tempo, 120);
    EXPECT_FLOAT_EQ(bell.voices[0].start, 0.5f);
    ASSERT_EQ(bell.voices[0].notes.size(), 3u);
    EXPECT_FLOAT_EQ(bell.voices[0].notes[0].beats, 2);
    EXPECT_EQ(bell.voices[0].notes[1].frequency, 0) << "a rest";
    EXPECT_EQ(bell.voices[1].wave, Wave::Square);

    const std::pair<const char*, float> pitches[] = {
        {"A4", 440.f}, {"C4", 261.626f}, {"A#4", 466.164f}, {"Bb3", 233.082f}, {"C8", 4186.01f}};
    for (auto [pitch, hz] : pitches)
        EXPECT_NEAR(ClipScript::Frequency(pitch), hz, 0.01f) << pitch;
}

TEST(ClipScriptTest, AMistakeNamesTheFileLineAndReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nclick noise C4", "test.txt:2: expected \"name: voices\""},
        {"click: hum C4", "test.txt:1: \"hum\" is not a wave"},
        {"click: sine H4", "\"H4\" is not a note"},
        {"click: sine C4 vol=0.2", "the option vol=0.2 comes after the notes"},
        {"click: sine pitch=2 C4", "unknown option \"pitch\""},
        {"click: sine vol=2 C4", "vol must be at most 1"},
        {"click: sine env=0.1/0.1/2/0.1 C4", "sustain at most 1"},
        {"click: sine C4:0", "lasts no time"},
        {"click: sine", "a voice without notes"},
        {"click: sine C4 |", "an empty voice"},
        {"../click: sine C4", "may hold only letters"},
        {"click: sine C4\nclick: sine D4", "test.txt:2: a second clip named click"},
        {"  | sine C4", "test.txt:1: an indented line before any clip"},
    };
    for (auto [text, expected] : cases) {
        try {
            ClipScript::Parse(text, "test.txt");
            ADD_FAILURE() << "accepted " << text;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(SynthesizerTest, NotesSoundAtTheirPitchForTheirLengthAndRelease) {
    auto samples = Synthesizer::Render(Only("a: sine env=0/0/1/0.25 A4:1"), 8000);
    EXPECT_EQ(samples.size(), 10000u) << "one beat at 60 BPM and the release";
    int crossings = 0;
    for (std::size_t i = 1; i < 8000; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings, 880, 2);
    EXPECT_NEAR(samples[2001], 0.5f * std::sin(2 * 3.14159265f * 440 * 2001 / 8000.f), 2e-3f);
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "the release fades to silence";

    auto rest = Synthesizer::Render(Only("r: square tempo=120 env=0/0/1/0 - C4"), 8000);
    EXPECT_EQ(rest.size(), 8000u);
    EXPECT_EQ(rest[3999], 0) << "the rest is silent";
    EXPECT_NE(rest[4001], 0);
}

TEST(SynthesizerTest, ALoopLastsItsNotesAndRingsOverIntoItsStart) {
    auto loop = Synthesizer::Render(Only("l loop: square env=0/0/1/0.5 - C4"), 8000);
    ASSERT_EQ(loop.size(), 16000u);
    EXPECT_NE(loop[100], 0) << "the release past the end is heard at the start";
    EXPECT_EQ(loop[7000], 0);
}

TEST(SynthesizerTest, NoiseIsTheSameOnEveryBuildAndLoudnessIsChecked) {
    auto noise = Only("hiss: noise env=0/0/1/0 C6:0.1");
    EXPECT_EQ(Synthesizer::Render(noise), Synthesizer::Render(noise));
    try {
        Synthesizer::Render(Only("loud: square vol=0.8 C4 | square vol=0.8 C4"));
        ADD_FAILURE() << "a clip past full scale was accepted";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("line 1: the clip loud peaks at 1.6"), std::string::npos)
            << e.what();
    }
}

TEST(SynthesizerTest, TheWavFileOpensAsAClipOfItsLength) {
    korv::test::TempFolder folder;
    std::filesystem::create_directories(folder / "sounds");
    WavFile::Write(folder / "sounds" / "bell.wav", Synthesizer::Render(Only("bell: sine env=0/0/1/0 E5:0.5")),
                   Synthesizer::SAMPLE_RATE);
    std::ofstream(folder / "sounds" / "manifest.json")
        << R"({"clips": [{"name": "bell", "file": "bell.wav"}]})";
    engine::Engine engine;
    auto bundle = engine::AssetBundle::Open(folder / "sounds", engine.Documents());
    ASSERT_NE(bundle->FindClip("bell"), nullptr);
    EXPECT_NEAR(bundle->FindClip("bell")->seconds, 0.5, 1e-4);
}

}  // namespace
}  // namespace korv::tools
