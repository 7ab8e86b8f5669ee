/*
 * Switches a song row between its plain and its highlighted look.
 */
#include "games/dance/rhythm/DanceMusic.h"

#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

using namespace engine;

namespace Rhythm {

void DanceMusic::SetMusicIsCurrentSelect(bool var) {
    selected = var;
    const Color colour = var ? Color(1, 0.92156863f, 0.015686275f, 1) : Color::white();
    for (ui::Label* l : {_label_name, _label_bpm, _label_time})
        if (l) l->color = colour;
    // The pulse loops without end, so the old one is killed before the scale is reset; otherwise
    // it would go on changing the size of a row no longer chosen.
    Tween::Kill(transform());
    transform().localScale = {1, 1, 1};
    if (var) Tween::Scale(transform(), {1.06f, 1.06f, 1}, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void DanceMusic::Publish(Fields& f) const { f.Add("selected", selected); }

}  // namespace Rhythm
