#pragma once
// The scenes of the three-animal build around its home menu: the home with the
// lion, the giraffe and the elephant.

namespace MenuScenes {

// The home of the three-animal build: the lion, the giraffe and the elephant to choose from, and the menu.
void BuildAnimalsHome();

}  // namespace MenuScenes
