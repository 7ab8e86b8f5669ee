#pragma once
// The judgement pop-ups over the dancer's head: the judgement with its run ("X3")
// and, for a hit, the combo just above it.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}

namespace Rhythm {

class DanceControl;
class DanceFontEffect;

class DancePanelShowEffect : public engine::Component {
    ENGINE_TYPE(DancePanelShowEffect)
public:
    // content
    DanceControl* _dancecontrol = nullptr;
    DanceFontEffect* _effect_perfect = nullptr;
    DanceFontEffect* _effect_good = nullptr;
    DanceFontEffect* _effect_great = nullptr;
    DanceFontEffect* _effect_miss = nullptr;
    DanceFontEffect* _effect_combo = nullptr;
    engine::GameObject* _head_position = nullptr;        // on the dancer
    engine::GameObject* _head_combo_position = nullptr;
    std::shared_ptr<engine::AudioClip> _clipmiss;
    // state
    DanceFontEffect* _current_effect = nullptr;          // the judgement shown last

    void Awake() override;
    void LateUpdate() override;
    void Publish(engine::Fields& f) const override;

    void ShowPerfect(int n);
    void ShowGreat(int n);
    void ShowGood(int n);
    void ShowMiss(int n);
    void ShowCombo(int n);
    void EndAnimation();
    void EndComboAnimation();

private:
    void Show(DanceFontEffect* effect, int n, bool combo);
    engine::Routine ComboNextFrame();
};

}  // namespace Rhythm
