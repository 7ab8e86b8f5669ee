#pragma once
// The math quiz's scene "GameMath".
namespace MathScene {
// The menu, game and result panels, the leave confirmation, the four answer
// buttons, the time bar, the controller with its tick and the sound switch.
void Build();
}  // namespace MathScene
