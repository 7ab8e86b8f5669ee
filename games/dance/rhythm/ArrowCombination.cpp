#include "games/dance/rhythm/ArrowCombination.h"

#include <string>

#include "engine/core/Log.h"

namespace Rhythm {

void ArrowCombination::SetArrowSprite(const std::vector<ArrowOrientation>& list) {
    for (size_t i = 0; i < _arrowcombination.size() && i < list.size(); ++i)
        if (_arrowcombination[i]) _arrowcombination[i]->SetArrowSprite(list[i]);
}

void ArrowCombination::SetArrowhideSprite(int tag) {
    if (tag < 0 || tag >= int(_arrowcombination.size()) || !_arrowcombination[size_t(tag)]) {
        engine::Log::Warning("ArrowCombination: no slot " + std::to_string(tag));
        return;
    }
    _arrowcombination[size_t(tag)]->SetArrowHideSprite();
}

}  // namespace Rhythm
