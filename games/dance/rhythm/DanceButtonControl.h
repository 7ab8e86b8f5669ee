#pragma once
// The play screen's buttons: four directions, the beat, the camera toggle and the
// stop; each press sounds on the controller's effect player.
#include <memory>

#include "engine/core/Object.h"
#include "games/dance/rhythm/Arrow.h"

namespace engine {
class AudioClip;
namespace ui {
class Button;
}
}  // namespace engine

namespace Rhythm {

class DanceProgressControl;
class DanceHowToPlay;
class DanceControl;

class DanceButtonControl : public engine::Component {
    ENGINE_TYPE(DanceButtonControl)
public:
    // content
    DanceProgressControl* _danceprogresscontrol = nullptr;
    DanceHowToPlay* _dancehowtoplay = nullptr;
    DanceControl* _dancecontrol = nullptr;
    std::shared_ptr<engine::AudioClip> _clipup, _clipdown, _clipleft, _clipright, _beat;
    engine::ui::Button* _buttoncamera = nullptr;
    // state
    bool is_camera = true;  // the stage camera jumps

    void Awake() override;
    void Publish(engine::Fields& f) const override;

    void ButtonUp();
    void ButtonDown();
    void ButtonLeft();
    void ButtonRight();
    void ButtonBeat();
    void ButtonCamera();
    void EndDance();

private:
    bool TutorialShowing() const;
    void Direction(ArrowOrientation d, const std::shared_ptr<engine::AudioClip>& clip);
    void Sound(const std::shared_ptr<engine::AudioClip>& clip);
};

}  // namespace Rhythm
