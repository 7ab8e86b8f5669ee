#pragma once
// Scene names that several places load.
namespace SceneNames {
// The home scene: the character and its menu.
inline constexpr const char* Home = "GameScene";
// The mini-game selector.
inline constexpr const char* Games = "Games";
// The first loading screen (in the pipe puzzle's build, the puzzle's menu).
inline constexpr const char* Main = "Main";
}  // namespace SceneNames
