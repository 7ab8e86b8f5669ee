/*
 * Turns button presses into calls on the arrow track, the controller and the tutorial. Directions
 * and the beat go to the track and then sound, the camera button flips a switch, and the stop
 * button sets a new game state. While the tutorial shows, it decides which presses get through.
 */
#include "games/dance/rhythm/DanceButtonControl.h"

#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DanceProgressControl.h"

using namespace engine;

namespace Rhythm {

void DanceButtonControl::Awake() {
    Bind("ButtonUp", &DanceButtonControl::ButtonUp);
    Bind("ButtonDown", &DanceButtonControl::ButtonDown);
    Bind("ButtonLeft", &DanceButtonControl::ButtonLeft);
    Bind("ButtonRight", &DanceButtonControl::ButtonRight);
    Bind("ButtonBeat", &DanceButtonControl::ButtonBeat);
    Bind("ButtonCamera", &DanceButtonControl::ButtonCamera);
    Bind("EndDance", &DanceButtonControl::EndDance);
}

// This null check also covers the handlers, which use _dancehowtoplay only after it returned true.
bool DanceButtonControl::TutorialShowing() const { return _dancehowtoplay && _dancehowtoplay->GetIsShowHowToPlay(); }

void DanceButtonControl::Sound(const std::shared_ptr<AudioClip>& clip) {
    if (_dancecontrol) _dancecontrol->PlaySound(clip);
}

void DanceButtonControl::Direction(ArrowOrientation d, const std::shared_ptr<AudioClip>& clip) {
    if (_danceprogresscontrol) _danceprogresscontrol->SetCurrentArrow(d);
    Sound(clip);
}

void DanceButtonControl::ButtonUp() {
    // In step 2 the press finishes the step and is still entered as an arrow below.
    if (TutorialShowing() && _dancehowtoplay->GetIsStep2()) _dancehowtoplay->Step2IsFinish();
    Direction(ArrowOrientation::UP, _clipup);
}

// While the tutorial shows, only the up arrow is live.
void DanceButtonControl::ButtonDown() {
    if (!TutorialShowing()) Direction(ArrowOrientation::Down, _clipdown);
}
void DanceButtonControl::ButtonLeft() {
    if (!TutorialShowing()) Direction(ArrowOrientation::Left, _clipleft);
}
void DanceButtonControl::ButtonRight() {
    if (!TutorialShowing()) Direction(ArrowOrientation::Right, _clipright);
}

void DanceButtonControl::ButtonBeat() {
    if (TutorialShowing()) {
        // In step 2 the beat is dropped without a sound; in step 3 it finishes the step and then
        // counts as a normal beat.
        if (_dancehowtoplay->GetIsStep2()) return;
        if (_dancehowtoplay->GetIsStep3()) _dancehowtoplay->Step3IsFinish();
    }
    if (_danceprogresscontrol) _danceprogresscontrol->Beat();
    Sound(_beat);
}

void DanceButtonControl::ButtonCamera() {
    // Flipped before use, so the first press turns true into false, shows Camera_2 and sends the
    // camera home.
    is_camera = !is_camera;
    if (_buttoncamera) _buttoncamera->sprite = is_camera ? "Camera_1" : "Camera_2";
    if (_dancecontrol) _dancecontrol->SetCameraDanceState(is_camera);
}

void DanceButtonControl::EndDance() {
    if (_dancecontrol) _dancecontrol->SetCurrentState(DanceControl::DanceState::DanceEndReady);
}

void DanceButtonControl::Publish(Fields& f) const { f.Add("is_camera", is_camera); }

}  // namespace Rhythm
