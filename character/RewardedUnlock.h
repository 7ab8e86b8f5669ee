#pragma once
// What the home's extra buttons share: a press counts only once the character
// has entered, and a rewarded ad is asked for only through the live ad service
// (without one, none is ever ready). A callback whose owner has gone meanwhile
// (the child left the home) is not run.
#include <functional>

#include "ads/AdTypes.h"

namespace engine {
class Component;
}
class PlayerAniController;

namespace RewardedUnlock {

// The character is still entering (its state is tagged "EnterGame"): presses are ignored.
bool IsEntering(const PlayerAniController* character);
// A rewarded ad is ready in the live ad service; false without one.
bool RewardedReady();
// Shows a rewarded ad when one is ready; `onResult` gets its result unless `owner` is
// destroyed first. False when none was shown (and `onResult` is not called).
bool Show(const engine::Component& owner, std::function<void(ShowResult)> onResult);
// Hides the banner when there is an ad service.
void HideBanner();

}  // namespace RewardedUnlock
