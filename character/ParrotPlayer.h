#pragma once
// The second parrot of the parrots' home: it does what the first one does. It
// stands at the first parrot's idle spot (its body a little to the side, on a
// perch), and plays the same big action, touch reaction, listening and speaking
// pose as the first whenever that one's events announce them; the perch swings
// or bounces along with the first and the fifth action.
#include "engine/core/Object.h"

class PlayerAniController;
namespace engine {
class Animator;
}

class ParrotPlayer : public engine::Component {
    ENGINE_TYPE(ParrotPlayer)
public:
    // content
    engine::Weak<PlayerAniController> playerControl;  // the first parrot; the first found when unset
    engine::Weak<engine::Animator> PlayerAni;         // the second parrot's own animator
    engine::Weak<engine::Animator> StickAni;          // the perch's

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void MoveComplete(int e);
    void TouchCall(int e);
    void ListenCall(int e);

private:
    bool Busy() const;   // a big action plays or is being entered
    engine::Weak<PlayerAniController> _listening;     // whose events it hears
};
