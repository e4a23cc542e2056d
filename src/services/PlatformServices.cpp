/*
 * Puts the run's platform services in place for as long as one object lives. The constructor
 * installs the consent gate, then the analytics file, the share sheet and the link opener, the
 * middle two only when a data folder can be used. The destructor clears these four hooks again.
 */
#include "services/PlatformServices.h"

#include "data/Log.h"
#include "data/Platform.h"
#include "data/Utils.h"
#include "services/LinkOpener.h"
#include "storage/DataFolders.h"
#include "storage/OptionsService.h"

namespace korv::services {

PlatformServices::PlatformServices() {
    data::AnalyticsService::UseGate(&PlatformServices::AnalyticsConsentGiven);
    if (auto path = storage::DataFolders::PathFor(AnalyticsFileSink::FILENAME)) {
        analytics_ = std::make_unique<AnalyticsFileSink>(*path);
        data::AnalyticsService::UseSink(analytics_.get());
    } else {
        data::Log::Warning("No data folder: analytics events are kept in memory only");
    }
    if (auto folder = storage::DataFolders::First()) {
        shareSheet_ = std::make_unique<ShareSheet>(*folder);
        ShareSheet::Use(shareSheet_.get());
    }
    data::Utils::UseUrlOpener([](const std::string& url) { LinkOpener::Open(url); });
}

// The raw pointers handed out are cleared in the body, because the members they point to are
// destroyed right after it.
PlatformServices::~PlatformServices() {
    data::Utils::UseUrlOpener({});
    ShareSheet::Use(nullptr);
    data::AnalyticsService::UseSink(nullptr);
    data::AnalyticsService::UseGate({});
}

bool PlatformServices::AnalyticsConsentGiven() {
    if (data::PlatformProfile::IsDevelopment())
        return false;
    // A player who has not answered yet counts as a no.
    return storage::OptionsService::AnalyticsConsent().value_or(false);
}

}  // namespace korv::services
