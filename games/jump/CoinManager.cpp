/*
 * Keeps the run's coin count reachable through a static weak handle, which Awake sets and a
 * runtime reset clears.
 */
#include "games/jump/CoinManager.h"

#include "engine/core/Runtime.h"

using namespace engine;

namespace GameJump {

namespace {
const bool registered = (Runtime::OnReset([] { CoinManager::Instance.reset(); }), true);
}

Weak<CoinManager> CoinManager::Instance;

void CoinManager::Awake() {
    (void)registered;
    Instance = this;
}

void CoinManager::Publish(Fields& f) const { f.Add("Coins", Coins); }

}  // namespace GameJump
