#pragma once
// Lets an animation state's events set its animator's triggers and bools by name.
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class AnimationEvent : public engine::Component {
    ENGINE_TYPE(AnimationEvent)
public:
    // content
    engine::Weak<engine::Animator> animator;  // the one on this object when unset

    AnimationEvent();
    void Awake() override;

    void EventCallTrigger(const std::string& name);
    // Sets the bool `name` to true.
    void EventCallBool(const std::string& name);
};
