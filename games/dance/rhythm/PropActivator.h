#pragma once
// Switches the stage's props on when the stage director asks: every direct child
// of its object.
#include "engine/core/Object.h"

namespace Rhythm {

class PropActivator : public engine::Component {
    ENGINE_TYPE(PropActivator)
public:
    void Awake() override;
    void ActivateProps();
};

}  // namespace Rhythm
