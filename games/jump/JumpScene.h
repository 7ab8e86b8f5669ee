#pragma once
// The jump game's scene "GameJump": the cat on its starting platform, rows of
// sliding platforms in three colours, coins, the camera and the panels.
namespace JumpScene {

// Builds the scene.
void Build();

}  // namespace JumpScene
