#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/ComponentType.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace korv::day {

/// The shop scene's calendar: the day of the week and the week number, shown again whenever the
/// game's day changes.
class CurrentDate : public engine::Component {
public:
    static constexpr std::string_view TYPE_NAME = "CurrentDate";
    static constexpr const char* DAY_LABEL = "CalendarDayValue";
    static constexpr const char* WEEK_LABEL = "CalendarWeekValue";
    static void Describe(engine::TypeBuilder& type);

    int OldDay() const { return oldDay; }

protected:
    void Start() override;

private:
    engine::Routine WatchDay();
    static int CurrentDay();

    int oldDay = -1;
    engine::Handle<engine::Text> dayString;
    engine::Handle<engine::Text> weekString;
};

}  // namespace korv::day
