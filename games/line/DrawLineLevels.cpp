/*
 * Turns letter maps into the line puzzle's levels and groups them in four stages. FromMap scans a
 * map row by row, collects the cell indexes of each letter and makes a dots pair from each letter
 * found exactly twice. Authored runs it over the built-in maps once and keeps the result for later
 * calls. The maps and stage colours are parallel arrays, so the same position in both belongs to
 * one stage.
 */
#include "games/line/DrawLineLevels.h"

#include <map>

#include "engine/core/Log.h"

namespace DrawLineLevels {

namespace {
// Each level's dots; every one was drawn as a board filled by its lines, so each
// can be solved, and the lines are short enough to draw in 20 seconds.
const std::vector<std::vector<std::string>> kMaps[4] = {
    {
        {"A..B", "C...", "DCA.", "..DB"},
        {"AB..", "..C.", ".CDB", ".A.D"},
        {"A...", "B...", "CD..", "CDBA"},
        {"ABC.", "..B.", ".AD.", "D..C"},
        {".AB.", "..C.", ".CDB", ".A.D"},
        {"AB.C", ".D..", "..B.", "A.DC"},
    },
    {
        {"A....", "...B.", "...C.", "..D..", "B.CDA"},
        {"AB...", ".C...", "..D..", ".DEC.", ".A.EB"},
        {".ABC.", ".D...", "..E..", "A..B.", "D..EC"},
        {"A..BC", "...D.", ".BDE.", ".AE..", "C...."},
        {"A...B", ".C..D", ".E.B.", "...A.", "C.ED."},
        {"ABCD.", ".....", "..B..", ".E.C.", ".AED."},
    },
    {
        {"A.....", "......", "...C..", "...DB.", "...EE.", "BC..DA"},
        {"AB....", ".C....", "......", "..EDC.", ".D.F..", ".A.EFB"},
        {".AB.C.", "..D.E.", "..F...", ".D....", ".F.B..", "..AE.C"},
        {"A...C.", "..D.E.", ".B.B..", ".D.F..", ".F....", "...AEC"},
        {"A....B", "..C..D", "..E...", "..F.B.", "....A.", "CE.FD."},
        {"ABCD..", "......", "...B..", ".E....", ".F..C.", ".AFED."},
    },
    {
        {"A......", ".......", ".......", "...D...", "...EC..", "....E..", "BC..DBA"},
        {"AB.....", ".C.....", ".......", "...E...", "...FDC.", ".D..G..", ".AE.FGB"},
        {".AB..CD", "..E..F.", "..G....", "....C..", "....B..", ".E..G..", "....AFD"},
        {"A....C.", "...D.E.", "...F...", ".B..B..", ".D..G..", ".F.....", "...AGEC"},
        {"A.....B", "...C..D", "...E...", "...F...", "...G.B.", ".....A.", "CEF.GD."},
        {"ABCD...", ".......", ".......", ".E.....", "..F....", ".FG..C.", ".AGEBD."},
    },
};
// Indexed by stage like kMaps, so reordering one means reordering the other.
const engine::Color kStageColors[4] = {engine::Color::Hex(0x7FD3FF), engine::Color::Hex(0x8BD346),
                                       engine::Color::Hex(0xFFD23F), engine::Color::Hex(0xFF6F91)};
}  // namespace

Level FromMap(const std::vector<std::string>& rows) {
    Level level;
    // The first row sets the width: extra letters in a longer row are ignored, and a shorter row
    // just has no dots at its end. No rows give a level without pairs.
    const int columns = rows.empty() ? 0 : int(rows.front().size());
    // A sorted map, so pairs come out in letter order wherever the letters stand. An index is row
    // * columns + column: in the first 4x4 map A lies at 0 and at 2 * 4 + 2 = 10, B at 3 and 15.
    std::map<char, std::vector<int>> dots;
    for (int i = 0; i < int(rows.size()); ++i)
        for (int j = 0; j < int(rows[size_t(i)].size()) && j < columns; ++j)
            if (char c = rows[size_t(i)][size_t(j)]; c != '.') dots[c].push_back(i * columns + j);
    for (const auto& [letter, cells] : dots) {
        if (cells.size() != 2) {
            engine::Log::Warning(std::string("DrawLineLevels: the letter ") + letter + " is not a pair");
            continue;
        }
        Level::DotsPair pair;
        pair.sprite = "LineDot";
        pair.connectSprite = "LineDotJoined";
        // The scan runs left to right and top to bottom, so the first dot has the lower index.
        pair.firstDot.index = cells[0];
        pair.secondDot.index = cells[1];
        level.dotsPairs.push_back(pair);
    }
    return level;
}

const std::vector<Stage>& Authored() {
    static const std::vector<Stage> stages = [] {
        std::vector<Stage> out;
        for (int s = 0; s < 4; ++s) {
            Stage stage;
            // Stage 0 is 4x4 and stage 3 is 7x7; the maps in kMaps must have the same size, as
            // nothing here compares them.
            stage.rows = stage.columns = s + 4;
            stage.color = kStageColors[s];
            for (const auto& map : kMaps[s]) stage.levels.push_back(FromMap(map));
            out.push_back(stage);
        }
        return out;
    }();
    return stages;
}

}  // namespace DrawLineLevels
