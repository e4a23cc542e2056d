#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/Enum.h"
#include "data/HolidayType.h"
#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "services/RemoteConfigService.h"
#include "services/TolmarReleaseStatus.h"

namespace korv::services {

/// The values decided after release, for the whole run: the newest build per platform, the holiday
/// theme and the sequel's release status. Sets the in-app defaults and fetches once when made; the
/// values are read on demand, so the defaults hold until a fetch is activated.
class RemoteConfigManager : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "RemoteConfigManager";

    using TolmarReleaseStatus = services::TolmarReleaseStatus;

    static constexpr const char* PRODUCTION_VERSION_ANDROID = "PRODUCTION_VERSION_ANDROID";
    static constexpr const char* PRODUCTION_VERSION_IOS = "PRODUCTION_VERSION_IOS";
    static constexpr const char* PRODUCTION_VERSION_PC = "PRODUCTION_VERSION_PC";
    static constexpr const char* BETA_VERSION_ANDROID = "BETA_VERSION_ANDROID";
    static constexpr const char* BETA_VERSION_IOS = "BETA_VERSION_IOS";
    static constexpr const char* HOLIDAY = "HOLIDAY";
    static constexpr const char* TOLMAR_STATUS_ANDROID = "TOLMAR_STATUS_ANDROID";
    static constexpr const char* TOLMAR_STATUS_IOS = "TOLMAR_STATUS_IOS";
    static constexpr const char* TOLMAR_STATUS_PC = "TOLMAR_STATUS_PC";

    RemoteConfigManager();
    ~RemoteConfigManager() override;
    static RemoteConfigManager* Instance();

    /// This build is older than the newest one of its platform (the beta on a phone whose player
    /// asked for betas); false, logged once, on an unknown platform.
    bool IsUpdateAvailable() const;
    bool IsHolidayXmas() const { return IsHolidayType(data::HolidayType::XMAS); }
    bool IsHolidayEaster() const { return IsHolidayType(data::HolidayType::EASTER); }
    bool IsHolidaySummer() const { return IsHolidayType(data::HolidayType::SUMMER); }
    bool IsHolidayHalloween() const { return IsHolidayType(data::HolidayType::HALLOWEEN); }
    /// "HOLIDAY" names the member exactly (the case counts).
    bool IsHolidayType(data::HolidayType holiday) const;
    /// The platform's status as a member name; anything that is not one counts as "NOT_ANNOUNCED",
    /// so the menu never shows a sequel button without a label.
    std::string GetTolmarReleaseStatus() const;

    RemoteConfigService& Service() { return *service; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnFetchEnd(RemoteConfigService::FetchEnd end);
    std::int64_t ReadBuildNumber(const char* key) const;

    std::unique_ptr<RemoteConfigService> service;
    // The update notice asks every frame: an unknown platform is said once, not sixty times a second.
    mutable bool unknownPlatformLogged = false;
};

}  // namespace korv::services
