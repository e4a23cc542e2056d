/*
 * Keeps one process-wide profile, a platform with a development flag, and turns platforms into
 * names and asset folders. Set replaces both halves of the profile at once. ScopedPlatform saves
 * the pair, installs its own and puts the saved one back when it is destroyed.
 */
#include "data/Platform.h"

namespace korv::data {

namespace {

struct Profile {
    Platform platform = Platform::Desktop;
    bool development = false;
};

// The static is built on the first call, so a caller that comes before any Set gets Desktop
// without development.
Profile& TheProfile() {
    static Profile profile;
    return profile;
}

}  // namespace

Platform PlatformProfile::Current() {
    return TheProfile().platform;
}

bool PlatformProfile::IsDevelopment() {
    return TheProfile().development;
}

void PlatformProfile::Set(Platform platform, bool development) {
    // Both fields are assigned, so a Set that leaves out the flag turns development off.
    TheProfile() = {platform, development};
}

std::string_view PlatformProfile::Name(Platform platform) {
    switch (platform) {
        case Platform::Android:
            return "android";
        case Platform::IPhone:
            return "iphone";
        case Platform::Desktop:
            return "desktop";
        case Platform::Other:
            return "other";
    }
    return "other";
}

std::optional<Platform> PlatformProfile::Parse(std::string_view name) {
    // Searching through Name keeps the accepted texts equal to the ones it returns; "ios" is a
    // folder, not a name, and gives nullopt.
    for (Platform p : {Platform::Android, Platform::IPhone, Platform::Desktop, Platform::Other})
        if (Name(p) == name)
            return p;
    return std::nullopt;
}

std::string_view PlatformProfile::BundleFolder(Platform platform) {
    switch (platform) {
        case Platform::Android:
            return "android";
        case Platform::IPhone:
            return "ios";
        case Platform::Desktop:
        case Platform::Other:
            return "windows";
    }
    return "windows";
}

ScopedPlatform::ScopedPlatform(Platform platform, bool development)
    : previous_(PlatformProfile::Current()), previousDevelopment_(PlatformProfile::IsDevelopment()) {
    PlatformProfile::Set(platform, development);
}

ScopedPlatform::~ScopedPlatform() {
    // Nested scopes must end in reverse order, as local variables do, or an outer profile is
    // restored too early.
    PlatformProfile::Set(previous_, previousDevelopment_);
}

}  // namespace korv::data
