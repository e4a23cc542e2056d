// Renders the sound clips described in content/audio/*.txt to WAV files in the "sounds" bundle of
// every output folder, with the manifest that names them.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "DepFile.h"
#include "synth/ClipScript.h"
#include "synth/Synthesizer.h"
#include "synth/WavFile.h"

namespace {

namespace fs = std::filesystem;
using namespace korv::tools;

constexpr const char* BUNDLE = "sounds";

std::vector<fs::path> Scripts(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw ScriptError("no audio folder at " + folder.string());
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

std::vector<ClipDescription> ReadClips(const std::vector<fs::path>& scripts) {
    std::vector<ClipDescription> clips;
    std::set<std::string> names;
    for (const fs::path& script : scripts) {
        std::ifstream in(script, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (ClipDescription& clip : ClipScript::Parse(text.str(), script.string())) {
            if (!names.insert(clip.name).second)
                throw ScriptError(script.string() + ":" + std::to_string(clip.line) + ": the clip " +
                                  clip.name + " is already described in another file");
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

void WriteBundle(const std::vector<ClipDescription>& clips, const std::vector<std::vector<float>>& samples,
                 const fs::path& output) {
    fs::path folder = output / BUNDLE;
    fs::remove_all(folder);
    fs::create_directories(folder);
    nlohmann::ordered_json manifest = {{"clips", nlohmann::ordered_json::array()}};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        std::string file = clips[i].name + ".wav";
        WavFile::Write(folder / file, samples[i], Synthesizer::SAMPLE_RATE);
        manifest["clips"].push_back(
            {{"name", clips[i].name},
             {"file", file},
             {"seconds", static_cast<double>(samples[i].size()) / Synthesizer::SAMPLE_RATE}});
    }
    std::ofstream(folder / "manifest.json", std::ios::binary) << manifest.dump(2) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the sound clips of content/audio."};
    fs::path audio, depfile, stamp;
    std::vector<fs::path> outputs;
    app.add_option("--audio", audio, "The folder of clip descriptions (*.txt)")->required();
    app.add_option("--output", outputs, "A folder to write the sounds bundle into (repeatable)")->required();
    app.add_option("--stamp", stamp, "A file touched when the clips are written");
    app.add_option("--depfile", depfile, "A dependency file naming every source read (needs --stamp)");
    CLI11_PARSE(app, argc, argv);
    try {
        std::vector<fs::path> scripts = Scripts(audio);
        std::vector<ClipDescription> clips = ReadClips(scripts);
        std::vector<std::vector<float>> samples;
        for (const ClipDescription& clip : clips)
            samples.push_back(Synthesizer::Render(clip));
        for (const fs::path& output : outputs)
            WriteBundle(clips, samples, output);
        if (!stamp.empty()) {
            std::ofstream(stamp) << clips.size() << " clips\n";
            scripts.insert(scripts.begin(), audio);
            if (!depfile.empty())
                DepFile::Write(depfile, stamp, scripts);
        }
        std::cout << "Rendered " << clips.size() << " sound clips into " << outputs.size() << " folders\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "korvastelle-synth: " << e.what() << '\n';
        return 1;
    }
}
