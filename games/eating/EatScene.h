#pragma once
// "EatScene": the cat at its kitchen table, fed by dragging food to its mouth,
// and playing tricks with props; reached from the home's "Eat" button.
namespace EatScene {

void Build();

}  // namespace EatScene
