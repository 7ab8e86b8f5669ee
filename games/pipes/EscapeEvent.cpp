/*
 * Watches for the Escape key each frame and passes a press to every visible dialog in the way that
 * dialog closes, or to escapeEvent if none was visible.
 */
#include "games/pipes/EscapeEvent.h"

#include "engine/input/Input.h"
#include "games/pipes/Dialog.h"
#include "games/pipes/GameManager.h"
#include "games/pipes/UIEvents.h"
#include "games/pipes/WinDialog.h"

namespace Pipes {

void EscapeEvent::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    bool closed = false;
    auto* game = GameManager::instance;
    for (Dialog* d : engine::GameObject::FindObjectsOfType<Dialog>()) {
        if (!d->visible) continue;
        closed = true;
        const std::string& name = d->gameObject().name;
        // Resume also restarts the timer and sets isRunning; a plain Hide would leave play
        // stopped.
        if (name == "PauseDialog" && game) game->Resume();
        else if (game && d == game->increaseTimeDialog && UIEvents::instance)
            UIEvents::instance->IncreaseTimeDialogEvent("NoButton");
        else if (game && d == game->noConnectionDialog && UIEvents::instance)
            UIEvents::instance->CloseNoConnectionDialog();
        else d->Hide(true);
    }
    if (!closed && escapeEvent) escapeEvent();
}

}  // namespace Pipes
