#pragma once
// The sky flight's models, built from the engine's shapes: the bird with its
// wing beat ("Flap") and its fall ("Die"), the ring with its number and its
// spinning edge, and the ground tiles with hills, balloons and clouds.
#include <string>

#include "engine/core/Object.h"

namespace SkyFlightGame::SFGModels {

// A bird named `name` at `position`, facing +z, with an Animation holding "Flap" and "Die".
engine::GameObject& Bird(const std::string& name, engine::Vector3 position);
// The ring: "RingEdge" (spinning) and "RingNumber/Text" showing "1"; it has no collider.
engine::GameObject& Ring(engine::Vector3 position);
// Ground tile `index` (100 long), centred at z = index x 100; with `obstacles`, its hills,
// balloons and clouds carry trigger colliders and are placed a little differently each run.
engine::GameObject& GroundTile(int index, bool obstacles);

}  // namespace SkyFlightGame::SFGModels
