#pragma once
// The stage's director: lights the props, keeps the camera rig's screen overlays at
// its intensity, and offers the stage timeline's cues (music, camera cuts, fast forward).
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class ScreenOverlay;
class Animator;
}  // namespace engine

namespace Rhythm {

class CameraSwitcher;

class StageDirector : public engine::Component {
    ENGINE_TYPE(StageDirector)
public:
    // content
    bool ignoreFastForward = true;
    engine::GameObject* mainCameraRig = nullptr;
    std::vector<engine::GameObject*> cameraPoints;     // for SwitchCamera
    float overlayIntensity = 1;
    engine::GameObject* musicPlayer = nullptr;         // its sound players play the performance music
    std::vector<engine::GameObject*> objectsNeedsActivation;
    std::vector<engine::GameObject*> objectsOnTimeline;
    // state
    CameraSwitcher* _switcher = nullptr;               // found in the rig
    std::vector<engine::ScreenOverlay*> _overlays;     // found in the rig

    void Awake() override;
    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    void StartMusic();
    void ActivateProps();
    void SwitchCamera(int index);
    void StartAutoCameraChange();
    void StopAutoCameraChange();
    void FastForward(float second);
    void EndPerformance() {}

private:
    static void Advance(engine::Animator& animator, float second, float crossFade);
};

}  // namespace Rhythm
