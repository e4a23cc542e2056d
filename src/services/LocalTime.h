#pragma once

#include <ctime>
#include <string>

namespace korv::services {

/// The local date and time as text, in strftime's format.
class LocalTime {
public:
    static std::string Now(const char* format);
    static std::string Format(std::time_t when, const char* format);
};

}  // namespace korv::services
