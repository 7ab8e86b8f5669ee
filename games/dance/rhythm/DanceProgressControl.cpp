/*
 * Runs the dance as a chain of arrow rounds. BeginToDance starts a timed routine that fills
 * _listarrow, presses walk _current_arrow_tag through it, and Beat or ProgressTimeFlies judges the
 * outcome. Both judgements end in ResetAfterJudgement, which empties the row and starts the
 * routine again, so the rounds keep themselves going until too little of the song is left.
 */
#include "games/dance/rhythm/DanceProgressControl.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceHowToPlay.h"
#include "games/dance/rhythm/DownProgress.h"
#include "games/dance/rhythm/TopProgress.h"

using namespace engine;

namespace Rhythm {

void DanceProgressControl::Awake() {
    Bind("BeginToDance", &DanceProgressControl::BeginToDance);
    Bind("ProgressTimeFlies", &DanceProgressControl::ProgressTimeFlies);
    Bind("ClearAllData", &DanceProgressControl::ClearAllData);
}

// The upper bound of Random::Range is exclusive, so steps 6 to 14 give 4 or 5 arrows at difficulty
// 0 and 4 to 7 at difficulty 2. Seven is also the longest row BuildTrack makes; a longer sequence
// would have no row to appear in.
int DanceProgressControl::LengthAt(int p, int difficulty) {
    switch (p) {
        case 0: return 1;
        case 1:
        case 2: return 2;
        case 3:
        case 4: return 3;
        case 5: return 4;
        default: return 1 + Random::Range(3, difficulty + 5);
    }
}

// Without a linked tutorial this is false, and the arrows are drawn at random instead of all
// pointing up.
bool DanceProgressControl::TutorialShowing() const { return _dancehowtoplay && _dancehowtoplay->GetIsShowHowToPlay(); }

Routine DanceProgressControl::WaitGameToShowArrow(float time) {
    co_await WaitForSeconds(time);
    // A show left over from a sweep of the last dance finds this dance's sequence on
    // screen: it must not add to it (the row would run past the longest one).
    if (_arrowIsShow || !_listarrow.empty()) {
        Log::Warning("DanceProgressControl: a sequence is already on screen; no second one");
        co_return;
    }
    _arrowIsShow = true;
    const int difficulty = _dancecontrol ? int(_dancecontrol->GetCurrentDifficulty()) : 0;
    const int count = LengthAt(_current_product_arrow, difficulty);
    // The step moves on only after the guard above, so a refused show does not use one up. Step 14
    // wraps to 0, a single arrow.
    _current_product_arrow = (_current_product_arrow + 1) % kCycle;
    if (_dancecontrol) _dancecontrol->SetCurrentAllProduct(1);
    for (int i = 0; i < count; ++i)
        _listarrow.push_back(TutorialShowing() ? ArrowOrientation::UP : ArrowOrientation(Random::Range(0, 4)));
    if (_downprogress) _downprogress->SetCurrentArrowCombination(_listarrow);
}

void DanceProgressControl::BeginToDance() { StartCoroutine(WaitGameToShowArrow(2)); }

void DanceProgressControl::SetCurrentArrow(ArrowOrientation state) {
    if (_allArrowMatch) return;
    if (_current_arrow_tag < 0 || _current_arrow_tag >= int(_listarrow.size())) return;
    // A wrong direction is ignored: it neither undoes the arrows already entered nor counts as a
    // miss.
    if (_listarrow[size_t(_current_arrow_tag)] != state) return;
    if (_downprogress) _downprogress->SetCurrentArrow(_current_arrow_tag);
    ++_current_arrow_tag;
    if (_current_arrow_tag == int(_listarrow.size())) _allArrowMatch = true;
}

void DanceProgressControl::Beat() {
    if (_listarrow.empty()) return;
    if (_topprogress) _topprogress->SetProgressIsEffective(false);
    using Z = TopProgress::TopProgressState;
    const Z zone = _topprogress ? _topprogress->GetCurrentProgressState() : Z::Normal;
    // Both conditions are needed: a half-entered sequence misses even in the Perfect zone, and so
    // does a complete one outside the three zones. Without a top bar the zone is Normal, so the
    // beat misses.
    if (_allArrowMatch && (zone == Z::Perfect || zone == Z::Great || zone == Z::Good)) {
        if (_dancecontrol) {
            if (zone == Z::Perfect) _dancecontrol->SetPerfect();
            else if (zone == Z::Great) _dancecontrol->SetGreate();
            else _dancecontrol->SetGood();
        }
        _analyzingmatch = true;
        ResetAfterJudgement(kHitPause);
        return;
    }
    Miss(kBeatMissPause);
}

void DanceProgressControl::ProgressTimeFlies() { Miss(kTimeMissPause); }

void DanceProgressControl::Miss(float pause) {
    if (_dancecontrol) {
        _dancecontrol->SetMiss();
        _dancecontrol->SetCurrentAllMiss(1);
    }
    ResetAfterJudgement(pause);
}

// Clears the list and _arrowIsShow before starting the routine, which refuses to show a sequence
// while either is still set.
void DanceProgressControl::ResetAfterJudgement(float pause) {
    _current_arrow_tag = 0;
    _allArrowMatch = _analyzingmatch = _arrowIsShow = false;
    _listarrow.clear();
    if (_downprogress) _downprogress->SetAllArrowCombinationHide();
    if (!_dancecontrol) return;
    // In a song of 130 seconds, a judgement at 114 leaves 16 and brings another round; one at 116
    // leaves 14 and ends the chain.
    if (_dancecontrol->GetMusicLength() - _dancecontrol->GetCurrentMusicTime() >= kMinSongLeft)
        StartCoroutine(WaitGameToShowArrow(pause));
}

// Unlike ResetAfterJudgement, this also returns the length cycle to its first step and starts no
// new round.
void DanceProgressControl::ClearAllData() {
    _listarrow.clear();
    _current_arrow_tag = 0;
    _allArrowMatch = _analyzingmatch = _arrowIsShow = false;
    _current_product_arrow = 0;
    if (_downprogress) _downprogress->SetAllArrowCombinationHide();
}

void DanceProgressControl::SetDanceCamera(bool var) {
    if (_dancecontrol) _dancecontrol->SetCameraDanceState(var);
}

void DanceProgressControl::Publish(Fields& f) const {
    std::string list;
    // One digit per arrow in entry order, so the text's length is the sequence's length.
    for (ArrowOrientation a : _listarrow) list += char('0' + int(a));
    f.Add("_listarrow", list);
    f.Add("_current_arrow_tag", _current_arrow_tag);
    f.Add("_allArrowMatch", _allArrowMatch);
    f.Add("_analyzingmatch", _analyzingmatch);
    f.Add("_arrowIsShow", _arrowIsShow);
    f.Add("_current_product_arrow", _current_product_arrow);
}

}  // namespace Rhythm
