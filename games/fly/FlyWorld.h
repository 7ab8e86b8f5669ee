#pragma once
// The flying scene's world: the camera follows the parrot, hills and clouds
// that drop behind it come round again ahead, and stars float in the air for
// it to pick up (a chime and one more on the counter). Its back button and the
// back key take the child home.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/ui/UI.h"
#include "games/common/LeaveOnce.h"

namespace Fly {

class FlyWorld : public engine::Component {
    ENGINE_TYPE(FlyWorld)
public:
    // content
    engine::Weak<engine::GameObject> parrot;
    engine::Weak<engine::GameObject> cameraObject;
    engine::Vector3 cameraOffset{2.5f, 0.5f, -11};    // from the parrot (the height stays steady)
    float cameraHeight = 3;
    std::vector<engine::Weak<engine::GameObject>> scenery;  // hills and clouds, each brought round ahead
    float sceneryBehind = 16;                         // this far behind the parrot a piece comes round
    float sceneryLoop = 60;                           // ... by this far ahead
    std::vector<engine::Weak<engine::GameObject>> stars;
    float starReach = 0.9f;                           // the parrot picks a star up this close
    engine::Weak<engine::ui::Label> StarLabel;
    engine::Weak<engine::AudioSource> sounds;
    std::shared_ptr<engine::AudioClip> starClip;

    // state
    int starCount = 0;

    void Awake() override;
    void LateUpdate() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    // The way home (the back button and the back key).
    void BackToChatty();

private:
    void PlaceStar(engine::GameObject& star, float x);
    LeaveOnce _leave;
};

}  // namespace Fly
