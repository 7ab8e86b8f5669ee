#pragma once
// Text standing in the 3D scene (numbers on cards, level titles): drawn in the
// object's x-y plane, read from the -z side, with the sprites by sortingOrder.
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextMesh : public Component {
    ENGINE_TYPE(TextMesh)
public:
    // Which point of the text block sits at the object's position.
    enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                        LowerLeft, LowerCenter, LowerRight };
    enum class Alignment { Left, Center, Right };
    // content
    std::string text;
    Color color = Color::white();
    int fontSize = 10;                    // one line is fontSize * characterSize / 10 world units high
    float characterSize = 1;
    Anchor anchor = Anchor::MiddleCenter;
    Alignment alignment = Alignment::Center;  // of the lines within the block
    bool bold = false;
    int sortingOrder = 0;
    bool visible = true;

    // World units from one line to the next, before the object's scale.
    float lineHeight() const { return float(fontSize) * characterSize / 10.f; }
    void Publish(Fields& f) const override;
};

}  // namespace engine
