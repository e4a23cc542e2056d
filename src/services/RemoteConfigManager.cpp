/*
 * Fetches the release-time values once and answers questions about them. Awake sets the defaults
 * and starts the fetch, Update polls for its end once per call, and OnFetchEnd logs the outcome
 * and activates the values when the fetch succeeded. The queries read whatever is in force at that
 * moment, so an answer can change during the run once the fetch is activated. Platform and beta
 * choice decide which key is read.
 */
#include "services/RemoteConfigManager.h"

#include "data/BuildNumbers.h"
#include "data/Log.h"
#include "data/Platform.h"
#include "engine/SingleInstance.h"
#include "services/LocalTime.h"
#include "storage/OptionsService.h"

namespace korv::services {

namespace {

constexpr const char* TIME_FORMAT = "%Y-%m-%d %H:%M:%S";

}  // namespace

RemoteConfigManager::RemoteConfigManager()
    : service(std::make_unique<RemoteConfigService>(RemoteConfigService::DefaultFiles())) {}

RemoteConfigManager::~RemoteConfigManager() = default;

RemoteConfigManager* RemoteConfigManager::Instance() {
    return engine::SingleInstance<RemoteConfigManager>::Instance();
}

void RemoteConfigManager::Awake() {
    // An instance that fails to claim the single slot stops here, so it neither sets defaults nor
    // starts a second fetch.
    if (!engine::SingleInstance<RemoteConfigManager>::Claim(*this, true))
        return;
    std::string notAnnounced(data::EnumName(TolmarReleaseStatus::NOT_ANNOUNCED));
    // The defaults must mean "nothing new": build 0 is below any positive build number, so no
    // update is announced before a fetch succeeds. They are set before the fetch so that each key
    // read here has a value from the start.
    service->SetDefaults({
        {PRODUCTION_VERSION_ANDROID, "0"},
        {PRODUCTION_VERSION_IOS, "0"},
        {PRODUCTION_VERSION_PC, "0"},
        {BETA_VERSION_ANDROID, "0"},
        {BETA_VERSION_IOS, "0"},
        {HOLIDAY, "NONE"},
        {TOLMAR_STATUS_ANDROID, notAnnounced},
        {TOLMAR_STATUS_IOS, notAnnounced},
        {TOLMAR_STATUS_PC, notAnnounced},
    });
    data::Log::Info("Fetching data...");
    service->Fetch();
}

void RemoteConfigManager::Update() {
    // PollFetch hands over an end just once per fetch, so OnFetchEnd runs once and not on each
    // later update.
    if (auto end = service->PollFetch())
        OnFetchEnd(*end);
}

void RemoteConfigManager::OnFetchEnd(RemoteConfigService::FetchEnd end) {
    using Service = RemoteConfigService;
    // This first switch only logs how the task ended; what happens to the values is decided by the
    // status below. A throttled fetch also arrives as Faulted, because the service reports
    // Completed only on success, so it logs both messages.
    switch (end) {
        case Service::FetchEnd::Canceled:
            data::Log::Info("Fetch canceled.");
            break;
        case Service::FetchEnd::Faulted:
            data::Log::Error("Fetch encountered an error.");
            break;
        case Service::FetchEnd::Completed:
            data::Log::Info("Fetch completed successfully!");
            break;
    }
    const auto& info = service->GetInfo();
    switch (info.lastFetchStatus) {
        case Service::LastFetchStatus::Pending:
            data::Log::Info("Latest Fetch call still pending.");
            return;
        case Service::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == Service::FetchFailureReason::Throttled)
                data::Log::Info("Fetch throttled until " +
                                LocalTime::Format(info.throttledEndTime, TIME_FORMAT));
            else
                data::Log::Error("Fetch failed for unknown reason");
            return;
        case Service::LastFetchStatus::Success:
            // Without this call the fetched values would stay set aside and the queries would go
            // on returning the defaults.
            service->Activate();
            data::Log::Info("Remote data loaded and ready (last fetch time " +
                            LocalTime::Format(info.fetchTime, TIME_FORMAT) + ").");
            return;
    }
}

std::int64_t RemoteConfigManager::ReadBuildNumber(const char* key) const {
    // A missing key and a text that is not a whole number, such as "12a", both become 0, which
    // reads as no newer build.
    return service->GetInt64(key).value_or(0);
}

bool RemoteConfigManager::IsUpdateAvailable() const {
    bool beta = storage::OptionsService::ShowBetaUpdates();
    switch (data::PlatformProfile::Current()) {
        case data::Platform::Android:
            // Strictly less: build 120 is offered an update when the key holds "121", but not when
            // it holds "120" or "0".
            return data::BuildNumbers::ANDROID_BUILD_NUMBER <
                   ReadBuildNumber(beta ? BETA_VERSION_ANDROID : PRODUCTION_VERSION_ANDROID);
        case data::Platform::IPhone:
            return data::BuildNumbers::IOS_BUILD_NUMBER <
                   ReadBuildNumber(beta ? BETA_VERSION_IOS : PRODUCTION_VERSION_IOS);
        case data::Platform::Desktop:
            // The desktop has no beta key, so the beta option has no effect here.
            return data::BuildNumbers::WIN_BUILD_NUMBER < ReadBuildNumber(PRODUCTION_VERSION_PC);
        case data::Platform::Other:
            break;
    }
    if (!unknownPlatformLogged)
        data::Log::Error("Trying to get IsUpdateAvailable for an unknown platform");
    // The flag is mutable because this query is const yet has to remember that it has already
    // logged.
    unknownPlatformLogged = true;
    return false;
}

bool RemoteConfigManager::IsHolidayType(data::HolidayType holiday) const {
    return service->GetString(HOLIDAY).value_or("") == data::EnumName(holiday);
}

std::string RemoteConfigManager::GetTolmarReleaseStatus() const {
    const char* key = nullptr;
    switch (data::PlatformProfile::Current()) {
        case data::Platform::Android:
            key = TOLMAR_STATUS_ANDROID;
            break;
        case data::Platform::IPhone:
            key = TOLMAR_STATUS_IOS;
            break;
        case data::Platform::Desktop:
            key = TOLMAR_STATUS_PC;
            break;
        case data::Platform::Other:
            break;
    }
    std::string notAnnounced(data::EnumName(TolmarReleaseStatus::NOT_ANNOUNCED));
    // A null key means that no case above matched the platform.
    if (!key) {
        data::Log::Error("Trying to get GetTolmarReleaseStatus for an unknown platform");
        return notAnnounced;
    }
    std::string status = service->GetString(key).value_or("");
    // Only these two names are passed through; a misspelt, differently cased or empty status falls
    // to the return below.
    for (auto member : {TolmarReleaseStatus::ANNOUNCED, TolmarReleaseStatus::RELEASED})
        if (status == data::EnumName(member))
            return status;
    return notAnnounced;
}

}  // namespace korv::services
