#pragma once
// A directional light on a scene object: it shines along its object's forward
// axis. Once a scene has Light components, they light it, only those switched on
// (so switching every one off leaves the ambient light); a scene without any is
// lit by the default light of engine/render/Renderer.h (SceneLighting).
#include "engine/core/Object.h"

namespace engine {

class Light : public Component {
    ENGINE_TYPE(Light)
public:
    // content
    float intensity = 1;  // 1: as bright as the default light's diffuse part

    void Publish(Fields& f) const override;
};

}  // namespace engine
