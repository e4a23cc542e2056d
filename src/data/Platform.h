#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korv::data {

/// The platform whose behaviours the game follows. Desktop is the behaviour of the original's
/// Windows desktop player; the phone profiles can be chosen to play their paths.
enum class Platform { Android, IPhone, Desktop, Other };

class PlatformProfile {
public:
    static Platform Current();
    /// The original's editor: development options on.
    static bool IsDevelopment();
    static void Set(Platform platform, bool development = false);

    /// "android", "iphone", "desktop" or "other", as the flag and the setting name them.
    static std::string_view Name(Platform platform);
    static std::optional<Platform> Parse(std::string_view name);
    /// The asset-bundle folder of a profile: "android", "ios" or "windows".
    static std::string_view BundleFolder(Platform platform);
};

/// Puts a profile in place for a scope; for tests.
class ScopedPlatform {
public:
    ScopedPlatform(Platform platform, bool development = false);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    Platform previous_;
    bool previousDevelopment_;
};

}  // namespace korv::data
