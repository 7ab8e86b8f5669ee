#pragma once
// A random background: when its object is created, one of `backgrounds`, picked
// uniformly, goes on the renderer; without a renderer or pictures it warns
// "[BGManager] Missing background or no sprites assigned!" and does nothing else.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

class BGManager : public engine::Component {
    ENGINE_TYPE(BGManager)
public:
    // content
    std::vector<std::string> backgrounds;               // pictures by sprite name
    engine::SpriteRenderer* backgroundRenderer = nullptr;
    // state
    std::string shown;  // the picture put on the renderer ("" : none)

    void Awake() override;
    void Publish(engine::Fields& f) const override;
};
