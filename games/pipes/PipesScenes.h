#pragma once
// The pipe puzzle's screens: "Main" (the puzzle's menu), "Missions", "Levels",
// "Game", "Options", "HowToPlay" and "About". Each one carries the puzzle's
// persistent objects' maker, so it can be started alone.
namespace PipesScenes {
void BuildMain();
void BuildMissions();
void BuildLevels();
void BuildGame();
void BuildOptions();
void BuildHowToPlay();
void BuildAbout();
}  // namespace PipesScenes
