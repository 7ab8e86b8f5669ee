/*
 * Each enabled mark counts one up, and disabling takes it back.
 */
#include "engine/nav/NavMeshWalkable.h"

#include "engine/nav/NavWorld.h"

namespace engine {

void NavMeshWalkable::OnEnable() { nav::WalkableEnabled(1); }
void NavMeshWalkable::OnDisable() { nav::WalkableEnabled(-1); }

}  // namespace engine
