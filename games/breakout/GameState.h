#pragma once
// The brick breaker's run: waiting for the launching tap, playing, and its two ends.
namespace GameBreak {

enum class GameState { NotStarted = 0, Playing = 1, Completed = 2, Failed = 3 };

// The state's name as the driver shows it ("Playing").
const char* GameStateName(GameState state);

}  // namespace GameBreak
