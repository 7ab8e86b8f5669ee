// Taps and swipes on the character: what the child sees and hears, and when it is ignored.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "tests/character/HomeGame.h"

using AnimalsStates = RepeatStateMachine::AnimalsStates;
using testing::HomeGame;

TEST(CharacterTouch, BellyTapFromTouchToListeningAgain) {
    HomeGame home;
    home.WaitUntilFree();
    ASSERT_TRUE(home.RepeatIs(AnimalsStates::Idle));
    engine::Mixer().ClearRecord();
    home.events.clear();

    home.TapPart("Belly");
    EXPECT_EQ(home.animator->GetInteger("TouchType"), 2);
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));
    EXPECT_EQ(HomeGame::Played("TouchBelly"), 1);
    std::vector<std::pair<std::string, int>> expected = {{"ListenCall", 3}, {"ListenCall", 1}, {"ParticleSet", 0},
                                                         {"TouchCall", 2}};
    EXPECT_EQ(home.events, expected);  // voice repeat leaves its poses, then the touch is announced
    EXPECT_TRUE(home.RunUntilState("touchBelly", 0.5));
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));

    // Back to listening only once the touch animation has ended and the voice is silent.
    while (home.IsState("touchBelly")) {
        EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));
        home.game.RunFrames(1);
    }
    home.game.RunFrames(2);
    EXPECT_EQ(home.State(), "idle");
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::Idle));
    EXPECT_EQ(home.game.Field("//Cat", "RepeatStateMachine.recording"), "true");
}

TEST(CharacterTouch, EveryPartAndSwipeHasItsAnimationAndSound) {
    struct Case {
        const char* what;
        const char* state;
        int type;
        const char* sound;
    };
    const Case cases[] = {
        {"Head", "touchHead", 1, "TouchHead"},        {"Belly", "touchBelly", 2, "TouchBelly"},
        {"LeftFeet", "touchFeet1", 3, "TouchFeet"},   {"RightFeet", "touchFeet2", 4, "TouchFeet"},
        {"left", "turnLeft", 5, "Swipe"},             {"right", "turnRight", 6, "Swipe"},
        {"up", "touchJump", 7, "Boing"},              {"Tail", "touchLeg", 8, "TouchTail"},
    };
    HomeGame home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        home.WaitUntilFree();
        engine::Mixer().ClearRecord();
        home.events.clear();
        engine::Vector2 belly = home.ScreenOf("Belly");
        std::string how = c.what;
        if (how == "left")
            home.game.Swipe(belly, belly + engine::Vector2{-200, 0}, 0.3);
        else if (how == "right")
            home.game.Swipe(belly, belly + engine::Vector2{200, 0}, 0.3);
        else if (how == "up")
            home.game.Swipe(belly, belly + engine::Vector2{0, 200}, 0.3);
        else
            home.TapPart(c.what);
        EXPECT_EQ(home.Count("TouchCall", c.type), 1);
        EXPECT_EQ(HomeGame::Played(c.sound), 1);
        EXPECT_TRUE(home.RunUntilState(c.state, 0.5));
    }
}

// Tap or swipe: the largest tap and the smallest swipe scale with the screen's width.
TEST(CharacterTouch, TapAndSwipeDistancesFollowTheScreenWidth) {
    struct Case {
        int width;
        engine::Vector2 move;
        double seconds;
        int type;  // 0: nothing happens
    };
    const Case cases[] = {
        {480, {70, 0}, 0.1, 2},    // within 80 px and 0.2 s: a tap (released on the belly)
        {480, {-90, 0}, 0.1, 5},   // beyond 80 px to the left
        {480, {0, 30}, 0.5, 0},    // a long press that hardly moved
        {1920, {15, 0}, 0.1, 2},   // 15 px at 1920: still a tap
        {1920, {-25, 0}, 0.1, 5},  // 25 px to the left: a swipe, however quick
        {1920, {-25, 0}, 1.0, 5},  //   or slow
        {1920, {25, 0}, 0.1, 6},
        {1920, {5, -25}, 0.1, 7},  // downwards counts as vertical too
        {1920, {0, 0}, 0.3, 0},    // held too long for a tap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " px, move " + std::to_string(c.move.x) + "," + std::to_string(c.move.y));
        HomeGame home("", c.width, c.width * 9 / 16);
        home.WaitUntilFree();
        EXPECT_FLOAT_EQ(home.character->MoveDistance, 38400.f / float(c.width));
        home.events.clear();
        engine::Vector2 belly = home.ScreenOf("Belly");
        home.PressAndRelease(belly - c.move, belly, c.seconds);  // a tap casts its ray where it ends
        int touches = 0;
        for (const auto& e : home.events)
            if (e.first == "TouchCall") {
                ++touches;
                EXPECT_EQ(e.second, c.type);
            }
        EXPECT_EQ(touches, c.type ? 1 : 0);
    }
}

TEST(CharacterTouch, SoundListsAreReadOnlyWithinRange) {
    HomeGame home;
    home.WaitUntilFree();
    ASSERT_EQ(home.character->TouchActions.size(), 9u);
    EXPECT_EQ(home.character->TouchActions[7]->name(), "TouchTail");  // a tap on the tail: index 7
    EXPECT_EQ(home.character->TouchActions.back()->name(), "Boing");  // a swipe up: the last entry

    // A short list: the touches that have no sound still play their animation.
    home.character->TouchActions.resize(2);
    engine::Mixer().ClearRecord();
    home.TapPart("Tail");
    EXPECT_TRUE(home.RunUntilState("touchLeg", 0.5));
    home.WaitUntilFree();
    engine::Vector2 belly = home.ScreenOf("Belly");
    home.game.Swipe(belly, belly + engine::Vector2{0, 200}, 0.2);  // the last entry is now the belly's
    EXPECT_EQ(HomeGame::Played("TouchBelly"), 1);
    home.character->TouchActions.clear();
    home.WaitUntilFree();
    home.TapPart("Head");
    EXPECT_TRUE(home.RunUntilState("touchHead", 0.5));
    EXPECT_EQ(engine::Mixer().Record().size(), 2u);  // the belly sound, and the head-tap pop of the animation
}

TEST(CharacterTouch, TouchesWaitForTheEntryAndBigActions) {
    HomeGame home;
    home.game.RunFrames(3);
    ASSERT_EQ(home.State(), "enter");
    home.TapPart("Belly");
    EXPECT_EQ(home.Count("TouchCall", 2), 0);  // still entering

    home.WaitUntilFree();
    home.character->ClickAniButton("5");
    ASSERT_TRUE(home.RunUntilState("action5", 0.5));
    home.events.clear();
    home.TapPart("Belly");
    EXPECT_EQ(home.Count("TouchCall", 2), 0);  // a big action runs
    EXPECT_TRUE(home.animator->GetCurrentAnimatorStateInfo().IsTag("BigAction"));

    // While blending into a big action the touch is ignored too.
    home.WaitUntilFree(20);
    home.character->ClickAniButton("1");
    home.game.RunFrames(1);
    ASSERT_TRUE(home.animator->IsInTransition());
    home.TapPart("Head");
    EXPECT_EQ(home.Count("TouchCall", 1), 0);
}

TEST(CharacterTouch, PandaIsNotInterruptedWhileItDancesOrFights) {
    HomeGame home("panda");
    home.WaitUntilFree();
    for (const char* state : {"dance1", "dance2", "fight"}) {
        SCOPED_TRACE(state);
        home.animator->Play(state);
        home.events.clear();
        home.TapPart("Belly");
        EXPECT_EQ(home.Count("TouchCall", 2), 0);
        EXPECT_EQ(home.State(), state);
    }
    home.WaitUntilFree(8);
    home.TapPart("Belly");
    EXPECT_EQ(home.Count("TouchCall", 2), 1);  // free again after the number
}

TEST(CharacterTouch, SixQuickHeadTapsMakeTheCatDizzyAndTheSeventhAgain) {
    HomeGame home;
    home.WaitUntilFree();
    engine::GameObject* stars = home.character->ClickHeadEffect.get();
    ASSERT_NE(stars, nullptr);
    for (int i = 1; i <= 6; ++i) {
        home.TapPart("Head");
        home.game.RunSeconds(0.45);
        EXPECT_FALSE(stars->activeSelf()) << "tap " << i;
        home.game.RunSeconds(0.55);
    }
    EXPECT_TRUE(stars->activeSelf());  // half a second after the sixth tap
    EXPECT_TRUE(home.RunUntilState("headFall", 0.5));
    EXPECT_EQ(HomeGame::Played("Dizzy"), 1);

    home.TapPart("Head");  // within 2 s of the sixth: dizzy again
    home.game.RunSeconds(0.6);
    EXPECT_TRUE(home.RunUntilState("headFall", 0.5));
    EXPECT_EQ(HomeGame::Played("Dizzy"), 2);
    EXPECT_EQ(home.character->ClickHeadNumber, 6);
}

TEST(CharacterTouch, ABellyTapOrAPauseBreaksTheHeadSeries) {
    {
        HomeGame home;
        home.WaitUntilFree();
        for (int i = 0; i < 6; ++i) {
            home.TapPart("Head");
            home.game.RunSeconds(i < 5 ? 1.0 : 0.2);
        }
        home.TapPart("Belly");  // within the half second after the sixth
        home.game.RunSeconds(1);
        EXPECT_FALSE(home.character->ClickHeadEffect->activeSelf());
    }
    {
        HomeGame home;
        home.WaitUntilFree();
        for (int i = 0; i < 6; ++i) {
            home.TapPart("Head");
            home.game.RunSeconds(i == 2 ? 2.3 : 1.0);  // a pause after the third starts again
        }
        EXPECT_EQ(home.character->ClickHeadNumber, 2);
        EXPECT_FALSE(home.character->ClickHeadEffect->activeSelf());
    }
    {
        HomeGame fox("fox");  // only some characters get dizzy
        fox.WaitUntilFree();
        for (int i = 0; i < 7; ++i) {
            fox.TapPart("Head");
            fox.game.RunSeconds(1);
        }
        EXPECT_EQ(fox.character->ClickHeadNumber, 0);
        EXPECT_FALSE(fox.character->ClickHeadEffect->activeSelf());
    }
}

TEST(CharacterTouch, TouchOnlyRestartsTheTouchForSomeCharacters) {
    // The cat starts the touch animation again; the rabbit changes its touch type only.
    HomeGame cat;
    cat.WaitUntilFree();
    cat.TapPart("Belly");
    ASSERT_TRUE(cat.RunUntilState("touchBelly", 0.5));
    cat.game.RunSeconds(0.3);
    cat.TapPart("Head");
    EXPECT_TRUE(cat.RunUntilState("touchHead", 0.5));

    HomeGame rabbit("rabbit");
    rabbit.WaitUntilFree();
    rabbit.TapPart("Belly");
    ASSERT_TRUE(rabbit.RunUntilState("touchBelly", 0.5));
    rabbit.game.RunSeconds(0.3);
    engine::Mixer().ClearRecord();
    rabbit.TapPart("Head");
    EXPECT_EQ(rabbit.animator->GetInteger("TouchType"), 1);
    EXPECT_EQ(HomeGame::Played("TouchHead"), 1);
    rabbit.game.RunSeconds(0.2);
    EXPECT_EQ(rabbit.State(), "touchBelly");
}

TEST(CharacterTouch, WithoutAMainCameraNoPressIsRecorded) {
    HomeGame home;
    home.WaitUntilFree();
    engine::Vector2 belly = home.ScreenOf("Belly");
    engine::Camera::main()->gameObject().SetActive(false);
    home.events.clear();
    home.PressAndRelease(belly, belly + engine::Vector2{-300, 0}, 0.1);  // would be a swipe
    EXPECT_TRUE(home.events.empty());
}

TEST(CharacterTouch, WhileDraggedNoTouchCounts) {
    HomeGame home;
    home.WaitUntilFree();
    home.events.clear();
    home.character->StartDrag();
    EXPECT_TRUE(home.character->isMove);
    EXPECT_TRUE(home.RepeatIs(AnimalsStates::PlayAction));  // Stop, then at once PlayAction
    EXPECT_EQ(home.Count("MoveComplete", 20), 1);
    EXPECT_EQ(home.Count("ParticleSet", 20), 1);
    home.TapPart("Belly");
    EXPECT_EQ(home.Count("TouchCall", 2), 0);
    home.character->EndDrag();
    EXPECT_FALSE(home.character->isMove);
    EXPECT_EQ(home.Count("MoveComplete", 20), 2);
    home.TapPart("Belly");
    EXPECT_EQ(home.Count("TouchCall", 2), 1);
}

// Touches always put the character back on its idle spot; actions only for some characters.
TEST(CharacterTouch, BackOnTheIdleSpotBeforeTouchesAndSomeActions) {
    struct Case {
        const char* app;
        bool actionFromSpot;
    };
    for (const Case& c : {Case{"pets", true}, Case{"fox", true}, Case{"rabbit", false}}) {
        SCOPED_TRACE(c.app);
        HomeGame home(c.app);
        home.WaitUntilFree();
        engine::Vector2 belly = home.ScreenOf("Belly");
        engine::Transform& t = home.character->transform();
        t.SetPosition({0.3f, 0, 0.2f});
        t.SetLocalEulerAngles({0, 30, 0});
        home.game.Tap(belly.x, belly.y);  // where the belly was seen: still on the belly
        EXPECT_NEAR(t.position().x, 0, 1e-5f);
        EXPECT_NEAR(t.localRotation.w, 1, 1e-5f);
        home.WaitUntilFree();
        t.SetPosition({0.3f, 0, 0.2f});
        home.character->ClickAniButton("2");
        EXPECT_EQ(std::fabs(t.position().x) < 1e-5f, c.actionFromSpot);
    }
}
