// Input as the arcade games read it: touch phases and movements over a drag,
// the named buttons and the keyboard axes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "tests/support/Game.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

namespace {
// What a game's Update saw of input, frame by frame.
struct Seen {
    int touches;
    TouchPhase phase;
    Vector2 position, delta;
    bool submitDown, submit, submitUp, cancelDown;
    float horizontal, vertical;
};

class InputReader : public engine::Component {
    ENGINE_TYPE(InputReader)
public:
    // Points at the fixture's list and must be set before the first Update, which writes through
    // it without a check.
    std::vector<Seen>* seen = nullptr;
    void Update() override {
        // Read in frames without a finger too, so that there is one record per frame. The touch
        // count tells whether the phase and positions mean anything.
        engine::Touch t = Input::GetTouch(0);
        seen->push_back({Input::touchCount(), t.phase, t.position, t.deltaPosition, Input::GetButtonDown("Submit"),
                         Input::GetButton("Submit"), Input::GetButtonUp("Submit"), Input::GetButtonDown("Cancel"),
                         Input::GetAxisRaw("Horizontal"), Input::GetAxis("Vertical")});
    }
};

struct ArcadeInput : ::testing::Test {
    testing::Game game = testing::Game::Start("Logo");
    std::vector<Seen> seen;
    void SetUp() override {
        engine::GameObject::Create("Reader").AddComponent<InputReader>().seen = &seen;
        // One frame runs with the reader in place and its record is dropped, so seen[0] is the
        // first frame of the test's own lines. Clearing keeps the pointer good, as it refers to
        // the vector and not to its elements.
        game.RunFrames(1);
        seen.clear();
    }
    void Do(const std::string& line) { EXPECT_TRUE(game.Do(line)) << line << ": " << game.lastError(); }
};
}  // namespace

TEST_F(ArcadeInput, ADragGoesThroughItsPhasesWithTheMovementOfEachFrame) {
    // Each of these five lines takes one frame, so record i belongs to line i. Movement is counted
    // from the frame before: from (100, 100) to (130, 90) is (30, -10).
    for (const char* line : {"press 100 100", "move 130 90", "frames 1", "move 130 150", "release 160 150"}) Do(line);
    struct Frame {
        TouchPhase phase;
        Vector2 position, delta;
    } want[] = {
        {TouchPhase::Began, {100, 100}, {0, 0}},
        {TouchPhase::Moved, {130, 90}, {30, -10}},
        {TouchPhase::Stationary, {130, 90}, {0, 0}},  // a frame without movement
        {TouchPhase::Moved, {130, 150}, {0, 60}},
        {TouchPhase::Ended, {160, 150}, {30, 0}},     // the release moved too
    };
    // Must stop the test on a mismatch, because the loop uses the index of one list in the other.
    ASSERT_EQ(seen.size(), std::size(want));
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].touches, 1) << "frame " << i;
        EXPECT_EQ(seen[i].phase, want[i].phase) << "frame " << i;
        EXPECT_TRUE(seen[i].position == want[i].position) << "frame " << i;
        EXPECT_TRUE(seen[i].delta == want[i].delta) << "frame " << i << ": " << seen[i].delta.x << "," << seen[i].delta.y;
    }
    Do("frames 1");
    EXPECT_EQ(seen.back().touches, 0);  // an ended touch is gone the frame after
}

TEST_F(ArcadeInput, SubmitIsReturnAndCancelIsEscape) {
    for (const char* line : {"key down return", "frames 1", "key up return", "key back"}) Do(line);
    // Four lines give five frames, since "key back" presses in one and lets go in the next. Frames
    // 0 to 2 are Return going down, held and let go, and frame 3 is Escape going down.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen[0].submitDown && seen[0].submit);
    EXPECT_TRUE(!seen[1].submitDown && seen[1].submit);
    EXPECT_TRUE(seen[2].submitUp && !seen[2].submit);
    EXPECT_TRUE(seen[3].cancelDown && !seen[3].submitDown);
    EXPECT_FALSE(Input::GetButton("Jump"));  // a name with no key behind it is never pressed
}

// Horizontal is read with GetAxisRaw and vertical with GetAxis, and both must show the full value.
TEST_F(ArcadeInput, TheAxesComeFromTheArrowsAndWasd) {
    struct Case {
        std::vector<std::string> keys;
        float horizontal, vertical;
    } cases[] = {
        {{}, 0, 0},
        {{"right"}, 1, 0},
        {{"a"}, -1, 0},
        {{"up", "d"}, 1, 1},
        {{"s"}, 0, -1},
        {{"left", "right"}, 0, 0},  // both ways at once cancel out
        {{"w", "down"}, 0, 0},
    };
    for (const auto& c : cases) {
        // Every "key down" takes a frame of its own: with "up" and "d" the first frame has only
        // the vertical axis. The check therefore reads the last record, after one more frame with
        // all keys held. That frame also gives the case without keys its record.
        for (const auto& k : c.keys) Do("key down " + k);
        Do("frames 1");
        EXPECT_EQ(seen.back().horizontal, c.horizontal) << c.keys.size();
        EXPECT_EQ(seen.back().vertical, c.vertical) << c.keys.size();
        EXPECT_EQ(Input::GetAxisRaw("Sideways"), 0.0f);
        // Lets go of everything, or the keys would still count in the next case.
        for (const auto& k : c.keys) Do("key up " + k);
    }
}
