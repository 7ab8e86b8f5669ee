#pragma once
// The brick breaker's scene "GameBreakOut": the board seen from above, the
// wall of blocks, the paddle, the ball and the panels.
namespace BreakOutScene {

void Build();

}  // namespace BreakOutScene
