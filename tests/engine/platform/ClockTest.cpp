// The device clock: set from text, running on with the simulated time.
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/core/Runtime.h"

using namespace engine;

// 180 steps of 1/60 s are three seconds, which take 23:59:58 past midnight to 00:00:01. 2026 is no
// leap year, so its last day is number 365.
TEST(DeviceClock, RunsOnFromWhereItWasSetAcrossTheTurnOfTheYear) {
    RuntimeOptions o;
    o.clock = "2026-12-31T23:59:58";
    Runtime::Start(o);
    DateTime now = Clock::Now();
    EXPECT_EQ(now.ToString(), "2026-12-31T23:59:58");
    EXPECT_EQ(now.dayOfYear, 365);
    for (int i = 0; i < 180; ++i) Runtime::Get().Step(1.0 / 60);  // three seconds
    now = Clock::Now();
    EXPECT_EQ(now.ToString(), "2027-01-01T00:00:01");
    EXPECT_EQ(now.dayOfYear, 1);
    EXPECT_EQ(now.dayOfWeek, 5);  // a Friday
    Runtime::Shutdown();
}

TEST(DeviceClock, BadTextLeavesTheClockAsItWas) {
    Runtime::Start({});
    ASSERT_TRUE(Clock::Set("2024-02-29"));
    // January's 31 days and 29 in February make day 60.
    EXPECT_EQ(Clock::Now().dayOfYear, 60);
    // In turn: empty, not a date, month 13, hour 25, and a valid time with a character left over.
    for (const char* bad : {"", "tomorrow", "2026-13-01", "2026-12-24T25:00:00", "2026-12-24T10:00:00x"})
        EXPECT_FALSE(Clock::Set(bad)) << bad;
    EXPECT_EQ(Clock::Now().ToString().substr(0, 10), "2024-02-29");
    Runtime::Shutdown();
}
