#pragma once
// The character's poses: one motion for each animation state, moving the parts of
// the body skeleton (character/CharacterBody.h) so that a child sees every touch,
// action, listening and speaking pose.
#include <string>

#include "engine/anim/AnimationClip.h"

namespace CharacterMotions {

// Free: gentle breathing and a swaying tail.
engine::AnimationClip Idle();
// Popping up onto the spot with a wave.
engine::AnimationClip Enter();
// Head tilted, ears up.
engine::AnimationClip Listen();
// Mouth and its control points open and close, the head bobs.
engine::AnimationClip Talk();

// Touches.
engine::AnimationClip HeadDuck();        // touchHead: the head ducks and squashes
engine::AnimationClip HeadShake();       // touchHead_1: and shakes it off
engine::AnimationClip BellyWobble();     // touchBelly: a squashy giggle
engine::AnimationClip FootLift(bool left);  // touchFeet1 / touchFeet2
engine::AnimationClip Turn(bool left);   // turnLeft / turnRight: a full spin
engine::AnimationClip JumpUp();          // a swipe upwards
engine::AnimationClip TailWag(bool legs);   // touchLeg: the tail wags (or the legs kick)
engine::AnimationClip FallOver();        // dizzy: topples over and gets up

// Big actions, one per action number and phase (phase 0 is "actionN").
engine::AnimationClip Action(int number, int phase);
// Other numbers: the panda's dances and fight, the guessing game.
engine::AnimationClip Dance(bool second);
engine::AnimationClip Fight();
engine::AnimationClip Guess();

// The poses of the little stories.
enum class StoryPose { Walk, Fall, Land, Roar, Climb, Wash, Juggle, Roll };
engine::AnimationClip Story(StoryPose pose);

}  // namespace CharacterMotions
