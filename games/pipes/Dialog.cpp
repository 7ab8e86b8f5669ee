/*
 * Switches a dialog's content together with the shared backdrop and keeps `visible` in step, which
 * EscapeEvent reads to find open dialogs.
 */
#include "games/pipes/Dialog.h"

#include "games/pipes/AudioClips.h"
#include "games/pipes/BlackArea.h"

namespace Pipes {

void Dialog::Start() {
    // A Show that came before Start has already set `visible`, and its content must stay on.
    if (!visible && content) content->SetActive(false);
}

void Dialog::Show(bool playClickSFX) {
    if (playClickSFX) PlayClick();
    BlackArea::Show();
    if (content) content->SetActive(true);
    visible = true;
}

void Dialog::Hide(bool playClickSFX) {
    if (playClickSFX) PlayClick();
    BlackArea::Hide();
    if (content) content->SetActive(false);
    visible = false;
}

void Dialog::Publish(engine::Fields& f) const { f.Add("visible", visible); }

Dialog* FindDialog(const char* name) {
    auto* go = engine::GameObject::Find(name);
    return go ? go->GetComponent<Dialog>() : nullptr;
}

}  // namespace Pipes
