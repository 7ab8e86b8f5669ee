#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace engine {

namespace {
struct State {
    uint64_t seed = 1;
    std::mt19937_64 gen{1};
    uint64_t secureSeed = 0;
    std::mt19937_64 secureGen{1};
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    S().seed = seed;
    S().gen.seed(seed);
}

uint64_t Random::seed() { return S().seed; }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(S().gen);
}

float Random::Range(float a, float b) {
    if (b <= a) return a;
    // 24 bits of the generator give every float step from a to b, both ends included.
    uint64_t r = S().gen() >> 40;
    return a + (b - a) * float(double(r) / double((1u << 24) - 1));
}

float Random::value() { return Range(0.f, 1.f); }

Vector3 Random::onUnitSphere() {
    // Even on the sphere: the height is even from -1 to 1, the heading even around.
    float z = Range(-1.f, 1.f), a = Range(0.f, 2 * Mathf::PI);
    float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Vector2 Random::insideUnitCircle() {
    float a = Range(0.f, 2 * Mathf::PI), r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotation() {
    // Shoemake's method: three even numbers give an even rotation.
    float u1 = value(), u2 = Range(0.f, 2 * Mathf::PI), u3 = Range(0.f, 2 * Mathf::PI);
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return {a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)};
}

void SecureRandom::Fill(uint8_t* out, int count) {
    if (S().secureSeed != 0) {
        for (int i = 0; i < count; ++i) out[i] = uint8_t(S().secureGen() & 0xff);
        return;
    }
    std::random_device rd;  // the system's strong source
    for (int i = 0; i < count; i += 4) {
        unsigned v = rd();
        for (int k = 0; k < 4 && i + k < count; ++k) out[i + k] = uint8_t((v >> (8 * k)) & 0xff);
    }
}

void SecureRandom::Script(uint64_t seed) {
    S().secureSeed = seed;
    S().secureGen.seed(seed);
}

}  // namespace engine
