#pragma once
// The line puzzle on the screen, played with the driver's pointer: a finger
// pressed on a cell where the camera shows it, moved from cell to cell and
// lifted. Optionally with stages of the test's own in place of the authored ones.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/driver/Driver.h"
#include "games/line/DrawLineLevels.h"
#include "games/line/DrawLineScene.h"
#include "games/line/GameDrawLineData.h"
#include "games/line/GameManager.h"
#include "games/line/GridCell.h"
#include "games/line/Line.h"
#include "games/line/LevelsManager.h"
#include "games/line/Mission.h"
#include "tests/games/line/LevelSolver.h"
#include "tests/support/Game.h"

namespace testing {

class LineBoard {
public:
    using Stages = std::vector<DrawLineLevels::Stage>;
    // The scene as authored, or with `stages`.
    explicit LineBoard(Stages stages = {}, const std::string& dataDir = "") : game(Open(std::move(stages), dataDir)) {
        game.RunFrames(1);
    }
    LineBoard(LineBoard&&) = delete;
    ~LineBoard() { DrawLineScene::UseAuthoredStages(); }

    // A stage of one size with levels written as maps.
    static DrawLineLevels::Stage StageOf(int rows, int columns, const std::vector<std::vector<std::string>>& maps) {
        DrawLineLevels::Stage s;
        s.rows = rows;
        s.columns = columns;
        for (const auto& m : maps) s.levels.push_back(DrawLineLevels::FromMap(m));
        return s;
    }

    static GameDrawLine::GameManager* Screen() { return engine::GameObject::FindObjectOfType<GameDrawLine::GameManager>(); }
    static GridCell* Cell(int index) { return GameDrawLine::GameManager::CellAt(index); }
    static Line* LineOf(int pair) { return GameDrawLine::GameManager::LineAt(pair); }
    // A line's path as "0,1,2".
    static std::string PathOf(int pair) {
        std::string out;
        if (Line* l = LineOf(pair))
            for (int c : l->path) out += (out.empty() ? "" : ",") + std::to_string(c);
        return out;
    }

    // Where the camera shows cell `index`.
    engine::Vector2 At(int index) {
        engine::Vector2 p;
        std::string error;
        GridCell* cell = Cell(index);
        EXPECT_NE(cell, nullptr) << "no cell " << index;
        if (cell) {
            EXPECT_TRUE(engine::Driver::ScreenPoint(cell->gameObject(), p, &error)) << error;
        }
        return p;
    }
    void Pointer(const char* what, engine::Vector2 p) {
        ASSERT_TRUE(game.Do(std::string(what) + " " + std::to_string(p.x) + " " + std::to_string(p.y))) << game.lastError();
    }
    // The finger goes down on the first cell, through the others, and is lifted unless `hold`.
    void Draw(const std::vector<int>& cells, bool hold = false) {
        if (cells.empty()) return;
        Pointer("press", At(cells.front()));
        for (size_t k = 1; k < cells.size(); ++k) Pointer("move", At(cells[k]));
        if (!hold) Pointer("release", At(cells.back()));
    }
    // Solves the level on the board by search and draws every line.
    void SolveLevel() {
        const Level& level = GameDrawLine::GameManager::currentLevel;
        LevelSolver solver(GameDrawLine::GameManager::numberOfRows, GameDrawLine::GameManager::numberOfColumns, level);
        const auto paths = solver.Solve();
        ASSERT_FALSE(paths.empty()) << "level " << GameDrawLineData::Wantlevel_id << " has no solution";
        for (const auto& path : paths) Draw(path);
    }
    // Solves the level and waits for the next one to be on the board.
    void WinLevel() {
        SolveLevel();
        game.RunFrames(3);
    }

    Game game;

private:
    static Game Open(Stages stages, const std::string& dataDir) {
        if (!stages.empty()) DrawLineScene::SetStages(std::move(stages));
        Game::Options o;
        o.scene = GameDrawLine::GameManager::SceneName;
        o.dataDir = dataDir;
        return Game::Start(o);
    }
};

}  // namespace testing
