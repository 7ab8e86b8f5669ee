/*
 * Carries out the stage's cues on objects that the scene builder assigns. Awake registers the cues
 * by name and looks up the camera switcher and overlays in the rig, Start lights the props, and
 * Update pushes the overlay intensity out every frame. The cues skip targets that are not set, so
 * a partly wired stage still runs.
 */
#include "games/dance/rhythm/StageDirector.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenOverlay.h"
#include "games/dance/rhythm/CameraSwitcher.h"

using namespace engine;

namespace Rhythm {

void StageDirector::Awake() {
    Bind("StartMusic", &StageDirector::StartMusic);
    Bind("ActivateProps", &StageDirector::ActivateProps);
    Bind("SwitchCamera", &StageDirector::SwitchCamera);
    Bind("StartAutoCameraChange", &StageDirector::StartAutoCameraChange);
    Bind("StopAutoCameraChange", &StageDirector::StopAutoCameraChange);
    Bind("FastForward", &StageDirector::FastForward);
    Bind("EndPerformance", &StageDirector::EndPerformance);
    // The rig is searched once, so mainCameraRig has to be set before this runs; otherwise
    // _switcher stays null and the camera cues do nothing.
    if (mainCameraRig) {
        _switcher = mainCameraRig->GetComponentInChildren<CameraSwitcher>(true);
        _overlays = mainCameraRig->GetComponentsInChildren<ScreenOverlay>(true);
    }
}

// Once every prop has woken and offers its operation.
void StageDirector::Start() { ActivateProps(); }

void StageDirector::ActivateProps() {
    for (GameObject* g : objectsNeedsActivation)
        if (g) g->BroadcastMessage("ActivateProps");
}

void StageDirector::Update() {
    for (ScreenOverlay* o : _overlays) {
        if (!o) continue;
        // Written every frame, so a value set directly on an overlay does not last. At 0.01 or
        // below the overlay is disabled altogether.
        o->intensity = overlayIntensity;
        o->SetEnabled(overlayIntensity > 0.01f);
    }
}

void StageDirector::StartMusic() {
    if (!musicPlayer) return;
    // Starts each audio source found under the player object, without choosing among them.
    for (AudioSource* s : musicPlayer->GetComponentsInChildren<AudioSource>()) s->Play();
}

void StageDirector::SwitchCamera(int index) {
    if (!_switcher) return;
    // With six camera points the valid indexes are 0 to 5; a 6 is logged and the camera stays
    // where it is.
    if (index < 0 || index >= int(cameraPoints.size())) {
        Log::Warning("StageDirector: no camera point " + std::to_string(index));
        return;
    }
    _switcher->ChangePosition(cameraPoints[size_t(index)], true);
}

void StageDirector::StartAutoCameraChange() {
    if (_switcher) _switcher->StartAutoChange();
}

void StageDirector::StopAutoCameraChange() {
    if (_switcher) _switcher->StopAutoChange();
}

void StageDirector::Advance(Animator& animator, float second, float crossFade) {
    const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // A state without length has no normalized time to move along, and the division below needs a
    // length above zero.
    if (!info.valid || info.length <= 0) return;
    const std::string name(info.name);
    // Seconds become a share of the state: 3 seconds on from 0.25 in a 6-second state lands at
    // 0.75. The result is not clamped and can pass 1.
    const float to = info.normalizedTime + second / info.length;
    if (crossFade > 0) animator.CrossFade(name, crossFade, 0, to);
    else animator.Play(name, 0, to);
}

void StageDirector::FastForward(float second) {
    // The flag is true by default, so this cue does nothing until it is cleared.
    if (ignoreFastForward) return;
    if (auto* own = GetComponent<Animator>()) Advance(*own, second, 0);
    // The director's own animator jumps at once, while those on the timeline objects blend over
    // 0.5 to hide the skip.
    for (GameObject* g : objectsOnTimeline)
        if (g)
            for (Animator* a : g->GetComponentsInChildren<Animator>()) Advance(*a, second, 0.5f);
}

void StageDirector::Publish(Fields& f) const {
    f.Add("ignoreFastForward", ignoreFastForward);
    f.Add("overlayIntensity", overlayIntensity);
    f.Add("overlays", int(_overlays.size()));
}

}  // namespace Rhythm
