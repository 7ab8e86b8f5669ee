#pragma once
// The device clock: local date and time, settable for tests and scripts. A set
// clock runs on with the run's unscaled time from the moment it was set.
#include <string>

namespace engine {

struct DateTime {
    int year = 2026, month = 1, day = 1;   // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0;
    int dayOfYear = 1;                     // 1 to 366
    int dayOfWeek = 0;                     // 0 Sunday to 6 Saturday
    // "2026-12-24T10:00:00"
    std::string ToString() const;
};

class Clock {
public:
    static DateTime Now();
    // Sets the clock from "YYYY-MM-DDTHH:MM:SS" (or "YYYY-MM-DD"); false on bad text.
    static bool Set(const std::string& iso);
    // Back to the system's clock.
    static void UseSystemClock();
    // Seconds since 1970 of the clock's current moment (local time taken as UTC).
    static long long Seconds();
};

}  // namespace engine
