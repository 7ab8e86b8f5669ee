#pragma once
// The ways a story moves the character (or a prop) one frame at a time. Each
// returns true once the mover has arrived.
//
// Headings are the directions a character faces, in degrees about the vertical:
// 180 faces the camera of a home (which looks along +z). Our characters' bodies
// face their local -z, so a character standing on its spot unturned faces the
// camera; a heading is the object's yaw + kFrontYaw.
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace StoryWalk {

constexpr float kFrontYaw = 180;    // degrees from a character's forward axis to its face
constexpr float kCameraHeading = 180;

// Steps along its face by `moveSpeed` x dt while turning towards the target (at its own height)
// by the fraction `rotateSpeed` x dt; arrived within `arrive` of the target.
bool Walk(engine::Transform& mover, engine::Vector3 target, float moveSpeed, float rotateSpeed, float dt,
          float arrive);
// Moves straight towards the target by at most `moveSpeed` x dt.
bool Step(engine::Transform& mover, engine::Vector3 target, float moveSpeed, float dt);
// Moves by the fraction `rate` x dt of the remaining distance; arrived within `arrive`.
bool Glide(engine::Transform& mover, engine::Vector3 target, float rate, float dt, float arrive);
// Turns towards `heading` by the fraction `rate` x dt (clamped to 0..1) of the shortest angle;
// done when it lies within half a degree of it.
bool TurnTo(engine::Transform& mover, float heading, float rate, float dt);
// The heading (0 to 360) the mover faces.
float Heading(const engine::Transform& mover);
void SetHeading(engine::Transform& mover, float heading);
// True when the heading lies within half a degree of `heading`.
bool Facing(const engine::Transform& mover, float heading);

}  // namespace StoryWalk
