// The flying scene played as a child plays it: reached from the parrots' home,
// the parrot flies on and follows the finger up and down, picks up stars with a
// chime, and the back button or the back key leads home.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "games/fly/FlyParrot.h"
#include "games/fly/FlyWorld.h"
#include "tests/support/Game.h"

using engine::GameObject;

namespace {
testing::Game StartFlying() {
    testing::Game::Options o;
    o.app = "parrots";
    o.scene = "GameScene";
    auto game = testing::Game::Start(o);
    game.RunSeconds(2.5);
    game.Click("//GoFly");
    game.RunFrames(3);
    return game;
}
int Played(const std::string& clip) {
    int n = 0;
    for (const auto& r : engine::Mixer().Record()) n += r.clip == clip;
    return n;
}
}  // namespace

TEST(FlyScene, TheParrotFliesOnAndFollowsTheFingerUpAndDown) {
    auto game = StartFlying();
    ASSERT_EQ(game.SceneName(), "FlyScene");
    auto* parrot = GameObject::FindObjectOfType<Fly::FlyParrot>();
    ASSERT_NE(parrot, nullptr);
    EXPECT_GT(Played("FlyTune"), 0);
    engine::Vector3 start = parrot->transform().position();
    engine::Mixer().ClearRecord();
    EXPECT_TRUE(game.Do("press 640 620"));  // high up the screen
    game.RunSeconds(1.5);
    engine::Vector3 high = parrot->transform().position();
    EXPECT_GT(high.y, start.y + 1.5f);
    EXPECT_NEAR(high.x - start.x, parrot->speed * 1.5f, 0.3f);
    EXPECT_EQ(Played("Whoosh"), 1);  // a flap for the press
    EXPECT_TRUE(game.Do("move 640 160"));  // and down low
    game.RunSeconds(1.5);
    EXPECT_LT(parrot->transform().position().y, parrot->minHeight + 0.3f);
    EXPECT_TRUE(game.Do("release 640 160"));
    game.RunSeconds(3);
    EXPECT_NEAR(parrot->transform().position().y, parrot->cruiseHeight, 0.05f);  // glides back to its height
    // The world comes round: a hill is still ahead of the parrot after it flew far.
    game.RunSeconds(30);
    auto* world = GameObject::FindObjectOfType<Fly::FlyWorld>();
    int hillsAhead = 0;
    for (const auto& s : world->scenery)
        if (s.get() && s.get()->name == "Hill" && s.get()->transform().position().x > parrot->transform().position().x) ++hillsAhead;
    EXPECT_GE(hillsAhead, 3);
}

TEST(FlyScene, AStarPickedUpChimesAndCounts) {
    auto game = StartFlying();
    auto* parrot = GameObject::FindObjectOfType<Fly::FlyParrot>();
    auto* world = GameObject::FindObjectOfType<Fly::FlyWorld>();
    ASSERT_TRUE(parrot && world);
    GameObject* star = world->stars.front().get();
    engine::Vector3 at = parrot->transform().position();
    star->transform().SetPosition({at.x + 1, at.y + 1, 0});  // right in its way
    engine::Mixer().ClearRecord();
    game.RunSeconds(0.6);
    EXPECT_EQ(world->starCount, 1);
    EXPECT_EQ(game.Text("//StarLabel"), "1");
    EXPECT_EQ(Played("Coin"), 1);
    EXPECT_GT(star->transform().position().x, at.x + 10);  // it comes again further on
}

TEST(FlyScene, TheBackButtonAndTheBackKeyLeadHome) {
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "back button");
        auto game = StartFlying();
        ASSERT_EQ(game.SceneName(), "FlyScene");
        if (backKey) game.Back();
        else game.Click("//BackToChatty");
        game.RunFrames(3);
        EXPECT_EQ(game.SceneName(), "GameScene");
    }
}
