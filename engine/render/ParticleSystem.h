#pragma once
// A small particle system: emits particles for `duration` seconds (again and
// again when looping); each lives `startLifetime` seconds, moving outwards.
// The renderer draws them as small sprites.
#include <random>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_TYPE(ParticleSystem)
public:
    // content
    float duration = 1;          // seconds of one emission cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1;     // seconds each particle lives
    float startSpeed = 2;        // world units per second
    float startSize = 0.2f;
    Color startColor = Color::Hex(0xFFE066);
    float emissionRate = 20;     // particles per second while emitting
    int burst = 0;               // particles emitted at once when it starts playing
    int maxParticles = 200;

    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1, size = 0.2f;
        Color color;
    };

    void Play();
    // Stops emitting; with `clear` the living particles go too.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    void Emit(int count);
    bool isPlaying() const { return _playing; }
    // Still emitting or with particles alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return int(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }

    void Awake() override;
    void Update() override;
    void Publish(Fields& f) const override;

private:
    bool _playing = false;
    float _cycleTime = 0, _emitDebt = 0;
    std::vector<Particle> _particles;
    std::minstd_rand _rng{7};  // its own, so effects never move the game's random sequence
};

}  // namespace engine
