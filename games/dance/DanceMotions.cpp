/*
 * Builds the dancer's clips from keyed curves and wires them into one animator state machine. Move
 * composes a clip for each swipe from the shared Hold, Twice and Arms helpers, while Bounce and
 * EndPose supply the waiting loop and the final pose. Controller then gives each move a trigger, a
 * state and a way back to "Idle", and lets the flag "End" override them all. Curve times run from
 * 0 to 1 over the length of the state that plays the clip.
 */
#include "games/dance/DanceMotions.h"

#include "character/CharacterMotions.h"
#include "games/dance/DanceAction.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using P = engine::AnimatedProperty;
using DanceType = DanceAction::DanceType;

namespace {
using namespace ::DanceMotions;  // the part paths
constexpr float kMoveSeconds = 1.0f;

// Out to `peak` by a fifth of the move, held, and back by the end.
AnimationCurve Hold(float peak) { return AnimationCurve({{0, 0}, {0.2f, peak}, {0.75f, peak}, {1, 0}}); }
// Up and back twice.
AnimationCurve Twice(float peak) {
    return AnimationCurve({{0, 0}, {0.25f, peak}, {0.5f, 0}, {0.75f, peak}, {1, 0}});
}

// Arms: a positive lift raises an arm outwards on either side.
void Arms(AnimationClip& c, float left, float right) {
    // The left angle is negated to mirror the right: Arms(c, 90, 90) keys -90 and 90. A lift of 0
    // adds no curve for that arm.
    if (left != 0) c.Add(kArmL, P::RotationZ, Hold(-left));
    if (right != 0) c.Add(kArmR, P::RotationZ, Hold(right));
}

AnimationClip Move(DanceType type) {
    AnimationClip c;
    switch (type) {
        case DanceType::Up:  // a jump with both arms flung up
            c.Add(kBody, P::PositionY, Twice(0.6f));
            Arms(c, 150, 150);
            c.Add(kFootL, P::PositionY, Twice(0.15f));
            c.Add(kFootR, P::PositionY, Twice(0.15f));
            break;
        case DanceType::Down:  // a deep squat, arms out flat
            c.Add(kBody, P::PositionY, Hold(-0.35f));
            // Scale rests at 1, so these curves start and end there; Hold starts and ends at 0 and
            // would flatten the body.
            c.Add(kBody, P::ScaleY, AnimationCurve({{0, 1}, {0.2f, 0.8f}, {0.75f, 0.8f}, {1, 1}}));
            c.Add(kBody, P::ScaleX, AnimationCurve({{0, 1}, {0.2f, 1.15f}, {0.75f, 1.15f}, {1, 1}}));
            Arms(c, 90, 90);
            break;
        case DanceType::Left:  // a slide to the left, the left arm pointing the way
        case DanceType::Right: {
            // For Left, side is -1: the body goes to -0.7 and tilts 14, while the head, a child of
            // the body, tilts back by -12 and stays nearly upright.
            const float side = type == DanceType::Left ? -1.f : 1.f;
            c.Add(kBody, P::PositionX, Hold(0.7f * side));
            c.Add(kBody, P::RotationZ, Hold(-14 * side));
            c.Add(kHead, P::RotationZ, Hold(12 * side));
            Arms(c, side < 0 ? 95 : 20, side > 0 ? 95 : 20);
            break;
        }
        case DanceType::LeftDown:  // a dip down to one side, that arm reaching down, the other up
        case DanceType::RightDown: {
            const float side = type == DanceType::LeftDown ? -1.f : 1.f;
            c.Add(kBody, P::PositionX, Hold(0.45f * side));
            c.Add(kBody, P::PositionY, Hold(-0.25f));
            c.Add(kBody, P::RotationZ, Hold(-28 * side));
            Arms(c, side < 0 ? 40 : 160, side > 0 ? 40 : 160);
            c.Add(side < 0 ? kFootL : kFootR, P::PositionX, Hold(0.25f * side));
            break;
        }
    }
    c.Add(kTail, P::RotationZ, Twice(25));
    return c;
}

AnimationClip Bounce() {
    AnimationClip c = CharacterMotions::Idle();
    c.Add(kBody, P::PositionY, AnimationCurve({{0, 0}, {0.25f, 0.08f}, {0.5f, 0}, {0.75f, 0.08f}, {1, 0}}));
    c.Add(kHead, P::RotationZ, AnimationCurve({{0, 0}, {0.25f, 6}, {0.5f, 0}, {0.75f, -6}, {1, 0}}));
    return c;
}

AnimationClip EndPose() {
    AnimationClip c;
    // The last keys keep the raised values, so the pose stays once this non-looping state has run
    // out; only the body returns to 0.
    c.Add(kArmL, P::RotationZ, AnimationCurve({{0, 0}, {0.5f, -135}, {1, -135}}));
    c.Add(kArmR, P::RotationZ, AnimationCurve({{0, 0}, {0.5f, 135}, {1, 135}}));
    c.Add(kBody, P::PositionY, AnimationCurve({{0, 0}, {0.3f, 0.3f}, {0.6f, 0}, {1, 0}}));
    c.Add(kHead, P::RotationX, AnimationCurve({{0, 0}, {0.5f, -15}, {1, -15}}));
    return c;
}
}  // namespace

namespace DanceMotions {

std::shared_ptr<engine::AnimatorController> Controller() {
    // Built on the first call and shared by later callers, so a change to the returned controller
    // reaches each of them.
    static const auto controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->Bool("End");
        c->State("Idle", "Idle", 1.0f).Loop().Motion(Bounce());
        c->State("End", "End", 1.2f).Motion(EndPose());
        c->AnyState("End").When("End").Duration(0.15f);
        for (int m = 0; m < DanceAction::kMoves; ++m) {
            const DanceType type = DanceType(m);
            const char* name = DanceAction::Name(type);
            c->Trigger(name);
            c->State(name, "Dance", kMoveSeconds).Motion(Move(type));
            // ToSelf lets the same swipe restart its move midway; WhenNot keeps a late swipe from
            // breaking the end pose.
            c->AnyState(name).When(name).WhenNot("End").Duration(0.1f).ToSelf();
            c->Transition(name, "Idle").ExitTime(1).Duration(0.15f);
        }
        return c;
    }();
    return controller;
}

}  // namespace DanceMotions
