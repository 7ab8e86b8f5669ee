/*
 * Turns short drawn routes into scrambled puzzle levels. Build lists the drawings; Author walks
 * each one to collect the openings its cells need, turns the free pieces away from that answer,
 * records the taps that bring them back, and puts decoys in many of the other cells. Pieces are
 * four-bit masks of open sides, and IdentifierFor names them for both the levels and Catalogue, so
 * the two agree. The scramble comes from a hash of mission, level and cell, so it is the same on
 * each run.
 */
#include "games/pipes/PipesContent.h"

#include <cstdint>

namespace Pipes::Content {

// Each side moves up one bit and bottom (8) wraps to left (1): left and bottom, 9, gives 19,
// masked to 3.
int TurnClockwise(int o) { return ((o << 1) | (o >> 3)) & 15; }

namespace {
int TurnCounterClockwise(int o) { return ((o >> 1) | (o << 3)) & 15; }

int Bits(int o) { return (o & 1) + ((o >> 1) & 1) + ((o >> 2) & 1) + ((o >> 3) & 1); }

std::string Letters(int o) {
    std::string s;
    if (o & Left) s += 'L';
    if (o & Top) s += 'T';
    if (o & Right) s += 'R';
    if (o & Bottom) s += 'B';
    return s;
}

// Letters of the openings starting at the first open side clockwise after a closed one,
// so every position of a shape has one name ("Corner-BL", "Tee-RBL").
std::string ClockwiseLetters(int o) {
    const int order[4] = {Left, Top, Right, Bottom};
    const char names[4] = {'L', 'T', 'R', 'B'};
    int start = 0;
    // For 13 (left, right, bottom) the closed top makes right the start, giving RBL. A straight
    // piece would have two such starts, so IdentifierFor names those itself.
    for (int i = 0; i < 4; ++i)
        if (!(o & order[(i + 3) % 4]) && (o & order[i])) start = i;
    std::string s;
    for (int k = 0; k < 4; ++k)
        if (o & order[(start + k) % 4]) s += names[(start + k) % 4];
    return s;
}

// One path drawn as a start cell and moves (R, L, U, D) from cell to cell.
struct Drawn {
    int row, col;
    const char* moves;
};

struct LevelDrawing {
    std::vector<Drawn> paths;
};

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h = a * 73856093u ^ b * 19349663u ^ c * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

void Author(MissionContent& m, const std::vector<LevelDrawing>& drawings) {
    const int n = m.rows * m.cols;
    for (size_t li = 0; li < drawings.size(); ++li) {
        std::vector<int> solved(n, 0);
        std::vector<bool> onPath(n, false), fixedCell(n, false);
        Level level;
        level.paths.clear();
        for (const Drawn& d : drawings[li].paths) {
            int r = d.row, c = d.col, from = r * m.cols + c;
            fixedCell[from] = true;
            onPath[from] = true;
            for (const char* p = d.moves; *p; ++p) {
                // A drawing must stay inside the grid, since the new row and column index the
                // cells directly.
                int nr = r + (*p == 'D') - (*p == 'U'), nc = c + (*p == 'R') - (*p == 'L');
                int out = *p == 'R' ? Right : *p == 'L' ? Left : *p == 'U' ? Top : Bottom;
                int back = out == Right ? Left : out == Left ? Right : out == Top ? Bottom : Top;
                // Each step opens both sides of the shared edge. RR from cell 0 gives cells 0, 1
                // and 2 the masks 4, 5 and 1; where two routes cross, the bits add up to 15.
                solved[r * m.cols + c] |= out;
                solved[nr * m.cols + nc] |= back;
                r = nr;
                c = nc;
                onPath[r * m.cols + c] = true;
            }
            int to = r * m.cols + c;
            fixedCell[to] = true;
            level.paths.push_back({true, from, to});
        }
        std::vector<int> turns(n, 0);
        level.cells.resize(n);
        for (int i = 0; i < n; ++i) {
            uint32_t h = Hash(uint32_t(m.ID), uint32_t(li + 1), uint32_t(i));
            int laid = 0;
            if (onPath[i]) {
                laid = solved[i];
                // Route ends stay as solved, and a cross is the same in every position, so neither
                // is turned.
                if (!fixedCell[i] && Bits(solved[i]) < 4) {
                    bool straight = solved[i] == (Left | Right) || solved[i] == (Top | Bottom);
                    // A straight repeats after two turns, so one is the only count that unsolves
                    // it; other shapes take 1 to 3. Turning counterclockwise by that count means
                    // the same number of clockwise taps solves the cell.
                    turns[i] = straight ? 1 : 1 + int(h % 3);
                    for (int k = 0; k < turns[i]; ++k) laid = TurnCounterClockwise(laid);
                }
            } else if (h % 6 != 0) {
                // Successive parts of the hash choose gap, shape and turn: 47 is no multiple of 6,
                // 7 % 3 picks the corner 3, and 2 turns make it 12.
                const int shapes[3] = {Left | Right, Left | Top, Left | Top | Right};
                laid = shapes[(h / 6) % 3];
                for (uint32_t k = 0; k < (h / 18) % 4; ++k) laid = TurnClockwise(laid);
            }
            level.cells[i].pipeIdentifier = IdentifierFor(laid);
        }
        // Level and solution are pushed together so both lists share one index. Decoys, empty
        // cells and fixed cells have 0 taps.
        m.levels.push_back(std::move(level));
        m.solutions.push_back(std::move(turns));
    }
}

std::vector<MissionContent> Build() {
    MissionContent one;
    one.name = "Mission-01";
    one.ID = 1;
    one.rows = 5;
    one.cols = 4;
    one.starsTimePeriod = 20;
    one.firstBackground = "Pipes/CellLight";
    one.secondBackground = "Pipes/CellDark";
    Author(one, {
        {{{0, 0, "RR"}}},
        {{{0, 0, "RRD"}}},
        {{{0, 0, "DDRR"}}},
        {{{1, 0, "RRRDD"}}},
        {{{0, 0, "RDRDRD"}}},
        {{{4, 0, "UURRRUU"}}},
        {{{0, 3, "DLLLDDR"}}},
        {{{0, 0, "RRRDDLLDDRR"}}},
        {{{0, 0, "RRR"}, {2, 0, "DDRRR"}}},
        {{{0, 0, "DDDDRR"}, {0, 3, "LLDDR"}}},
        {{{4, 3, "UULLLUU"}, {4, 0, "RR"}}},
        {{{0, 1, "RRDDLLLDDRRR"}}},
        {{{1, 0, "RRRDDD"}, {0, 1, "DDDD"}}},
    });
    MissionContent two;
    two.name = "Mission-02";
    two.ID = 2;
    two.rows = 7;
    two.cols = 5;
    two.starsTimePeriod = 30;
    two.firstBackground = "Pipes/CellMint";
    two.secondBackground = "Pipes/CellSea";
    Author(two, {
        {{{0, 0, "RRRRDD"}}},
        {{{0, 0, "DDDRRR"}}},
        {{{3, 0, "RRUURRDDDD"}}},
        {{{6, 0, "UUURRRRUUU"}}},
        {{{0, 2, "LLDDRRRRDDLL"}}},
        {{{0, 0, "RDRDRDRD"}}},
        {{{6, 4, "LLLLUURRRRUULLLL"}}},
        {{{0, 0, "RRRR"}, {2, 0, "DDDDRRRR"}}},
        {{{0, 0, "DDDDDD"}, {0, 4, "LLLDDDDRRR"}}},
        {{{3, 0, "RRRR"}, {0, 2, "DDDDDD"}}},
        {{{0, 0, "RRRRDDLLLLDDRRRRDD"}}},
        {{{6, 0, "UUUUUU"}, {6, 1, "RRRUUUUUULL"}}},
        {{{0, 0, "RRRRDDDDDDLL"}, {1, 0, "DDDDRRUUU"}}},
    });
    return {one, two};
}
}  // namespace

std::string IdentifierFor(int o) {
    switch (Bits(o)) {
    case 1: return "End-" + Letters(o);
    case 2:
        if (o == (Left | Right)) return "Straight-LR";
        if (o == (Top | Bottom)) return "Straight-TB";
        return "Corner-" + ClockwiseLetters(o);
    case 3: return "Tee-" + ClockwiseLetters(o);
    case 4: return "Cross";
    default: return "";
    }
}

std::vector<PipesManager::Pipe> Catalogue() {
    std::vector<PipesManager::Pipe> out;
    // Mask 0 has no piece and is left out, so entry i holds mask i + 1.
    for (int o = 1; o < 16; ++o) {
        PipesManager::Pipe kind;
        kind.identifier = IdentifierFor(o);
        kind.sprite = "Pipes/" + kind.identifier;
        kind.connectSprite = "Pipes/" + kind.identifier + "-Connected";
        kind.leftPath.enabled = o & Left;
        kind.topPath.enabled = o & Top;
        kind.rightPath.enabled = o & Right;
        kind.bottomPath.enabled = o & Bottom;
        out.push_back(kind);
    }
    return out;
}

const std::vector<MissionContent>& Missions() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<MissionContent> missions = Build();
    return missions;
}

}  // namespace Pipes::Content
