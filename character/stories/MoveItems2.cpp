/*
 * Runs a prop story as a chain of timed steps: the start shows the prop, then the story either
 * waits out MoveTime or sends the camera out and back, and both branches meet in End(). The
 * camera's resting pose is read when the object wakes and serves both the flight home and the snap
 * back after a cut. _cameraMoved tells StoryStop whether there is a pose to restore.
 */
#include "character/stories/MoveItems2.h"

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"

void MoveItems2::Awake() {
    StoryMember::Awake();
    if (engine::Camera* c = engine::Camera::main()) {
        _cameraPos = c->transform().position();
        _cameraRot = c->transform().rotation();
    }
}

void MoveItems2::StoryStart() {
    if (StartDelay() > 0)
        After(StartDelay(), [this] { ShowProp(); });
    else
        ShowProp();
}

void MoveItems2::ShowProp() {
    Show(ChildItem, true);
    if (engine::Animator* a = ChildItemAni.get()) a->SetTrigger("Play");
    // With the default times, counted from here, the camera leaves at 1 s, arrives at 2, starts
    // back at 4 and the story ends at 5.
    if (IsCameraMove && Movetarget)
        After(DelayTime, [this] { CameraOut(); });
    else
        After(MoveTime, [this] { End(); });
}

void MoveItems2::CameraOut() {
    engine::Camera* c = engine::Camera::main();
    engine::GameObject* to = Movetarget.get();
    if (!c || !to) return End();
    _cameraMoved = true;
    engine::Tween::Move(c->transform(), to->transform().position(), MoveCameraTime);
    engine::Tween::Rotate(c->transform(), to->transform().eulerAngles(), MoveCameraTime);
    After(MoveCameraTime + DelayBackTime, [this] { CameraBack(); });
}

void MoveItems2::CameraBack() {
    engine::Camera* c = engine::Camera::main();
    if (!c) return End();
    engine::Tween::Move(c->transform(), _cameraPos, MoveCameraTime);
    engine::Tween::Rotate(c->transform(), _cameraRot.eulerAngles(), MoveCameraTime);
    After(MoveCameraTime, [this] { End(); });
}

void MoveItems2::End() {
    Finish();
    _cameraMoved = false;
    Show(ChildItem, false);
}

void MoveItems2::StoryStop(bool) {
    Show(ChildItem, false);
    if (!_cameraMoved) return;
    _cameraMoved = false;
    if (engine::Camera* c = engine::Camera::main()) {
        // The flight is killed before the pose is set, or a running tween would carry the camera
        // off again.
        engine::Tween::Kill(c->transform());
        c->transform().SetPosition(_cameraPos);
        c->transform().SetRotation(_cameraRot);
    }
}

void MoveItems2::Publish(engine::Fields& f) const {
    StoryMember::Publish(f);
    f.Add("cameraMoved", _cameraMoved);
}
