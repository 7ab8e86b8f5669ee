#pragma once
// The jigsaw's content: its pictures in the book's order and the promotion
// table of the maker's apps in which their characters appear.
#include <string>
#include <vector>

#include "games/jigsaw/UIPuzzleGame.h"

namespace PuzzleContent {

// Picture names under "PuzzleTexture/", "Panda" first.
const std::vector<std::string>& Pictures();
// One row per app; several pictures may share a row.
const std::vector<UIPuzzleGame::Promotion>& Promotions();
// The store page of a picture without a row.
extern const char* const DefaultLink;
// The apps' icons under "Textures/", in the order the rows' icon numbers count.
const std::vector<std::string>& Icons();

}  // namespace PuzzleContent
