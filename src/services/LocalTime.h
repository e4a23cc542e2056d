#pragma once

#include <chrono>
#include <string>

namespace korv::services {

/// The local date and time as text, in strftime's format.
class LocalTime {
public:
    static std::string Now(const char* format);
    static std::string Format(std::chrono::system_clock::time_point when, const char* format);
};

}  // namespace korv::services
