#pragma once
// The parrot of the flying scene: it flies on by itself, and the child's finger
// steers it up and down (it rises towards the finger's height while the screen
// is held and glides back to its cruising height when let go). Each new press
// flaps its wings with a whoosh.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Animation;
}

namespace Fly {

class FlyParrot : public engine::Component {
    ENGINE_TYPE(FlyParrot)
public:
    // content
    float speed = 3;              // forward, units per second
    float steerSpeed = 4;         // up and down towards the finger, units per second
    float glideSpeed = 0.8f;      // back towards the cruising height, units per second
    float cruiseHeight = 2.5f;
    float minHeight = 0.9f, maxHeight = 5.5f;
    std::shared_ptr<engine::AudioClip> flapClip;
    engine::Weak<engine::AudioSource> voice;
    engine::Weak<engine::Animation> wings;  // plays "Flap" on a press
    engine::Weak<engine::GameObject> body;  // tilted as the parrot climbs or dives

    // state
    float targetHeight = 2.5f;    // where it heads
    bool steering = false;        // the finger is down
    int flaps = 0;

    void Update() override;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Fly
