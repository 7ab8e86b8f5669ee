/*
 * Tells the date and time from one of two sources: the system's local time, or a set moment
 * carried forward by the run's unscaled time. Either way Seconds gives one count, which Now splits
 * into calendar fields. A reset applies the clock given in the run's options, or returns to the
 * system's when there is none or it is rejected.
 */
#include "engine/platform/Clock.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
struct State {
    bool fixed = false;
    long long base = 0;        // seconds since 1970 at the moment of setting
    double setAtUnscaled = 0;  // the run's unscaled time then
};
State& S() {
    static State s;
    return s;
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long DaysFromCivil(int y, int m, int d) {
    // Years run from March here, which puts the leap day last; January and February count to the
    // year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and the
    // result is 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DateTime FromSeconds(long long secs) {
    std::time_t t = std::time_t(secs);
    std::tm tm{};
    // The count already holds local time, so a conversion to local time here would apply the
    // offset twice.
    gmtime_r(&t, &tm);
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.dayOfYear = tm.tm_yday + 1;
    d.dayOfWeek = tm.tm_wday;
    return d;
}

struct ClockSystem : System {
    void Reset() override {
        const std::string& start = Runtime::Get().options().clock;
        if (start.empty() || !Clock::Set(start)) Clock::UseSystemClock();
    }
};
ClockSystem clockSystem;
const bool registered = (Runtime::AddSystem(&clockSystem), true);
}  // namespace

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

long long Clock::Seconds() {
    // Whole seconds passed; the small slack keeps summed frame times (2.9999...) from losing one.
    if (S().fixed) return S().base + (long long)std::floor(Time::unscaledTime() - S().setAtUnscaled + 1e-6);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Local fields are counted as if they were UTC, so 14:00 on the wall stays 14:00 in Now. The
    // count jumps when the local offset changes, as with summer time.
    return DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 + local.tm_hour * 3600 +
           local.tm_min * 60 + local.tm_sec;
}

DateTime Clock::Now() { return FromSeconds(Seconds()); }

bool Clock::Set(const std::string& iso) {
    int y, mo, d, h = 0, mi = 0, s = 0;
    char tail = 0;
    int used = 0;
    int n = std::sscanf(iso.c_str(), "%d-%d-%d%n", &y, &mo, &d, &used);
    if (n != 3) return false;
    if (iso[size_t(used)] != 0) {  // the time of day, and nothing after it
        // The extra %c catches trailing text: "T10:00:00" reads 3 items, "T10:00:00Z" reads 4 and
        // "T10:00" only 2, so just the first passes.
        n = std::sscanf(iso.c_str() + used, "T%d:%d:%d%c", &h, &mi, &s, &tail);
        if (n != 3) return false;
    }
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes kDays. All checks come before the state is touched,
    // so a rejected text leaves the clock as it was.
    if (y < 1970 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > kDays[mo - 1] || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 60)
        return false;
    S().fixed = true;
    S().base = DaysFromCivil(y, mo, d) * 86400 + h * 3600 + mi * 60 + s;
    S().setAtUnscaled = Time::unscaledTime();
    return true;
}

void Clock::UseSystemClock() { S().fixed = false; }

}  // namespace engine
