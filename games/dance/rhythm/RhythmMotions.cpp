/*
 * Builds the stage dancer's animator controller out of clips keyed in code. Controller copies the
 * swipe dance's controller, then walks a table that gives each added state its length, loop flag
 * and clip function. The clips are keyed over a normalized 0 to 1 and the state's seconds stretch
 * them to real time, so a new length changes the tempo without touching a key.
 */
#include "games/dance/rhythm/RhythmMotions.h"

#include "character/CharacterMotions.h"
#include "games/dance/DanceMotions.h"

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Keyframe;
using P = engine::AnimatedProperty;

namespace Rhythm::RhythmMotions {

namespace {
using namespace ::DanceMotions;  // the part paths

// A curve that repeats `pattern` (values at even steps, starting and ending on the first) `times` over 0 to 1.
AnimationCurve Repeat(std::initializer_list<float> pattern, int times) {
    AnimationCurve c;
    const int n = int(pattern.size());
    // The pattern must not be empty, as its size is a divisor here and its first value is read at
    // the end. {0, 0.08} twice gives a step of 0.25 and keys 0, 0.08, 0, 0.08 at 0, 0.25, 0.5 and
    // 0.75.
    const float step = 1.f / float(n * times);
    int k = 0;
    for (int t = 0; t < times; ++t)
        for (float v : pattern) c.AddKey(step * float(k++), v);
    // Closes the curve on its first value, so a looping state wraps without a jump.
    c.AddKey(1, *pattern.begin());
    return c;
}

AnimationClip Wait() {
    AnimationClip c = CharacterMotions::Idle();
    c.Add(kBody, P::PositionY, Repeat({0, 0.08f}, 2));
    c.Add(kHead, P::RotationZ, Repeat({0, 6, 0, -6}, 1));
    return c;
}

AnimationClip Ready() {
    AnimationClip c;
    c.Add(kBody, P::PositionY, AnimationCurve({{0, 0}, {0.3f, -0.15f}, {1, -0.15f}}));
    c.Add(kArmL, P::RotationZ, AnimationCurve({{0, 0}, {0.3f, -60}, {1, -60}}));
    c.Add(kArmR, P::RotationZ, AnimationCurve({{0, 0}, {0.3f, 60}, {1, 60}}));
    c.Add(kHead, P::RotationX, AnimationCurve({{0, 0}, {0.3f, 10}, {1, 10}}));
    return c;
}

// Four bars: bounce on every beat, sway each bar, arms pumping in turn, kicks on the last bar.
AnimationClip Dance() {
    // In the 6-second state a bar is 0.25 of the clip, or 1.5 seconds, and a beat 0.0625, or 0.375
    // seconds. The bounce therefore repeats 16 times, while a sway pattern spans two bars, one
    // side in each.
    AnimationClip c;
    c.Add(kBody, P::PositionY, Repeat({0, 0.18f}, 16));
    c.Add(kBody, P::PositionX, Repeat({0, 0.35f, 0, -0.35f}, 2));
    c.Add(kBody, P::RotationZ, Repeat({0, -10, 0, 10}, 2));
    c.Add(kArmL, P::RotationZ, Repeat({-20, -150, -20, -90}, 4));
    c.Add(kArmR, P::RotationZ, Repeat({90, 20, 150, 20}, 4));
    c.Add(kHead, P::RotationZ, Repeat({0, 12, 0, -12}, 4));
    // The last bar starts at 0.75. The left foot takes its first half and the right foot its
    // second, so only one foot is up at a time.
    c.Add(kFootL, P::PositionY, AnimationCurve({{0, 0}, {0.75f, 0}, {0.8125f, 0.3f}, {0.875f, 0}, {1, 0}}));
    c.Add(kFootR, P::PositionY, AnimationCurve({{0, 0}, {0.875f, 0}, {0.9375f, 0.3f}, {1, 0}}));
    c.Add(kTail, P::RotationZ, Repeat({0, 30, 0, -30}, 4));
    return c;
}

AnimationClip Stumble() {
    AnimationClip c;
    // Each curve here ends at 0, so the stumble, which does not loop, finishes back at rest.
    c.Add(kBody, P::RotationZ, AnimationCurve({{0, 0}, {0.2f, 18}, {0.45f, -14}, {0.7f, 6}, {1, 0}}));
    c.Add(kBody, P::PositionY, AnimationCurve({{0, 0}, {0.25f, -0.2f}, {1, 0}}));
    c.Add(kHead, P::RotationZ, AnimationCurve({{0, 0}, {0.2f, -20}, {0.5f, 20}, {1, 0}}));
    c.Add(kArmL, P::RotationZ, AnimationCurve({{0, 0}, {0.2f, -100}, {1, 0}}));
    c.Add(kArmR, P::RotationZ, AnimationCurve({{0, 0}, {0.2f, 40}, {1, 0}}));
    return c;
}

AnimationClip Cheer() {
    AnimationClip c;
    c.Add(kBody, P::PositionY, Repeat({0, 0.5f}, 3));
    c.Add(kArmL, P::RotationZ, AnimationCurve({{0, 0}, {0.15f, -160}, {1, -160}}));
    c.Add(kArmR, P::RotationZ, AnimationCurve({{0, 0}, {0.15f, 160}, {1, 160}}));
    c.Add(kTail, P::RotationZ, Repeat({0, 35, 0, -35}, 3));
    return c;
}

AnimationClip Bow() {
    AnimationClip c;
    // Down from 0.6 to 1.4 seconds of the 2-second state and upright at both ends, so the loop
    // joins.
    c.Add(kBody, P::RotationX, AnimationCurve({{0, 0}, {0.3f, 30}, {0.7f, 30}, {1, 0}}));
    c.Add(kArmR, P::RotationZ, Repeat({100, 150}, 3));
    c.Add(kArmL, P::RotationZ, AnimationCurve({{0, -30}, {1, -30}}));
    return c;
}
}  // namespace

std::shared_ptr<engine::AnimatorController> Controller() {
    // Built on the first call and then shared: each caller gets the same controller, so a change
    // made through one pointer shows for all.
    static const auto controller = [] {
        // Copied, so that the stage's states are added to a new controller object and not to the
        // one DanceMotions returns.
        auto c = std::make_shared<engine::AnimatorController>(*DanceMotions::Controller());
        struct Stage {
            const char* name;
            float seconds;
            bool loop;
            AnimationClip (*motion)();
        };
        const Stage stages[] = {
            {"DanceBegin", 1.2f, true, Wait}, {"DanceReady", 1.0f, true, Ready}, {"Dance1", 6.0f, false, Dance},
            {"Miss", 0.8f, false, Stumble},   {"Win", 1.5f, true, Cheer},      {"DanceEndReady", 2.0f, true, Bow},
        };
        for (const Stage& s : stages) {
            // One name serves as trigger, state and condition, so a row in the table is enough to
            // add a state that its trigger can enter.
            c->Trigger(s.name);
            c->State(s.name, "Stage", s.seconds).Loop(s.loop).Motion(s.motion());
            c->AnyState(s.name).When(s.name).Duration(0.15f).ToSelf();
        }
        c->SetDefaultState("DanceBegin");
        return c;
    }();
    return controller;
}

}  // namespace Rhythm::RhythmMotions
