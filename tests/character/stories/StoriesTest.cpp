// The little stories of the homes, played from their buttons: once per press,
// cut short by another button or an entry, with their sounds, props, walks,
// jumps, the stone's burst and the camera shake.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/stories/MoveCatFox.h"
#include "character/stories/MoveItemWash.h"
#include "character/stories/MoveMirror.h"
#include "character/stories/ShakeCamera.h"
#include "engine/render/Camera.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/character/HomeGame.h"

using engine::GameObject;
using engine::Vector3;
using testing::HomeGame;

namespace {
template <class T>
T* Member() {
    return GameObject::FindObjectOfType<T>(true);
}


// How often the more-apps prompt was asked for so far (shown or not).
int PromptRequests() { return PlayerPrefsKey::changeMoreNumber + PlayerPrefsKey::changeMoreShowAdsNumber * 1000; }
}  // namespace

TEST(Stories, AStoryPressedTwiceStartsOnce) {
    HomeGame home;
    home.WaitUntilFree();
    engine::Mixer().ClearRecord();
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(0.1);
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(0.5);
    EXPECT_EQ(HomeGame::Played("Whoosh"), 1);
    EXPECT_EQ(home.game.Field("//MoveCatFox", "MoveCatFox.IsMove"), "true");
    EXPECT_TRUE(home.game.Active("//Butterfly"));
}

TEST(Stories, AnotherButtonDuringTheWalkStopsIt) {
    HomeGame home;
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(1.5);  // walking away since 0.8 s
    ASSERT_GT(Vector3::Distance(home.character->transform().position(), HomeGame::IdleSpot()), 0.5f);
    ASSERT_TRUE(home.animator->GetBool("Action2_Move"));
    engine::Mixer().ClearRecord();

    home.game.Click("//ClickPlayerAni_1");
    home.game.RunFrames(1);
    EXPECT_EQ(home.game.Field("//MoveCatFox", "MoveCatFox.IsMove"), "false");
    EXPECT_FALSE(home.game.Active("//Butterfly"));
    EXPECT_FALSE(home.animator->GetBool("Action2_Move"));
    Vector3 at = home.character->transform().position();
    home.game.RunSeconds(7);  // past every pending sound and the walk back
    EXPECT_LT(Vector3::Distance(at, HomeGame::IdleSpot()), 0.01f);
    EXPECT_LT(Vector3::Distance(home.character->transform().position(), HomeGame::IdleSpot()), 0.01f);
    EXPECT_EQ(HomeGame::Played("Laugh2"), 0);
    EXPECT_EQ(HomeGame::Played("Yay"), 0);
}

TEST(Stories, OnlyAFullWalkAsksForTheMoreAppsPrompt) {
    HomeGame home;
    home.WaitUntilFree();
    int before = PromptRequests();
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(3);
    home.character->EnterScreen();  // cut short by an entry
    home.game.RunSeconds(8);
    EXPECT_EQ(PromptRequests(), before);

    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_20");
    home.game.RunSeconds(8.2);
    EXPECT_NE(PromptRequests(), before);
    EXPECT_EQ(home.game.Field("//MoveCatFox", "MoveCatFox.IsMove"), "false");
    EXPECT_FALSE(home.game.Active("//Butterfly"));
    // The walk came back and turned to the camera.
    EXPECT_LT(Vector3::Distance(home.character->transform().position(), HomeGame::IdleSpot()), 0.25f);
}

// The wash took the touches; an entry in the middle of it gives them back.
TEST(Stories, AnEntryDuringTheWashGivesTheTouchesBack) {
    HomeGame home;
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_21");
    home.game.RunFrames(2);
    ASSERT_TRUE(home.character->isMove);
    EXPECT_TRUE(home.game.Active("//Sponge"));
    home.character->EnterScreen();
    EXPECT_FALSE(home.character->isMove);
    EXPECT_EQ(home.game.Field("//MoveItemWash", "MoveItemWash.IsMove"), "false");
    EXPECT_FALSE(home.game.Active("//Sponge"));
}

TEST(Stories, TheWashTakesTheSpongeOnTheCharacterAndEndsOnRelease) {
    HomeGame home;
    home.WaitUntilFree();
    home.game.Click("//ClickPlayerAni_21");
    home.game.RunFrames(2);
    engine::Mixer().ClearRecord();
    Vector3 belly = engine::Camera::main()->WorldToScreenPoint(GameObject::FindAny("Belly")->transform().position());
    ASSERT_TRUE(home.game.Do("press " + std::to_string(belly.x) + " " + std::to_string(belly.y)));
    home.game.RunFrames(2);
    EXPECT_EQ(home.game.Field("//MoveItemWash", "MoveItemWash.IsTaken"), "true");
    EXPECT_TRUE(home.animator->GetBool("Wash"));
    EXPECT_TRUE(home.game.Active("//Foam"));
    EXPECT_FALSE(home.game.Active("//GuideHand"));
    home.game.RunSeconds(1.6);
    EXPECT_TRUE(home.game.Active("//Bubbles"));
    ASSERT_TRUE(home.game.Do("release " + std::to_string(belly.x) + " " + std::to_string(belly.y)));
    home.game.RunFrames(2);
    EXPECT_FALSE(home.character->isMove);
    EXPECT_FALSE(home.animator->GetBool("Wash"));
    EXPECT_FALSE(home.game.Active("//Sponge"));
    home.game.RunSeconds(1.6);
    EXPECT_FALSE(home.game.Active("//Bubbles"));
}

// A copy of the mirror stands for the story and is gone after it, however it ends;
// of a schedule with more clips than times only the timed clips play.
TEST(Stories, TheMirrorsCopyGoesWithTheStory) {
    HomeGame home;
    home.WaitUntilFree();
    auto* mirror = Member<MoveMirror>();
    mirror->ClipTime = {0.5f};  // two clips, one time
    engine::Mixer().ClearRecord();
    home.game.Click("//ClickPlayerAni_8");
    home.game.RunSeconds(1);
    ASSERT_TRUE(mirror->Copy.get());
    EXPECT_TRUE(mirror->Copy.get()->transform().IsChildOf(mirror->transform()));
    home.game.RunSeconds(5.2);
    EXPECT_EQ(mirror->Copy.get(), nullptr);
    EXPECT_EQ(HomeGame::Played("Laugh1"), 1);
    EXPECT_EQ(HomeGame::Played("Yay"), 0);

    home.game.Click("//ClickPlayerAni_8");
    home.game.RunSeconds(1);
    ASSERT_TRUE(mirror->Copy.get());
    home.game.Click("//ClickPlayerAni_9");
    home.game.RunFrames(1);
    EXPECT_EQ(mirror->Copy.get(), nullptr);
    EXPECT_EQ(home.game.Field("//MoveItems2", "MoveItems2.IsMove"), "true");
}

TEST(Stories, TheStartShakeEndsOnTheCamerasPlace) {
    testing::Game::Options o;
    o.scene = "GameScene";
    auto game = testing::Game::Start(o);
    auto* shake = GameObject::FindObjectOfType<ShakeCamera>();
    ASSERT_NE(shake, nullptr);
    engine::Transform& camera = engine::Camera::main()->transform();
    Vector3 home = shake->defaultPos;
    bool moved = false;
    for (int frame = 0; frame < 11; ++frame) {
        Vector3 d = camera.position() - home;
        EXPECT_GE(d.x, -0.005f - 1e-5f);
        EXPECT_LE(d.x, 0.01f + 1e-5f);
        EXPECT_GE(d.y, -0.005f - 1e-5f);
        EXPECT_LE(d.y, 0.01f + 1e-5f);
        EXPECT_FLOAT_EQ(d.z, 0);
        moved = moved || d.sqrMagnitude() > 0;
        game.RunFrames(1);
    }
    EXPECT_TRUE(moved);
    game.RunFrames(3);  // 0.2 s have passed
    EXPECT_FALSE(shake->isshakeCamera);
    EXPECT_EQ(camera.position(), home);
}

TEST(Stories, TheStonesPartsAreGoneFiveToSixSecondsAfterTheBurst) {
    HomeGame home("tyrannosaurus");
    home.WaitUntilFree();
    home.character->ClickAniButton("6");
    home.game.RunSeconds(1.4);
    ASSERT_NE(GameObject::FindAny("Stone"), nullptr);
    std::vector<GameObject*> parts;
    for (int i = 0; i < 5; ++i) parts.push_back(GameObject::FindAny("Part" + std::to_string(i)));
    home.game.RunSeconds(0.2);  // the burst at 1.5 s
    std::vector<Vector3> start;
    for (GameObject* p : parts) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->transform().parent(), nullptr);
        start.push_back(p->transform().position());
    }
    EXPECT_TRUE(GameObject::FindAny("DestroyEffect")->activeSelf());
    home.game.RunSeconds(1);
    int flown = 0;
    for (size_t i = 0; i < parts.size(); ++i) flown += Vector3::Distance(parts[i]->transform().position(), start[i]) > 0.2f;
    EXPECT_EQ(flown, 5);
    home.game.RunSeconds(3.8);  // 4.9 s after the burst
    for (int i = 0; i < 5; ++i) EXPECT_NE(GameObject::FindAny("Part" + std::to_string(i)), nullptr) << i;
    home.game.RunSeconds(1.2);  // 6.1 s
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GameObject::FindAny("Part" + std::to_string(i)), nullptr) << i;
    home.game.RunSeconds(2);    // the story's end takes the rest of the stone
    EXPECT_EQ(GameObject::FindAny("Stone"), nullptr);
}

// A stone cut short before its burst does not stay behind.
TEST(Stories, ACutShortStoneIsDestroyed) {
    HomeGame home("tyrannosaurus");
    home.WaitUntilFree();
    home.character->ClickAniButton("6");
    home.game.RunSeconds(0.5);
    ASSERT_NE(GameObject::FindAny("Stone"), nullptr);
    home.character->ClickAniButton("1");
    home.game.RunFrames(1);
    EXPECT_EQ(GameObject::FindAny("Stone"), nullptr);
}
