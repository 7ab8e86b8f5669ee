/*
 * Drives the timing bar and the song readouts. Each Update may move the bar one step, works out
 * its zone, prompts the tutorial, and ends the sweep when the bar reaches 1. End reports an
 * unanswered arrow sequence and then calls Begin, which notes whether arrows are showing for the
 * next sweep. The song part follows and moves the game to its ending.
 */
#include "games/dance/rhythm/TopProgress.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceData.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DanceProgressControl.h"

using namespace engine;

namespace Rhythm {

void TopProgress::Start() {
    _value_add = 0;
    if (_slider) _slider->SetValue(0, false);
}

double TopProgress::GetValueAdd() const {
    const int d = _dancecontrol ? int(_dancecontrol->GetCurrentDifficulty()) : 0;
    // A sweep takes 143 steps at 0.007, 96 at 0.0105 and 72 at 0.014, so at 0.02 seconds a step it
    // lasts at least 2.86, 1.92 or 1.44 seconds.
    return d == 2 ? 0.014 : d == 1 ? 0.0105 : Value_Add;
}

TopProgress::TopProgressState TopProgress::ZoneOf(double v) {
    using Z = TopProgressState;
    // Upper bounds are inclusive and the zones mirror each other around 0.75: 0.8 is still
    // Perfect, while 0.81 is Great. Begin is never returned.
    if (v >= 1) return Z::End;
    if (v <= 0.6) return Z::Normal;
    if (v <= 0.65) return Z::Good;
    if (v <= 0.7) return Z::Great;
    if (v <= 0.8) return Z::Perfect;
    if (v <= 0.85) return Z::Great;
    if (v <= 0.9) return Z::Good;
    return Z::Normal;
}

std::string TopProgress::TimeLeft(float seconds) {
    const double r = seconds;
    // Exactly 60 fails this test and is shown as "0:60", while 60.5 gives "1:0". Fractions are cut
    // off and seconds are not padded.
    if (r > 60) return std::to_string(int(r / 60)) + ":" + std::to_string(int(std::fmod(r, 60)));
    return "0:" + std::to_string(int(r));
}

void TopProgress::Update() {
    // Tutorial steps 2 and 3 freeze the bar and its clock, but the zone and the song readouts
    // below still update.
    const bool held = _dancehowtoplay && (_dancehowtoplay->GetIsStep2() || _dancehowtoplay->GetIsStep3());
    if (!held) {
        time_add += Time::deltaTime();
        if (time_add >= kStepEvery) {
            // The bar moves at most one step a frame, so its speed depends on the frame rate: at
            // 60 frames a second a step comes every second frame, about 0.033 seconds apart.
            time_add = 0;  // the remainder is dropped
            _value_add += GetValueAdd();
            if (_slider) _slider->SetValue(float(_value_add), false);
        }
    }
    _current_progresstate = ZoneOf(_value_add);
    if (_dancehowtoplay) {
        // The windows for steps 2 and 3 are 0.1 and 0.05 wide and the largest step is 0.014, so a
        // sweep cannot jump over them. ShowStep is called on each frame spent inside.
        if (_current_progresstate == TopProgressState::Normal && _value_add >= 0.5 && _value_add <= 0.6)
            _dancehowtoplay->ShowStep(2);
        if (_current_progresstate == TopProgressState::Perfect && _value_add >= 0.75) _dancehowtoplay->ShowStep(3);
    }
    // The bar returns to 0 here, but the stored zone stays End until the next Update.
    if (_current_progresstate == TopProgressState::End) End();

    if (!_dancecontrol) return;
    const float length = _dancecontrol->GetMusicLength(), at = _dancecontrol->GetCurrentMusicTime();
    if (_musicpro) _musicpro->SetValue(length > 0 ? at / length : 0, false);
    if (_musicname) _musicname->text = DanceData::Title(_dancecontrol->GetCurrentMusicTag());
    if (_muisctime) _muisctime->text = TimeLeft(length - at);
    if (_fraction) _fraction->text = std::to_string(_dancecontrol->GetCurrentFraction());
    // The ending starts one second early: a 120-second song triggers it at 119, and again on each
    // later frame that this runs.
    if (at >= length - 1) _dancecontrol->SetCurrentState(DanceControl::DanceState::DanceEndReady);
}

void TopProgress::Begin() {
    _progress_Iseffective = _danceprogresscontrol && _danceprogresscontrol->GetArrowIsShow();
}

void TopProgress::End() {
    // Must come before Begin, which overwrites the flag for the new sweep.
    if (_progress_Iseffective && _danceprogresscontrol) _danceprogresscontrol->ProgressTimeFlies();
    _value_add = 0;
    if (_slider) _slider->SetValue(0, false);
    Begin();
}

const char* Name(TopProgress::TopProgressState zone) {
    // Indexed by the enum's value, so the order has to match TopProgressState.
    static const char* const names[] = {"Begin", "Normal", "Good", "Great", "Perfect", "End"};
    const int i = int(zone);
    return i >= 0 && i < 6 ? names[i] : "";
}

void TopProgress::Publish(Fields& f) const {
    f.Add("_current_progresstate", Name(_current_progresstate));
    f.Add("_value_add", _value_add);
    f.Add("time_add", time_add);
    f.Add("_progress_Iseffective", _progress_Iseffective);
}

}  // namespace Rhythm
