#pragma once
// Removes its own object `time` seconds after it starts (a dropped star's copy).
#include "engine/core/Object.h"

namespace Pipes {

class Destroy : public engine::Component {
    ENGINE_TYPE(Destroy)
public:
    // content
    float time = 0;    // seconds from its start

    void Start() override;
};

}  // namespace Pipes
