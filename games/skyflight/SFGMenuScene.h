#pragma once
// The sky flight's menu ("SFGMenu"): a bird flying over the hills, the play
// button and the way back to the mini-game selector.
namespace SFGMenuScene {

void Build();

}  // namespace SFGMenuScene
