#pragma once

#include <chrono>

namespace korv::data {

/// A local calendar date and time, to the ten-thousandth of a second.
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int tenThousandths = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

class ClockSource {
public:
    virtual ~ClockSource() = default;
    virtual LocalDateTime Now() const = 0;
};

class SystemClock final : public ClockSource {
public:
    LocalDateTime Now() const override;
};

/// A clock that stands still until told otherwise; for tests.
class FixedClock final : public ClockSource {
public:
    explicit FixedClock(LocalDateTime now) : now_(now) {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }

private:
    LocalDateTime now_;
};

/// The clock every rule reads the date from.
class Clock {
public:
    static const ClockSource& Current();
    static LocalDateTime Now() { return Current().Now(); }
    static int CurrentYear() { return Now().year; }
    static void Use(const ClockSource* source);
};

class ScopedClock {
public:
    explicit ScopedClock(const ClockSource& source);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    const ClockSource* previous_;
};

}  // namespace korv::data
