#pragma once
// The arrow track: makes each sequence (its length by a cycle of fifteen), takes
// the direction presses, judges the beat by the timing bar's zone, and after each
// judgement clears the row and shows the next one after a pause.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "games/dance/rhythm/Arrow.h"

namespace Rhythm {

class TopProgress;
class DownProgress;
class DanceControl;
class DanceHowToPlay;

class DanceProgressControl : public engine::Component {
    ENGINE_TYPE(DanceProgressControl)
public:
    static constexpr int kCycle = 15;          // steps of the length cycle
    static constexpr float kMinSongLeft = 15;  // seconds of song below which no sequence comes
    static constexpr float kHitPause = 0, kBeatMissPause = 1, kTimeMissPause = 2;

    // content
    TopProgress* _topprogress = nullptr;
    DownProgress* _downprogress = nullptr;
    DanceControl* _dancecontrol = nullptr;
    DanceHowToPlay* _dancehowtoplay = nullptr;
    // state
    std::vector<ArrowOrientation> _listarrow;  // the sequence, in entry order
    int _current_arrow_tag = 0;                // arrows entered so far
    bool _allArrowMatch = false;
    bool _analyzingmatch = false;
    bool _arrowIsShow = false;
    int _current_product_arrow = 0;            // place in the length cycle

    void Awake() override;
    void Publish(engine::Fields& f) const override;

    // Waits `time` seconds, then shows a new sequence.
    engine::Routine WaitGameToShowArrow(float time);
    void BeginToDance();
    void SetCurrentArrow(ArrowOrientation state);
    void Beat();
    // The bar filled up with the sequence unanswered.
    void ProgressTimeFlies();
    void ClearAllData();
    bool GetArrowIsShow() const { return _arrowIsShow; }
    void SetDanceCamera(bool var);
    // How many arrows the sequence at cycle step `p` has for `difficulty` (0 to 2).
    static int LengthAt(int p, int difficulty);

private:
    bool TutorialShowing() const;
    void Miss(float pause);
    void ResetAfterJudgement(float pause);
};

}  // namespace Rhythm
