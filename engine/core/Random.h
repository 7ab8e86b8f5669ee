#pragma once
// The run's random source: one seeded generator, settable for tests and scripts.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    // Restarts the sequence from `seed`.
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // A whole number from a to b - 1; a when b is not above a.
    static int Range(int a, int b);
    // A number from a to b, both ends included.
    static float Range(float a, float b);
    // A number from 0 to 1, both included.
    static float value();
    // A point in the ball of radius 1, evenly spread over its volume.
    static Vector3 insideUnitSphere();
    // A point on the sphere of radius 1 (a direction), evenly spread.
    static Vector3 onUnitSphere();
    // A point in the disc of radius 1, evenly spread over its area.
    static Vector2 insideUnitCircle();
    // A rotation evenly spread over all rotations.
    static Quaternion rotation();
};

// A source of cryptographically strong bytes (the system's), which tests can replace.
class SecureRandom {
public:
    // Fills `out` with `count` bytes.
    static void Fill(uint8_t* out, int count);
    // Replaces the source with a deterministic one from `seed` (0: back to the system's).
    static void Script(uint64_t seed);
};

}  // namespace engine
