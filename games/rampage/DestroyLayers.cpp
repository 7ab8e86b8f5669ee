/*
 * Gives the town's layers fixed indexes, and a lookup by name defines them first, so callers need
 * no set-up.
 */
#include "games/rampage/DestroyLayers.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace DestroySpace::Layers {

void Define() {
    // Props to Destructibles must stay on 16 to 19, the bits of BlastMask.
    LayerMask::DefineAt(Props, 16);
    LayerMask::DefineAt(Vehicles, 17);
    LayerMask::DefineAt(Human, 18);
    LayerMask::DefineAt(Destructibles, 19);
    LayerMask::DefineAt(Buildings, 20);
    LayerMask::DefineAt(Enemies, 21);
}

int Of(const std::string& name) {
    Define();
    return LayerMask::NameToLayer(name);
}

std::string NameOf(int layer) { return LayerMask::LayerToName(layer); }

}  // namespace DestroySpace::Layers
