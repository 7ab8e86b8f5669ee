/*
 * Runs the game as a chain of states and keeps the score of a dance. SetCurrentState stores a
 * state, tells the listeners, runs the entry actions and then informs the dancer and the music.
 * Two entry actions start timed routines: DanceReady leads to the countdown, and DanceEndReady
 * moves on to DanceEnd by itself. The four judgement methods all end in Judge, which updates
 * score, runs and combo before it shows the effect.
 */
#include "games/dance/rhythm/DanceControl.h"

#include "games/dance/rhythm/CameraSwitcher.h"
#include "games/dance/rhythm/DanceButtonControl.h"
#include "games/dance/rhythm/DanceGirl.h"
#include "games/dance/rhythm/DancePanelBegin.h"
#include "games/dance/rhythm/DancePanelBeginToReady.h"
#include "games/dance/rhythm/DancePanelEnd.h"
#include "games/dance/rhythm/DancePanelReadyToDance.h"
#include "games/dance/rhythm/DancePanelShowEffect.h"
#include "games/dance/rhythm/DanceProgressControl.h"
#include "games/dance/rhythm/DanceSoundManager.h"

using namespace engine;

namespace Rhythm {

const char* Name(DanceControl::DanceState state) {
    // In the order of the enum's values, so a new state needs its name at the same place and a
    // higher limit below.
    static const char* const names[] = {"DanceBegin", "DanceReady", "Dance", "DanceShowTime", "DanceEndReady", "DanceEnd"};
    const int i = int(state);
    return i >= 0 && i < 6 ? names[i] : "";
}

const char* Name(DanceControl::DanceDifficulty difficulty) {
    static const char* const names[] = {"Easy", "Normal", "Hard"};
    const int i = int(difficulty);
    return i >= 0 && i < 3 ? names[i] : "";
}

void DanceControl::Awake() {
    Bind("SetDanceEnd", &DanceControl::SetDanceEnd);
    Bind("SetDancePanelSetHide", &DanceControl::SetDancePanelSetHide);
}

// Entering the initial state again runs its entry actions, so the scene opens with the matching
// panels.
void DanceControl::Start() { SetCurrentState(_current_state); }

void DanceControl::SetCurrentState(DanceState state) {
    // Stored before the event is raised, so a listener that asks for the current state gets the
    // new one.
    _current_state = state;
    OnStateEntering.Raise(state);
    Enter(state);
    if (_dancegirl) _dancegirl->SetGirlDanceAnimation(state);
    if (_dancesoundmanager) _dancesoundmanager->SetGirlDanceMusic(state);
}

void DanceControl::HideAll() {
    if (_dancebuttoncontrol) _dancebuttoncontrol->gameObject().SetActive(false);
    if (_dancepanelshoweffect) _dancepanelshoweffect->gameObject().SetActive(false);
    if (_danceprogresscontrol) _danceprogresscontrol->gameObject().SetActive(false);
    if (_panelbegin) _panelbegin->gameObject().SetActive(false);
    if (_panelend) _panelend->Hide();
}

void DanceControl::Enter(DanceState state) {
    // Leaves before HideAll, so the show time keeps whatever is on screen.
    if (state == DanceState::DanceShowTime) return;
    // Each other state starts from a blank screen and switches on just what it needs.
    HideAll();
    switch (state) {
        case DanceState::DanceBegin:
            if (_panelbegin) _panelbegin->gameObject().SetActive(true);
            break;
        case DanceState::DanceReady:
            // Cleared when a new dance gets ready, not when one ends, so the result panel can
            // still read the last dance's numbers.
            _current_fraction = 0;
            _current_all_product = _current_all_miss = 0;
            _current_combo = _max_combo = _current_miss = _max_miss = 0;
            _current_good = _max_good = _current_great = _max_great = _current_perfect = _max_perfect = 0;
            if (_dancepanelbegin) _dancepanelbegin->StartToReady();
            if (_danceprogresscontrol) _danceprogresscontrol->ClearAllData();
            StartCoroutine(WaitThenCountdown());
            break;
        case DanceState::Dance:
            // Needs the switcher enabled by now, which the listeners of OnStateEntering take care
            // of.
            if (_cameraSwitcher) _cameraSwitcher->StartAutoChange();
            if (_dancebuttoncontrol) _dancebuttoncontrol->gameObject().SetActive(true);
            if (_danceprogresscontrol) {
                _danceprogresscontrol->gameObject().SetActive(true);
                // Started on the track's own component, and only once its object is active, so the
                // wait belongs to the track and not to the controller.
                _danceprogresscontrol->StartCoroutine(_danceprogresscontrol->WaitGameToShowArrow(kFirstArrows));
            }
            if (_dancepanelshoweffect) _dancepanelshoweffect->gameObject().SetActive(true);
            break;
        // HideAll has already taken away the buttons and the track, so the closing pose runs
        // without them until the result comes.
        case DanceState::DanceEndReady: StartCoroutine(WaitThenResult()); break;
        case DanceState::DanceEnd:
            // Ends the jumps and brings the camera home before the result panel appears.
            if (_cameraSwitcher) _cameraSwitcher->StopAutoChange1();
            if (_panelend && !_panelend->shown()) _panelend->Show();
            break;
        case DanceState::DanceShowTime: break;
    }
}

// Not cancelled by a state set meanwhile: the countdown comes all the same.
Routine DanceControl::WaitThenCountdown() {
    co_await WaitForSeconds(kCountdownWait);
    if (_dancepanelready) _dancepanelready->StartReadyCountDown();
}

Routine DanceControl::WaitThenResult() {
    co_await WaitForSeconds(kEndPose);
    SetCurrentState(DanceState::DanceEnd);
}

// Books one judgement. The totals _current_all_miss and _current_all_product are not touched here;
// they have their own adding setters.
void DanceControl::Judge(Kind kind, int score) {
    if (kind == Kind::Miss && _dancegirl) _dancegirl->PlayMiss();
    _current_fraction += score;
    // Both tables follow the order of Kind, because k indexes them directly.
    int* runs[] = {&_current_perfect, &_current_great, &_current_good, &_current_miss};
    int* maxes[] = {&_max_perfect, &_max_great, &_max_good, &_max_miss};
    const int k = int(kind);
    // A judgement lengthens its own run and resets the other three. After Perfect, Perfect, Great
    // the perfect run is 0 with a maximum of 2, the great run is 1 and the combo is 3.
    for (int i = 0; i < 4; ++i) *runs[i] = i == k ? *runs[i] + 1 : 0;
    // The combo runs on across the kinds and breaks only on a miss.
    _current_combo = kind == Kind::Miss ? 0 : _current_combo + 1;
    _max_combo = std::max(_max_combo, _current_combo);
    *maxes[k] = std::max(*maxes[k], *runs[k]);
    // Everything is counted by now, so without an effect panel only the display is lost.
    if (!_dancepanelshoweffect) return;
    const int n = *runs[k];
    switch (kind) {
        case Kind::Perfect: _dancepanelshoweffect->ShowPerfect(n); break;
        case Kind::Great: _dancepanelshoweffect->ShowGreat(n); break;
        case Kind::Good: _dancepanelshoweffect->ShowGood(n); break;
        // Returns instead of breaking, so a miss doesn't also show a combo of 0.
        case Kind::Miss: _dancepanelshoweffect->ShowMiss(n); return;
    }
    _dancepanelshoweffect->ShowCombo(_current_combo);
}

// A Perfect, a Great and a Good together add 20 + 10 + 5 = 35 to the score; a miss adds nothing
// but still goes through Judge to break the combo.
void DanceControl::SetPerfect() { Judge(Kind::Perfect, 20); }
void DanceControl::SetGreate() { Judge(Kind::Great, 10); }
void DanceControl::SetGood() { Judge(Kind::Good, 5); }
void DanceControl::SetMiss() { Judge(Kind::Miss, 0); }

void DanceControl::SetCameraDanceState(bool var) {
    if (!_cameraSwitcher) return;
    // Starts over at the first viewpoint rather than where the jumps were stopped.
    if (var) _cameraSwitcher->StartAutoChange();
    else _cameraSwitcher->StopAutoChange1();
}

void DanceControl::SetDancePanelSetHide() {
    if (_panelbegin) _panelbegin->PanelResetData();
}

float DanceControl::GetCurrentMusicTime() const {
    return _dancesoundmanager ? _dancesoundmanager->GetCurrentMusicTime() : 0.f;
}

float DanceControl::GetMusicLength() const { return _dancesoundmanager ? _dancesoundmanager->GetMusicLength() : 0.f; }

void DanceControl::PlaySound(const std::shared_ptr<AudioClip>& _clip) {
    if (_dancesoundmanager) _dancesoundmanager->PlaySound(_clip);
}

void DanceControl::Publish(Fields& f) const {
    f.Add("_current_state", Name(_current_state));
    f.Add("_current_difficulty", Name(_current_difficulty));
    f.Add("_current_muisc", _current_muisc);
    f.Add("_current_fraction", _current_fraction);
    f.Add("_current_all_product", _current_all_product);
    f.Add("_current_all_miss", _current_all_miss);
    f.Add("_current_combo", _current_combo);
    f.Add("_max_combo", _max_combo);
    f.Add("_current_miss", _current_miss);
    f.Add("_max_miss", _max_miss);
    f.Add("_current_good", _current_good);
    f.Add("_max_good", _max_good);
    f.Add("_current_great", _current_great);
    f.Add("_max_great", _max_great);
    f.Add("_current_perfect", _current_perfect);
    f.Add("_max_perfect", _max_perfect);
}

}  // namespace Rhythm
