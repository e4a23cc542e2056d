#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "storage/MemoryPreferenceStore.h"

namespace korv::storage {

/// The preferences kept in a JSON file of their own folder: read once when made, written whole after
/// every change, replaced whole (AtomicFile), so a crash never leaves half a file. A file that does not parse
/// is set aside (".damaged") with an error in the log, and the store starts from the defaults.
class FilePreferenceStore final : public MemoryPreferenceStore {
public:
    static constexpr const char* FILENAME = "preferences.json";
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    explicit FilePreferenceStore(std::filesystem::path folder);

    /// The data folder (the first candidate); when none takes writes, the platform's own folder, so
    /// the settings kept there are still read.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Path() const { return path_; }

    /// The values of a preferences text; none when it is not a JSON object. Values that are
    /// neither a number nor a text are left out with a warning naming the source.
    static std::optional<std::map<std::string, Value>> ReadValues(std::string_view text,
                                                                  const std::string& source);

protected:
    void Changed() override;

private:
    void Load();

    std::filesystem::path path_;
};

}  // namespace korv::storage
