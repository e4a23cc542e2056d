// Renders the sound clips described in content/audio/*.txt to WAV files in the "sounds" bundle of
// every output folder, each at one loudness, with the manifest that names them and marks the loops.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "DepFile.h"
#include "synth/ClipScript.h"
#include "synth/Loudness.h"
#include "synth/Synthesizer.h"
#include "synth/WavFile.h"

namespace {

namespace fs = std::filesystem;
using namespace korv::tools;

constexpr const char* BUNDLE = "sounds";

// Looks at the folder itself, not at folders inside it.
std::vector<fs::path> Scripts(const fs::path& folder) {
    if (!fs::is_directory(folder))
        throw ScriptError("no audio folder at " + folder.string());
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            scripts.push_back(entry.path());
    // Directory order is unspecified. Sorting keeps the clips and the manifest in the same order
    // on each run, and decides which of two files is blamed for a repeated name.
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
        // The loop owns the vector Parse returns, so its clips can be moved out; the name is
        // copied into the set before that.
        for (ClipDescription& clip : ClipScript::Parse(text.str(), script.string())) {
            if (!names.insert(clip.name).second)
                throw ScriptError(script.string() + ":" + std::to_string(clip.line) + ": the clip " +
                                  clip.name + " is already described in another file");
            clips.push_back(std::move(clip));
        }
    }
    return clips;
}

/// Renders the clips side by side on a few threads (the music tracks take the time), each brought
/// to one loudness; the first clip that fails, in file order, is reported.
std::vector<std::vector<float>> RenderAll(const std::vector<ClipDescription>& clips) {
    // Both vectors get their full size before any thread starts, so each thread writes only to the
    // slots of the clips it took and no lock is needed.
    std::vector<std::vector<float>> samples(clips.size());
    std::vector<std::string> errors(clips.size());
    std::atomic<std::size_t> next = 0;
    auto work = [&] {
        // The atomic increment hands each index to one thread. A long clip holds up only its own
        // thread while the others take the rest.
        for (std::size_t i; (i = next++) < clips.size();) {
            // An exception leaving a thread's function would end the program, so the reason is
            // kept as text and thrown again after the threads are done.
            try {
                samples[i] = Synthesizer::Render(clips[i]);
                Loudness::Normalize(samples[i], Synthesizer::SAMPLE_RATE, clips[i].name);
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        }
    };
    {
        // This thread works too, so 8 cores give 3 helpers. hardware_concurrency may return 0,
        // which the clamp turns into 1 and so no helpers. The jthreads join at the end of this
        // block, before `errors` is read.
        std::vector<std::jthread> helpers(std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1);
        for (std::jthread& helper : helpers)
            helper = std::jthread(work);
        work();
    }
    for (const std::string& error : errors)
        if (!error.empty())
            throw ScriptError(error);
    return samples;
}

void WriteBundle(const std::vector<ClipDescription>& clips, const std::vector<std::vector<float>>& samples,
                 const fs::path& output) {
    fs::path folder = output / BUNDLE;
    // Clearing the folder removes the WAV files of clips no longer described, along with anything
    // else put there.
    fs::remove_all(folder);
    fs::create_directories(folder);
    nlohmann::ordered_json manifest = {{"clips", nlohmann::ordered_json::array()}};
    for (std::size_t i = 0; i < clips.size(); ++i) {
        std::string file = clips[i].name + ".wav";
        WavFile::Write(folder / file, samples[i], Synthesizer::SAMPLE_RATE);
        // The length comes from the rendered samples, so a clip that isn't a loop includes its
        // ringing tail.
        manifest["clips"].push_back(
            {{"name", clips[i].name},
             {"file", file},
             {"seconds", static_cast<double>(samples[i].size()) / Synthesizer::SAMPLE_RATE},
             {"loop", clips[i].loop}});
    }
    // The temporary stream is closed at the end of this statement, which writes out the manifest.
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
    // Returns from main on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        std::vector<fs::path> scripts = Scripts(audio);
        std::vector<ClipDescription> clips = ReadClips(scripts);
        // Every clip is rendered before the first bundle is cleared, so an error in a script
        // leaves the existing bundles as they were.
        std::vector<std::vector<float>> samples = RenderAll(clips);
        for (const fs::path& output : outputs)
            WriteBundle(clips, samples, output);
        // The stamp comes after all the bundles, so it isn't touched by a run that threw on the
        // way.
        if (!stamp.empty()) {
            std::ofstream(stamp) << clips.size() << " clips\n";
            // The audio folder is listed beside its scripts because adding or deleting a script
            // changes the folder, not the other scripts.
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
