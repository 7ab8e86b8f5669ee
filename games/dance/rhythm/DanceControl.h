#pragma once
// The rhythm game's controller: the game state with its entry actions, the
// difficulty and song of the dance, the score and the runs of judgements.
// The arrow track reports each judgement here; the panels move the state.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace Rhythm {

class DanceGirl;
class DanceSoundManager;
class DancePanelReadyToDance;
class DancePanelBeginToReady;
class DancePanelShowEffect;
class CameraSwitcher;
class DanceButtonControl;
class DanceProgressControl;
class DancePanelBegin;
class DancePanelEnd;

class DanceControl : public engine::Component {
    ENGINE_TYPE(DanceControl)
public:
    enum class DanceState { DanceBegin = 0, DanceReady = 1, Dance = 2, DanceShowTime = 3, DanceEndReady = 4, DanceEnd = 5 };
    enum class DanceDifficulty { Easy = 0, Normal = 1, Hard = 2 };
    static constexpr float kCountdownWait = 10;  // seconds from start to the countdown
    static constexpr float kEndPose = 5;         // seconds of the closing pose before the result
    static constexpr float kFirstArrows = 2;     // seconds from the song's start to the first arrows

    // content
    DanceState _current_state = DanceState::DanceBegin;
    DanceDifficulty _current_difficulty = DanceDifficulty::Easy;
    DanceGirl* _dancegirl = nullptr;
    DanceSoundManager* _dancesoundmanager = nullptr;
    DancePanelReadyToDance* _dancepanelready = nullptr;
    DancePanelBeginToReady* _dancepanelbegin = nullptr;
    DancePanelShowEffect* _dancepanelshoweffect = nullptr;
    CameraSwitcher* _cameraSwitcher = nullptr;
    DanceButtonControl* _dancebuttoncontrol = nullptr;
    DanceProgressControl* _danceprogresscontrol = nullptr;
    DancePanelBegin* _panelbegin = nullptr;
    DancePanelEnd* _panelend = nullptr;

    // state
    int _current_muisc = 0;       // the song, a row of the song table
    int _current_fraction = 0;    // the score
    int _current_all_product = 0; // sequences shown
    int _current_all_miss = 0;    // misses
    int _current_combo = 0, _max_combo = 0;
    int _current_miss = 0, _max_miss = 0;
    int _current_good = 0, _max_good = 0;
    int _current_great = 0, _max_great = 0;
    int _current_perfect = 0, _max_perfect = 0;
    // Raised when a state is stored, before its entry actions, for what the scene binds to the
    // states: the camera's part, which the entry actions then find in place (the dance's first
    // jump needs the switcher switched on).
    engine::Event<DanceState> OnStateEntering;

    void Awake() override;
    void Start() override;
    void Publish(engine::Fields& f) const override;

    DanceState GetCurrentState() const { return _current_state; }
    // Stores the state and runs the entry actions of the controller, the dancer and the music.
    void SetCurrentState(DanceState state);
    DanceDifficulty GetCurrentDifficulty() const { return _current_difficulty; }
    void SetCurrentDifficulty(DanceDifficulty d) { _current_difficulty = d; }
    int GetCurrentMusicTag() const { return _current_muisc; }
    void SetCurrentMusicTag(int tag) { _current_muisc = tag; }
    int GetCurrentFraction() const { return _current_fraction; }
    // Adds to the score.
    void SetCurrentFraction(int var) { _current_fraction += var; }
    int GetCurrentAllProduct() const { return _current_all_product; }
    void SetCurrentAllProduct(int num) { _current_all_product += num; }
    int GetCurrentAllMiss() const { return _current_all_miss; }
    void SetCurrentAllMiss(int num) { _current_all_miss += num; }
    int GetMaxCombo() const { return _max_combo; }
    int GetMaxMiss() const { return _max_miss; }
    int GetMaxGood() const { return _max_good; }
    int GetMaxGreat() const { return _max_great; }
    int GetMaxPerfect() const { return _max_perfect; }

    // One judgement each, from the arrow track.
    void SetPerfect();
    void SetGreate();
    void SetGood();
    void SetMiss();

    // True: the stage camera jumps; false: it goes home and stays.
    void SetCameraDanceState(bool var);
    void SetDanceEnd() { SetCurrentState(DanceState::DanceEndReady); }
    void SetDancePanelSetHide();
    // The song's play position and length in seconds; 0 without a player or clip.
    float GetCurrentMusicTime() const;
    float GetMusicLength() const;
    void PlaySound(const std::shared_ptr<engine::AudioClip>& _clip);

private:
    enum class Kind { Perfect, Great, Good, Miss };
    void Judge(Kind kind, int score);
    void HideAll();
    void Enter(DanceState state);
    engine::Routine WaitThenCountdown();
    engine::Routine WaitThenResult();
};

const char* Name(DanceControl::DanceState state);
const char* Name(DanceControl::DanceDifficulty difficulty);

}  // namespace Rhythm
