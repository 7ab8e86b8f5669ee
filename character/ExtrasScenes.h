#pragma once
// The characters' extras in their homes: the buttons, panels and props that
// the components of the extras use, built into a home made just before (its
// menu included). The pictures come from scripts/make-pictures, the sounds
// from scripts/make-sounds.
#include "character/HomeScene.h"

namespace ExtrasScenes {

// The dog's and the mouse's homes: their own coat from the store, the special action
// unlocked by an ad and the Christmas hat; the mouse also its variants and their chooser.
void DressDogHome(HomeScene::Home& home);
void DressMouseHome(HomeScene::Home& home);
// The sweet girl's special action (her dance scene), in the home her swapper dresses.
void AddSweetGirlAction(HomeScene::Home& home);
// The pretty girl's guessing games and dance buttons, in the home her wardrobe dresses.
void AddGirlGames(HomeScene::Home& home);
// The giraffe's two background maps and their panel.
void DressGiraffeHome(HomeScene::Home& home);
// "GameScene" of the pipes app: the crocodile with its wardrobe in the home and the way to the pipes.
void BuildCrocodileHome();

// A snowman by the cat's walk to the butterfly: it snows while the cat passes it.
void AddSnowMan(HomeScene::Home& home);

// The mouse's backgrounds by variant ("BG/bg0" to "BG/bg6").
inline constexpr int MouseVariants = 7;

}  // namespace ExtrasScenes
