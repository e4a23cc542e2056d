/*
 * Turns a point in time into local-time text; a result longer than 63 characters comes back empty,
 * as strftime then returns 0.
 */
#include "services/LocalTime.h"

#include <ctime>

namespace korv::services {

std::string LocalTime::Now(const char* format) {
    return Format(std::time(nullptr), format);
}

std::string LocalTime::Format(std::time_t when, const char* format) {
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

}  // namespace korv::services
