/*
 * Keeps the one set of hooks in use; a fresh set points the journal, events and auction sale at
 * DayRules and leaves the rest empty.
 */
#include "day/DayHooks.h"

#include "day/DayRules.h"

namespace korv::day {

namespace {
DayHooks& Stored() {
    static DayHooks hooks;
    return hooks;
}
}  // namespace

DayHooks::DayHooks()
    : journal(&DayRules::Instance()), events(&DayRules::Instance()), auctionSales(&DayRules::Instance()) {}

DayHooks& DayHooks::Current() {
    return Stored();
}

void DayHooks::Use(DayHooks hooks) {
    Stored() = std::move(hooks);
}

}  // namespace korv::day
