// The line puzzle's board as a child draws on it: where the cells stand, what
// they are called and who their neighbours are; and the drawing rules, one
// table of strokes and what the lines look like afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/line/LineBoard.h"

using engine::GameObject;
using testing::LineBoard;
using testing::Played;

namespace {
engine::Vector3 Centre(int index) { return LineBoard::Cell(index)->transform().position(); }
std::string Neighbours(int index) {
    std::string out;
    for (int a : LineBoard::Cell(index)->adjacents) out += (out.empty() ? "" : ",") + std::to_string(a);
    return out;
}
std::string ParentOf(const std::string& name) {
    GameObject* g = GameObject::Find(name);
    return g && g->transform().parent() ? g->transform().parent()->gameObject().name : "";
}
const char* Sprite(const std::string& dot) {
    GameObject* g = GameObject::Find(dot);
    auto* r = g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->sprite.c_str() : "";
}
}  // namespace

TEST(LineBoard, ThreeByFourBoardStandsRowByRowWithItsNamesAndNeighbours) {
    LineBoard t({LineBoard::StageOf(3, 4, {{"A..B", "....", "A..B"}})});
    ASSERT_EQ(GameObject::FindGameObjectsWithTag("GridCell").size(), 12u);
    // The board runs from (-3.5, 3.2) to (3.5, -3.8): cells 1.75 wide and 7/3 high,
    // each centre half a cell's width in from the corner both ways.
    const float w = 1.75f, h = 7.f / 3.f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            const int index = i * 4 + j;
            SCOPED_TRACE(index);
            EXPECT_NEAR(Centre(index).x, -3.5f + w * float(j) + w / 2, 1e-4f);
            EXPECT_NEAR(Centre(index).y, 3.2f - h * float(i) - w / 2, 1e-4f);
            EXPECT_EQ(LineBoard::Cell(index)->gameObject().name, "GridCell-" + std::to_string(index + 1));
            EXPECT_EQ(t.game.Field("//GridCell-" + std::to_string(index + 1), "GridCell.index"), std::to_string(index));
        }
    // right, left, up, down; only those on the board
    EXPECT_EQ(Neighbours(0), "1,4");
    EXPECT_EQ(Neighbours(5), "6,4,1,9");
    EXPECT_EQ(Neighbours(3), "2,7");
    EXPECT_EQ(Neighbours(8), "9,4");
    EXPECT_EQ(Neighbours(11), "10,7");

    // The pairs' dots, their lines and the finger marker under the scene object.
    EXPECT_EQ(ParentOf("Pair1-FirstElement"), "GridCell-1");
    EXPECT_EQ(ParentOf("Pair1-SecondElement"), "GridCell-9");
    EXPECT_EQ(ParentOf("Pair2-FirstElement"), "GridCell-4");
    EXPECT_NE(GameObject::Find("Line 0-8"), nullptr);
    EXPECT_NE(GameObject::Find("Line 3-11"), nullptr);
    GameObject* marker = GameObject::FindAny("DraggingElement");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform().parent()->gameObject().name, "GameScene");
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(t.game.Field("//GridCell-9", "GridCell.elementPairIndex"), "0");
    EXPECT_EQ(t.game.Field("//GridCell-9", "GridCell.gridLineIndex"), "0");
    EXPECT_EQ(t.game.Field("//GridCell-2", "GridCell.elementPairIndex"), "-1");
}

namespace {
// A: 0-3 along the top row; B: 4-7 along the second; C: 8-15 corner to corner.
const std::vector<std::string> kBoard = {"A..A", "B..B", "C...", "...C"};

struct Stroke {
    std::vector<int> cells;
    bool hold = false;  // the finger stays down
};
struct DrawCase {
    const char* name;
    std::vector<Stroke> strokes;
    std::string pathA;
    bool doneA;
    std::string pathB;
    bool doneB;
    int joined;  // "LineJoined" sounds
    int steps;   // "LineStep" sounds
};
}  // namespace

TEST(LineDrawing, FollowsTheRulesOfTheBoard) {
    const std::vector<DrawCase> cases = {
        {"the partner finishes the line", {{{0, 1, 2, 3}}}, "0,1,2,3", true, "", false, 1, 2},
        {"a diagonal move is ignored", {{{0, 5, 1, 2, 3}}}, "0,1,2,3", true, "", false, 1, 2},
        {"a jump over a cell is ignored", {{{0, 2, 1, 2, 3}}}, "0,1,2,3", true, "", false, 1, 2},
        {"another line's cell erases it and goes on",
         {{{4, 5, 6, 7}}, {{0, 1, 5, 6, 2, 3}}}, "0,1,5,6,2,3", true, "", false, 2, 6},
        {"another colour's dot stops the line", {{{0, 4, 5}, true}}, "0", false, "", false, 0, 0},
        {"its own earlier cell cuts it back", {{{0, 1, 2, 6, 5, 1}, true}}, "0,1", false, "", false, 0, 4},
        {"lifting erases an unfinished line", {{{0, 1, 2}}}, "", false, "", false, 0, 2},
        {"touching a finished line erases it", {{{0, 1, 2, 3}}, {{2}}}, "", false, "", false, 1, 2},
        {"a touch on an empty cell starts nothing", {{{1, 2, 3}}}, "", false, "", false, 0, 0},
    };
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineBoard t({LineBoard::StageOf(4, 4, {kBoard})});
        for (const Stroke& s : c.strokes) t.Draw(s.cells, s.hold);
        EXPECT_EQ(LineBoard::PathOf(0), c.pathA);
        EXPECT_EQ(LineBoard::LineOf(0)->completedLine, c.doneA);
        EXPECT_EQ(LineBoard::PathOf(1), c.pathB);
        EXPECT_EQ(LineBoard::LineOf(1)->completedLine, c.doneB);
        EXPECT_EQ(Played("LineJoined"), c.joined);
        EXPECT_EQ(Played("LineStep"), c.steps);
        // One piece per step, and a free cell is free of any line.
        EXPECT_EQ(LineBoard::LineOf(0)->linePieces.size() + 1, std::max<size_t>(LineBoard::LineOf(0)->path.size(), 1));
        for (int i = 0; i < 16; ++i)
            if (!LineBoard::Cell(i)->currentlyUsed && LineBoard::Cell(i)->isEmpty) {
                EXPECT_EQ(LineBoard::Cell(i)->gridLineIndex, -1) << "cell " << i;
            }
    }
}

TEST(LineDrawing, AFinishedLineShowsJoinedDotsAndTintsItsCells) {
    LineBoard t({LineBoard::StageOf(4, 4, {kBoard})});
    t.Draw({0, 1, 2}, true);
    EXPECT_TRUE(t.game.Active("//DraggingElement"));  // the marker follows the finger
    EXPECT_EQ(std::string(Sprite("Pair1-FirstElement")), "LineDot");
    t.Pointer("move", t.At(3));
    t.Pointer("release", t.At(3));
    EXPECT_FALSE(t.game.Active("//DraggingElement"));
    EXPECT_EQ(std::string(Sprite("Pair1-FirstElement")), "LineDotJoined");
    EXPECT_EQ(std::string(Sprite("Pair1-SecondElement")), "LineDotJoined");
    for (int cell : {0, 1, 2, 3}) {
        SCOPED_TRACE(cell);
        GameObject& tint = LineBoard::Cell(cell)->transform().Find("background")->gameObject();
        EXPECT_TRUE(tint.activeSelf());
        EXPECT_NEAR(tint.GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-6f);
    }
    EXPECT_FALSE(LineBoard::Cell(5)->transform().Find("background")->gameObject().activeSelf());
    // Touching it again erases it: the dots and cells look as before.
    t.Draw({1});
    EXPECT_EQ(std::string(Sprite("Pair1-FirstElement")), "LineDot");
    EXPECT_FALSE(LineBoard::Cell(1)->transform().Find("background")->gameObject().activeSelf());
    EXPECT_EQ(GameObject::Find("Line 0-3")->transform().childCount(), 0);
}
