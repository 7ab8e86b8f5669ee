#pragma once
// "FlyScene": the parrot flies over hills and clouds, steered up and down by the
// child's finger, picking up stars; the back button and the back key lead home.
namespace FlyScene {

void Build();

}  // namespace FlyScene
