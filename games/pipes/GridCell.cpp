/*
 * Whether a cell takes taps is held only in the raycastTarget flag of its own Widget, so a cell
 * without one never takes taps.
 */
#include "games/pipes/GridCell.h"

#include "engine/ui/UI.h"

namespace Pipes {

void GridCell::DisableCollider() {
    if (auto* area = GetComponent<engine::ui::Widget>()) area->raycastTarget = false;
}

bool GridCell::takesTaps() const {
    auto* area = GetComponent<engine::ui::Widget>();
    return area && area->raycastTarget;
}

void GridCell::Publish(engine::Fields& f) const {
    f.Add("index", index);
    f.Add("hasPipe", pipe != nullptr);
    f.Add("takesTaps", takesTaps());
}

}  // namespace Pipes
