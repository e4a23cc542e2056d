/*
 * Turns a folder of art sources into a bundle in two stages. Reading tells sprites, sheets and
 * templates apart, checks names and contents, and gathers a BundleSource without writing anything;
 * writing then copies the listed files and ends with the manifest. The stored names are built in
 * three places, the clash check, the copying and the manifest, and these must agree: frame 2 of a
 * sheet Icons is Icons_2.svg in each.
 */
#include "bundler/BundleBuilder.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace korv::tools {

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw ArtError("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void CheckName(const std::string& name, const fs::path& file) {
    // The characters go through unsigned char because isalnum is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-';
    });
    if (!plain)
        throw ArtError(file.string() + ": the name \"" + name +
                       "\" may hold only letters, digits, '_' and '-'");
}

// SvgCheck sees only the text, so its errors are raised again here with the file's path in front.
BundleSource::Picture ReadPicture(const fs::path& file) {
    try {
        return {file, SvgCheck::Check(ReadText(file))};
    } catch (const ArtError& e) {
        throw ArtError(file.string() + ": " + e.what());
    }
}

/// The position a sheet frame's file name starts with: "3.svg" or "3_lit.svg" is 3.
int FramePosition(const fs::path& file) {
    std::string stem = file.stem().string();
    int position = -1;
    auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), position);
    // The number must end the stem or be followed by '_': "3_lit" gives 3, while "3b", "lit" and
    // "-1" are refused, as is a number too large for int. The end is tested before *end is read.
    bool valid = error == std::errc() && position >= 0 && (end == stem.data() + stem.size() || *end == '_');
    if (!valid)
        throw ArtError(file.string() + ": a sheet's picture is named by its position: 0.svg, 1.svg, ...");
    return position;
}

std::vector<BundleSource::Picture> ReadSheet(const fs::path& folder, std::vector<fs::path>& inputs) {
    // Keyed by number, so frame 10 comes after frame 2, where sorting by name would put it before.
    // "3.svg" and "03.svg" meet at the same key and are refused.
    std::map<int, fs::path> frames;
    for (const auto& entry : fs::directory_iterator(folder)) {
        inputs.push_back(entry.path());
        if (!entry.is_regular_file() || entry.path().extension() != ".svg")
            throw ArtError(entry.path().string() + ": a sheet holds only SVG pictures");
        int position = FramePosition(entry.path());
        if (!frames.emplace(position, entry.path()).second)
            throw ArtError(entry.path().string() + ": a second picture at position " +
                           std::to_string(position));
    }
    std::vector<BundleSource::Picture> pictures;
    // With frames 0, 1 and 3, the third turn has position 3 but two pictures so far, so position 2
    // is reported.
    for (const auto& [position, file] : frames) {
        // A gap would shift every later picture to a position its callers do not expect.
        if (position != static_cast<int>(pictures.size()))
            throw ArtError(folder.string() + ": the sheet has no picture at position " +
                           std::to_string(pictures.size()));
        pictures.push_back(ReadPicture(file));
    }
    if (pictures.empty())
        throw ArtError(folder.string() + ": an empty sheet");
    return pictures;
}

void CheckTemplate(const fs::path& file, const std::string& name) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(ReadText(file));
    } catch (const nlohmann::json::exception& e) {
        throw ArtError(file.string() + ": not valid JSON: " + e.what());
    }
    // is_object comes first because value() throws on other JSON types. The name inside must equal
    // the file's, as the manifest lists the template under it.
    if (!document.is_object() || document.value("kind", "") != "template" ||
        document.value("name", "") != name)
        throw ArtError(file.string() + ": expected a template document named " + name);
}

/// The bundle's files share one folder with its manifest: no two may have the same name.
void CheckFileNames(const BundleSource& bundle, const fs::path& folder) {
    // The manifest's own name is taken from the start, so a template called manifest is refused.
    std::set<std::string> files = {"manifest.json"};
    auto claim = [&](const std::string& file) {
        if (!files.insert(file).second)
            throw ArtError(folder.string() + ": two assets would both be stored as " + file);
    };
    for (const auto& [name, p] : bundle.sprites)
        claim(name + ".svg");
    // A sprite named Icon_0 and the first frame of a sheet named Icon would both become
    // Icon_0.svg; such a clash is caught here.
    for (const auto& [name, pictures] : bundle.sheets)
        for (std::size_t i = 0; i < pictures.size(); ++i)
            claim(name + "_" + std::to_string(i) + ".svg");
    for (const auto& t : bundle.templates)
        claim(t.name + ".json");
}

void WriteManifest(const BundleSource& bundle, const fs::path& folder) {
    using Json = nlohmann::ordered_json;
    auto picture = [](const std::string& file, const BundleSource::Picture& p) {
        return Json{{"file", file}, {"width", p.size.width}, {"height", p.size.height}};
    };
    Json manifest = {{"sprites", Json::array()}, {"sheets", Json::array()}, {"templates", Json::array()}};
    for (const auto& [name, p] : bundle.sprites) {
        Json entry = {{"name", name}};
        // update adds file, width and height after the name, and the ordered JSON type keeps that
        // order in the output.
        entry.update(picture(name + ".svg", p));
        manifest["sprites"].push_back(entry);
    }
    for (const auto& [name, pictures] : bundle.sheets) {
        Json frames = Json::array();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            frames.push_back(picture(name + "_" + std::to_string(i) + ".svg", pictures[i]));
        manifest["sheets"].push_back({{"name", name}, {"sprites", frames}});
    }
    for (const auto& t : bundle.templates)
        manifest["templates"].push_back({{"name", t.name}, {"file", t.name + ".json"}});
    std::ofstream out(folder / "manifest.json", std::ios::binary);
    out << manifest.dump(2) << '\n';
    if (!out.flush())
        throw ArtError("cannot write " + (folder / "manifest.json").string());
}

}  // namespace

BundleSource BundleBuilder::Read(const fs::path& folder) {
    BundleSource bundle;
    // A path ending in a slash has an empty file name, which CheckName refuses, so the folder must
    // be given without one.
    bundle.name = folder.filename().string();
    CheckName(bundle.name, folder);
    bundle.inputs.push_back(folder);
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    // Directory iteration has no set order; sorting keeps the order of the assets in the manifest
    // the same from run to run.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        const fs::path& path = entry.path();
        bundle.inputs.push_back(path);
        // A folder keeps its full name, since stem() would cut "a.b" to "a" and hide the dot from
        // the name check.
        std::string name = entry.is_directory() ? path.filename().string() : path.stem().string();
        CheckName(name, path);
        if (entry.is_directory())
            bundle.sheets.emplace_back(name, ReadSheet(path, bundle.inputs));
        else if (path.extension() == ".svg")
            bundle.sprites.emplace_back(name, ReadPicture(path));
        else if (path.extension() == ".json") {
            CheckTemplate(path, name);
            bundle.templates.push_back({name, path});
        } else
            throw ArtError(path.string() + ": a bundle holds SVG pictures, sheet folders and JSON templates");
    }
    CheckFileNames(bundle, folder);
    return bundle;
}

std::vector<BundleSource> BundleBuilder::ReadAll(const fs::path& artRoot) {
    if (!fs::is_directory(artRoot))
        throw ArtError("no art folder at " + artRoot.string());
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(artRoot))
        if (entry.is_directory())
            folders.push_back(entry.path());
        else if (entry.path().extension() != ".md")  // the style notes live beside the bundles
            throw ArtError(entry.path().string() + ": the art folder holds one folder per bundle");
    std::sort(folders.begin(), folders.end());
    std::vector<BundleSource> bundles;
    for (const fs::path& folder : folders)
        bundles.push_back(Read(folder));
    return bundles;
}

void BundleBuilder::Write(const BundleSource& bundle, const fs::path& outputRoot) {
    fs::path folder = outputRoot / bundle.name;
    // Clears files of assets that have since been removed or renamed. The bundle's name must not
    // be empty, or this would delete the whole output root; Read makes sure of that through
    // CheckName.
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto copy = [&](const fs::path& from, const std::string& to) {
        fs::copy_file(from, folder / to, fs::copy_options::overwrite_existing);
    };
    for (const auto& [name, p] : bundle.sprites)
        copy(p.file, name + ".svg");
    for (const auto& [name, pictures] : bundle.sheets)
        for (std::size_t i = 0; i < pictures.size(); ++i)
            copy(pictures[i].file, name + "_" + std::to_string(i) + ".svg");
    for (const auto& t : bundle.templates)
        copy(t.file, t.name + ".json");
    WriteManifest(bundle, folder);
}

}  // namespace korv::tools
