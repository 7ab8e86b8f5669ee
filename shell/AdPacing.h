#pragma once
// How often ads are tried between the things a child asks for. Each helper
// decides, from the run's counters in PlayerPrefsKey and the ad service, whether
// an ad comes first; what to do next runs once, at once or when the ad is over.
// A callback whose owner has been destroyed meanwhile is not run.
#include <functional>

namespace engine {
class Object;
}

namespace AdPacing {

// One press of a character's action button in the home scene: every few presses
// an interstitial (or, when none is ready, a video) plays before the action, the
// gap growing after each ad; from a gap of 20 on, no ad is tried for the run.
void RunActionPacing(const engine::Object* owner, std::function<void()> playAction);

// One start of the rampage scene: from the second start on, every second start
// shows an interstitial (or a video) before the controls; a start at which an ad
// was due but none was ready leaves the next start due again.
void RunDestroyAdsPacing(const engine::Object* owner, std::function<void()> showControls);

}  // namespace AdPacing
