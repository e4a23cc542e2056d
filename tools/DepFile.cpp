/*
 * Writes one make rule, the target and then an input per line, with paths made absolute and
 * escaped so that a space does not split them.
 */
#include "DepFile.h"

#include <fstream>
#include <stdexcept>

namespace korv::tools {

namespace {

std::string Escaped(const std::filesystem::path& path) {
    std::string escaped;
    for (char c : std::filesystem::absolute(path).string()) {
        if (c == ' ' || c == '#' || c == '\\')
            escaped += '\\';
        else if (c == '$')
            escaped += '$';
        escaped += c;
    }
    return escaped;
}

}  // namespace

void DepFile::Write(const std::filesystem::path& file, const std::filesystem::path& target,
                    const std::vector<std::filesystem::path>& inputs) {
    std::ofstream out(file, std::ios::binary);
    out << Escaped(target) << ':';
    for (const auto& input : inputs)
        out << " \\\n  " << Escaped(input);
    out << '\n';
    // Flushing brings out a failed open or a full disk, which the stream would otherwise keep to
    // itself.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace korv::tools
