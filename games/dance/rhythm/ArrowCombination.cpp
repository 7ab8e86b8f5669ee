/*
 * Passes a sequence of directions on to a row of arrows, where a slot's index is also its place in
 * the sequence.
 */
#include "games/dance/rhythm/ArrowCombination.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UI.h"

namespace Rhythm {

void ArrowCombination::SetArrowSprite(const std::vector<ArrowOrientation>& list) {
    // Stops at the shorter of the two: with four slots and three directions, slot 3 keeps its
    // former picture.
    for (size_t i = 0; i < _arrowcombination.size() && i < list.size(); ++i)
        if (_arrowcombination[i]) _arrowcombination[i]->SetArrowSprite(list[i]);
}

void ArrowCombination::SetArrowhideSprite(int tag) {
    // The sign is tested before the cast, since a negative tag would turn into a huge index.
    if (tag < 0 || tag >= int(_arrowcombination.size()) || !_arrowcombination[size_t(tag)]) {
        engine::Log::Warning("ArrowCombination: no slot " + std::to_string(tag));
        return;
    }
    _arrowcombination[size_t(tag)]->SetArrowHideSprite();
}

// The slots' pictures in entry order ("arrow_up_1 arrow_left"); "-" for a missing slot.
void ArrowCombination::Publish(engine::Fields& f) const {
    std::string pictures;
    for (const Arrow* a : _arrowcombination) {
        const bool shown = a && a->_sprite && !a->_sprite->sprite.empty();
        pictures += (pictures.empty() ? "" : " ") + (shown ? a->_sprite->sprite : std::string("-"));
    }
    f.Add("_arrowcombination", pictures);
}

}  // namespace Rhythm
