#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korv::storage {

/// The error reports of file work, kept in order until they are sent: work on the writer thread
/// hands its reports to the main thread, which alone talks to the analytics.
class ErrorReports {
public:
    void Add(std::string code, std::string message) {
        reports_.emplace_back(std::move(code), std::move(message));
    }
    bool Empty() const { return reports_.empty(); }
    /// Reports each one to the analytics, in the order added, and forgets them.
    void Send();

private:
    std::vector<std::pair<std::string, std::string>> reports_;
};

}  // namespace korv::storage
