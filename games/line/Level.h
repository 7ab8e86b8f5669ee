#pragma once
// One authored level of the line puzzle: the pairs of dots on the board.
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct Level {
    // One dot: the row-major index of its cell.
    struct Dot {
        int index = 0;
    };
    // Two dots of one colour that the child joins.
    struct DotsPair {
        bool showPair = true;             // authoring
        bool applyColorOnSprite = true;
        std::string sprite = "Circle";    // the dot picture
        std::string connectSprite = "Circle";  // the dot picture once joined
        engine::Color color = engine::Color(1, 0, 0);  // authoring; the game uses the screen's colour table
        engine::Color lineColor = engine::Color(1, 0, 0);
        Dot firstDot, secondDot;
    };

    bool showLevel = false;               // authoring
    bool showPairsNumber = true;          // each dot shows its pair number
    std::vector<DotsPair> dotsPairs;
};
