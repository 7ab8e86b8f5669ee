#pragma once
// The parrots' home: the first parrot with the home menu, dressed by the
// wardrobe's applier, and the second parrot on its perch, which mirrors the
// first; the parrots' buttons to the wardrobe and to the flying scene.
namespace ParrotHome {

void Build();

}  // namespace ParrotHome
