// Joins the texts of one language, kept in several files by area for easy editing, into the one
// table the game loads. Each input starts with the header "Key,Text"; the output has it once, then
// every row of every file in file-name order, with line-feed line ends. A row without a key or a
// text, or a key given twice, stops the build with the file and line.
//
//   korvastelle-join-localization <output.csv> <input.csv>...

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text/CSVReader.h"

namespace fs = std::filesystem;
using korv::text::CSVReader;

namespace {

constexpr std::string_view HEADER = "Key,Text";

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error(path.string() + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Where {
    std::string file;
    std::size_t line;
};

std::string At(const Where& where) {
    return where.file + ":" + std::to_string(where.line);
}

void Append(const fs::path& path, std::string& out, std::map<std::string, Where>& seen) {
    std::string text = Read(path);
    std::vector<std::string_view> lines = CSVReader::SplitLines(text);
    if (lines.empty() || lines[0] != HEADER)
        throw std::runtime_error(path.string() + ":1: the first row must be the header \"Key,Text\"");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (line.empty())
            continue;
        Where here{path.string(), i + 1};
        std::vector<std::string> fields;
        try {
            fields = CSVReader::SplitCsvLine(line);
        } catch (const CSVReader::MatchError& e) {
            throw std::runtime_error(At(here) + ": " + e.what());
        }
        if (fields.size() < 2 || fields[0].empty() || fields[1].empty())
            throw std::runtime_error(At(here) + ": a row needs a key and a text");
        if (fields.size() > 2)
            throw std::runtime_error(At(here) + ": key " + fields[0] +
                                     " has more than one text (quote a text with commas)");
        auto [it, added] = seen.emplace(fields[0], here);
        if (!added)
            throw std::runtime_error(At(here) + ": key " + fields[0] + " already given at " + At(it->second));
        out.append(line);
        out += '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: korvastelle-join-localization <output.csv> <input.csv>...\n";
        return 2;
    }
    try {
        std::vector<fs::path> inputs(argv + 2, argv + argc);
        std::sort(inputs.begin(), inputs.end(),
                  [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
        std::string out(HEADER);
        out += '\n';
        std::map<std::string, Where> seen;
        for (const auto& input : inputs)
            Append(input, out, seen);
        fs::path output = argv[1];
        fs::create_directories(output.parent_path());
        std::ofstream file(output, std::ios::binary | std::ios::trunc);
        if (!(file << out) || !file.flush())
            throw std::runtime_error(output.string() + ": cannot be written");
    } catch (const std::exception& e) {
        std::cerr << "korvastelle-join-localization: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
