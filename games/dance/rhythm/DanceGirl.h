#pragma once
// The dancer: the controller's states played on its animator, a miss reaction
// after which the dance picks up where it was, and a dance that starts again
// from there when it runs out.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/dance/rhythm/DanceControl.h"

namespace engine {
class Animator;
}

namespace Rhythm {

class DanceGirl : public engine::Component {
    ENGINE_TYPE(DanceGirl)
public:
    static constexpr float kReadyDelay = 1.5f;  // seconds from start to the ready pose

    // content
    engine::Animator* _dancegirl = nullptr;
    // state
    DanceControl* _dancetontrol = nullptr;          // found in the scene
    std::string _current_ani_name = "DanceBegin";   // the state the dancer is meant to be in
    float _current_normaltime = 0;                  // where the dance was at the last miss

    void Awake() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void SetGirlDanceAnimation(DanceControl::DanceState state);
    void PlayMiss();
    // True once the current animation has reached its end.
    bool IsAnimationPlaying() const;

private:
    void Trigger(const std::string& name);
    engine::Routine ReadyLater();
};

}  // namespace Rhythm
