#include "engine/core/Random.h"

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
