#pragma once

#include <memory>

#include "services/AnalyticsFileSink.h"

namespace korv::services {

/// The platform services of one run: the consent gate in front of analytics and the analytics
/// file behind it. Made once the preferences are in place; the previous ones come back when it goes.
class PlatformServices {
public:
    PlatformServices();
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    /// The gate: a stored yes, outside the development build.
    static bool AnalyticsConsentGiven();

    /// Null when no data folder could be used.
    AnalyticsFileSink* Analytics() { return analytics_.get(); }

private:
    std::unique_ptr<AnalyticsFileSink> analytics_;
};

}  // namespace korv::services
