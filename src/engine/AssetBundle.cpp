/*
 * Reads a bundle folder's manifest into maps keyed by name and answers lookups from them. Open
 * goes through sprites, sheets, clips and templates in turn, checking the named files on the way,
 * and the first failure abandons the whole bundle, so a caller never holds a half-read one. After
 * that the bundle is handed out as const, and the Find methods give null or an empty list for an
 * unknown name.
 */
#include "engine/AssetBundle.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/DocumentLibrary.h"
#include "engine/Json.h"

namespace korv::engine {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AssetError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A manifest's file name, checked to stay inside the bundle's folder.
std::filesystem::path FileIn(const std::filesystem::path& folder, const Json& entry) {
    std::string name = entry.value("file", "");
    // Both separators are refused on every platform, so "a/b.svg" and "a\b.svg" fail alike. A zero
    // byte is refused because system calls that take C strings would cut the name there.
    bool plain = !name.empty() && name != "." && name != ".." &&
                 name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
    if (!plain)
        throw AssetError("the file name \"" + name + "\" is not a plain file name");
    std::filesystem::path path = folder / name;
    if (!std::filesystem::is_regular_file(path))
        throw AssetError("the file " + name + " is missing");
    return path;
}

std::string NameOf(const Json& entry) {
    std::string name = entry.value("name", "");
    if (name.empty())
        throw AssetError("an entry without a name: " + entry.dump());
    return name;
}

SpritePtr SpriteFrom(const std::filesystem::path& folder, const Json& entry, std::string name) {
    return std::make_shared<Sprite>(Sprite{
        std::move(name), FileIn(folder, entry), {entry.value("width", 0.f), entry.value("height", 0.f)}});
}

/// A PCM WAV file's length from its header; 0 when it cannot tell.
double WavSeconds(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char header[12];
    if (!in.read(header, 12) || std::memcmp(header, "RIFF", 4) != 0 ||
        std::memcmp(header + 8, "WAVE", 4) != 0)
        return 0;
    std::uint32_t byteRate = 0;
    char chunk[8];
    while (in.read(chunk, 8)) {
        std::uint32_t size;
        std::memcpy(&size, chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            char format[16];
            if (size < 16 || !in.read(format, 16))
                return 0;
            std::memcpy(&byteRate, format + 8, 4);
            // The format chunk may be longer than the 16 bytes read, and a chunk of odd size is
            // followed by one pad byte. A size of 18 skips 2 more bytes, a size of 16 none.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Length is data bytes over bytes per second: 88200 bytes at 176400 give 0.5. A data
            // chunk met before the format chunk finds the rate still 0 and gives 0.
            return byteRate ? static_cast<double>(size) / byteRate : 0;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

}  // namespace

std::shared_ptr<const AssetBundle> AssetBundle::Open(const std::filesystem::path& folder,
                                                     const DocumentLibrary& documents) {
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = folder.filename().string();
    Json manifest;
    try {
        manifest = Json::parse(ReadText(folder / "manifest.json"));
    } catch (const Json::exception& e) {
        throw AssetError("the manifest of " + bundle->name_ + " is not valid JSON: " + e.what());
    }
    try {
        for (const Json& entry : ListOf(manifest, "sprites")) {
            std::string name = NameOf(entry);
            bundle->sprites_[name] = SpriteFrom(folder, entry, name);
        }
        for (const Json& entry : ListOf(manifest, "sheets")) {
            std::string name = NameOf(entry);
            // A repeated sheet name adds to the same list, while a repeated sprite, clip or
            // template name replaces the earlier entry. Sub-pictures are numbered by the list's
            // size before the push: xmaslights_0, then xmaslights_1.
            auto& sheet = bundle->sheets_[name];
            for (const Json& sprite : ListOf(entry, "sprites"))
                sheet.push_back(SpriteFrom(folder, sprite, name + "_" + std::to_string(sheet.size())));
        }
        for (const Json& entry : ListOf(manifest, "clips")) {
            std::string name = NameOf(entry);
            auto path = FileIn(folder, entry);
            // A length in the manifest wins. Without one, a file that is not WAV, such as OGG,
            // gets 0 seconds.
            double seconds = entry.contains("seconds") ? entry["seconds"].get<double>() : WavSeconds(path);
            bundle->clips_[name] = std::make_shared<AudioClip>(AudioClip{name, path, seconds});
        }
        for (const Json& entry : ListOf(manifest, "templates")) {
            std::string name = NameOf(entry);
            auto path = FileIn(folder, entry);
            auto document = std::make_unique<Document>(
                Document::Parse(ReadText(path), bundle->name_ + "/" + path.filename().string()));
            // The document must carry the manifest's name itself, so a lookup cannot return a
            // template that calls itself something else.
            if (document->Kind() != DocumentKind::Template || document->Name() != name)
                throw AssetError("the file of template " + name + " holds " + document->Describe());
            documents.Check(*document);
            bundle->templates_[name] = std::move(document);
        }
    } catch (const AssetError& e) {
        // Only these two exception types gain the bundle's name here; others leave Open unchanged.
        throw AssetError("the asset bundle " + bundle->name_ + ": " + e.what());
    } catch (const Json::exception& e) {
        throw AssetError("the asset bundle " + bundle->name_ + ": " + e.what());
    }
    return bundle;
}

SpritePtr AssetBundle::FindSprite(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<SpritePtr> AssetBundle::FindSheet(std::string_view name) const {
    auto it = sheets_.find(name);
    return it == sheets_.end() ? std::vector<SpritePtr>{} : it->second;
}

// The pointer belongs to the bundle, so the caller must keep the bundle alive while using it.
const Document* AssetBundle::FindTemplate(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

AudioClipPtr AssetBundle::FindClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace korv::engine
