/*
 * Decides for each game state who drives the main camera: the animator before the dance, the
 * CameraSwitcher during it, and neither switcher nor jumps around it. Awake records the opening
 * pose, which ChangeCameraDanceState puts back whenever it switches the switcher off.
 */
#include "games/dance/rhythm/DanceCameraControl.h"

#include "engine/anim/Animator.h"
#include "games/dance/rhythm/CameraSwitcher.h"

using namespace engine;

namespace Rhythm {

void DanceCameraControl::Awake() {
    if (!_maincamera) return;
    _camera_begin_position = _maincamera->transform().localPosition;
    _camera_begin_angles = _maincamera->transform().localEulerAngles();
}

void DanceCameraControl::SetGirlDanceCamera(DanceControl::DanceState state) {
    using S = DanceControl::DanceState;
    Animator* animator = _maincamera ? _maincamera->GetComponent<Animator>() : nullptr;
    switch (state) {
        case S::DanceBegin:
        case S::DanceEndReady:
        case S::DanceEnd: ChangeCameraDanceState(false); break;
        case S::DanceReady:
            // The animator has to be on before ReadyLater sets its trigger 1.5 seconds later.
            if (animator) animator->SetEnabled(true);
            ChangeCameraDanceState(false);
            StartCoroutine(ReadyLater());
            break;
        case S::Dance:
            // Switched off so that it doesn't compete with the switcher for the camera's
            // transform.
            if (animator) animator->SetEnabled(false);
            // The switcher has to be enabled before the controller calls StartAutoChange, as its
            // ChangePosition returns early while disabled and the opening jump would be lost.
            ChangeCameraDanceState(true);
            break;
        case S::DanceShowTime: break;
    }
}

Routine DanceCameraControl::ReadyLater() {
    co_await WaitForSeconds(kReadyDelay);
    if (Animator* animator = _maincamera ? _maincamera->GetComponent<Animator>() : nullptr)
        animator->SetTrigger("CameraReady");
}

void DanceCameraControl::Publish(Fields& f) const {
    auto point = [](Vector3 v) { return Fields::Format(v.x) + " " + Fields::Format(v.y) + " " + Fields::Format(v.z); };
    f.Add("_maincamera", _maincamera ? _maincamera->name : std::string());
    f.Add("_dancegirl", _dancegirl ? _dancegirl->name : std::string());
    f.Add("_camera_begin_position", point(_camera_begin_position));
    f.Add("_camera_begin_angles", point(_camera_begin_angles));
}

void DanceCameraControl::ChangeCameraDanceState(bool var) {
    CameraSwitcher* switcher = _maincamera ? _maincamera->GetComponent<CameraSwitcher>() : nullptr;
    if (!switcher) return;
    if (var) {
        switcher->SetEnabled(true);
        return;
    }
    switcher->transform().SetPosition(_camera_begin_position);
    switcher->transform().SetEulerAngles(_camera_begin_angles);
    // From here a jumping routine that still runs no longer moves the camera.
    switcher->SetEnabled(false);
}

}  // namespace Rhythm
