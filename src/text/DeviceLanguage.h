#pragma once

#include <optional>
#include <string>

namespace korv::text {

/// The device's language by its English name ("Italian", "Japanese"), read from the system locale.
class DeviceLanguage {
public:
    static std::string EnglishName();
    /// Replaces the system's answer; none gives it back. For tests.
    static void Override(std::optional<std::string> name);
};

/// Puts a device language in place for a scope; for tests.
class ScopedDeviceLanguage {
public:
    explicit ScopedDeviceLanguage(std::string name);
    ~ScopedDeviceLanguage();
    ScopedDeviceLanguage(const ScopedDeviceLanguage&) = delete;
    ScopedDeviceLanguage& operator=(const ScopedDeviceLanguage&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace korv::text
