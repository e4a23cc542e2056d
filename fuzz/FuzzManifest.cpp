// The bundle manifests: any manifest opens its bundle or is refused with the bundle's error. The
// bundle folder holds a picture, a sound and a template for the manifest to name.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/DocumentLibrary.h"
#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;

fs::path MakeBundleFolder() {
    fs::path folder = fs::temp_directory_path() / ("korv-fuzz-manifest-" + std::to_string(::getpid())) / "b";
    fs::create_directories(folder);
    std::ofstream(folder / "a.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";
    std::ofstream(folder / "t.json") << R"({"kind": "template", "name": "T", "root": {"name": "T"}})";
    const char wav[] =
        "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x10\0data\0\0\0\0";
    std::ofstream(folder / "c.wav", std::ios::binary).write(wav, sizeof wav - 1);
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace korv::engine;
    static Engine engine;
    static const fs::path folder = MakeBundleFolder();
    std::ofstream(folder / "manifest.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        AssetBundle::Open(folder, engine.Documents());
    } catch (const AssetError&) {
    } catch (const DocumentError&) {
    }
    return 0;
}
