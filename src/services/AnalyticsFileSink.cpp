/*
 * Turns each analytics event into one JSON line stamped with the local time and appends it to a
 * size-bounded file through RotatingLogFile.
 */
#include "services/AnalyticsFileSink.h"

#include <nlohmann/json.hpp>

#include "services/LocalTime.h"

namespace korv::services {

AnalyticsFileSink::AnalyticsFileSink(std::filesystem::path path) : file_(std::move(path), MAXIMUM_BYTES) {}

void AnalyticsFileSink::Record(const data::AnalyticsEvent& event) {
    file_.Append(Line(event, LocalTime::Now("%Y-%m-%dT%H:%M:%S")) + "\n");
}

// The ordered JSON type keeps the keys in the order written here. Line breaks inside a text are
// escaped by dump, so one event stays on one line.
std::string AnalyticsFileSink::Line(const data::AnalyticsEvent& event, const std::string& localTime) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const auto& [name, value] : event.parameters) {
        nlohmann::ordered_json parameter{{"name", name}};
        if (const auto* text = std::get_if<std::string>(&value)) {
            parameter["type"] = "text";
            parameter["value"] = *text;
        } else {
            // The parameter's type is stored beside its value; std::get throws if the variant
            // holds neither a string nor a 64-bit integer.
            parameter["type"] = "int";
            parameter["value"] = std::get<std::int64_t>(value);
        }
        parameters.push_back(std::move(parameter));
    }
    nlohmann::ordered_json line{
        {"name", event.name}, {"parameters", std::move(parameters)}, {"time", localTime}};
    // Replacing bad UTF-8 keeps one broken text from losing the whole event.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace korv::services
