#pragma once
// The rhythm game's scene "GameDance": the cat on a lit stage under a jumping
// camera, the begin, settings, countdown, play and result screens, and the tutorial.
namespace Rhythm::GameDanceScene {

// The songs, by table row: resource paths under the game's assets (made by scripts/make-songs).
inline constexpr const char* kSongs[] = {"songs/HeyNow", "songs/DrinksOnTheBar", "songs/BeatYourCompetition"};

void Build();

}  // namespace Rhythm::GameDanceScene
