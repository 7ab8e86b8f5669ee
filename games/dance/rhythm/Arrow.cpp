/*
 * Switches one arrow's picture between waiting and entered. SetArrowHideSprite reuses the
 * direction that SetArrowSprite stored, so an arrow has to be set before it is entered.
 */
#include "games/dance/rhythm/Arrow.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Rhythm {

const char* ArrowPicture(ArrowOrientation orientation, bool entered) {
    static const char* const waiting[] = {"arrow_up", "arrow_down", "arrow_left", "arrow_right"};
    static const char* const done[] = {"arrow_up_1", "arrow_down_1", "arrow_left_1", "arrow_right_1"};
    const int i = int(orientation);
    // A value outside 0 to 3 gives an empty name instead of reading past the four-entry tables.
    if (i < 0 || i > 3) return "";
    return entered ? done[i] : waiting[i];
}

void Arrow::SetArrowSprite(ArrowOrientation orientation) {
    _currentArrowOrientation = orientation;
    if (_sprite) _sprite->sprite = ArrowPicture(orientation, false);
    transform().localScale = {1, 1, 1};
}

void Arrow::SetArrowHideSprite() {
    if (_sprite) _sprite->sprite = ArrowPicture(_currentArrowOrientation, true);
    // The hop starts at 1.3 times the size and eases back to 1 within 0.2 seconds.
    transform().localScale = {1.3f, 1.3f, 1};
    Tween::Scale(transform(), {1, 1, 1}, 0.2f).SetEase(Ease::OutQuad);
}

void Arrow::Publish(Fields& f) const {
    f.Add("_sprite", _sprite ? _sprite->sprite : std::string());
    f.Add("_currentArrowOrientation", int(_currentArrowOrientation));
}

}  // namespace Rhythm
