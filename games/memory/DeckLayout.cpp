/*
 * Works out a deck without touching scene objects: it shuffles index lists, turns a card count
 * into a grid, and derives the shift and scale that fit the laid-out cards to the table.
 */
#include "games/memory/DeckLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Random.h"

namespace DeckLayout {

void Shuffle(std::vector<int>& entries) {
    int n = int(std::min<size_t>(entries.size(), 255));
    while (n > 1) {
        // With n = 14 the limit is 14 * 18 = 252, so bytes 252 to 255 are drawn again; keeping
        // them would favour remainders 0 to 3.
        const int limit = n * (255 / n);
        std::uint8_t b = 255;
        do engine::SecureRandom::Fill(&b, 1);
        while (b >= limit);
        const int k = b % n;
        --n;
        std::swap(entries[size_t(k)], entries[size_t(n)]);
    }
}

Grid GridFor(int cards) {
    Grid g;
    g.rows = std::max(1, int(std::sqrt(double(cards))));
    // Rounds up so that no card is left over: 14 cards give 3 rows and (14 + 2) / 3 = 5 columns,
    // the last holding two.
    g.columns = (cards + g.rows - 1) / g.rows;
    return g;
}

Cell CellOf(int k, int rows) { return {k / rows, k % rows}; }

namespace {
// Where the lines a1-a2 and b1-b2 cross; false when they are parallel.
bool Crossing(engine::Vector2 a1, engine::Vector2 a2, engine::Vector2 b1, engine::Vector2 b2, engine::Vector2& out) {
    const float den = (a1.x - a2.x) * (b1.y - b2.y) - (a1.y - a2.y) * (b1.x - b2.x);
    if (den == 0) return false;
    const float ca = a1.x * a2.y - a1.y * a2.x, cb = b1.x * b2.y - b1.y * b2.x;
    out = {(ca * (b1.x - b2.x) - (a1.x - a2.x) * cb) / den, (ca * (b1.y - b2.y) - (a1.y - a2.y) * cb) / den};
    return true;
}
}  // namespace

Fit FitToTable(const std::vector<engine::Vector3>& destinations, float w, float h, engine::Vector2 shadowOffset,
               float padding, float tableScale) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    float minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    for (const engine::Vector3& d : destinations) {
        minX = std::min(minX, d.x - w);
        maxX = std::max(maxX, d.x + w + shadowOffset.x);
        minY = std::min(minY, d.y - h);
        maxY = std::max(maxY, d.y + h + shadowOffset.y);
    }
    Fit fit;
    if (destinations.empty()) return fit;
    // The diagonals of the bounding box cross at its centre; a box without width or height has
    // none, so the shift stays zero.
    if (!Crossing({minX, minY}, {maxX, maxY}, {minX, maxY}, {maxX, minY}, fit.centre)) fit.centre = {};
    // With columns at 0 and 132, w = 128, shadow 4, padding 4 and table scale 1, maxX is 264 and
    // the scale 1 / 268.
    fit.scale = tableScale / (maxX + padding);
    return fit;
}

}  // namespace DeckLayout
