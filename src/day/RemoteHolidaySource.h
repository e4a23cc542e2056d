#pragma once

#include "rules/ItemContent.h"

namespace korv::day {

/// The holiday themes that the remote configuration has on, for the item generator; none while
/// the remote configuration is not there.
class RemoteHolidaySource final : public rules::HolidaySource {
public:
    rules::HolidayFlags GetHolidayFlags() const override;
};

}  // namespace korv::day
