// The stories of the sibling apps, each played from its button in that app's own
// home: it starts, runs with its sounds, ends by itself back on the idle spot,
// and another button stops it; then the stories with more to see in their run.
#include <gtest/gtest.h>

#include <string>

#include "character/stories/MoveFoxJump.h"
#include "character/stories/MoveItemClownJump.h"
#include "character/stories/MoveKingKong5.h"
#include "character/stories/MoveKingKongHand.h"
#include "engine/ui/UI.h"
#include "tests/character/HomeGame.h"

using engine::GameObject;
using engine::Vector3;
using testing::HomeGame;

namespace {

// The caption of the home menu's story button that asks for `number` (empty: none).
std::string StoryCaption(int number) {
    std::string caption;
    for (auto* b : GameObject::FindObjectsOfType<engine::ui::Button>())
        if (b->gameObject().name == "ClickPlayerAni_" + std::to_string(number))
            if (auto* l = b->GetComponentInChildren<engine::ui::Label>()) caption = l->text;
    return caption;  // the last one made: the story row comes after the big actions
}

struct AppStory {
    const char* app;
    const char* member;   // the story's object, publishing IsMove under its type
    int number;           // its button
    const char* caption;
    double seconds;       // time enough to end by itself
};

const AppStory kStories[] = {
    {"fox", "MoveFoxCat", 2, "Visit", 8.5},
    {"fox", "MoveFoxJump", 20, "Big Jump", 4},
    {"tyrannosaurus", "MoveItemTyran1", 1, "Roar", 12},
    {"kingkong", "MoveKingKong", 20, "Big Jump", 4},
    {"kingkong", "MoveKingKong2", 2, "Bananas", 8.5},
    {"kingkong", "MoveKingKongTree", 4, "Climb", 14.5},
    {"kingkong", "MoveKingKong5", 5, "Swing", 14},
    {"clown", "MoveItemClownJuggle", 20, "Juggle", 6.5},
    {"clown", "MoveItemClownJump", 21, "Trampoline", 12},
    {"parrots", "MoveItemParrotFour", 20, "Treasure", 8.5},
    {"lion", "MoveItemLionJump", 20, "Trampoline", 12},
    {"elephant", "MoveItemEleBall", 20, "Ball", 12},
};

class AppStories : public ::testing::TestWithParam<AppStory> {};
}  // namespace

TEST_P(AppStories, PressedItRunsEndsAndAnotherButtonStopsIt) {
    const AppStory& s = GetParam();
    HomeGame home(s.app);
    home.WaitUntilFree();
    const std::string path = std::string("//") + s.member;
    const std::string isMove = std::string(s.member) + ".IsMove";
    EXPECT_EQ(StoryCaption(s.number), s.caption);

    engine::Mixer().ClearRecord();
    home.game.Click("//ClickPlayerAni_" + std::to_string(s.number));
    home.game.RunSeconds(0.5);
    ASSERT_EQ(home.game.Field(path, isMove), "true");
    home.game.RunSeconds(s.seconds);
    EXPECT_EQ(home.game.Field(path, isMove), "false");
    EXPECT_LT(Vector3::Distance(home.character->transform().position(), HomeGame::IdleSpot()), 0.3f);
    EXPECT_FALSE(home.character->isMove);
    EXPECT_FALSE(engine::Mixer().Record().empty());  // it played its sounds

    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_" + std::to_string(s.number));
    home.game.RunSeconds(1.2);
    ASSERT_EQ(home.game.Field(path, isMove), "true");
    home.game.Click("//ClickPlayerAni_7");  // no story's number in any home
    home.game.RunFrames(1);
    EXPECT_EQ(home.game.Field(path, isMove), "false");
    EXPECT_FALSE(home.character->isMove);
    EXPECT_EQ(home.character->transform().parent(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryApp, AppStories, ::testing::ValuesIn(kStories),
                         [](const auto& info) { return std::string(info.param.member); });

// The fox rises to 7, falls ("Fall") to the ground, lands ("Land"), and a second
// later it is over with both bools off.
TEST(AppStoriesRun, TheFoxJumpsToSevenAndLands) {
    HomeGame home("fox");
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_20");
    float top = 0;
    bool fell = false, landed = false;
    for (int i = 0; i < 4 * 60; ++i) {
        home.game.RunFrames(1);
        top = std::max(top, home.character->transform().localPosition.y);
        fell = fell || home.animator->GetBool("Fall");
        landed = landed || home.animator->GetBool("Land");
    }
    EXPECT_GE(top, 7);
    EXPECT_LT(top, 7.5f);
    EXPECT_TRUE(fell);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(home.animator->GetBool("Fall"));
    EXPECT_FALSE(home.animator->GetBool("Land"));
    EXPECT_EQ(home.game.Field("//MoveFoxJump", "MoveFoxJump.IsMove"), "false");
}

// The tyrannosaurus glides up to the camera, roars with the ground shaking, and
// glides back to its spot.
TEST(AppStoriesRun, TheTyrannosaurusRoarsAtTheCameraAndGoesBack) {
    HomeGame home("tyrannosaurus");
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_1");
    home.game.RunSeconds(1.5);
    Vector3 target = GameObject::FindAny("RoarTarget")->transform().position();
    EXPECT_LT(Vector3::Distance(home.character->transform().position(), target), 0.5f);
    EXPECT_TRUE(home.animator->GetBool("Action1_Roaring"));
    EXPECT_TRUE(home.animator->GetBool("Action1_Back"));
    EXPECT_EQ(home.game.Field("//ShakeCamera", "ShakeCamera.isshakeCamera"), "true");
    home.game.RunSeconds(4);  // the roar is over
    EXPECT_FALSE(home.animator->GetBool("Action1_Roaring"));
    home.game.RunSeconds(5);
    EXPECT_FALSE(home.animator->GetBool("Action1_Back"));
    EXPECT_LT(Vector3::Distance(home.character->transform().position(), HomeGame::IdleSpot()), 0.21f);
}

// On the swing the hands hold the ropes and the character rides the seat; it lets
// go over the middle, lands, and a second run counts its swing time from 0.
TEST(AppStoriesRun, TheKingKongSwingsHoldingOnAndDropsInTheMiddle) {
    HomeGame home("kingkong");
    home.WaitUntilFree();
    auto* ride = GameObject::FindObjectOfType<MoveKingKong5>(true);
    auto* hands = GameObject::FindObjectOfType<MoveKingKongHand>(true);
    ASSERT_TRUE(ride && hands);
    GameObject* seat = GameObject::FindAny("SwingSeat");
    for (int run = 0; run < 2; ++run) {
        home.WaitUntilFree();
        home.game.Click("//ClickPlayerAni_5");
        bool swung = false, held = false;
        float released = 99;
        for (int i = 0; i < 14 * 60 && (ride->IsMove || i == 0); ++i) {
            home.game.RunFrames(1);
            if (home.character->transform().parent() == &seat->transform()) {
                swung = true;
                held = held || (hands->IsSetIK && ride->SwingTime > 0);
                released = home.character->transform().position().x;
            }
        }
        EXPECT_TRUE(swung) << run;
        EXPECT_TRUE(held) << run;
        EXPECT_GE(ride->SwingTime, 2) << run;
        EXPECT_LE(std::abs(released), 1.2f) << run;
        EXPECT_FALSE(ride->IsMove) << run;
        EXPECT_FALSE(hands->IsSetIK);
        EXPECT_EQ(home.character->transform().parent(), nullptr);
        EXPECT_FALSE(home.animator->GetBool("action5_move"));
        EXPECT_FALSE(home.game.Active("//Swing"));
    }
}

// The climb: at the foot of the tree it goes up to the branch, hangs, drops with
// dust, and walks back with every bool off.
TEST(AppStoriesRun, TheKingKongClimbsTheTreeAndDrops) {
    HomeGame home("kingkong");
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_4");
    bool ledge = false, down = false, dust = false;
    float high = 0;
    for (int i = 0; i < 14 * 60; ++i) {
        home.game.RunFrames(1);
        ledge = ledge || home.animator->GetBool("action4_Ledge");
        down = down || home.animator->GetBool("action4_down");
        dust = dust || home.game.Active("//TreeDust");
        high = std::max(high, home.character->transform().position().y);
    }
    EXPECT_TRUE(ledge);
    EXPECT_TRUE(down);
    EXPECT_TRUE(dust);
    EXPECT_GT(high, 0.5f);
    for (const char* b : {"action4_Ledge", "action4_down", "action4_move"}) EXPECT_FALSE(home.animator->GetBool(b)) << b;
    EXPECT_FALSE(home.game.Active("//Coconut"));
}

// The ball appears where it is kept, rolls with the elephant, and is put away.
TEST(AppStoriesRun, TheElephantsBallRollsAlongAndIsPutAway) {
    HomeGame home("elephant");
    home.WaitUntilFree();
    GameObject* ball = GameObject::FindAny("Ball");
    ASSERT_NE(ball, nullptr);
    Vector3 kept = ball->transform().position();
    EXPECT_FALSE(ball->activeSelf());
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(0.2);
    EXPECT_TRUE(ball->activeSelf());
    EXPECT_TRUE(home.character->isMove);  // the touches are off while it plays
    home.game.RunSeconds(3);
    EXPECT_GT(Vector3::Distance(ball->transform().position(), kept), 1);
    EXPECT_TRUE(home.animator->GetBool("Move"));
    home.game.RunSeconds(9);
    EXPECT_FALSE(ball->activeSelf());
    EXPECT_FALSE(home.animator->GetBool("Move"));
    EXPECT_FALSE(home.character->isMove);
    // Next time it starts from where it is kept again.
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunFrames(1);
    EXPECT_LT(Vector3::Distance(ball->transform().position(), kept), 1e-3f);
}

// The chest plays, gives way to the diamond, and both go at the end.
TEST(AppStoriesRun, TheParrotsChestGivesWayToTheDiamond) {
    HomeGame home("parrots");
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(1);
    EXPECT_TRUE(home.game.Active("//Chest"));
    EXPECT_FALSE(home.game.Active("//Diamond"));
    home.game.RunSeconds(3.2);
    EXPECT_FALSE(home.game.Active("//Chest"));
    EXPECT_TRUE(home.game.Active("//Diamond"));
    home.game.RunSeconds(4);
    EXPECT_FALSE(home.game.Active("//Chest"));
    EXPECT_FALSE(home.game.Active("//Diamond"));
}

// The clown's trampoline: three landings, off after the third, back in from the side.
TEST(AppStoriesRun, TheTrampolineLandsThreeTimes) {
    HomeGame home("clown");
    home.WaitUntilFree();
    auto* jump = GameObject::FindObjectOfType<MoveItemClownJump>(true);
    ASSERT_NE(jump, nullptr);
    home.game.Click("//ClickPlayerAni_21");
    home.game.RunFrames(1);
    EXPECT_TRUE(home.game.Active("//Trampoline"));
    std::vector<int> landings;
    for (int i = 0; i < 3 * 60; ++i) {
        home.game.RunFrames(1);
        if (landings.empty() || landings.back() != jump->Landings) landings.push_back(jump->Landings);
    }
    EXPECT_EQ(landings, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(home.game.Active("//Trampoline"));  // it left after the third landing and walks back in
    EXPECT_TRUE(home.animator->GetBool("Move"));
    home.game.RunSeconds(5.2);
    EXPECT_FALSE(jump->IsMove);
    EXPECT_FALSE(home.animator->GetBool("Move"));
    EXPECT_EQ(jump->Landings, 3);
    EXPECT_LT(Vector3::Distance(home.character->transform().position(), HomeGame::IdleSpot()), 0.01f);
}
