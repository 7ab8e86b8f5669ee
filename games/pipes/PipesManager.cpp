/*
 * Keeps the first catalogue alive across scenes; a later copy destroys itself and leaves the
 * shared pointer alone.
 */
#include "games/pipes/PipesManager.h"

namespace Pipes {

void PipesManager::Awake() {
    if (instance && instance != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void PipesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Pipes
