#pragma once
// The random-input soak: a child's hands on the app. It starts the app in its
// start scene, then in every scene of the app directly, and feeds random taps
// (mostly on visible buttons, so it travels), presses, drags, swipes, several
// fingers at once, the back key, sounds for the microphone, clock jumps and
// waits. After every event it checks that nothing went wrong; the same seed
// replays the same events.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "app/Startup.h"

namespace Monkey {

struct Settings {
    Startup::Options start;   // the app, its data folder, the seed (0: from the clock)
    long long events = 1000;  // events in all, over every start
    double frameTime = 1.0 / 60;
    double slowFrameSeconds = 1;  // machine time over which a frame is reported
};

// Runs the soak, printing a summary on `out`; 0 when nothing failed, 1 when something did, 2 when it
// could not start (why, on `errors`, as one "chatty: ..." line like every other start error).
int Run(Settings settings, std::ostream& out, std::ostream& errors);

}  // namespace Monkey
