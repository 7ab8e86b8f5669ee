#pragma once
// The jigsaw's board scene "PuzzleGame".
namespace PuzzleGameScene {
void Build();
}
