#pragma once
// The sweet girl's clothes and scenes (the sibling app "sweetgirl"): tops,
// trousers, a one-piece dress that takes off the top and the trousers and brings
// a little bag, shoes, a hair piece and the bag, made of simple shapes and worn
// through her Swapper at home and in her "DressScene", whose menu is UIDressGirl.
#include "character/HomeScene.h"

class Swapper;
namespace engine {
class GameObject;
}

namespace SweetGirlScenes {

// The categories' numbers, as the menu's buttons ClickClothes_n name them.
enum Category { Top = 0, Trousers = 1, Dress = 2, Shoes = 3, Hair = 4, Bag = 5 };

// Her garments under `girl`'s body and the Swapper that dresses her from the store.
Swapper& AddSwapper(engine::GameObject& girl);
// Her home: she wears what is stored.
void DressHome(HomeScene::Home& home);
// "DressScene": she stands on a turntable, with the clothes menu.
void BuildDress();

}  // namespace SweetGirlScenes
