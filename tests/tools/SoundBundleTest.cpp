#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "synth/Loudness.h"
#include "synth/WavFile.h"

namespace korv::tools {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = KORV_SOURCE_DIR;
const fs::path SOUNDS = fs::path(KORV_PACKAGED_DIR) / "assetbundles" / "windows" / "sounds";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Clip {
    std::string file;
    bool loop;
};

std::map<std::string, Clip> Manifest() {
    std::map<std::string, Clip> clips;
    nlohmann::json manifest = nlohmann::json::parse(ReadText(SOUNDS / "manifest.json"));
    for (const auto& entry : manifest["clips"])
        clips[entry["name"].get<std::string>()] = {entry["file"].get<std::string>(),
                                                   entry.value("loop", false)};
    EXPECT_GT(clips.size(), 8u) << "the music and the effects";
    return clips;
}

void ClipRefsIn(const nlohmann::json& value, const std::string& where, std::set<std::string>& names) {
    if (value.is_object() && value.contains("bundle") && value.contains("clip") &&
        value["clip"].is_string()) {
        EXPECT_EQ(value["bundle"], "sounds") << where << " names a clip in another bundle: " << value.dump();
        names.insert(value["clip"]);
    }
    if (value.is_structured())
        for (const auto& child : value)
            ClipRefsIn(child, where, names);
}

/// Every clip a scene or template document names ({"bundle": "sounds", "clip": ...}) and every
/// clip the code asks for by name (FindClip("...")).
std::set<std::string> NamedClips() {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "content"))
        if (entry.path().extension() == ".json")
            ClipRefsIn(nlohmann::json::parse(ReadText(entry.path())), entry.path().string(), names);
    const std::regex asked(R"(FindClip\(\"([^\"]+)\"\))");
    for (const auto& entry : fs::recursive_directory_iterator(SOURCE / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        std::string text = ReadText(entry.path());
        for (std::sregex_iterator it(text.begin(), text.end(), asked), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

// The names the screens use: the README lists every clip, the documents and the code name only
// clips that exist, and the music player finds its eight tracks, looping where it loops them.
TEST(SoundBundleTest, EveryClipNamedExistsAndTheReadmeListsThemAll) {
    std::map<std::string, Clip> clips = Manifest();
    for (const std::string& name : NamedClips())
        EXPECT_TRUE(clips.contains(name)) << "no clip " << name << " in the sounds bundle";

    std::set<std::string> listed;
    const std::regex row(R"(^\| `([^`]+)` \|)");
    std::istringstream readme(ReadText(SOURCE / "content" / "audio" / "README.md"));
    for (std::string line; std::getline(readme, line);)
        if (std::smatch match; std::regex_search(line, match, row))
            listed.insert(match[1]);
    std::set<std::string> rendered;
    for (const auto& [name, clip] : clips)
        rendered.insert(name);
    EXPECT_EQ(listed, rendered) << "content/audio/README.md lists each clip once";

    const std::pair<const char*, bool> music[] = {
        {"mainTheme", true},   {"suburbs", false}, {"commercial", false}, {"downtown", false},
        {"mainStreet", false}, {"loseGame", true}, {"winGame", true},     {"credits", true}};
    for (auto [name, loop] : music) {
        ASSERT_TRUE(clips.contains(name)) << name;
        EXPECT_EQ(clips[name].loop, loop) << name;
    }
}

/// The largest step between neighbouring samples in [first, end).
float LargestStep(const std::vector<float>& samples, std::size_t first, std::size_t end) {
    float step = 0;
    for (std::size_t i = first + 1; i < end; ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

// How the clips will be heard: one loudness, room below full scale, short effects, and no click
// where a clip starts, ends or joins its own start.
TEST(SoundBundleTest, EveryClipSitsAtOneLoudnessAndStartsEndsAndLoopsWithoutAClick) {
    const std::set<std::string> music = {"mainTheme",  "suburbs",  "commercial", "downtown",
                                         "mainStreet", "loseGame", "winGame",    "credits"};
    for (const auto& [name, clip] : Manifest()) {
        int rate = 0;
        std::vector<float> samples = WavFile::Read(SOUNDS / clip.file, rate);
        ASSERT_GT(samples.size(), 100u) << name;
        EXPECT_NEAR(Loudness::Of(samples, rate), Loudness::TARGET, 0.5f) << name;
        float peak = 0;
        for (float sample : samples)
            peak = std::max(peak, std::abs(sample));
        EXPECT_LE(peak, Loudness::PEAK_LIMIT + 1e-4f) << name;
        if (!music.contains(name)) {
            EXPECT_LE(samples.size(), static_cast<std::size_t>(2.5 * rate)) << name << " is an effect: short";
        }

        // The main theme also plays once, in the shop.
        if (!clip.loop || name == "mainTheme") {
            EXPECT_LT(std::abs(samples.front()), 0.01f) << name << " starts in silence";
            EXPECT_LT(std::abs(samples.back()), 0.01f) << name << " ends in silence";
        }
        if (clip.loop) {
            // Across the join the wave moves no more than it does just before and after it.
            auto around = static_cast<std::size_t>(0.01 * rate);
            float join = std::abs(samples.front() - samples.back());
            float nearby = std::max(LargestStep(samples, samples.size() - around, samples.size()),
                                    LargestStep(samples, 0, around));
            EXPECT_LE(join, std::max(nearby, 1e-3f)) << name << " clicks where it loops";
        }
    }
}

}  // namespace
}  // namespace korv::tools
