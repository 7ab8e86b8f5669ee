/*
 * Emits, moves and retires particles. Play resets the cycle and fires the burst; Update then ages
 * the particles, removes the expired ones and emits new ones at the steady rate through Emit,
 * which stops at maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Awake() {
    _particles.reserve(size_t(std::max(0, maxParticles)));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    _playing = true;
    _cycleTime = 0;
    _emitDebt = 0;
    if (burst > 0) Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
    _playing = false;
    if (clear) _particles.clear();
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> d(-1.f, 1.f);
    Vector3 origin = transform().position();
    for (int i = 0; i < count && int(_particles.size()) < maxParticles; ++i) {
        // Adding 0.5 makes y range from -0.5 to 1.5 before normalizing, so the spray leans
        // upwards.
        Vector3 dir = Vector3{d(_rng), d(_rng) + 0.5f, d(_rng)}.normalized();
        Particle p;
        p.position = origin;
        p.velocity = dir * startSpeed;
        p.lifetime = std::max(0.01f, startLifetime);
        p.size = startSize;
        p.color = startColor;
        _particles.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    for (auto& p : _particles) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Runs before the `_playing` test so that particles left after Stop still expire, and before
    // Emit so that the dead free their places.
    _particles.erase(std::remove_if(_particles.begin(), _particles.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     _particles.end());
    if (!_playing) return;
    _cycleTime += dt;
    // Carries fractions of a particle between frames: at rate 20 and dt 0.02 each frame adds 0.4,
    // so the third reaches 1.2, emits one and keeps 0.2.
    _emitDebt += emissionRate * dt;
    int n = int(_emitDebt);
    _emitDebt -= float(n);
    Emit(n);
    if (_cycleTime >= duration) {
        if (loop)
            _cycleTime -= duration;
        else
            _playing = false;
    }
}

void ParticleSystem::Publish(Fields& f) const {
    f.Add("alive", IsAlive());
    f.Add("playing", _playing);
    f.Add("loop", loop);
    f.Add("particleCount", particleCount());
}

}  // namespace engine
