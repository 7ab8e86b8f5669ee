// The pipe puzzle's board: the flow traced over a small grid of pieces (both
// openings needed, no step across a row's end, indexes out of range, empty
// cells), a piece turned by taps on the real game screen (a corner's four
// turns, a tap while it is still turning), the level pages' loop and swipes,
// and the way home.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "games/pipes/GridCell.h"
#include "games/pipes/GridUtil.h"
#include "games/pipes/Pipe.h"
#include "games/pipes/PipesContent.h"
#include "tests/games/pipes/PipesPlay.h"
#include "tests/support/Selector.h"

using namespace Pipes;
using Content::Bottom;
using Content::Left;
using Content::Right;
using Content::Top;

namespace {
constexpr int kNone = -1;  // an empty cell

// A grid of `columns` columns whose cells hold pieces with the given openings (kNone: empty).
struct Board {
    std::vector<GridCell*> cells;
    Board(const std::vector<int>& openings) {
        engine::BuildScope scope;
        for (size_t i = 0; i < openings.size(); ++i) {
            auto& go = engine::GameObject::Create("GridCell-" + std::to_string(i));
            auto& cell = go.AddComponent<GridCell>();
            cell.index = int(i);
            if (openings[i] != kNone) {
                auto& pipe = engine::GameObject::Create("Pipe", &go.transform()).AddComponent<Pipe>();
                pipe.Init();
                pipe.leftPath.enabled = openings[i] & Left;
                pipe.topPath.enabled = openings[i] & Top;
                pipe.rightPath.enabled = openings[i] & Right;
                pipe.bottomPath.enabled = openings[i] & Bottom;
                cell.pipe = &pipe;
            }
            cells.push_back(&cell);
        }
    }
};

struct PipesGrid : ::testing::Test {
    void SetUp() override { engine::Runtime::Start({}); }
    void TearDown() override { engine::Runtime::Shutdown(); }
};
}  // namespace

// Two rows of three cells; the flow from `from` reaches `to` along `path`, or not at all.
TEST_F(PipesGrid, TheFlowPassesOnlyWhereBothOpeningsMeetInsideTheGrid) {
    const int LR = Left | Right, TB = Top | Bottom;
    struct Case {
        const char* what;
        std::vector<int> cells;
        int from, to;
        std::vector<int> path;
    };
    const Case cases[] = {
        {"a row joined end to end", {Right, LR, Left, kNone, kNone, kNone}, 0, 2, {0, 1, 2}},
        {"the middle opens only to the right", {Right, Right, Left, kNone, kNone, kNone}, 0, 2, {}},
        {"the middle does not open back to the left", {Right, TB, Left, kNone, kNone, kNone}, 0, 2, {}},
        {"down a column", {Bottom, kNone, kNone, Top, kNone, kNone}, 0, 3, {0, 3}},
        {"round a corner", {Right, Left | Bottom, kNone, kNone, Top | Right, Left}, 0, 5, {0, 1, 4, 5}},
        {"no step from a row's end to the next row's start", {LR, LR, LR, LR, LR, LR}, 2, 3, {}},
        {"no step from a row's start back to the row above", {LR, LR, LR, LR, LR, LR}, 3, 2, {}},
        {"an empty cell in the way", {Right, kNone, Left, kNone, kNone, kNone}, 0, 2, {}},
        {"from an empty cell", {kNone, LR, Left, kNone, kNone, kNone}, 0, 2, {}},
        {"a destination past the grid", {LR, LR, LR, LR, LR, LR}, 0, 6, {}},
        {"a source before the grid", {LR, LR, LR, LR, LR, LR}, -1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Runtime::Shutdown();
        engine::Runtime::Start({});
        Board board(c.cells);
        auto table = GridUtil::FindPath(board.cells, c.from, c.to, 2, 3, true);
        EXPECT_EQ(GridUtil::GetGridPath(table, c.from, c.to), c.path);
        if (c.from < 0 || c.to >= 6) {
            EXPECT_TRUE(table.empty());
        }
        // Every piece the flow reached shows "connected", and only those.
        for (int i = 0; i < 6; ++i) {
            if (auto* p = board.cells[size_t(i)]->pipe) {
                EXPECT_EQ(p->connected(), table.count(i) > 0) << "cell " << i;
            }
        }
    }
}

namespace {
Pipe& PieceIn(int cell) { return *GameManager::instance->gridCells[size_t(cell)]->pipe; }
// The angle the piece is drawn at, 0 to 360 (the UI draws it turned).
float Angle(testing::Game&, int cell) {
    const float z = std::fmod(PieceIn(cell).transform().localEulerAngles().z, 360.f);
    return z < 0 ? z + 360 : z;
}
int Openings(testing::Game&, int cell) { return PieceIn(cell).openings(); }

// The first cell of the open level that takes taps and holds a corner.
int FindCorner() {
    const auto& cells = GameManager::instance->gridCells;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int o = cells[i]->pipe ? cells[i]->pipe->openings() : 0;
        const bool corner = (o == (Left | Top) || o == (Top | Right) || o == (Right | Bottom) || o == (Bottom | Left));
        if (corner && cells[i]->takesTaps()) return int(i);
    }
    return -1;
}

testing::Game PlayFirstLevel() {
    auto game = testing::StartPipes();
    testing::OpenLevel(game, 1, 1);
    game.RunSeconds(3.2);  // the hand shows for 3 s on the first level
    return game;
}
}  // namespace

TEST(PipesTurns, ACornerTurnsAQuarterClockwisePerTapAndIsBackAfterFour) {
    auto game = PlayFirstLevel();
    const int cell = FindCorner();
    ASSERT_GE(cell, 0);
    int openings = Openings(game, cell);
    float angle = 0;
    for (int tap = 1; tap <= 4; ++tap) {
        SCOPED_TRACE(tap);
        testing::TapCell(game, cell);
        openings = Content::TurnClockwise(openings);
        EXPECT_EQ(Openings(game, cell), openings) << "the openings turn at the tap";
        // The piece jumps bigger and is drawn at its scale of the place it fills, not more.
        const float jump = PieceIn(cell).transform().localScale.x;
        EXPECT_GT(jump, 1.2f);
        const auto* place = PieceIn(cell).transform().parent()->gameObject().GetComponent<engine::ui::Widget>();
        ASSERT_NE(place, nullptr);
        EXPECT_NEAR(PieceIn(cell).GetComponent<engine::ui::Widget>()->ScreenRect().width / place->ScreenRect().width,
                    jump, 1e-3f);
        game.RunSeconds(1.5);
        angle = std::fmod(angle + 270, 360.f);  // a clockwise quarter on screen
        EXPECT_NEAR(std::fmod(Angle(game, cell) + 360 - angle + 180, 360.f) - 180, 0, 0.01) << "settled on the target";
        EXPECT_FLOAT_EQ(PieceIn(cell).transform().localScale.x, 1) << "back to its size";
    }
    EXPECT_EQ(game.Field("//MovesText", "Label.text"), "4");
}

TEST(PipesTurns, ATapMidTurnFinishesTheEarlierTurnAtOnceAndStartsTheNext) {
    auto game = PlayFirstLevel();
    const int cell = FindCorner();
    ASSERT_GE(cell, 0);
    const int laid = Openings(game, cell);
    testing::TapCell(game, cell);
    const float mid = Angle(game, cell);
    EXPECT_GT(mid, 270.5f) << "still on its way from 0 to 270";
    EXPECT_LT(mid, 359.5f);
    testing::TapCell(game, cell);
    const float after = Angle(game, cell);
    EXPECT_LE(after, 270.01f) << "the first turn was completed at the second tap";
    EXPECT_GT(after, 180.f);
    EXPECT_NEAR(std::fmod(PieceIn(cell).targetRotation.eulerAngles().z + 360, 360.f), 180, 0.01);
    EXPECT_EQ(Openings(game, cell), Content::TurnClockwise(Content::TurnClockwise(laid)));
    game.RunSeconds(1.5);
    EXPECT_NEAR(Angle(game, cell), 180, 0.01);
}

namespace {
// The "Levels" screen of mission 1 (13 levels: two pages), with its pages settled.
testing::Game OpenPages() {
    auto game = testing::StartPipes();
    game.Click("//Mission-01");
    game.RunSeconds(1);
    EXPECT_EQ(game.SceneName(), "Levels");
    return game;
}
int Page() { return ScrollSlider::instance->currentGroupIndex; }
}  // namespace

TEST(PipesPages, NextAndPreviousLoopRoundThePages) {
    auto game = OpenPages();
    ASSERT_EQ(Page(), 0);
    const struct {
        const char* button;
        int page;
        const char* text;
    } steps[] = {{"//NextGroup", 1, "2/2"}, {"//NextGroup", 0, "1/2"}, {"//PreviousGroup", 1, "2/2"},
                 {"//PreviousGroup", 0, "1/2"}};
    for (const auto& s : steps) {
        game.Click(s.button);
        game.RunSeconds(1);
        EXPECT_EQ(Page(), s.page) << s.button;
        EXPECT_EQ(game.Field("//CurrentGroup", "Label.text"), s.text);
    }
}

TEST(PipesPages, AFastShortSwipeTurnsThePageAndASlowOneSettlesBack) {
    auto game = OpenPages();
    const struct {
        const char* what;
        const char* swipe;
        int page;
    } steps[] = {
        {"fast to the left: the next page", "swipe 700 400 640 400 0.05", 1},
        {"slow and short: back to the page nearest", "swipe 640 400 600 400 1.0", 1},
        {"fast to the right: the previous page", "swipe 600 400 660 400 0.05", 0},
        {"fast to the right on the first: the last, by the loop", "swipe 600 400 660 400 0.05", 1},
    };
    for (const auto& s : steps) {
        ASSERT_TRUE(game.Do(s.swipe)) << game.lastError();
        game.RunSeconds(1.5);
        EXPECT_EQ(Page(), s.page) << s.what;
    }
    EXPECT_EQ(game.SceneName(), "Levels") << "no level button was pressed by the swipes";
}

TEST(PipesHome, LeavingThePuzzleReachesTheHomeWhoseSelectorOffersThePuzzle) {
    auto game = testing::StartPipes();
    engine::SceneManager::LoadScene("Main");
    game.RunFrames(3);
    game.Click("//ShowExitConfirmDialog");
    game.RunFrames(2);
    game.Click("//ExitConfirmDialogEvent_YesButton");
    game.RunSeconds(1);
    EXPECT_EQ(game.SceneName(), "GameScene");
    EXPECT_EQ(DataManager::instance, nullptr) << "the puzzle's objects are gone";
    game.Click("//SmallGames");
    game.RunSeconds(1);
    ASSERT_EQ(game.SceneName(), "Games");
    testing::OpenFromSelector(game, "Main");
    EXPECT_EQ(game.SceneName(), "Main");
    EXPECT_TRUE(game.Do("expect active //LoadMissionsScene true")) << game.lastError();
}
