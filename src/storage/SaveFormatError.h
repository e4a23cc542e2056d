#pragma once

#include <stdexcept>
#include <string>

namespace korv::storage {

/// A saved record that cannot be taken back: a value of the wrong kind, an enumeration number
/// that names no member, a list of the wrong length, a record that breaks the game's rules.
/// The text leads with the path of the field ("shop.inventoryList[3].item.quality").
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(std::string path, const std::string& detail)
        : std::runtime_error(path.empty() ? detail : path + ": " + detail),
          path_(std::move(path)),
          detail_(detail) {}

    const std::string& Path() const { return path_; }
    const std::string& Detail() const { return detail_; }

    /// The same fault seen from the record that holds the field: "name." or "name" before the path.
    SaveFormatError Within(const std::string& name) const {
        if (path_.empty())
            return {name, detail_};
        return {name + (path_.front() == '[' ? "" : ".") + path_, detail_};
    }

private:
    std::string path_;
    std::string detail_;
};

}  // namespace korv::storage
