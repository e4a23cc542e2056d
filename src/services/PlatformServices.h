#pragma once

#include <memory>

#include "services/AnalyticsFileSink.h"
#include "services/ShareSheet.h"

namespace korv::services {

/// The platform services of one run: the consent gate in front of analytics and the analytics
/// file behind it; the share sheet's outbox and the link opener. Made once the preferences are in place; the
/// previous ones come back when it goes.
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
    /// Null when no data folder could be used.
    ShareSheet* Sharing() { return shareSheet_.get(); }

private:
    std::unique_ptr<AnalyticsFileSink> analytics_;
    std::unique_ptr<ShareSheet> shareSheet_;
};

}  // namespace korv::services
