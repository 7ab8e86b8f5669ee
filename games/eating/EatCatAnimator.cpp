/*
 * Builds the eating cat's animator controller: idle, an open mouth, closing on nothing, chewing
 * and five tricks. Small functions key the clips over a normalized 0 to 1, mostly with Wave and
 * Hold, and Build wires them into states. Tricks is the table behind the action states, so their
 * numbers, lengths and poses must stay in step with TrickPose. The one-shot states return to idle
 * when they finish, while the open mouth waits for a trigger.
 */
#include "games/eating/EatCatAnimator.h"

#include <cmath>

using engine::AnimationClip;
using engine::AnimationCurve;
using P = engine::AnimatedProperty;

namespace {
constexpr const char* kBody = "Body";
constexpr const char* kHead = "Body/Head";
constexpr const char* kMouth = "Body/Head/Mouth";
constexpr const char* kArmL = "Body/ArmL";
constexpr const char* kArmR = "Body/ArmR";
constexpr const char* kBelly = "Body/Belly";
constexpr const char* kTail = "Body/TailRoot";

// A wave of `n` rounds between `low` and `high`, starting and ending at `rest`.
AnimationCurve Wave(int n, float low, float high, float rest) {
    // The high value comes first, a quarter into a round, and the low one at three quarters.
    // Wave(2, -12, 12, 0) has keys 0, 12, -12, 12, -12, 0 at 0, 0.125, 0.375, 0.625, 0.875 and 1.
    AnimationCurve c;
    c.AddKey(0, rest);
    for (int i = 0; i < n; ++i) {
        float t = float(i) / float(n);
        c.AddKey(t + 0.25f / float(n), high);
        c.AddKey(t + 0.75f / float(n), low);
    }
    c.AddKey(1, rest);
    return c;
}

AnimationCurve Hold(float value) { return AnimationCurve::Constant(value); }

// Breathing, a swaying tail: the cat waits for food.
AnimationClip Idle() {
    AnimationClip c;
    c.Add(kHead, P::PositionY, Wave(1, 0, 0.03f, 0));
    // Scale curves rest at 1, the normal size, where position and rotation curves rest at 0.
    c.Add(kBody, P::ScaleY, Wave(1, 1, 1.02f, 1));
    c.Add(kTail, P::RotationZ, Wave(2, -12, 12, 0));
    return c;
}

// Mouth wide, head forward, arms up: waiting for the bite.
AnimationClip Open() {
    AnimationClip c;
    c.Add(kMouth, P::ScaleY, Hold(5));
    c.Add(kMouth, P::ScaleX, Hold(1.6f));
    c.Add(kHead, P::PositionZ, Hold(-0.08f));
    c.Add(kHead, P::PositionY, Wave(2, 0, 0.04f, 0));
    c.Add(kArmL, P::RotationZ, Hold(-50));
    c.Add(kArmR, P::RotationZ, Hold(50));
    return c;
}

// The mouth shuts on nothing: a little shake of the head.
AnimationClip CloseNull() {
    AnimationClip c;
    // Starts at 5, the scale that Open holds, so the mouth closes from where it was. It is shut
    // after a quarter of the 0.6-second state, or 0.15 seconds.
    c.Add(kMouth, P::ScaleY, AnimationCurve({{0, 5}, {0.25f, 1}, {1, 1}}));
    c.Add(kHead, P::RotationY, Wave(2, -15, 15, 0));
    return c;
}

// Chewing with bulging cheeks, a happy belly pat.
AnimationClip Chew() {
    AnimationClip c;
    // Starts and ends at 5 to pick up from the open mouth; the bites between swing from 3 to 1.
    c.Add(kMouth, P::ScaleY, Wave(4, 1, 3, 5));
    c.Add(kHead, P::ScaleX, Wave(4, 1, 1.06f, 1));
    c.Add(kHead, P::RotationZ, Wave(2, -6, 6, 0));
    c.Add(kArmR, P::RotationX, Wave(3, 0, -35, 0));
    c.Add(kBelly, P::ScaleZ, Wave(2, 1, 1.25f, 1));
    return c;
}

AnimationClip TrickPose(int number) {
    AnimationClip c;
    switch (number) {
        case 1:  // bib on: spoonfuls, chewing
            c.Add(kArmR, P::RotationX, Wave(3, 0, -80, 0));
            c.Add(kMouth, P::ScaleY, Wave(6, 1, 3.5f, 1));
            c.Add(kHead, P::PositionY, Wave(3, 0, -0.05f, 0));
            break;
        case 2:  // a plate spun on the head: arms out, swaying to keep it up
            c.Add(kArmL, P::RotationZ, Hold(-80));
            c.Add(kArmR, P::RotationZ, Hold(80));
            c.Add(kBody, P::RotationZ, Wave(3, -8, 8, 0));
            // Low and high are swapped against the body's wave, so the head leans the other way:
            // -6 when the body is at 8. That keeps the plate closer to level.
            c.Add(kHead, P::RotationZ, Wave(3, 6, -6, 0));
            break;
        case 3:  // party hat: a hopping dance
            c.Add(kBody, P::PositionY, Wave(4, 0, 0.3f, 0));
            c.Add(kBody, P::RotationY, Wave(2, -25, 25, 0));
            c.Add(kArmL, P::RotationZ, Wave(4, -20, -120, 0));
            c.Add(kArmR, P::RotationZ, Wave(4, 20, 120, 0));
            break;
        case 4:  // a big burp: belly out, head back, mouth round
            // Belly, head and mouth height share the same key times, so they swell and settle
            // together: held from 0.6 to 1.4 seconds in the 2-second state.
            c.Add(kBelly, P::ScaleZ, AnimationCurve({{0, 1}, {0.3f, 1.8f}, {0.7f, 1.8f}, {1, 1}}));
            c.Add(kHead, P::RotationX, AnimationCurve({{0, 0}, {0.3f, -25}, {0.7f, -25}, {1, 0}}));
            c.Add(kMouth, P::ScaleY, AnimationCurve({{0, 1}, {0.3f, 4}, {0.7f, 4}, {1, 1}}));
            c.Add(kMouth, P::ScaleX, AnimationCurve({{0, 1}, {0.3f, 0.8f}, {1, 1}}));
            break;
        // Serves trick 5 and also any number without a case of its own, so a new trick shows the
        // lollipop pose until it gets one.
        default:  // a lollipop: the paw at the mouth, licking
            c.Add(kArmR, P::RotationX, AnimationCurve({{0, 0}, {0.15f, -95}, {0.85f, -95}, {1, 0}}));
            c.Add(kMouth, P::ScaleY, Wave(5, 1, 2.5f, 1));
            c.Add(kHead, P::RotationZ, Wave(5, -5, 8, 0));
            break;
    }
    return c;
}
}  // namespace

namespace EatCatAnimator {

const std::vector<Trick>& Tricks() {
    static const std::vector<Trick> tricks = {
        {1, "Bib", 3}, {2, "Plate", 3}, {3, "Party", 3}, {4, "Burp", 2}, {5, "Lolly", 3},
    };
    return tricks;
}

std::shared_ptr<engine::AnimatorController> Build() {
    // Made anew on each call, so every caller has its own controller.
    auto c = std::make_shared<engine::AnimatorController>();
    // ActionType picks the trick when EnterAction fires, so it has to hold the trick's number by
    // then; a value outside the table matches no action state.
    c->Trigger("Open").Trigger("CloseNull").Trigger("CloseEat").Trigger("EnterAction").Int("ActionType");
    c->State("idle", "Idle", 2.4f).Loop().Motion(Idle());
    c->State("open", "Open", 1).Loop().Motion(Open());
    c->State("closeNull", "Idle", 0.6f).Motion(CloseNull());
    c->State("eat", "Eat", 1.6f).Motion(Chew());
    c->AnyState("open").When("Open").Duration(0.1f);
    // Only the open state leads here, so closing on nothing needs an open mouth first. Eating and
    // the tricks can start from any state.
    c->Transition("open", "closeNull").When("CloseNull").Duration(0.1f);
    c->Transition("closeNull", "idle").ExitTime(1).Duration(0.15f);
    c->AnyState("eat").When("CloseEat").Duration(0.05f);
    c->Transition("eat", "idle").ExitTime(1).Duration(0.2f);
    for (const Trick& t : Tricks()) {
        const std::string state = "action" + std::to_string(t.number);
        c->State(state, "Action_" + std::to_string(t.number), t.seconds).Motion(TrickPose(t.number));
        // Each trick listens to the same trigger and differs only in the number it compares: with
        // ActionType at 3, only action3 is entered.
        c->AnyState(state).When("EnterAction").Equals("ActionType", t.number).Duration(0.15f);
        c->Transition(state, "idle").ExitTime(1).Duration(0.2f);
    }
    return c;
}

}  // namespace EatCatAnimator
