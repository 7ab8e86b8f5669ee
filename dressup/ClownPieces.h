#pragma once
// The clown's costume pieces: hair (or hat), face, tie, skin and feet, four or
// three of each with their prices, and the complete outfits made of them. Hats
// and ties are object templates made of simple shapes ("Hair/Hair_2",
// "Neck/Tie_1"); faces, skins and shoes are materials for the slots of his body
// ("Face/Face_3"), their patterns drawn by scripts/make-pictures.
#include <memory>
#include <string>
#include <vector>

#include "dressup/ClownDressItems.h"
#include "dressup/FurnitureData.h"

class ReplacFurnitureReaction;
namespace engine {
class GameObject;
class MaterialSlots;
class Transform;
}  // namespace engine

namespace ClownPieces {

// Registers the pieces' materials and templates (again at each build: a fresh start clears them).
void RegisterPieces();

// What the clown wears his pieces on: his body's slots (0 face, 1 skin, 2 belly, 3 feet)
// and the anchors for the hat and the tie.
struct Wardrobe {
    engine::MaterialSlots* body = nullptr;
    engine::Transform* hairPoint = nullptr;
    engine::Transform* tiePoint = nullptr;
};
// The slots and anchors on a clown built with BuildBody.
Wardrobe AddWardrobe(engine::GameObject& clown);

// The shop's category of `type`, made once for the run.
std::shared_ptr<ReplacFurnitureReaction> Category(FurnitureType type);
// The complete outfits, "ClownSave_1" (free) first.
const std::vector<ClownDressItems>& Outfits();
// The pattern picture of a suit's material ("Clown/SuitDots"), empty when it has none.
std::string SuitPicture(const std::string& path);

}  // namespace ClownPieces
