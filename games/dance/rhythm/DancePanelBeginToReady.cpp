/*
 * Fades a backdrop in and then switches its own object off, ready to be started again.
 */
#include "games/dance/rhythm/DancePanelBeginToReady.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Rhythm {

void DancePanelBeginToReady::Awake() { Bind("EndAnimation", &DancePanelBeginToReady::EndAnimation); }

void DancePanelBeginToReady::StartToReady() {
    gameObject().SetActive(true);
    if (!_panel_bg) return;
    ui::Widget* bg = _panel_bg;
    Color from = bg->color, to = bg->color;
    from.a = 0;
    to.a = 0.85f;
    // Written at once, so the backdrop doesn't show the 0.85 left by an earlier run before the
    // tween's first step. The fade changes the alpha alone; red, green and blue are the same at
    // both ends.
    bg->color = from;
    Tween::Colour(bg->gameObject(), from, to, kFade, [bg](Color c) { bg->color = c; })
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { EndAnimation(); });
}

void DancePanelBeginToReady::EndAnimation() { gameObject().SetActive(false); }

// How far the backdrop has faded in.
void DancePanelBeginToReady::Publish(Fields& f) const { f.Add("_panel_bg.alpha", _panel_bg ? _panel_bg->color.a : 0.f); }

}  // namespace Rhythm
