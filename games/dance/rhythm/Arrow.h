#pragma once
// One arrow of a sequence on screen: its direction waiting, or entered.
#include "engine/core/Object.h"

namespace engine::ui {
class Image;
}

namespace Rhythm {

// The directions of the arrows.
enum class ArrowOrientation { UP = 0, Down = 1, Left = 2, Right = 3 };

class Arrow : public engine::Component {
    ENGINE_TYPE(Arrow)
public:
    // content
    engine::ui::Image* _sprite = nullptr;
    // state
    ArrowOrientation _currentArrowOrientation = ArrowOrientation::UP;

    // Shows the direction waiting to be entered.
    void SetArrowSprite(ArrowOrientation orientation);
    // Shows it entered, with a small hop.
    void SetArrowHideSprite();
    void Publish(engine::Fields& f) const override;
};

// The picture of a direction, waiting ("arrow_up") or entered ("arrow_up_1").
const char* ArrowPicture(ArrowOrientation orientation, bool entered);

}  // namespace Rhythm
