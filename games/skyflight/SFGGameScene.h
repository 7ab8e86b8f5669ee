#pragma once
// The sky flight itself ("SFGGame"): the bird over the endless hills, the
// ring, the lives, the tutorial, and the pause, continue and result panels.
namespace SFGGameScene {

void Build();

}  // namespace SFGGameScene
