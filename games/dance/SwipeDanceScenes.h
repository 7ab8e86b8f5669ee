#pragma once
// The swipe dance's two scenes, reached from the home's dance floor button: the
// cat on a bright dance floor, the swipe reader, and each screen's widgets.
namespace SwipeDanceScenes {

// "DanceAction": the practice screen, one move at a time.
void BuildPractice();
// "DanceScene": the free dance to a song, paying coins.
void BuildFreeDance();

}  // namespace SwipeDanceScenes
