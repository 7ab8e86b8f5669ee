/*
 * Compares game times: after closing at 10.0, 10.4 is blocked and 10.5 is not.
 */
#include "shell/MenuGuard.h"

#include "engine/core/Time.h"
#include "shell/PlayerPrefsKey.h"

namespace MenuGuard {
bool Blocked() { return engine::Time::time() - double(PlayerPrefsKey::MoreCloseTime) < 0.5; }
}  // namespace MenuGuard
