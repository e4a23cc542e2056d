#include "services/LocalTime.h"

#include <ctime>

namespace korv::services {

std::string LocalTime::Now(const char* format) {
    return Format(std::chrono::system_clock::now(), format);
}

std::string LocalTime::Format(std::chrono::system_clock::time_point when, const char* format) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::size_t length = std::strftime(text, sizeof text, format, &local);
    return std::string(text, length);
}

}  // namespace korv::services
