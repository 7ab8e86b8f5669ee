/*
 * Builds the clips that move a character, as curves over a time from 0 to 1 on paths of the body
 * skeleton. The helpers make the recurring shapes (swings, bumps, raised arms, squashes), and the
 * public functions lay them on parts, with hand-set keys where moments have to coincide. Positions
 * and rotations rest at 0 and scales at 1, so a curve must end there if its part is to come back
 * to rest. No clip sets the same property of a part twice, and each call returns a new clip, so
 * nothing is shared between them.
 */
#include "character/CharacterMotions.h"

#include <initializer_list>
#include <vector>

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Keyframe;
using P = engine::AnimatedProperty;

namespace {
// Paths from the character's object down to the part. They must match the names the body is built
// with: a part renamed there has to be renamed here too.
constexpr const char* kBody = "Body";
constexpr const char* kHead = "Body/Head";
constexpr const char* kEarL = "Body/Head/EarL";
constexpr const char* kEarR = "Body/Head/EarR";
constexpr const char* kMouth = "Body/Head/Mouth";
constexpr const char* kArmL = "Body/ArmL";
constexpr const char* kArmR = "Body/ArmR";
constexpr const char* kFootL = "Body/LeftFeet";
constexpr const char* kFootR = "Body/RightFeet";
constexpr const char* kTail = "Body/TailRoot";
constexpr const char* kLegs = "Body/Leg";
constexpr const char* kBelly = "Body/Belly";

// `cycles` swings between +amplitude and -amplitude around `base`, back at base at both ends.
AnimationCurve Swing(float amplitude, int cycles, float base = 0) {
    // Four keys to a cycle plus a closing one: Swing(12, 1) gives 0, 12, 0, -12, 0 at 0, 0.25,
    // 0.5, 0.75 and 1. `cycles` must be at least 1, since the key times divide by the step count.
    // A negative amplitude starts the swing the other way.
    AnimationCurve c;
    int steps = cycles * 4;
    for (int i = 0; i <= steps; ++i) {
        float v = (i % 4 == 1) ? amplitude : (i % 4 == 3) ? -amplitude : 0.f;
        c.AddKey(float(i) / float(steps), base + v);
    }
    return c;
}

// `count` bumps from base up to base + height and back.
AnimationCurve Bumps(float height, int count, float base = 0) {
    // Odd keys are peaks, even keys the base: Bumps(0.2, 1) is 0, 0.2, 0 at 0, 0.5 and 1. A
    // negative height makes dips. `count` must be at least 1, as in Swing.
    AnimationCurve c;
    for (int i = 0; i <= count * 2; ++i) c.AddKey(float(i) / float(count * 2), base + (i % 2 ? height : 0.f));
    return c;
}

AnimationCurve Keys(std::initializer_list<Keyframe> keys) { return AnimationCurve(keys); }
AnimationCurve Constant(float value) { return AnimationCurve::Constant(value); }

// The arm's raise about the shoulder: positive lifts it outwards.
void Wave(AnimationClip& c, const char* arm, float lift, int waves) {
    // Lifting outwards takes opposite signs at the two shoulders, so the left arm's curve is
    // mirrored. Any path other than kArmL counts as the right arm.
    float side = std::string(arm) == kArmL ? -1.f : 1.f;
    AnimationCurve curve;
    // Up by 0.15, then `waves` dips of 40 degrees until 0.85, and down again at 1. A lift of 120
    // with two waves runs 120, 80, 120, 80, 120 at 0.15, 0.325, 0.5, 0.675 and 0.85.
    curve.AddKey(0, 0);
    curve.AddKey(0.15f, lift * side);
    for (int i = 0; i < waves * 2; ++i)
        curve.AddKey(0.15f + 0.7f * float(i + 1) / float(waves * 2), (lift + (i % 2 ? 0.f : -40.f)) * side);
    curve.AddKey(1, 0);
    c.Add(arm, P::RotationZ, curve);
}

// Flattens a part `count` times and widens it on the other two axes by 0.7 of the amount, which
// roughly keeps its volume: 0.25 gives 0.75 high and 1.175 wide and deep. All three scale curves
// of the part are taken, so a caller must not add another.
void Squash(AnimationClip& c, const char* part, float amount, int count) {
    c.Add(part, P::ScaleY, Bumps(-amount, count, 1));
    c.Add(part, P::ScaleX, Bumps(amount * 0.7f, count, 1));
    c.Add(part, P::ScaleZ, Bumps(amount * 0.7f, count, 1));
}

// Height and squash share the count and so peak together. Assigning the result replaces whatever a
// clip held, so an action built on it adds its own curves afterwards.
AnimationClip Hops(int count, float height) {
    AnimationClip c;
    c.Add(kBody, P::PositionY, Bumps(height, count));
    Squash(c, kBody, 0.08f, count);
    return c;
}
}  // namespace

namespace CharacterMotions {

AnimationClip Idle() {
    AnimationClip c;
    c.Add(kBody, P::ScaleY, Bumps(0.025f, 1, 1));
    c.Add(kTail, P::RotationZ, Swing(12, 1));
    c.Add(kHead, P::RotationZ, Swing(3, 1));
    return c;
}

AnimationClip Enter() {
    AnimationClip c;
    // The first landing is at 0.25 and the squash below is deepest at 0.27, just after it; the two
    // sets of times belong together.
    c.Add(kBody, P::PositionY, Keys({{0, 1.5f}, {0.25f, 0}, {0.4f, 0.3f}, {0.55f, 0}}));
    c.Add(kBody, P::ScaleY, Keys({{0.2f, 1}, {0.27f, 0.8f}, {0.35f, 1}}));
    Wave(c, kArmR, 130, 2);
    return c;
}

AnimationClip Listen() {
    AnimationClip c;
    // A held pose: the head ends at the 14 it began with, so a repeat joins up without a jump.
    c.Add(kHead, P::RotationZ, Keys({{0, 14}, {0.5f, 18}, {1, 14}}));
    c.Add(kHead, P::RotationX, Constant(-6));
    c.Add(kEarL, P::RotationX, Constant(-20));
    c.Add(kEarR, P::RotationX, Constant(-20));
    c.Add(kArmR, P::RotationZ, Constant(60));
    return c;
}

AnimationClip Talk() {
    AnimationClip c;
    c.Add(kMouth, P::ScaleY, Keys({{0, 1}, {0.15f, 3.5f}, {0.35f, 1.4f}, {0.55f, 4}, {0.8f, 1.2f}, {1, 1}}));
    c.Add(kMouth, P::ScaleX, Keys({{0, 1}, {0.15f, 0.8f}, {0.55f, 0.75f}, {1, 1}}));
    // The five control points of the mouth shapes move forward in turn.
    const char* nodes[5] = {"nodeA", "nodeE", "nodeI", "nodeO", "nodeU"};
    for (int i = 0; i < 5; ++i) {
        // Peaks come 0.18 apart and reach 0.1 to either side: nodeA moves from 0 to 0.2, nodeE
        // from 0.18 to 0.38, and nodeU ends at 0.92, still inside the clip.
        float at = 0.1f + 0.18f * float(i);
        c.Add(std::string(kMouth) + "/" + nodes[i], P::PositionZ,
              Keys({{at - 0.1f, 0}, {at, 1}, {at + 0.1f, 0}}));
    }
    c.Add(kHead, P::PositionY, Bumps(0.04f, 2));
    c.Add(kBody, P::RotationZ, Swing(3, 1));
    return c;
}

AnimationClip HeadDuck() {
    AnimationClip c;
    // All five curves reach their extreme at 0.3, so a change of that time has to be made in each.
    // The ears roll with opposite signs to mirror each other.
    c.Add(kHead, P::PositionY, Keys({{0, 0}, {0.3f, -0.18f}, {1, 0}}));
    c.Add(kHead, P::ScaleY, Keys({{0, 1}, {0.3f, 0.8f}, {1, 1}}));
    c.Add(kHead, P::ScaleX, Keys({{0, 1}, {0.3f, 1.12f}, {1, 1}}));
    c.Add(kEarL, P::RotationZ, Keys({{0, 0}, {0.3f, 35}, {1, 0}}));
    c.Add(kEarR, P::RotationZ, Keys({{0, 0}, {0.3f, -35}, {1, 0}}));
    return c;
}

AnimationClip HeadShake() {
    AnimationClip c;
    c.Add(kHead, P::RotationY, Swing(25, 3));
    c.Add(kHead, P::RotationZ, Swing(8, 2));
    return c;
}

AnimationClip BellyWobble() {
    AnimationClip c;
    Squash(c, kBody, 0.14f, 3);
    // The belly hangs below the body, so the scales multiply: at a peak 1.2 times 1.098 makes it
    // about 1.32 times as wide. The same count of 3 keeps both in step.
    c.Add(kBelly, P::ScaleX, Bumps(0.2f, 3, 1));
    Wave(c, kArmL, 70, 1);
    Wave(c, kArmR, 70, 1);
    return c;
}

AnimationClip FootLift(bool left) {
    AnimationClip c;
    const char* foot = left ? kFootL : kFootR;
    c.Add(foot, P::PositionY, Keys({{0, 0}, {0.25f, 0.45f}, {0.75f, 0.45f}, {1, 0}}));
    c.Add(foot, P::RotationX, Keys({{0, 0}, {0.25f, -35}, {0.5f, -10}, {0.75f, -35}, {1, 0}}));
    // The lean takes its sign from the foot and is held from 0.25 to 0.75, just as long as the
    // foot is up.
    c.Add(kBody, P::RotationZ, Keys({{0, 0}, {0.25f, left ? -10.f : 10.f}, {0.75f, left ? -10.f : 10.f}, {1, 0}}));
    return c;
}

AnimationClip Turn(bool left) {
    AnimationClip c;
    float sign = left ? 1.f : -1.f;
    // A full turn ends at 360, which looks the same as 0, so the return to the rest pose shows no
    // jump.
    c.Add(kBody, P::RotationY, Keys({{0, 0}, {0.5f, 180 * sign}, {1, 360 * sign}}));
    c.Add(kBody, P::PositionY, Bumps(0.2f, 1));
    Wave(c, kArmL, 60, 1);
    Wave(c, kArmR, 60, 1);
    return c;
}

AnimationClip JumpUp() {
    AnimationClip c;
    // Crouch at 0.15, stretch at 0.3 on the way up, landing at 0.85 into a second squash. Wave has
    // the arms raised between the same 0.15 and 0.85.
    c.Add(kBody, P::PositionY, Keys({{0, 0}, {0.15f, -0.1f}, {0.5f, 1.3f}, {0.85f, 0}, {1, 0}}));
    c.Add(kBody, P::ScaleY, Keys({{0, 1}, {0.15f, 0.8f}, {0.3f, 1.15f}, {0.85f, 0.85f}, {1, 1}}));
    Wave(c, kArmL, 150, 1);
    Wave(c, kArmR, 150, 1);
    return c;
}

AnimationClip TailWag(bool legs) {
    AnimationClip c;
    c.Add(kTail, P::RotationZ, Swing(35, 3));
    c.Add(kTail, P::RotationY, Swing(25, 3));
    if (legs) c.Add(kLegs, P::RotationX, Swing(25, 3));
    c.Add(kBody, P::RotationY, Keys({{0, 0}, {0.2f, -25}, {0.8f, -25}, {1, 0}}));
    // The head turns against the body: 40 on top of the body's -25 leaves it at 15 to the other
    // side.
    c.Add(kHead, P::RotationY, Keys({{0, 0}, {0.2f, 40}, {0.8f, 40}, {1, 0}}));
    return c;
}

AnimationClip FallOver() {
    AnimationClip c;
    // Two sways, over to 88 by 0.4, lying until 0.75, upright at 0.95. The shifts in Y and X below
    // share the times from 0.4 on; with different ones the body would slide or float as it tips.
    c.Add(kBody, P::RotationZ, Keys({{0, 0}, {0.1f, -12}, {0.2f, 12}, {0.4f, 88}, {0.75f, 88}, {0.95f, 0}}));
    c.Add(kBody, P::PositionY, Keys({{0.3f, 0}, {0.4f, 0.45f}, {0.75f, 0.45f}, {0.95f, 0}}));
    c.Add(kBody, P::PositionX, Keys({{0.3f, 0}, {0.4f, -0.7f}, {0.75f, -0.7f}, {0.95f, 0}}));
    c.Add(kHead, P::RotationZ, Keys({{0, 0}, {0.45f, 10}, {0.55f, -10}, {0.65f, 10}, {0.75f, 0}}));
    c.Add(kArmL, P::RotationZ, Keys({{0.35f, 0}, {0.45f, -100}, {0.75f, -100}, {0.95f, 0}}));
    c.Add(kArmR, P::RotationZ, Keys({{0.35f, 0}, {0.45f, 100}, {0.75f, 100}, {0.95f, 0}}));
    return c;
}

AnimationClip Action(int number, int phase) {
    AnimationClip c;
    // `number` picks the motion and `phase` varies it. A number without a case of its own gets the
    // small cheer of the default, so the clip is never empty.
    switch (number) {
        case 1:  // a laugh: bouncing with the arms up, then a belly wobble
            // Phase 1 hops three times, phase 2 twice but only 0.1 high, and the others twice at
            // 0.25.
            c = Hops(phase == 1 ? 3 : 2, phase == 2 ? 0.1f : 0.25f);
            Wave(c, kArmL, 120, 2);
            Wave(c, kArmR, 120, 2);
            c.Add(kHead, P::RotationX, Swing(10, 3, -10));
            break;
        case 2:  // singing: swaying from side to side
            c.Add(kBody, P::RotationZ, Swing(12, 2));
            c.Add(kHead, P::RotationZ, Swing(15, 2));
            c.Add(kMouth, P::ScaleY, Bumps(2.5f, 4, 1));
            Wave(c, phase % 2 ? kArmL : kArmR, 110, 2);
            break;
        case 3:  // sleepy: the head droops, the body sinks and breathes slowly
            // Phase 2 brings head and body back to rest; the other phases end drooping, at 25 and
            // 0.9.
            c.Add(kHead, P::RotationX, Keys({{0, 0}, {0.3f, 25}, {0.7f, 25}, {1, phase == 2 ? 0.f : 25.f}}));
            c.Add(kBody, P::ScaleY, Keys({{0, 1}, {0.3f, 0.9f}, {0.5f, 0.93f}, {0.7f, 0.9f}, {1, phase == 2 ? 1.f : 0.9f}}));
            c.Add(kEarL, P::RotationZ, Constant(30));
            c.Add(kEarR, P::RotationZ, Constant(-30));
            if (phase == 0) { Wave(c, kArmR, 150, 1); }
            break;
        case 4:  // a sneeze: back, back, forward!
            // The head winds back to -28 by 0.5 and is thrown to 25 within the next tenth. The
            // body's jerk and the widening of the head peak at the same 0.6.
            c.Add(kHead, P::RotationX, Keys({{0, 0}, {0.3f, -20}, {0.5f, -28}, {0.6f, 25}, {0.8f, 0}}));
            c.Add(kBody, P::RotationX, Keys({{0, 0}, {0.5f, -8}, {0.6f, 12}, {0.8f, 0}}));
            c.Add(kHead, P::ScaleX, Keys({{0.55f, 1}, {0.6f, 1.15f}, {0.7f, 1}}));
            break;
        case 5:  // a row of springy jumps with a spin
            // Heights run 0.6, 0.7, 0.8 and start over, so phase 3 jumps 0.6 again. Odd phases add
            // the spin.
            c = Hops(2, 0.6f + 0.1f * float(phase % 3));
            if (phase % 2) c.Add(kBody, P::RotationY, Keys({{0, 0}, {1, 360}}));
            Wave(c, kArmL, 140, 1);
            Wave(c, kArmR, 140, 1);
            break;
        case 6:  // a dance: arms in turn, hips and turns
            c.Add(kBody, P::RotationY, Swing(35, 2));
            c.Add(kBody, P::PositionY, Bumps(0.12f, 4));
            Wave(c, phase % 2 ? kArmL : kArmR, 150, 3);
            Wave(c, phase % 2 ? kArmR : kArmL, 60, 2);
            c.Add(kFootL, P::PositionY, Bumps(0.2f, 2));
            break;
        case 7:  // silly: a wiggle with the tongue out
            c.Add(kBody, P::RotationZ, Swing(18, 4));
            c.Add(kTail, P::RotationZ, Swing(40, 4));
            c.Add(kMouth, P::ScaleX, Constant(1.8f));
            c.Add(kMouth, P::ScaleY, Constant(2.2f));
            break;
        default:  // the story actions: a small cheer while the story plays
            c = Hops(1, 0.2f);
            Wave(c, kArmR, 120, 2);
            break;
    }
    return c;
}

AnimationClip Dance(bool second) {
    // Action 6 leaves the head alone, so the roll added here has that property to itself.
    AnimationClip c = Action(6, second ? 1 : 0);
    c.Add(kHead, P::RotationZ, Swing(12, second ? 4 : 2));
    return c;
}

AnimationClip Fight() {
    AnimationClip c;
    // Opposite amplitudes put the arms half a cycle apart. At 1/16 of the clip the left is at -70
    // and the right at 70.
    c.Add(kArmL, P::RotationX, Swing(-70, 4));
    c.Add(kArmR, P::RotationX, Swing(70, 4));
    c.Add(kBody, P::PositionX, Swing(0.15f, 2));
    c.Add(kFootR, P::PositionY, Bumps(0.3f, 2));
    return c;
}

AnimationClip Guess() {
    AnimationClip c;
    c.Add(kHead, P::RotationZ, Swing(12, 2));
    c.Add(kArmL, P::RotationX, Constant(-70));
    c.Add(kArmR, P::RotationX, Constant(-70));
    return c;
}

AnimationClip Story(StoryPose pose) {
    AnimationClip c;
    // Each pose of StoryPose has its case; one added to the enum without a case here would come
    // out as an empty clip.
    switch (pose) {
        case StoryPose::Walk:  // steps: feet in turn, arms swinging, a little bob
            // The left foot peaks at 0.25 and the right at 0.75, each grounded during the other's
            // half, and the body's two bobs peak at the same moments. The end matches the start,
            // so steps can be chained.
            c.Add(kFootL, P::PositionY, Keys({{0, 0}, {0.25f, 0.18f}, {0.5f, 0}, {1, 0}}));
            c.Add(kFootR, P::PositionY, Keys({{0, 0}, {0.5f, 0}, {0.75f, 0.18f}, {1, 0}}));
            c.Add(kArmL, P::RotationX, Swing(30, 1));
            c.Add(kArmR, P::RotationX, Swing(-30, 1));
            c.Add(kBody, P::PositionY, Bumps(0.05f, 2));
            break;
        case StoryPose::Fall:  // arms and ears up, legs dangling
            Wave(c, kArmL, 150, 1);
            Wave(c, kArmR, 150, 1);
            c.Add(kHead, P::RotationX, Constant(-15));
            break;
        case StoryPose::Land:  // a squash on the ground
            Squash(c, kBody, 0.25f, 1);
            break;
        case StoryPose::Roar:  // head back, mouth wide
            c.Add(kHead, P::RotationX, Swing(8, 4, -25));
            c.Add(kMouth, P::ScaleY, Constant(3));
            c.Add(kBody, P::RotationX, Constant(-6));
            break;
        case StoryPose::Climb:  // both arms up, reaching
            c.Add(kArmL, P::RotationZ, Constant(-160));
            c.Add(kArmR, P::RotationZ, Swing(15, 2, 160));
            c.Add(kFootL, P::PositionY, Bumps(0.2f, 2));
            break;
        case StoryPose::Wash:  // a ticklish wiggle under the sponge
            c = BellyWobble();
            c.Add(kHead, P::RotationZ, Swing(10, 3));
            break;
        case StoryPose::Juggle:  // hands up and down in turn
            Wave(c, kArmL, 90, 4);
            Wave(c, kArmR, 90, 4);
            c.Add(kHead, P::RotationX, Swing(8, 4, -12));
            break;
        case StoryPose::Roll:  // curled up, rolling over
            c.Add(kBody, P::RotationX, Keys({{0, 0}, {1, 360}}));
            break;
    }
    return c;
}

}  // namespace CharacterMotions
