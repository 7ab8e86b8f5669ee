/*
 * Both ways into play end in StartPlay, which sets isRunning and runs the Timer together. The
 * delayed way calls HideHint by name, so it relies on the Bind made in Awake.
 */
#include "games/pipes/Hint.h"

#include "games/pipes/GameManager.h"
#include "games/pipes/TableLevel.h"
#include "games/pipes/Timer.h"

namespace Pipes {

namespace {
void StartPlay() {
    auto* game = GameManager::instance;
    if (!game || game->solved) return;
    game->isRunning = true;
    if (Timer::instance) Timer::instance->Run();
}
}  // namespace

void Hint::Start() {
    if (TableLevel::selectedLevel.ID == 1) {
        if (animator) animator->SetActive(true);
        Invoke("HideHint", 3);
    } else {
        if (animator) animator->SetActive(false);
        StartPlay();
    }
}

void Hint::HideHint() {
    if (animator) animator->SetActive(false);
    StartPlay();
}

}  // namespace Pipes
