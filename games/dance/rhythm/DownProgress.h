#pragma once
// The arrow display: the row whose length is the sequence's, shown alone.
#include <vector>

#include "engine/core/Object.h"
#include "games/dance/rhythm/ArrowCombination.h"

namespace Rhythm {

class DownProgress : public engine::Component {
    ENGINE_TYPE(DownProgress)
public:
    // content
    std::vector<ArrowCombination*> _arrowcombination;  // element k shows k + 1 arrows
    // state
    int _current_tag = 0;  // the row on screen

    // Shows the list in the row of its length (an empty list, or one longer than any row, does nothing).
    void SetCurrentArrowCombination(const std::vector<ArrowOrientation>& list);
    // Arrow `tag` of the row on screen turns entered.
    void SetCurrentArrow(int tag);
    void SetAllArrowCombinationHide();
    void Publish(engine::Fields& f) const override;
};

}  // namespace Rhythm
