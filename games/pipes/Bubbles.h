#pragma once
// Bubbles that rise slowly behind every screen of the puzzle: a canvas of its
// own drawn under the screens' canvases, kept across scene loads; a later
// copy removes itself. The screens show the camera's colour behind it.
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UI.h"

namespace Pipes {

class Bubbles : public engine::Component {
    ENGINE_TYPE(Bubbles)
public:
    // content
    int count = 14;                  // bubbles on screen
    float riseSpeed = 60;            // canvas units per second at size 1
    std::string sprite = "Circle";   // the bubble's picture
    // the live decoration
    static inline Bubbles* instance = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Publish(engine::Fields& f) const override;

private:
    std::vector<engine::ui::Image*> _bubbles;
};

}  // namespace Pipes
