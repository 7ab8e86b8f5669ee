#pragma once
// The pipe puzzle's authored content: the pipe catalogue (a kind per piece
// shape and position: straight, corner, tee, cross, end) and the missions with
// their hand-made levels, each with its solution (quarter turns per cell).
#include <string>
#include <vector>

#include "games/pipes/Level.h"
#include "games/pipes/PipesManager.h"

namespace Pipes::Content {

// Sides as bits: which way a piece opens.
enum Side : int { Left = 1, Top = 2, Right = 4, Bottom = 8 };
// The openings after one quarter turn clockwise.
int TurnClockwise(int openings);
// The catalogue identifier of the piece with these openings ("Corner-TR"), "" for none.
std::string IdentifierFor(int openings);

struct MissionContent {
    std::string name;                    // the mission object's name, "Mission-01"
    int ID = 1;
    int rows = 8, cols = 6;
    int starsTimePeriod = 20;            // T in seconds
    std::string firstBackground, secondBackground;  // chessboard squares
    std::vector<Level> levels;
    std::vector<std::vector<int>> solutions;  // per level: clockwise taps per cell
};

// Every kind of piece, with its pictures.
std::vector<PipesManager::Pipe> Catalogue();
// The missions in ID order.
const std::vector<MissionContent>& Missions();

}  // namespace Pipes::Content
