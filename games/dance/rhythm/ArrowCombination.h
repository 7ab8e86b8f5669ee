#pragma once
// A row of arrow slots on screen, one row per sequence length.
#include <vector>

#include "engine/core/Object.h"
#include "games/dance/rhythm/Arrow.h"

namespace Rhythm {

class ArrowCombination : public engine::Component {
    ENGINE_TYPE(ArrowCombination)
public:
    // content
    std::vector<Arrow*> _arrowcombination;  // the slots, in entry order

    void Publish(engine::Fields& f) const override;
    // Each slot shows the waiting picture of the list entry with its index.
    void SetArrowSprite(const std::vector<ArrowOrientation>& list);
    // Slot `tag` shows its arrow entered; a slot the row lacks does nothing.
    void SetArrowhideSprite(int tag);
};

}  // namespace Rhythm
