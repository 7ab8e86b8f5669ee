#pragma once
// A prop story: the prop appears and plays ("Play"); with IsCameraMove the
// camera flies to Movetarget after DelayTime, looks there for DelayBackTime and
// flies back to where it stood when the scene started, and the story ends when
// it is back. Without the camera move it ends after MoveTime.
#include "character/stories/StoryMember.h"

namespace engine {
class Animator;
}

class MoveItems2 : public StoryMember {
    ENGINE_TYPE(MoveItems2)
public:
    // content
    engine::Weak<engine::GameObject> ChildItem;      // the prop
    engine::Weak<engine::Animator> ChildItemAni;     // its animator (trigger "Play")
    bool IsCameraMove = false;
    engine::Weak<engine::GameObject> Movetarget;     // where the camera flies
    float DelayTime = 1;                             // seconds before it flies
    float MoveCameraTime = 1;                        // seconds of each flight
    float DelayBackTime = 2;                         // seconds it looks before it flies back

    void Awake() override;
    void Publish(engine::Fields& f) const override;

protected:
    void StoryStart() override;
    void StoryStop(bool entered) override;
    // Seconds the whole start waits (MoveItems3).
    virtual float StartDelay() const { return 0; }
    float SoundDelay() const override { return StartDelay(); }

private:
    void ShowProp();
    void CameraOut();
    void CameraBack();
    void End();
    engine::Vector3 _cameraPos;       // the camera when the scene started
    engine::Quaternion _cameraRot;
    bool _cameraMoved = false;
};
