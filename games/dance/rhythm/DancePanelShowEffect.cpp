/*
 * Shows one judgement at a time at the dancer's head, with the combo as a second pop-up that runs
 * on its own. A judgement call goes through Show, which swaps the visible effect and replays it,
 * and the effect's callback hides it at the end. The combo's number is set separately by
 * ShowCombo. LateUpdate keeps both pop-ups at their anchors.
 */
#include "games/dance/rhythm/DancePanelShowEffect.h"

#include "engine/ui/ScenePoint.h"
#include "engine/ui/UI.h"
#include "games/dance/rhythm/DanceControl.h"
#include "games/dance/rhythm/DanceFontEffect.h"

using namespace engine;

namespace Rhythm {

void DancePanelShowEffect::Awake() {
    Bind("EndAnimation", &DancePanelShowEffect::EndAnimation);
    Bind("EndComboAnimation", &DancePanelShowEffect::EndComboAnimation);
}

void DancePanelShowEffect::Show(DanceFontEffect* effect, int n, bool combo) {
    // The other judgements are switched off at once, so a quick second hit replaces the first
    // instead of overlapping it.
    for (DanceFontEffect* e : {_effect_perfect, _effect_good, _effect_great, _effect_miss})
        if (e) e->gameObject().SetActive(e == effect);
    if (combo) StartCoroutine(ComboNextFrame());
    _current_effect = effect;
    if (!effect) return;
    effect->Replay([this] { EndAnimation(); });
    effect->SetCurrentNum(n);
}

Routine DancePanelShowEffect::ComboNextFrame() {
    // The frame's delay lets a ShowCombo call made right after the judgement set the number before
    // the combo appears.
    co_await WaitFrames(1);
    if (!_effect_combo) co_return;
    _effect_combo->gameObject().SetActive(true);
    _effect_combo->Replay([this] { EndComboAnimation(); });
}

void DancePanelShowEffect::ShowPerfect(int n) { Show(_effect_perfect, n, true); }
void DancePanelShowEffect::ShowGreat(int n) { Show(_effect_great, n, true); }
void DancePanelShowEffect::ShowGood(int n) { Show(_effect_good, n, true); }

void DancePanelShowEffect::ShowMiss(int n) {
    // A miss starts no combo pop-up, but one already running is left to finish its fade.
    Show(_effect_miss, n, false);
    if (_dancecontrol) _dancecontrol->PlaySound(_clipmiss);
}

void DancePanelShowEffect::ShowCombo(int n) {
    if (_effect_combo) _effect_combo->SetCurrentNum(n);
}

void DancePanelShowEffect::LateUpdate() {
    // Placed anew each frame, because the anchor can move with the dancer while the pop-up is
    // showing.
    if (_current_effect && _head_position)
        if (auto* w = _current_effect->GetComponent<ui::Widget>()) ui::PlaceOver(*w, _head_position->transform().position());
    if (_effect_combo && _effect_combo->gameObject().activeSelf() && _head_combo_position)
        if (auto* w = _effect_combo->GetComponent<ui::Widget>())
            ui::PlaceOver(*w, _head_combo_position->transform().position());
}

void DancePanelShowEffect::EndAnimation() {
    if (!_current_effect) return;
    // The last effect stays remembered after hiding, so Publish goes on naming it.
    for (DanceFontEffect* e : {_effect_perfect, _effect_good, _effect_great, _effect_miss})
        if (e) e->gameObject().SetActive(false);
}

void DancePanelShowEffect::EndComboAnimation() {
    if (_current_effect && _effect_combo) _effect_combo->gameObject().SetActive(false);
}

void DancePanelShowEffect::Publish(Fields& f) const {
    f.Add("_current_effect", _current_effect ? _current_effect->gameObject().name : std::string());
}

}  // namespace Rhythm
