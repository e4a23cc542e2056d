// The importer's rows and checks: the input takes the place of one of the fixture sources (the one
// whose header it starts with, else one picked by its first byte) and all eleven are read and
// checked; any text is taken or refused with an ImportError.
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/CSVLoader.h"
#include "storage/ImportError.h"

namespace {

namespace fs = std::filesystem;

struct Source {
    fs::path path;
    std::string text;
    std::string header;
};

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A copy of the fixture sources in a folder of this process.
std::vector<Source> CopySources(const fs::path& folder) {
    fs::create_directories(folder);
    std::vector<Source> sources;
    for (const auto& entry : fs::directory_iterator(fs::path(KORV_FIXTURES_DIR) / "db")) {
        Source source{folder / entry.path().filename(), Read(entry.path()), {}};
        source.header = source.text.substr(0, source.text.find('\n'));
        Put(source.path, source.text);
        sources.push_back(std::move(source));
    }
    std::sort(sources.begin(), sources.end(),
              [](const Source& a, const Source& b) { return a.path < b.path; });
    return sources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder =
        fs::temp_directory_path() / ("korv-fuzz-rows-" + std::to_string(::getpid()));
    static const std::vector<Source> sources = CopySources(folder);
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string header = input.substr(0, input.find('\n'));
    auto replaced =
        std::find_if(sources.begin(), sources.end(), [&](const Source& s) { return s.header == header; });
    if (replaced == sources.end())
        replaced = sources.begin() + (size ? data[0] % sources.size() : 0);
    Put(replaced->path, input);
    try {
        korv::storage::CSVLoader::ReadAll(folder);
    } catch (const korv::storage::ImportError&) {
    }
    Put(replaced->path, replaced->text);
    return 0;
}
