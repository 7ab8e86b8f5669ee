#pragma once
// The jigsaw's menu scene "PuzzleMenu": the book of pictures.
namespace PuzzleMenuScene {
void Build();
}
