#include "day/DayHooks.h"

namespace korv::day {

namespace {
DayHooks& Stored() {
    static DayHooks hooks;
    return hooks;
}
}  // namespace

DayHooks& DayHooks::Current() {
    return Stored();
}

void DayHooks::Use(DayHooks hooks) {
    Stored() = std::move(hooks);
}

}  // namespace korv::day
