#pragma once
// The zigzag runner's scene "GameZigzag".
namespace ZigzagScene {

// Builds the scene: the road's start, three cars, the ground, the camera, the panels.
void Build();

}  // namespace ZigzagScene
