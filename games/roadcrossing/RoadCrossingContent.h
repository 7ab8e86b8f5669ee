#pragma once
// The road crossing's world content: the characters, the respawn ghost, and the
// templates of lanes (grass, road, river, the victory lane), of what crosses
// them, of the items and of the death effects.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace RoadCrossing::Content {

// Template paths.
inline constexpr const char* GrassLane = "RoadCrossing/GrassLane";
inline constexpr const char* RoadLane = "RoadCrossing/RoadLane";
inline constexpr const char* RiverLane = "RoadCrossing/RiverLane";
inline constexpr const char* VictoryLane = "RoadCrossing/VictoryLane";
inline constexpr const char* Coin = "RoadCrossing/Coin";
inline constexpr const char* Star = "RoadCrossing/Star";
// The death effects, by way of dying: 0 a car, 1 the river, 2 the death line.
inline const std::vector<std::string> DeathEffects = {"RoadCrossing/Crash", "RoadCrossing/Splash",
                                                      "RoadCrossing/Caught"};

// Registers every template above.
void RegisterTemplates();

// The characters, one per "CurrentPlayer" value, in that order, at the start cell.
std::vector<engine::GameObject*> BuildCharacters(engine::GameObject* moveLimits);
inline const std::vector<std::string> CharacterNames = {"Chick", "Frog", "Bunny", "Duck"};
// The ghost that stands in while a character comes back.
engine::GameObject& BuildRespawnGhost();
// The walls at both sides of the character that push it back.
engine::GameObject& BuildMoveLimits();
// The line that creeps after the character from behind.
engine::GameObject& BuildDeathLine(float x);
// The ground behind the first lane.
void BuildStartGround();

}  // namespace RoadCrossing::Content
