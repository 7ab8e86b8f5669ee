#pragma once
// The apps this code base builds: each is a scene list; the first scene is where it starts.
namespace Apps {
// The app the program runs when --app is not given.
inline constexpr const char* DefaultApp = "pets";
// The build whose home offers the lion, the giraffe and the elephant.
inline constexpr const char* AnimalsApp = "animals";
// The pipe puzzle's build, whose "Main" is the puzzle's menu.
inline constexpr const char* PipesApp = "pipes";
// Registers every scene builder and every app's scene list (safe to call again).
void RegisterAll();
}  // namespace Apps
