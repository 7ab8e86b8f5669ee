/*
 * Captures the world rotation once in Start and writes it back in each LateUpdate.
 */
#include "games/zigzag/ZIRLockRotation.h"

namespace Zigzag {

void ZIRLockRotation::Start() { _rotation = transform().rotation(); }

void ZIRLockRotation::LateUpdate() { transform().SetRotation(_rotation); }

}  // namespace Zigzag
