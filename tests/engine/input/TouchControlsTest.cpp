// The on-screen stick and buttons as a steering game reads them each frame: from
// a finger, from the keyboard's map and from the driver's commands alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/TouchControls.h"
#include "engine/ui/UI.h"
#include "tests/support/Game.h"

using engine::TouchControls;
using engine::Vector2;

namespace {
// What a game's Update saw, frame by frame.
struct Reading {
    Vector2 stick;
    bool down[3], held[3], up[3];
};

class ControlsReader : public engine::Component {
    ENGINE_TYPE(ControlsReader)
public:
    std::vector<Reading>* readings = nullptr;
    void Update() override {
        Reading r{TouchControls::stick(), {}, {}, {}};
        for (int b = 1; b <= 3; ++b) {
            r.down[b - 1] = TouchControls::GetButtonDown(b);
            r.held[b - 1] = TouchControls::GetButton(b);
            r.up[b - 1] = TouchControls::GetButtonUp(b);
        }
        readings->push_back(r);
    }
};

// A scene with the controls on and a component that reads them.
struct Controls : ::testing::Test {
    testing::Game game = testing::Game::Start("Logo");
    std::vector<Reading> readings;
    void SetUp() override {
        engine::GameObject::Create("Steering").AddComponent<ControlsReader>().readings = &readings;
        TouchControls::SetEnabled(true);
        game.RunFrames(1);
        readings.clear();
    }
    // Runs driver lines and returns what the game read in their frames.
    std::vector<Reading> Play(const std::vector<std::string>& lines) {
        readings.clear();
        for (const auto& line : lines) EXPECT_TRUE(game.Do(line)) << line << ": " << game.lastError();
        return readings;
    }
    Vector2 Centre(const std::string& path) {
        return game.Find(path)->GetComponent<engine::ui::Widget>()->ScreenRect().center();
    }
};

std::string Describe(const std::vector<Reading>& rs) {
    std::string s;
    for (const auto& r : rs) {
        s += "(" + std::to_string(r.stick.x) + "," + std::to_string(r.stick.y) + ")";
        for (int b = 0; b < 3; ++b) s += std::string(" ") + (r.down[b] ? "D" : "-") + (r.held[b] ? "H" : "-") + (r.up[b] ? "U" : "-");
        s += "\n";
    }
    return s;
}
}  // namespace

TEST_F(Controls, TheStickAtRestIsExactlyZero) {
    game.RunFrames(3);
    for (const auto& r : readings) EXPECT_TRUE(r.stick.x == 0.0f && r.stick.y == 0.0f);
    // After a drag, after keys and after the driver's stick, letting go gives 0, not nearly 0.
    Vector2 c = Centre("//Stick");
    Play({"press " + std::to_string(c.x) + " " + std::to_string(c.y),
          "move " + std::to_string(c.x + 37.3f) + " " + std::to_string(c.y - 11.9f),
          "release " + std::to_string(c.x + 37.3f) + " " + std::to_string(c.y - 11.9f), "frames 1",
          "key down right", "key down up", "key up right", "key up up", "stick 0.3 -0.7", "stick 0 0"});
    EXPECT_NE(readings[1].stick.x, 0.0f);  // the drag did push it
    EXPECT_TRUE(readings.back().stick == Vector2(0, 0)) << Describe(readings);
    EXPECT_TRUE(readings[3].stick == Vector2(0, 0)) << Describe(readings);  // the frame after the release
}

TEST_F(Controls, TheKeyMapDrivesStickAndButtonsLikeTheDriversCommands) {
    struct Case {
        const char* what;
        std::vector<std::string> keys, commands;
    } cases[] = {
        {"right", {"key down right"}, {"stick 1 0"}},
        {"left with A", {"key down a"}, {"stick -1 0"}},
        {"forwards and left", {"key down up", "key down left"}, {"stick 0 1", "stick -1 1"}},
        {"back with S", {"key down s"}, {"stick 0 -1"}},
        {"jump", {"key down space", "key up space"}, {"button 1"}},
        {"button 2", {"key down e", "key up e"}, {"button 2"}},
        {"button 3", {"key down q", "key up q"}, {"button 3"}},
    };
    for (const auto& c : cases) {
        std::vector<Reading> byKeys = Play(c.keys);
        Play({"key up right", "key up left", "key up up", "key up down", "key up a", "key up s", "stick 0 0"});
        std::vector<Reading> byCommands = Play(c.commands);
        Play({"stick 0 0"});
        ASSERT_EQ(byKeys.size(), byCommands.size()) << c.what;
        EXPECT_EQ(Describe({byKeys.back()}), Describe({byCommands.back()})) << c.what;
        if (c.keys.size() == 2 && c.commands.size() == 1) {  // a button: the same frames, press then release
            EXPECT_EQ(Describe(byKeys), Describe(byCommands)) << c.what;
        }
    }
    // A button reads "pressed this frame" once, "held" while held, then "let go".
    auto rs = Play({"key down space", "frames 2", "key up space"});
    ASSERT_EQ(rs.size(), 4u);
    EXPECT_TRUE(rs[0].down[0] && rs[0].held[0]) << Describe(rs);
    EXPECT_TRUE(!rs[1].down[0] && rs[1].held[0] && rs[2].held[0] && !rs[2].up[0]) << Describe(rs);
    EXPECT_TRUE(rs[3].up[0] && !rs[3].held[0]) << Describe(rs);
}

TEST_F(Controls, AFingerOnTheStickAndTheButtonsDrivesThemAndTheMouseIsThatFinger) {
    // A full push to the right and beyond still reads 1; a push up-right stays on the unit disc.
    Vector2 c = Centre("//Stick");
    auto* knob = game.Find("//StickKnob")->GetComponent<engine::ui::Widget>();
    Play({"press " + std::to_string(c.x) + " " + std::to_string(c.y), "move " + std::to_string(c.x + 400) + " " + std::to_string(c.y)});
    EXPECT_FLOAT_EQ(readings.back().stick.x, 1.0f);
    EXPECT_FLOAT_EQ(readings.back().stick.y, 0.0f);
    EXPECT_GT(knob->anchoredPosition.x, 0);  // the knob shows the push
    Play({"move " + std::to_string(c.x + 300) + " " + std::to_string(c.y + 300)});
    EXPECT_NEAR(readings.back().stick.magnitude(), 1.0f, 1e-5);
    Play({"release " + std::to_string(c.x + 300) + " " + std::to_string(c.y + 300)});
    EXPECT_TRUE(readings.back().stick == Vector2(0, 0));

    // A touch that starts away from the stick does not take it.
    Play({"swipe 640 360 1000 360 0.2"});
    for (const auto& r : readings) EXPECT_TRUE(r.stick == Vector2(0, 0));

    // A tap on a button presses it for one frame.
    auto rs = Play({"click //Button_2"});
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_TRUE(rs[0].down[1] && rs[0].held[1] && !rs[0].held[0] && !rs[0].held[2]) << Describe(rs);
    EXPECT_TRUE(rs[1].up[1]) << Describe(rs);
}

TEST_F(Controls, HiddenButtonsAndSwitchedOffControlsReadNothing) {
    TouchControls::SetButtonShown(1, false);  // the car hides jump and keeps its horn
    EXPECT_TRUE(game.Do("expect active //Button_1 false")) << game.lastError();
    EXPECT_TRUE(game.Do("expect active //Button_2 true")) << game.lastError();
    auto rs = Play({"key down space", "button 1", "key up space", "button 2"});
    for (const auto& r : rs) EXPECT_FALSE(r.held[0]) << Describe(rs);
    EXPECT_TRUE(rs[4].down[1]) << Describe(rs);  // `button 1` took two frames
    TouchControls::SetButtonShown(1, true);

    TouchControls::SetEnabled(false);  // paused: nothing drawn, nothing read
    EXPECT_TRUE(game.Do("expect active //TouchControls false")) << game.lastError();
    rs = Play({"key down right", "stick 0 1", "key down space"});
    for (const auto& r : rs) EXPECT_EQ(Describe({r}), "(0.000000,0.000000) --- --- ---\n");
    TouchControls::SetEnabled(true);  // resumed: what is still held counts again
    rs = Play({"frames 1"});
    EXPECT_TRUE(rs[0].stick == Vector2(1, 1) && rs[0].held[0]) << Describe(rs);
    Play({"key up right", "key up space", "stick 0 0"});
}

TEST_F(Controls, ANewSceneStartsWithTheControlsOffAndPlainButtons) {
    // A word set on a button shows on it at once, and goes with the scene.
    TouchControls::SetButtonCaption(3, "Stomp");
    EXPECT_TRUE(game.Do("expect text TouchControls/Button_3/Caption Stomp")) << game.lastError();
    TouchControls::SetButtonCaption(7, "Nothing");  // no such button: nothing happens
    game.RunSeconds(5.5);  // the logo hands over to the loading screen
    EXPECT_NE(game.SceneName(), "Logo");
    EXPECT_FALSE(TouchControls::enabled());
    EXPECT_EQ(game.Find("//TouchControls"), nullptr);
    TouchControls::SetButtonCaption(1, "Jump");  // set before the controls are made
    TouchControls::SetEnabled(true);  // and the next scene gets controls of its own
    EXPECT_TRUE(game.Do("expect active //Button_1 true")) << game.lastError();
    EXPECT_TRUE(game.Do("expect text TouchControls/Button_1/Caption Jump")) << game.lastError();
    EXPECT_EQ(TouchControls::buttonCaption(3), "");
    EXPECT_TRUE(game.Do("expect text TouchControls/Button_3/Caption \"\"")) << game.lastError();
}

TEST(ControlsCommands, BadArgumentsAreScriptErrors) {
    auto game = testing::Game::Start("Logo");
    for (const char* line : {"stick 2 0", "stick 1", "button 0", "button 4", "button x", "key down", "key down f1",
                             "key press space"}) {
        engine::DriverResult r = game.driver().RunLine(line);
        EXPECT_EQ(r.status, engine::DriverResult::Status::ScriptError) << line;
    }
}
