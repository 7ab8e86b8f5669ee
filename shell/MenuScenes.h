#pragma once
// The scenes of the three-animal build around its home menu: the home with the
// lion, the giraffe and the elephant, and its walk scene's stand-in.

namespace MenuScenes {

// The walk scene's stand-in of the three-animal build: the chosen animal, and its
// button group under "UIReplace/UI Root/Panel_Main" ("LionButtons", "GiraffeButtons", "EleButtons").
void BuildAnimalsWalk();
// The home of the three-animal build: the lion, the giraffe and the elephant to choose from, and the menu.
void BuildAnimalsHome();

}  // namespace MenuScenes
