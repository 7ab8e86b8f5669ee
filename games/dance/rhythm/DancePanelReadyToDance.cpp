/*
 * Counts down in Update, one step for each second gathered, and hands over to the dance when the
 * count passes zero. From 3 the label goes to 2, 1 and "Go", and the fourth step starts the dance.
 */
#include "games/dance/rhythm/DancePanelReadyToDance.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"

using namespace engine;

namespace Rhythm {

namespace {
// Each count pops in.
void Pop(ui::Label* label) {
    if (!label) return;
    label->transform().localScale = {1.6f, 1.6f, 1};
    Tween::Scale(label->transform(), {1, 1, 1}, 0.3f).SetEase(Ease::OutBack);
}
}  // namespace

void DancePanelReadyToDance::StartReadyCountDown() {
    // The text is set before the object appears, so the last "Go" isn't seen. The counters are not
    // reset here: a countdown that runs out leaves them ready.
    if (_label) _label->text = "3";
    gameObject().SetActive(true);
    Pop(_label);
}

void DancePanelReadyToDance::Update() {
    _time_add += Time::deltaTime();
    if (_time_add < 1) return;
    // The surplus is dropped, so a long frame moves the count by one step and not several.
    _time_add = 0;
    --_begin_num;
    if (_begin_num < 0) {
        _begin_num = 3;
        if (_dancecontrol) _dancecontrol->SetCurrentState(DanceControl::DanceState::Dance);
        gameObject().SetActive(false);
        return;
    }
    if (_label) _label->text = _begin_num == 0 ? "Go" : std::to_string(_begin_num);
    Pop(_label);
}

void DancePanelReadyToDance::Publish(Fields& f) const {
    f.Add("_begin_num", _begin_num);
    f.Add("_time_add", _time_add);
}

}  // namespace Rhythm
