#pragma once
// The apps this code base builds: each is a scene list; the first scene is where it starts.
#include "games/Catalogue.h"

namespace Apps {
// The app the program runs when --app is not given.
inline constexpr const char* DefaultApp = Catalogue::PetsApp;
// The build whose home offers the lion, the giraffe and the elephant.
inline constexpr const char* AnimalsApp = Catalogue::AnimalsApp;
// The build with the pipe puzzle, whose menu "Main" follows the logo.
inline constexpr const char* PipesApp = Catalogue::PipesApp;
// The family's launcher and its one scene.
inline constexpr const char* LauncherApp = "characters";
inline constexpr const char* LauncherScene = "Family";
// Registers every scene builder and every app's scene list (safe to call again).
void RegisterAll();
}  // namespace Apps
