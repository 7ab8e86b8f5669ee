#pragma once
// The top bar: the timing bar that sweeps from 0 to 1 again and again on its own
// clock (its zones judge the beat), the song's progress, title, time left and the
// score. It sits under the arrow track's object, so it runs only while the track does.
#include <string>

#include "engine/core/Object.h"

namespace engine::ui {
class Slider;
class Label;
}  // namespace engine::ui

namespace Rhythm {

class DanceProgressControl;
class DanceHowToPlay;
class DanceControl;

class TopProgress : public engine::Component {
    ENGINE_TYPE(TopProgress)
public:
    enum class TopProgressState { Begin = 0, Normal = 1, Good = 2, Great = 3, Perfect = 4, End = 5 };
    static constexpr double Value_Add = 0.007;  // the Easy step
    static constexpr double kStepEvery = 0.02;  // seconds between two steps at least

    // content
    engine::ui::Slider* _slider = nullptr;      // the timing bar
    DanceProgressControl* _danceprogresscontrol = nullptr;
    DanceHowToPlay* _dancehowtoplay = nullptr;
    DanceControl* _dancecontrol = nullptr;
    engine::ui::Slider* _musicpro = nullptr;    // the song's progress
    engine::ui::Label* _musicname = nullptr;
    engine::ui::Label* _muisctime = nullptr;
    engine::ui::Label* _fraction = nullptr;
    // state
    TopProgressState _current_progresstate = TopProgressState::Begin;
    bool _progress_Iseffective = false;  // the sequence on screen when this sweep began is unanswered
    double _value_add = 0;               // the timing bar, 0 to 1 (values and zone bounds in one precision)
    double time_add = 0;                 // seconds since the last step

    void Start() override;
    void Update() override;
    void Publish(engine::Fields& f) const override;

    TopProgressState GetCurrentProgressState() const { return _current_progresstate; }
    void SetProgressIsEffective(bool var) { _progress_Iseffective = var; }
    // The step for the current difficulty.
    double GetValueAdd() const;
    void Begin();
    // The sweep is over: an unanswered sequence is a miss, and the bar starts again.
    void End();

    // The zone of a bar value.
    static TopProgressState ZoneOf(double v);
    // The time left as the bar shows it: "2:5", "0:42", "0:60".
    static std::string TimeLeft(float seconds);
};

// The zone's name: "Normal", "Perfect".
const char* Name(TopProgress::TopProgressState zone);

}  // namespace Rhythm
