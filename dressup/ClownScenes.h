#pragma once
// The clown's costume (the sibling app "clown"): five pieces, hair (or hat),
// face, tie, skin and feet, sold one by one in his "DressScene" and as complete
// outfits, and worn at home. Hats and ties are object templates made of simple
// shapes ("Hair/Hair_2", "Neck/Tie_1"); faces, skins and shoes are materials in
// the slots of his body ("Face/Face_3"), their patterns drawn by scripts/make-pictures.
#include <memory>
#include <vector>

#include "character/HomeScene.h"
#include "dressup/ClownDressItems.h"
#include "dressup/FurnitureData.h"

class ReplacFurnitureReaction;
namespace engine {
class GameObject;
class MaterialSlots;
class Transform;
}  // namespace engine

namespace ClownScenes {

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

// His home: he wears what is stored (ClownDressControl).
void DressHome(HomeScene::Home& home);
// "DressScene": he stands on a turntable with the piece shop and the outfits.
void BuildDress();

}  // namespace ClownScenes
