/*
 * Supplies the current local time through a replaceable source. Clock::Current returns the source
 * in a shared, non-owning slot, or a static system clock when the slot is null; Use and
 * ScopedClock change that slot.
 */
#include "data/Clock.h"

#include <ctime>

namespace korv::data {

LocalDateTime SystemClock::Now() const {
    using namespace std::chrono;
    // Read once, so that the date and the fraction below belong to the same instant.
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Keeps the part below one second: 12,345,678 microseconds leave 345,678, stored as 3456
    // ten-thousandths.
    auto sinceSecond = duration_cast<microseconds>(now.time_since_epoch()) % seconds(1);
    LocalDateTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    result.tenThousandths = static_cast<int>(sinceSecond.count() / 100);
    return result;
}

namespace {

const ClockSource*& CurrentSlot() {
    static const ClockSource* current = nullptr;
    return current;
}

}  // namespace

const ClockSource& Clock::Current() {
    static const SystemClock system;
    const ClockSource* current = CurrentSlot();
    return current ? *current : system;
}

void Clock::Use(const ClockSource* source) {
    CurrentSlot() = source;
}

ScopedClock::ScopedClock(const ClockSource& source) : previous_(CurrentSlot()) {
    CurrentSlot() = &source;
}

ScopedClock::~ScopedClock() {
    // Nested scopes must close innermost first to bring back the right source.
    CurrentSlot() = previous_;
}

}  // namespace korv::data
