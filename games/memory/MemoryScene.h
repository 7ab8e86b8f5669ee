#pragma once
// The memory card game's scene "GameMemory".
namespace MemoryScene {
// The table seen from above, the controller with its pictures and sounds, and
// the play screen, the continue offer and the result screen.
void Build();
}  // namespace MemoryScene
