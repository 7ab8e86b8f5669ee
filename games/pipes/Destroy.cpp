/*
 * Hands the whole object to the engine's delayed destroy at start.
 */
#include "games/pipes/Destroy.h"

namespace Pipes {

void Destroy::Start() { engine::Destroy(&gameObject(), time); }

}  // namespace Pipes
