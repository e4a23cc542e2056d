#pragma once

#include <string>
#include <utility>

namespace korv::data {

/// A culture by its name ("en-US", "it-IT", ...), in which numbers and dates are written.
class CultureInfo {
public:
    explicit CultureInfo(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace korv::data
