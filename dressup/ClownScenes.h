#pragma once
// The clown's scenes (the sibling app "clown"): his "DressScene", where the five
// costume pieces (ClownPieces.h) are sold one by one and as complete outfits, and
// his home, where he wears what was chosen.
#include "character/HomeScene.h"

namespace ClownScenes {

// His home: he wears what is stored (ClownDressControl).
void DressHome(HomeScene::Home& home);
// "DressScene": he stands on a turntable with the piece shop and the outfits.
void BuildDress();

}  // namespace ClownScenes
