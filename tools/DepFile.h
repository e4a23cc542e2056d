#pragma once

#include <filesystem>
#include <vector>

namespace korv::tools {

/// Writes a make-style dependency file: `target` depends on every input, so the build runs the
/// tool again when a source changes or a folder gains or loses a file.
class DepFile {
public:
    static void Write(const std::filesystem::path& file, const std::filesystem::path& target,
                      const std::vector<std::filesystem::path>& inputs);
};

}  // namespace korv::tools
