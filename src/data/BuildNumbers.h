#pragma once

namespace korv::data {

/// The build number of each platform's release; the new-version notice compares them with the
/// remote configuration.
class BuildNumbers {
public:
    static constexpr int ANDROID_BUILD_NUMBER = 144;
    static constexpr int IOS_BUILD_NUMBER = 23;
    static constexpr int WIN_BUILD_NUMBER = 21;
};

}  // namespace korv::data
