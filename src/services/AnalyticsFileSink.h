#pragma once

#include <filesystem>
#include <string>

#include "data/AnalyticsService.h"
#include "services/RotatingLogFile.h"

namespace korv::services {

/// The analytics service of this build: each event that passed the gate becomes one JSON line
/// (name, parameters with their types, local time) appended to a file in the data folder. The file
/// work runs on its own thread, and the file is kept to a bounded size.
class AnalyticsFileSink final : public data::AnalyticsSink {
public:
    static constexpr const char* FILENAME = "KV_Analytics.jsonl";
    static constexpr std::uintmax_t MAXIMUM_BYTES = 1024 * 1024;

    explicit AnalyticsFileSink(std::filesystem::path path);
    void Record(const data::AnalyticsEvent& event) override;
    /// Waits until every event recorded so far is in the file.
    void Flush() { file_.Flush(); }

    /// One event as its line, without the line end.
    static std::string Line(const data::AnalyticsEvent& event, const std::string& localTime);

private:
    RotatingLogFile file_;
};

}  // namespace korv::services
