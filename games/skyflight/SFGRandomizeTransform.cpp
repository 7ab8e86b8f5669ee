/*
 * Varies the pose its object was built with, once, at the start.
 */
#include "games/skyflight/SFGRandomizeTransform.h"

#include "engine/core/Random.h"

using namespace engine;

namespace SkyFlightGame {

void SFGRandomizeTransform::Start() {
    // Multiplying from the left turns about the world's vertical and keeps any tilt the object
    // already has.
    transform().SetRotation(Quaternion::AngleAxis(float(Random::Range(0, 360)), Vector3::up()) * transform().rotation());
    transform().Translate(Vector3::right() * Random::Range(-randomHorizontal, randomHorizontal), true);
}

}  // namespace SkyFlightGame
