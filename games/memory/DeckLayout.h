#pragma once
// The arithmetic of a memory deck: the fair shuffle, the grid the cards are
// dealt onto, and the scale and shift that fit the deck onto the table.
#include <vector>

#include "engine/core/Math.h"

namespace DeckLayout {

// Shuffles `entries` (at most 255) from the end, drawing bytes from the secure
// random source and drawing again when a byte would favour some entries, so
// that every order is equally likely.
void Shuffle(std::vector<int>& entries);

// Rows and columns for `cards` cards: rows = whole part of the square root.
struct Grid {
    int rows = 0, columns = 0;
};
Grid GridFor(int cards);

// Where card `k` goes: columns fill bottom to top, the last one may be short.
struct Cell {
    int column = 0, row = 0;
};
Cell CellOf(int k, int rows);

// How the deck is fitted to the table: its holders take `scale` and the
// destinations shift by -centre x scale.
struct Fit {
    engine::Vector2 centre;
    float scale = 1;
};
// `destinations` in picture pixels; w and h of a card; `tableScale` is the
// horizontal scale of the table (1 without one).
Fit FitToTable(const std::vector<engine::Vector3>& destinations, float w, float h, engine::Vector2 shadowOffset,
               float padding, float tableScale);

}  // namespace DeckLayout
