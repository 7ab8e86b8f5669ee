#pragma once
// Gives its object's material a random opaque colour when the scene starts.
#include "engine/core/Object.h"

namespace Park {

class RandomColor : public engine::Component {
    ENGINE_TYPE(RandomColor)
public:
    void Start() override;
};

}  // namespace Park
