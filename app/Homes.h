#pragma once
// The homes ("GameScene") of the family's apps, one function per app: its
// character in the garden, the common home menu, the wardrobe's applier that
// dresses the character from the store, and the home's stories (their members
// under "Stories", their buttons in "StoryButtons"; see HomeScene::Home).
#include <string>
#include <vector>

#include "character/PlayerAniController.h"
#include "engine/core/Scene.h"

namespace Homes {

// A sibling app of one character.
struct Sibling {
    std::string app;                      // its name (--app)
    std::string title;                    // the character's name, as the launcher shows it
    PlayerAniController::PlayerType type; // its character
    engine::SceneBuilder home;            // its "GameScene"
};

// The sibling apps, in the launcher's order.
const std::vector<Sibling>& Siblings();
// "GameScene" of the default app: the cat, dressed from the store.
void BuildCatHome();

}  // namespace Homes
