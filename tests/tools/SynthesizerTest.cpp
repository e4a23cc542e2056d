/*
 * Checks the path from clip script to sound: text is parsed into clip descriptions, these are
 * rendered to samples, and the samples are measured, brought to one loudness, or stored as a WAV
 * file that the engine opens. Scripts of one clip go through Only, and the sound is judged by
 * measures such as Pitch, Brightness and Rms instead of stored audio. These three turn seconds
 * into indices with RATE, so they need clips rendered at the default rate; tests that render at
 * 8000 Hz index the samples themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "TempFolder.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "synth/ClipScript.h"
#include "synth/Loudness.h"
#include "synth/Synthesizer.h"
#include "synth/WavFile.h"

namespace korv::tools {
namespace {

// Parses a script that must hold exactly one clip. EXPECT_EQ reports a wrong count but lets the
// function go on, so at() is there to throw when the list is empty.
ClipDescription Only(const char* text) {
    auto clips = ClipScript::Parse(text, "test.txt");
    EXPECT_EQ(clips.size(), 1u);
    return clips.at(0);
}

constexpr int RATE = Synthesizer::SAMPLE_RATE;

/// The pitch heard between two times, from the zero crossings.
float Pitch(const std::vector<float>& samples, float from, float to) {
    // A tone crosses zero twice a cycle, hence the division by two. One crossing more or less
    // shifts the result by 10 Hz over a window of 0.05 s, so short windows need a wide tolerance.
    int crossings = 0;
    for (auto i = static_cast<std::size_t>(from * RATE) + 1; i < static_cast<std::size_t>(to * RATE); ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings / (2 * (to - from));
}

/// The share of the highs: the power of the sample-to-sample change over the power.
float Brightness(const std::vector<float>& samples, float from, float to) {
    // Quick changes weigh more in the difference than slow ones, so highs raise the ratio. Volume
    // cancels out: doubling the samples multiplies both sums by four. A silent window gives 0 / 0,
    // a NaN that fails any comparison.
    double change = 0, power = 0;
    for (auto i = static_cast<std::size_t>(from * RATE) + 1; i < static_cast<std::size_t>(to * RATE); ++i) {
        change += (samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
        power += samples[i] * samples[i];
    }
    return static_cast<float>(change / power);
}

float Rms(const std::vector<float>& samples, float from, float to) {
    double power = 0;
    auto first = static_cast<std::size_t>(from * RATE), end = static_cast<std::size_t>(to * RATE);
    for (std::size_t i = first; i < end; ++i)
        power += samples[i] * samples[i];
    return static_cast<float>(std::sqrt(power / static_cast<double>(end - first)));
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

    // Equal temperament around A4 = 440 Hz: C8 lies 39 semitones above it, so 440 * 2^(39/12) =
    // 4186.01.
    const std::pair<const char*, float> pitches[] = {
        {"A4", 440.f}, {"C4", 261.626f}, {"A#4", 466.164f}, {"Bb3", 233.082f}, {"C8", 4186.01f}};
    for (auto [pitch, hz] : pitches)
        EXPECT_NEAR(ClipScript::Frequency(pitch), hz, 0.01f) << pitch;
}

TEST(ClipScriptTest, GlidesChordsDrumsFiltersAndRepeatsRead) {
    auto clip = Only("c: saw lp=3000>400 hp=80 det=7 C4>G4:0.5 C4+E4+G4 [D4 [E4]x2]x3 | drums k:0.5 - o");
    const Voice& saw = clip.voices[0];
    EXPECT_FLOAT_EQ(saw.lowPass, 3000);
    EXPECT_FLOAT_EQ(saw.lowPassEnd, 400);
    EXPECT_FLOAT_EQ(saw.highPass, 80);
    EXPECT_FLOAT_EQ(saw.detune, 7);
    ASSERT_EQ(saw.notes.size(), 11u) << "two notes, then (D4 E4 E4) three times";
    EXPECT_NEAR(saw.notes[0].glideTo, 392.0f, 0.01f);
    EXPECT_FLOAT_EQ(saw.notes[0].beats, 0.5f);
    // The first tone of a chord is the note's own frequency and chord holds the others, so three
    // tones give a size of 2 and G4 is at index 1.
    ASSERT_EQ(saw.notes[1].chord.size(), 2u);
    EXPECT_NEAR(saw.notes[1].chord[1], 392.0f, 0.01f);
    std::vector<float> repeated;
    for (std::size_t i = 2; i < saw.notes.size(); ++i)
        repeated.push_back(saw.notes[i].frequency);
    float d4 = ClipScript::Frequency("D4"), e4 = ClipScript::Frequency("E4");
    EXPECT_EQ(repeated, (std::vector<float>{d4, e4, e4, d4, e4, e4, d4, e4, e4}));
    const Voice& drums = clip.voices[1];
    ASSERT_EQ(drums.notes.size(), 3u);
    EXPECT_EQ(drums.notes[0].drum, Drum::Kick);
    EXPECT_EQ(drums.notes[1].drum, Drum::None) << "a rest";
    EXPECT_EQ(drums.notes[2].drum, Drum::OpenHat);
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
        {"click: sine [C4 D4", "a '[' without its ']'"},
        {"click: sine C4 D4]x2", "a ']' without its '['"},
        {"click: sine [C4]x0", "a whole number of times"},
        {"click: sine [C4]y2", "expected ']' or ']xN'"},
        {"click: sine [C4 vol=0.2 D4]", "the option vol=0.2 comes after the notes"},
        {"click: drums k C4", "\"C4\" is not a drum hit"},
        {"click: sine C4>E4+G4", "glides and is a chord"},
        {"click: sine lp=0 C4", "lp must be above 0 Hz"},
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
    // Counted by hand because Pitch assumes RATE. In one second 440 cycles cross zero 880 times;
    // the tolerance covers the ends.
    int crossings = 0;
    for (std::size_t i = 1; i < 8000; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    EXPECT_NEAR(crossings, 880, 2);
    // Pins phase and volume: the sine starts at phase 0 and, with no vol option, peaks at 0.5.
    EXPECT_NEAR(samples[2001], 0.5f * std::sin(2 * 3.14159265f * 440 * 2001 / 8000.f), 2e-3f);
    EXPECT_LT(std::abs(samples.back()), 0.01f) << "the release fades to silence";

    // At 120 BPM a beat is 0.5 s, or 4000 samples, so the rest fills 0 to 3999 and C4 the second
    // half.
    auto rest = Synthesizer::Render(Only("r: square tempo=120 env=0/0/1/0 - C4"), 8000);
    EXPECT_EQ(rest.size(), 8000u);
    EXPECT_EQ(rest[3999], 0) << "the rest is silent";
    EXPECT_NE(rest[4001], 0);
}

TEST(SynthesizerTest, AGlideMovesThePitchAndTheFiltersShapeTheTone) {
    // In one second the pitch goes from 220 to 880 Hz, a factor of four. By equal ratios it is 220
    // * 4^0.025 = 228 Hz in the middle of the first window and 850 Hz in the middle of the last.
    auto glide = Synthesizer::Render(Only("g: sine env=0/0/1/0 A3>A5:1"));
    EXPECT_NEAR(Pitch(glide, 0, 0.05f), 228, 12) << "from A3";
    EXPECT_NEAR(Pitch(glide, 0.95f, 1), 850, 30) << "to A5";

    auto plain = Synthesizer::Render(Only("p: saw env=0/0/1/0 C4"));
    auto low = Synthesizer::Render(Only("l: saw lp=600 env=0/0/1/0 C4"));
    auto high = Synthesizer::Render(Only("h: saw hp=3000 env=0/0/1/0 C4"));
    EXPECT_LT(Brightness(low, 0.1f, 0.9f), Brightness(plain, 0.1f, 0.9f) / 4);
    EXPECT_GT(Brightness(high, 0.1f, 0.9f), Brightness(plain, 0.1f, 0.9f) * 4);
    EXPECT_NEAR(Pitch(low, 0.1f, 0.9f), 261.6f, 3) << "the filter keeps the pitch";

    auto swept = Synthesizer::Render(Only("s: saw lp=8000>300 env=0/0/1/0 C4:1"));
    EXPECT_GT(Brightness(swept, 0, 0.1f), Brightness(swept, 0.9f, 1) * 4) << "the low-pass closes while held";

    auto single = Synthesizer::Render(Only("o: triangle vol=0.2 env=0/0/1/0 C4"));
    auto chord = Synthesizer::Render(Only("c: triangle vol=0.2 env=0/0/1/0 C4+E4+G4+C5"));
    // Tones of different pitch add by power, not amplitude: four equal ones give sqrt(4) = 2 times
    // the RMS of one. The tolerance is a tenth of that.
    EXPECT_NEAR(Rms(chord, 0.1f, 0.9f), 2 * Rms(single, 0.1f, 0.9f), 0.2f * Rms(single, 0.1f, 0.9f))
        << "four tones, each as loud as one alone";
}

TEST(SynthesizerTest, DrumsAreShortHitsThatStartFromSilence) {
    auto kit = Synthesizer::Render(Only("d: drums k s h o"));
    ASSERT_EQ(kit.size(), static_cast<std::size_t>(4.5 * RATE)) << "four beats and the ring of the last hit";
    for (float start : {0.f, 1.f, 2.f, 3.f})
        EXPECT_LT(std::abs(kit[static_cast<std::size_t>(start * RATE)]), 0.01f) << start;
    EXPECT_LT(Pitch(kit, 0.05f, 0.3f), 120) << "the kick is low";
    EXPECT_GT(Brightness(kit, 2, 2.05f), Brightness(kit, 0, 0.05f) * 20) << "the hat is bright";
    // A hundredth in RMS is a fall of 40 dB; the open hat, measured from the same delay after its
    // start, may have fallen by 20 dB at most.
    EXPECT_LT(Rms(kit, 2.15f, 2.5f), Rms(kit, 2, 2.05f) / 100) << "the closed hat is brief";
    EXPECT_GT(Rms(kit, 3.15f, 3.2f), Rms(kit, 3, 3.05f) / 10) << "the open hat rings";
    EXPECT_LT(std::abs(kit.back()), 1e-3f);
}

TEST(LoudnessTest, ClipsAreMeasuredAsTheEarHearsThemAndBroughtToOneLoudness) {
    auto tone = [](float amplitude, float seconds, float silence) {
        std::vector<float> samples(static_cast<std::size_t>((seconds + silence) * RATE), 0.f);
        for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * RATE); ++i)
            samples[i] = amplitude * std::sin(2 * 3.14159265f * 997 * static_cast<float>(i) / RATE);
        return samples;
    };
    EXPECT_NEAR(Loudness::Of(tone(1, 1, 0), RATE), -3.01f, 0.05f) << "the reference: a full-scale 1 kHz tone";
    // A tenth of the amplitude is 20 dB less: -3.01 - 20 = -23.01.
    EXPECT_NEAR(Loudness::Of(tone(0.1f, 1, 0), RATE), -23.01f, 0.05f);
    // Averaging over all four seconds would cut the mean power to a quarter and read 6 dB lower,
    // about -29, which the tolerance of 1 rules out.
    EXPECT_NEAR(Loudness::Of(tone(0.1f, 1, 3), RATE), -23.01f, 1) << "the silence after it is not counted";
    EXPECT_NEAR(Loudness::Of(tone(0.1f, 0.05f, 0), RATE), -23.01f, 0.3f) << "a click shorter than a block";
    EXPECT_FLOAT_EQ(Loudness::Of(tone(0, 1, 0), RATE), -70);

    auto quiet = tone(0.01f, 1, 0);
    Loudness::Normalize(quiet, RATE, "quiet");
    EXPECT_NEAR(Loudness::Of(quiet, RATE), Loudness::TARGET, 0.01f);

    // A single sample carries very little energy, so lifting this clip to the target takes a gain
    // that pushes its peak past full scale. For silence no gain would help.
    std::vector<float> spike(RATE, 0.f);
    spike[RATE / 2] = 0.5f;
    const std::pair<std::vector<float>, const char*> refused[] = {
        {spike, "the clip c peaks at"}, {std::vector<float>(RATE, 0.f), "the clip c is silent"}};
    // The pair is copied, not bound by reference, because Normalize changes the samples in place
    // and the table is const.
    for (auto [samples, expected] : refused) {
        try {
            Loudness::Normalize(samples, RATE, "c");
            ADD_FAILURE() << expected;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
        }
    }
}

TEST(SynthesizerTest, ALoopLastsItsNotesAndRingsOverIntoItsStart) {
    // Two beats at 8000 Hz make 16000 samples. The release of C4 lasts 4000 more and wraps round
    // to index 0, so sample 100 sounds while 7000, past the release and still in the rest, is
    // silent.
    auto loop = Synthesizer::Render(Only("l loop: square env=0/0/1/0.5 - C4"), 8000);
    ASSERT_EQ(loop.size(), 16000u);
    EXPECT_NE(loop[100], 0) << "the release past the end is heard at the start";
    EXPECT_EQ(loop[7000], 0);
}

TEST(SynthesizerTest, NoiseIsTheSameOnEveryBuildAndLoudnessIsChecked) {
    auto noise = Only("hiss: noise env=0/0/1/0 C6:0.1");
    EXPECT_EQ(Synthesizer::Render(noise), Synthesizer::Render(noise));
    try {
        // Both voices play the same square wave at once, so their peaks add: 0.8 + 0.8 = 1.6,
        // where full scale is 1.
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

    int rate = 0;
    auto read = WavFile::Read(folder / "sounds" / "bell.wav", rate);
    auto written = Synthesizer::Render(Only("bell: sine env=0/0/1/0 E5:0.5"));
    EXPECT_EQ(rate, RATE);
    ASSERT_EQ(read.size(), written.size());
    // Compares every 97th sample. Storing them as 16-bit integers rounds them, so one step of 1 /
    // 32767 is allowed.
    for (std::size_t i = 0; i < read.size(); i += 97)
        EXPECT_NEAR(read[i], written[i], 1 / 32767.f) << i;
    // The tags are there, but the file ends right after "data", with no format chunk and no data
    // size; the reader has to throw.
    std::ofstream(folder / "sounds" / "bad.wav") << "RIFF....WAVEdata";
    EXPECT_THROW(WavFile::Read(folder / "sounds" / "bad.wav", rate), std::runtime_error);
}

}  // namespace
}  // namespace korv::tools
