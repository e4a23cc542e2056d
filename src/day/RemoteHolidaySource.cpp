/*
 * Reads the four holiday switches anew at each call, so nothing is kept here; without a remote
 * configuration manager, default flags are returned.
 */
#include "day/RemoteHolidaySource.h"

#include "services/RemoteConfigManager.h"

namespace korv::day {

rules::HolidayFlags RemoteHolidaySource::GetHolidayFlags() const {
    const auto* remote = services::RemoteConfigManager::Instance();
    if (!remote)
        return {};
    return {.christmas = remote->IsHolidayXmas(),
            .easter = remote->IsHolidayEaster(),
            .summer = remote->IsHolidaySummer(),
            .halloween = remote->IsHolidayHalloween()};
}

}  // namespace korv::day
