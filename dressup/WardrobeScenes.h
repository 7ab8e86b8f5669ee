#pragma once
// The wardrobe scenes ("DressScene") of the apps and the appliers their homes
// carry: the cat's skins (the default app), the fox's skins with their eyes, the
// parrots' feathers, the donkey and the pony sharing one list, the girl's suits,
// and the three animals' types and dresses. The materials are registered by path
// here, the patterns' pictures come from scripts/make-pictures.
#include <string>
#include <vector>

#include "character/HomeScene.h"
#include "character/PlayerAniController.h"
#include "engine/render/MaterialSlots.h"

class DressInit;
class DressInitThreeEle;

namespace WardrobeScenes {

// Registers every skin's material under its path (again at each build: a fresh start clears them).
void RegisterMaterials();
// The material slots of a character's body under `root`: "Body" (its fur), "Wings" (the arms),
// "Tail" (the tail); the parrots' three, and the first alone for the others.
engine::MaterialSlots& SkinSlots(engine::GameObject& root, PlayerAniController::PlayerType type);

// "DressScene" of the default app: the cat on a turntable with its skins.
void BuildCatDress();
// "DressScene" of the fox, the parrots, the donkey and the girl.
void BuildFoxDress();
void BuildParrotsDress();
void BuildDonkeyDress();
void BuildGirlDress();

// "DressScene" of a character dressed by coats (the dog, the mouse, the giraffe, the dinosaur,
// King Kong, the rabbit): its own coat first and free, a lighter one, spots and stars; the
// giraffe's coat goes into the second slot of its body's list, after its hooves.
void BuildCoatDress(PlayerAniController::PlayerType type);
// The home's applier of those coats, stored under the character's name (PlayerTypeName).
DressInit& DressCoatHome(HomeScene::Home& home);
// "DressScene" of a character dressed by types and dresses (the panda, the lion, the elephant):
// its two colours along the bottom, and its dresses of the chosen colour down the right edge.
void BuildTypesDress(PlayerAniController::PlayerType type);
// The home's applier of those types and dresses.
void DressTypesHome(HomeScene::Home& home);

// The appliers in the homes: the cat and the fox (DressInit), the parrots (DressInit of each).
void DressCatHome(HomeScene::Home& home);
void DressFoxHome(HomeScene::Home& home);
void DressParrotsHome(HomeScene::Home& home);
void DressGirlHome(HomeScene::Home& home);
// The donkey's home: the donkey or the pony, as stored, with the menu.
void BuildDonkeyHome();

// The wardrobe of an animal of the animals' home (one per animal): its types' buttons in
// `typeParent` (the animal's own panel), its dress rows over `ui`, its applier on `animal`.
// It opens only when the chooser asks (ShowDress); `coinPanel` opens when a dress is too dear.
struct AnimalWardrobe {
    engine::Transform* ui = nullptr;
    engine::Transform* typeParent = nullptr;
    engine::GameObject* animal = nullptr;
    std::string name;                       // "Lion": its materials' name and its keys' stem
    PlayerAniController::PlayerType type;
    engine::GameObject* coinPanel = nullptr;
    engine::AudioSource* audio = nullptr;
    engine::GameObject* mane = nullptr;             // the lion's
    std::vector<engine::GameObject*> hair;          // the elephant's pieces
};
engine::Component& AddAnimalWardrobe(const AnimalWardrobe& w);
// The applier of an animal's types and dresses stored under `name` + "Dress", dressing `body`.
DressInitThreeEle& AddTypesInit(engine::GameObject& animal, const std::string& name,
                                PlayerAniController::PlayerType type, engine::MaterialSlots& body);
inline constexpr const char* AnimalsPathSet = "Animals";

// The cat's skins (name, price, path), as the shop lists them.
struct Skin {
    std::string name;
    int price;
    std::string path;
};
const std::vector<Skin>& CatSkins();
inline constexpr const char* CatSkinKey = "CatSkin";

}  // namespace WardrobeScenes
