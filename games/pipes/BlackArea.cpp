/*
 * Shows and hides the dialogs' backdrop through static calls that act on the first instance to
 * wake, and do nothing without one.
 */
#include "games/pipes/BlackArea.h"

#include "engine/ui/UI.h"

namespace Pipes {

namespace {
void SetShown(bool on) {
    if (!BlackArea::instance) return;
    // The widget is switched, not the object, because OnEnable hides the backdrop again.
    if (auto* w = BlackArea::instance->GetComponent<engine::ui::Widget>()) {
        w->SetEnabled(on);
    }
}
}  // namespace

void BlackArea::Awake() {
    if (!instance) instance = this;
}

void BlackArea::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BlackArea::Show() { SetShown(true); }
void BlackArea::Hide() { SetShown(false); }

void BlackArea::Publish(engine::Fields& f) const {
    auto* w = GetComponent<engine::ui::Widget>();
    f.Add("Running", w && w->enabled());
}

}  // namespace Pipes
