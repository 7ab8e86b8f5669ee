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
    bg->color = from;
    Tween::Colour(bg->gameObject(), from, to, kFade, [bg](Color c) { bg->color = c; })
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { EndAnimation(); });
}

void DancePanelBeginToReady::EndAnimation() { gameObject().SetActive(false); }

}  // namespace Rhythm
