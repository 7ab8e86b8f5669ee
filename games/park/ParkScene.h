#pragma once
// "WalkScene", the theme park: the character walks the paths among rides,
// coins, a swing, trampolines, a car and wandering animals, and goes home.
#include <vector>

namespace engine {
class GameObject;
}

namespace ParkScene {

// The park with the home's cat as the walker.
void Build();
// The park of the three-animal build: the lion, the giraffe and the elephant, of
// which the chosen one walks (shown by UIInitPlayers, the follow camera on it).
void BuildAnimals();

}  // namespace ParkScene
