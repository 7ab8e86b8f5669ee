#pragma once
// One cell of the built grid: its square takes taps (tag "GridCell") until its
// tap area is switched off, and it may hold a piece.
#include "engine/core/Object.h"

namespace Pipes {

class Pipe;

class GridCell : public engine::Component {
    ENGINE_TYPE(GridCell)
public:
    // state
    Pipe* pipe = nullptr;     // the piece in it, or none
    int index = 0;            // row-major index

    // The cell stops receiving taps.
    void DisableCollider();
    bool takesTaps() const;
    void Publish(engine::Fields& f) const override;
};

}  // namespace Pipes
