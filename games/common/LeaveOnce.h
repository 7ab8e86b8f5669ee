#pragma once
// Leaving a mini-game once: the first call starts the way out (through an
// interstitial when the ad service is there, at once without it); later calls,
// from a second tap or the back key, do nothing. Offered, not imposed: a game
// that leaves at once or elsewhere does so itself.
#include <string>

class LeaveOnce {
public:
    // Leaves to the mini-game selector; false when already leaving.
    bool ToSelector();
    // Leaves to `scene`; false when already leaving.
    bool To(const std::string& scene);
    bool leaving() const { return _leaving; }

private:
    bool _leaving = false;
};
