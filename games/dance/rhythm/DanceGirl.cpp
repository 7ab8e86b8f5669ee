/*
 * Turns the controller's states into animator triggers and keeps the dance going between them. The
 * last state's name and the time of the last miss are remembered, and Update uses both to put the
 * dancer back into the dance when an animation runs out.
 */
#include "games/dance/rhythm/DanceGirl.h"

#include "engine/anim/Animator.h"

using namespace engine;

namespace Rhythm {

void DanceGirl::Awake() { _dancetontrol = GameObject::FindObjectOfType<DanceControl>(true); }

void DanceGirl::Update() {
    if (!_dancegirl || !_dancetontrol) return;
    // After a miss at 0.4 of the dance, the next animation to reach its end restarts the dance at
    // 0.4. The name serves as trigger and as state name here, so the animator needs both under
    // "Dance1".
    if (_dancetontrol->GetCurrentState() == DanceControl::DanceState::Dance && IsAnimationPlaying())
        _dancegirl->Play(_current_ani_name, 0, _current_normaltime);
}

void DanceGirl::SetGirlDanceAnimation(DanceControl::DanceState state) {
    using S = DanceControl::DanceState;
    switch (state) {
        case S::DanceBegin: Trigger("DanceBegin"); break;
        case S::DanceReady:
            _current_ani_name = "DanceReady";
            StartCoroutine(ReadyLater());
            break;
        case S::Dance: Trigger("Dance1"); break;
        case S::DanceShowTime: break;
        case S::DanceEndReady: Trigger("Win"); break;
        case S::DanceEnd: Trigger("DanceEndReady"); break;
    }
}

Routine DanceGirl::ReadyLater() {
    co_await WaitForSeconds(kReadyDelay);
    // The name is read after the wait, so a state set in the meantime is the one triggered.
    if (_dancegirl) _dancegirl->SetTrigger(_current_ani_name);
}

void DanceGirl::Trigger(const std::string& name) {
    _current_ani_name = name;
    if (_dancegirl) _dancegirl->SetTrigger(name);
}

void DanceGirl::PlayMiss() {
    if (!_dancegirl) return;
    // Read before the trigger, while the dance is still the current animation. The state's name is
    // left alone, so Update returns to the dance and not to the miss.
    _current_normaltime = _dancegirl->GetCurrentAnimatorStateInfo(0).normalizedTime;
    _dancegirl->SetTrigger("Miss");
}

bool DanceGirl::IsAnimationPlaying() const {
    return _dancegirl && _dancegirl->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1;
}

void DanceGirl::Publish(Fields& f) const {
    f.Add("_current_ani_name", _current_ani_name);
    f.Add("_current_normaltime", _current_normaltime);
}

}  // namespace Rhythm
