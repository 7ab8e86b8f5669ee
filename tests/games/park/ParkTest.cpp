// The theme park driven as a child would: the stick and the jump button, coins
// that come back in another hour, paid rides, the way home.
#include <gtest/gtest.h>

#include "ads/MobileAdsManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/input/TouchControls.h"
#include "games/park/AnimalsAI.h"
#include "games/park/CarMove.h"
#include "games/park/PlayerMove.h"
#include "games/park/ThemeEnterControl.h"
#include "games/park/UIThemePark.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/support/Game.h"
#include "tests/support/ScriptedAdProvider.h"

using namespace engine;
using Park::PlayerMove;

namespace {

// The balance is written between the start and the two frames run here, so a test counts its coins
// from a known value. With the default 50, for example, one picked coin has to give 70. The game
// is handed to the caller, and the park lives as long as that object.
testing::Game StartPark(const std::string& clock = "2026-05-04T09:30:00", int coins = 50) {
    testing::Game::Options o;
    o.scene = "WalkScene";
    o.clock = clock;
    auto game = testing::Game::Start(o);
    PlayerPrefs::SetInt("GameCoins", coins);
    game.RunFrames(2);
    return game;
}

// Both lookups are dereferenced unchecked, so this may be called only while the park is loaded and
// the cat exists, not after a test has destroyed it or left for another scene.
PlayerMove& Walker(testing::Game& game) { return *game.Find("//Cat")->GetComponent<PlayerMove>(); }

// Call this after StartPark, once per game, because it creates the service as an object of the
// running game. The local shared pointer ends with the function, so the reference returned stays
// good only while the service holds its own share of the provider.
testing::ScriptedAdProvider& Ads() {
    auto& service = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    service.SetProvider(provider);
    return *provider;
}

// Walks the cat straight from where it stands to `z` along the main path.
void WalkTo(testing::Game& game, float z) {
    // An ASSERT in a void helper leaves only the helper. The calling test runs on and has to check
    // for itself that the walk had its effect.
    ASSERT_TRUE(game.Do("stick 0 1"));
    // The walk ends in the first frame at or past z, so the cat may overshoot slightly. The limit
    // of 600 frames turns a blocked path into a failed check later on instead of an endless loop.
    for (int i = 0; i < 600 && Walker(game).transform().position().z < z; ++i) game.RunFrames(1);
    ASSERT_TRUE(game.Do("stick 0 0"));
    // Two more frames let the released stick reach the cat before the caller looks at the result.
    game.RunFrames(2);
}

}  // namespace

// Each row starts a fresh park, pushes the stick, compares the commanded motion and the animator
// with the row, then lets go and expects a standstill. The keyboard follows in a park of its own,
// so no turn or speed is left over from the rows.
TEST(Park, TheStickWalksAtItsSpeedAndTurnsAndTheKeysSteerTheSame) {
    struct Row {
        float x, y;
        // Only y drives and x turns, so the speed is 10 times the size of y: a stick at (0.5,
        // 0.01) gives 0.1, and y = -0.5 gives 5 backwards.
        float speed;      // horizontal speed
        // In these rows it equals the axis pushed further, with its sign: 0.5 for the stick at
        // (0.5, 0.01), where y alone would hardly move the legs.
        float moveSpeed;  // the animator's "MoveSpeed"
    };
    for (const Row& row : {Row{0, 1, 10, 1}, Row{0.5f, 0.01f, 0.1f, 0.5f}, Row{0, -0.5f, 5, -0.5f}}) {
        SCOPED_TRACE(std::to_string(row.x) + " " + std::to_string(row.y));
        auto game = StartPark();
        PlayerMove& cat = Walker(game);
        // Taken before the stick moves, so that the difference below holds nothing but the turn of
        // the counted frames.
        const float yaw = cat.transform().eulerAngles().y;
        ASSERT_TRUE(game.Do("stick " + std::to_string(row.x) + " " + std::to_string(row.y)));
        game.RunFrames(3);
        Vector3 v = cat.MoveVec;
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), row.speed, 1e-4f);
        EXPECT_NEAR(cat.playerAnimator->GetFloat("MoveSpeed"), row.moveSpeed, 1e-4f);
        EXPECT_TRUE(cat.playerAnimator->GetBool("Move"));
        // The factor 4 is the frame run by the stick command plus the three after it. With x = 0.5
        // the turn is 0.5 x 100 x 4 = 200 times the fixed step, in degrees.
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, cat.transform().eulerAngles().y),
                    row.x * 100 * Time::fixedDeltaTime() * 4, 0.6f);  // one turn a frame
        ASSERT_TRUE(game.Do("stick 0 0"));
        game.RunFrames(2);
        // While walking, the test reads the velocity the cat asks for. Here it reads the body's
        // own velocity, which shows that the cat has really stopped, hence the wider tolerance.
        v = cat.rig->velocity();
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.z * v.z), 0, 1e-2f);
        EXPECT_FALSE(cat.playerAnimator->GetBool("Move"));
    }
    // The up arrow pushes as the stick does.
    auto game = StartPark();
    ASSERT_TRUE(game.Do("key down up"));
    game.RunFrames(3);
    EXPECT_NEAR(Walker(game).MoveVec.z, 10, 1e-4f);
    ASSERT_TRUE(game.Do("key up up"));
}

// The test goes through real key presses first, where a frame's slowing is already in the speed,
// then calls Jump() directly to see the bare starting speeds, and last checks the pattern of
// points from which the ground is probed.
TEST(Park, AJumpADoubleJumpAndNoThirdUntilTheLanding) {
    auto game = StartPark();
    PlayerMove& cat = Walker(game);
    ASSERT_TRUE(cat.currentlyGrounded);
    // One frame with the key down: the jump at 5, less that frame's slowing (5 x 3 a second).
    ASSERT_TRUE(game.Do("key down space"));
    EXPECT_TRUE(cat.IsJump);
    EXPECT_EQ(cat.JumpCount, 1);
    EXPECT_FLOAT_EQ(cat.jumpDecrease, 3);
    // Adding the frame's slowing back gives the starting speed. At 60 frames a second it is 5 x 3
    // / 60 = 0.25, so the speed read would be 4.75.
    EXPECT_FLOAT_EQ(cat.velocityCurrent + Time::deltaTime() * 5 * 3, 5);
    ASSERT_TRUE(game.Do("key up space"));
    // The cat has to be off the ground before the second press, since a press while the ground is
    // still felt is not taken as a double jump.
    game.RunSeconds(0.15);
    ASSERT_FALSE(cat.currentlyGrounded);
    // The second at one and a half times as fast, slowing by 4.5.
    ASSERT_TRUE(game.Do("key down space"));
    EXPECT_EQ(cat.JumpCount, 2);
    EXPECT_FLOAT_EQ(cat.jumpDecrease, 4.5f);
    EXPECT_FLOAT_EQ(cat.velocityCurrent + Time::deltaTime() * 5 * 4.5f, 7.5f);
    ASSERT_TRUE(game.Do("key up space"));
    // The touch button asks for the same jump as the space key, so the limit of two has to hold
    // across both inputs.
    ASSERT_TRUE(game.Do("button 1"));
    EXPECT_EQ(cat.JumpCount, 2);        // a third is ignored
    // Waits for the landing however long the flight takes, at most 600 frames. The check after it
    // fails if the cat never came down.
    for (int i = 0; i < 600 && !cat.currentlyGrounded; ++i) game.RunFrames(1);
    game.RunFrames(2);
    EXPECT_TRUE(cat.currentlyGrounded);
    EXPECT_FALSE(cat.IsJump);
    EXPECT_EQ(cat.JumpCount, 0);
    EXPECT_NEAR(cat.transform().position().y, 0, 0.2f);
    // The speeds themselves, outside a frame.
    cat.Jump();
    // No frame runs between the call and the check, so no slowing is in the value and it can be
    // compared exactly.
    EXPECT_EQ(cat.velocityCurrent, 5);
    // Set by hand because no frame runs here to find the cat in the air. Without it the next call
    // would count as a press on the ground, not as the second jump at 5 x 1.5 = 7.5.
    cat.currentlyGrounded = false;
    cat.Jump();
    EXPECT_EQ(cat.velocityCurrent, 7.5f);

    // Seventeen lines, the centre first, then rings of r/2, r and 3r/4 on the diagonals.
    const auto points = PlayerMove::GroundPoints({}, {0, 0, 1}, {1, 0, 0}, 0.2f);
    // One centre and sixteen points around it. With r = 0.2 the distances are 0.1, 0.2 and 0.15. A
    // diagonal point has its fraction on both axes, so point 5 is (0.1, 0.1) and point 16 is
    // (-0.15, -0.15). The order matters to these checks, which go by index.
    ASSERT_EQ(points.size(), 17u);
    EXPECT_EQ(points[1].z, 0.1f);
    EXPECT_EQ(points[2].z, -0.1f);
    EXPECT_EQ(points[3].x, 0.1f);
    EXPECT_NEAR(points[5].x, 0.1f, 1e-6f);
    EXPECT_NEAR(points[5].z, 0.1f, 1e-6f);
    EXPECT_NEAR(points[9].z, 0.2f, 1e-6f);
    EXPECT_NEAR(points[16].x, -0.15f, 1e-6f);
    EXPECT_NEAR(points[16].z, -0.15f, 1e-6f);
}

TEST(Park, TheGroundUnderAJumpIsNoLandingForAFifthOfASecond) {
    auto game = StartPark();
    PlayerMove& cat = Walker(game);
    // A kinematic body is not moved by its velocity, so the jump starts without leaving the
    // ground. That is the case the guard time exists for: ground found just after a jump must not
    // end it.
    cat.rig->isKinematic = true;  // held on the grass: every ground line keeps hitting
    ASSERT_TRUE(game.Do("button 1"));
    // Kept to show that the second press starts nothing: a new jump would have moved this time
    // forward and the guard with it.
    const double jumped = cat.jumpTime;
    game.RunSeconds(0.05);
    ASSERT_TRUE(game.Do("button 1"));
    EXPECT_EQ(cat.JumpCount, 1) << "no double jump from the ground";
    EXPECT_EQ(cat.jumpTime, jumped);
    while (Time::time() - jumped < PlayerMove::kLandingGuard - 0.02) game.RunFrames(1);
    // The loop has stopped about 0.02 s short of the guard's end, so the jump must still count
    // although the ground has been under the cat all along.
    EXPECT_TRUE(cat.IsJump);
    EXPECT_EQ(cat.JumpCount, 1);
    EXPECT_FALSE(game.Active("//DustJump"));
    // From 0.02 s before the guard's end, 0.05 s more leads safely past it, and the first ground
    // found then is the landing.
    game.RunSeconds(0.05);
    EXPECT_FALSE(cat.IsJump);
    EXPECT_EQ(cat.JumpCount, 0);
    EXPECT_TRUE(cat.currentlyGrounded);
    EXPECT_TRUE(game.Active("//DustJump")) << "the landing's dust";
}

namespace {
// Counts the plays recorded since the record was last cleared. Clear it right before the action
// under test, or sounds from the way there are counted too.
int Played(const std::string& clip) {
    int n = 0;
    for (const auto& r : Mixer().Record()) n += r.clip == clip;
    return n;
}

// The cat walked into the car's zone (which drives about) and the ride paid.
void IntoTheCar(testing::Game& game) {
    GameObject* car = game.Find("//Car");
    ASSERT_NE(car, nullptr);
    // The zone moves with the car, so the cat is put at the car's place anew before each frame
    // until the enter button shows. Five frames without it end the tries, and the check after the
    // click then fails.
    for (int i = 0; i < 5 && !game.Active("//ClickEnter"); ++i) {
        Walker(game).transform().SetPosition(car->transform().position());
        game.RunFrames(1);
    }
    // The click pays for the ride, so the game must have been started with at least ten coins.
    game.Click("//ClickEnter");
    ASSERT_EQ(game.Field("//Car", "CarMove.CanMove"), "true");
}
}  // namespace

TEST(Park, TheKeysTurnJumpAndHonk) {
    struct Row {
        const char* key;
        bool inCar;
        float turn;            // stick x the key gives: degrees a frame = turn x 100 x step
        const char* sound;     // played once, or ""
    };
    const Row rows[] = {{"left", false, -1, ""}, {"a", false, -1, ""},  {"right", false, 1, ""},
                        {"d", false, 1, ""},     {"left", true, -1, ""}, {"right", true, 1, ""},
                        {"space", false, 0, "ParkJump"}, {"e", true, 0, "ParkHorn"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.key) + (row.inCar ? " in the car" : ""));
        // Ten coins are exactly one ride, which the rows in the car need. The rows on foot leave
        // them alone.
        auto game = StartPark("2026-05-04T09:30:00", 10);
        if (row.inCar) IntoTheCar(game);
        // In the car the same keys have to turn the car, so the yaw and the place are read from
        // whichever of the two is being steered.
        Transform& turned = row.inCar ? game.Find("//Car")->transform() : Walker(game).transform();
        const float yaw = turned.eulerAngles().y;
        const Vector3 at = turned.position();
        // Cleared only after the car has been entered, so that what entering plays is not counted
        // for the key.
        Mixer().ClearRecord();
        ASSERT_TRUE(game.Do(std::string("key down ") + row.key));
        // The key stays down for ten frames, the one of the press included. A sound counted once
        // therefore shows that the press triggers it and not the holding.
        game.RunFrames(9);
        ASSERT_TRUE(game.Do(std::string("key up ") + row.key));
        EXPECT_NEAR(Mathf::DeltaAngle(yaw, turned.eulerAngles().y), row.turn * 100 * Time::fixedDeltaTime() * 10, 0.6f);
        if (row.turn != 0) {
            EXPECT_NEAR(Vector3::Distance(turned.position(), at), 0, 0.05f) << "a turn on the spot";
        }
        const std::string sound = row.sound;
        // Both clips are checked in each row: e must give one horn and no jump, and a turning key
        // must give neither.
        for (const char* clip : {"ParkJump", "ParkHorn"}) EXPECT_EQ(Played(clip), sound == clip ? 1 : 0) << clip;
        // Ten frames after the press the cat has not landed yet, so the count is still 1. A
        // landing would have put it back to 0.
        EXPECT_EQ(Walker(game).JumpCount, sound == "ParkJump" ? 1 : 0);
    }
}

TEST(Park, ACoinPickedInTheParkShowsInTheHomesBalance) {
    auto game = StartPark("2026-05-04T10:15:00", 13);
    // At z 3.2 the cat has passed the first coin but not reached the second, so exactly 20 are
    // added: 13 + 20 = 33.
    WalkTo(game, 3.2f);
    ASSERT_EQ(game.Text("//CoinText"), "33");
    game.Click("//ExitThemePark");
    game.RunSeconds(1);
    ASSERT_EQ(game.SceneName(), "GameScene");
    EXPECT_EQ(game.Text("//CoinLabel"), "33");
}

TEST(Park, OffTheGroundIsNotGrounded) {
    auto game = StartPark();
    PlayerMove& cat = Walker(game);
    // Kinematic, so the cat hangs at height 3 instead of falling during the two frames.
    cat.rig->isKinematic = true;
    cat.transform().SetPosition({0, 3, 0});
    game.RunFrames(2);
    EXPECT_FALSE(cat.currentlyGrounded);
    EXPECT_FALSE(cat.playerAnimator->GetBool("Grounded"));
}

// The first half picks a coin and looks at what is stored: the hour alone, under the coin's name.
// The second half loads the park with a stored hour under different clocks and sees whether the
// coin is there.
TEST(Park, ACoinPaysTwentyAndComesBackInAnotherHour) {
    auto game = StartPark("2026-05-04T10:15:00");
    EXPECT_EQ(game.Field("//Coin_01", "AddCoins.Coin"), "true");
    WalkTo(game, 3.2f);
    EXPECT_EQ(game.Field("//Coin_01", "AddCoins.Coin"), "false");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 70);
    EXPECT_EQ(game.Text("//CoinText"), "70");
    // The default of -1 is no hour of the day, so a coin that stored nothing cannot pass for one
    // picked at some hour.
    EXPECT_EQ(PlayerPrefs::GetInt("Date_Hour_Coin_01", -1), 10);
    EXPECT_EQ(game.Field("//Coin_02", "AddCoins.Coin"), "true");

    struct Row {
        const char* clock;
        int stored;   // -1: never picked
        bool shown;
    };
    // Only the hour of the day is compared, not the date. Picked at 10, the coin is back at 11:00
    // the same day, yet hidden at 10:00 the day after, while 09:59 of that day shows it because 9
    // differs from 10.
    const Row rows[] = {
        {"2026-05-04T10:59:00", 10, false}, {"2026-05-04T11:00:00", 10, true},
        {"2026-05-05T10:00:00", 10, false}, {"2026-05-05T10:59:59", 10, false},
        {"2026-05-05T09:59:00", 10, true},  {"2026-05-05T00:05:00", -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.clock);
        testing::Game::Options o;
        // The game starts in another scene so that the stored hour can be written before the park
        // loads and its coins look it up.
        o.scene = "GameScene";
        o.clock = row.clock;
        auto again = testing::Game::Start(o);
        if (row.stored >= 0) PlayerPrefs::SetInt("Date_Hour_Coin_01", row.stored);
        SceneManager::LoadScene("WalkScene");
        again.RunFrames(2);
        EXPECT_EQ(again.Field("//Coin_01", "AddCoins.Coin"), row.shown ? "true" : "false");
    }
}

TEST(Park, TheBalloonsTakeNewOpaqueColoursAtEveryVisit) {
    // Each call plays one visit with its own seed and returns the colours as values, because the
    // game and its renderers are gone once the lambda returns.
    auto colours = [](uint64_t seed) {
        testing::Game::Options o;
        o.scene = "WalkScene";
        o.seed = seed;
        auto game = testing::Game::Start(o);
        game.RunFrames(2);
        std::vector<Color> seen;
        for (MeshRenderer* m : game.Find("//Balloons")->GetComponentsInChildren<MeshRenderer>())
            if (m->gameObject().name == "Balloon") seen.push_back(m->effectiveColor());
        return seen;
    };
    const auto first = colours(1), second = colours(2);
    ASSERT_EQ(first.size(), 5u);
    ASSERT_EQ(second.size(), 5u);
    // Alpha is left out because it has its own check: it has to be 1 for each balloon, which would
    // say nothing about a difference.
    auto same = [](Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(first[i].a, 1);
        EXPECT_EQ(second[i].a, 1);
        EXPECT_FALSE(same(first[i], Color::Hex(0xFF595E))) << "coloured at the start, not as built";
        EXPECT_FALSE(same(first[i], second[i])) << "another visit, other colours";
        // Compares each later balloon with the first one only. Two later balloons of the same
        // colour would not be noticed.
        if (i > 0) {
            EXPECT_FALSE(same(first[i], first[0])) << "each of its own";
        }
    }
}

namespace {
// The cat put into the Ferris wheel's zone.
void IntoTheWheelZone(testing::Game& game) {
    Walker(game).transform().SetPosition({4, 0, 11});
    // The zone needs some frames to notice the cat, which was placed there and did not walk in.
    game.RunFrames(3);
    ASSERT_TRUE(game.Active("//ClickEnter"));
}
Park::ThemeEnterControl& Wheel(testing::Game& game) {
    return *game.Find("//FerrisWheelZone")->GetComponent<Park::ThemeEnterControl>();
}
}  // namespace

// The first block ends its game before the second one starts. With 10 coins the ride begins and
// the balance falls to 0. With 9 nothing is taken, the ad panel opens and the cat stands still
// until it is answered.
TEST(Park, TenCoinsRideTheWheelAndNineOfferTheAd) {
    {
        auto game = StartPark("2026-05-04T09:30:00", 10);
        IntoTheWheelZone(game);
        game.Click("//ClickEnter");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
        EXPECT_EQ(game.Field("//FerrisWheelZone", "ThemeEnterControl.IsPlay"), "true");
        EXPECT_FALSE(game.Active("//MainPanel"));
        EXPECT_FALSE(game.Active("//Main Camera"));
        EXPECT_TRUE(game.Active("//FerrisWheelCamera"));
        EXPECT_EQ(game.Field("//Cat", "PlayerMove.walking"), "false");
        bool left = false;
        // The callback gets false when the ride is left, so the flag turns true only on the way
        // out. It refers to a local variable and must not be called after this block.
        Wheel(game).EnterCall = [&](bool on) { left = !on; };
        auto buttonY = [&] { return std::stof(game.Field("//ExitFerrisWheel", "Button.y")); };
        game.RunFrames(2);
        const float rest = buttonY();
        game.Click("//ExitFerrisWheel");
        game.RunSeconds(0.1);
        EXPECT_LT(buttonY(), rest - 8) << "the button sinks under the tap";
        // 0.1 + 0.8 s is just short of the exit's one-second delay, so the button must be back
        // while the ride still runs. The next 0.2 s leads past the delay.
        game.RunSeconds(0.8);
        EXPECT_NEAR(buttonY(), rest, 0.5f) << "and is back up before the ride ends";
        EXPECT_EQ(game.Field("//FerrisWheelZone", "ThemeEnterControl.IsPlay"), "true");  // a second later
        game.RunSeconds(0.2);
        EXPECT_EQ(game.Field("//FerrisWheelZone", "ThemeEnterControl.IsPlay"), "false");
        EXPECT_TRUE(left);
        EXPECT_TRUE(game.Active("//Main Camera"));
        EXPECT_FALSE(game.Active("//FerrisWheelCamera"));
        EXPECT_EQ(game.Field("//Cat", "PlayerMove.walking"), "true");
        // The cat was left standing in the zone, so the next ride is offered at once.
        EXPECT_TRUE(game.Active("//ClickEnter"));
    }
    auto game = StartPark("2026-05-04T09:30:00", 9);
    IntoTheWheelZone(game);
    game.Click("//ClickEnter");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 9);
    EXPECT_TRUE(game.Active("//AdsPanel"));
    EXPECT_EQ(game.Field("//FerrisWheelZone", "ThemeEnterControl.IsPlay"), "false");
    EXPECT_TRUE(game.Do("stick 0 1"));
    game.RunFrames(2);
    EXPECT_NEAR(Walker(game).rig->velocity().z, 0, 1e-3f);  // the controls are off
    game.Click("//CancelAds");
    EXPECT_FALSE(game.Active("//AdsPanel"));
}

TEST(Park, TheCarouselEndsByItselfAfterItsTurn) {
    auto game = StartPark("2026-05-04T09:30:00", 30);
    Walker(game).transform().SetPosition({-4.5f, 0, 12});
    game.RunFrames(3);
    game.Click("//ClickEnter");
    EXPECT_EQ(game.Field("//CarouselZone", "ThemeEnterControl.IsPlay"), "true");
    // Its ten-second turn ends by pressing its own exit, which leaves a second later.
    game.RunSeconds(9.9);
    EXPECT_EQ(game.Field("//CarouselZone", "ThemeEnterControl.exitPending"), "false");
    game.RunSeconds(0.2);
    EXPECT_EQ(game.Field("//CarouselZone", "ThemeEnterControl.exitPending"), "true");
    game.RunSeconds(0.8);
    EXPECT_EQ(game.Field("//CarouselZone", "ThemeEnterControl.IsPlay"), "true");
    game.RunSeconds(0.2);
    EXPECT_EQ(game.Field("//CarouselZone", "ThemeEnterControl.IsPlay"), "false");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 20);
    EXPECT_TRUE(game.Active("//Main Camera"));
}

namespace {
// A seed whose first whole number from 0 to 2 is `draw`.
uint64_t SeedDrawing(int draw) {
    // The search has no upper limit and ends only for a draw of 0, 1 or 2. It leaves the random
    // state changed, so a caller has to seed again before the draw it wants to control.
    for (uint64_t seed = 1;; ++seed) {
        Random::InitState(seed);
        if (Random::Range(0, 3) == draw) return seed;
    }
}

// The Off button of the ridden wheel pressed (twice with `twice`); from just before the exit's
// delay ends, every frame's draws start as `seed`'s, until the ride is left or an ad shows.
void PressOff(testing::Game& game, testing::ScriptedAdProvider& ads, uint64_t seed, bool twice = false) {
    game.Click("//ExitFerrisWheel");
    if (twice) game.Click("//ExitFerrisWheel");
    // Stops shortly before the one-second delay runs out, so that the frame in which the exit
    // draws falls into the loop below.
    game.RunSeconds(0.9);
    // An open interstitial keeps the ride going, so the loop must also end when an ad has been
    // shown. The 30 frames are a limit in case neither happens.
    for (int i = 0; i < 30 && Wheel(game).IsPlay && ads.shows.empty(); ++i) {
        // Seeded before each frame because the exact frame of the exit is not known and other
        // draws would move the sequence on. The exit gets the wanted number as the first draw of
        // its frame.
        Random::InitState(seed);
        game.RunFrames(1);
    }
}

// The wheel ridden for ten coins with the ad service on and the given ads ready.
testing::Game RideTheWheelWithAds(testing::ScriptedAdProvider*& ads, bool interstitial, bool video) {
    auto game = StartPark("2026-05-04T09:30:00", 10);
    // The service can only be created once the park has started, so the provider goes back through
    // the pointer. It is the caller's handle on results, counts and closing, and is not the
    // caller's to delete.
    ads = &Ads();
    ads->SetReady(AdType::Interstitial, interstitial);
    ads->SetReady(AdType::Video, video);
    IntoTheWheelZone(game);
    game.Click("//ClickEnter");
    EXPECT_TRUE(Wheel(game).IsPlay);
    return game;
}
}  // namespace

// Each row fixes the number drawn and the ads that are ready, then leaves the wheel. Of 0, 1 and 2
// only 1 asks for an ad, and whatever is shown, the ride has to end with the camera and the enter
// button back.
TEST(Park, LeavingARideDrawsForAnAdOneTimeInThree) {
    struct Row {
        int draw;
        bool interstitial, video;
        ShowResult videoResult;
        const char* shows;  // "interstitial", "video" or ""
    };
    const Row rows[] = {
        {1, true, true, ShowResult::Finished, "interstitial"},  // the interstitial first when both are ready
        {1, true, false, ShowResult::Finished, "interstitial"},
        {1, false, true, ShowResult::Finished, "video"},
        {1, false, true, ShowResult::Skipped, "video"},         // left whatever the video's result
        {1, false, false, ShowResult::Finished, ""},            // nothing ready: left at once
        {0, true, true, ShowResult::Finished, ""},
        {2, true, true, ShowResult::Finished, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.draw) + " " + std::to_string(row.interstitial) + std::to_string(row.video) +
                     " " + std::to_string(int(row.videoResult)));
        testing::ScriptedAdProvider* ads = nullptr;
        auto game = RideTheWheelWithAds(ads, row.interstitial, row.video);
        ads->result = row.videoResult;
        bool left = false;
        Wheel(game).EnterCall = [&](bool on) { left = !on; };
        PressOff(game, *ads, SeedDrawing(row.draw));
        const std::string shows = row.shows;
        EXPECT_EQ(ads->ShowCount(AdType::Interstitial), shows == "interstitial" ? 1 : 0);
        EXPECT_EQ(ads->ShowCount(AdType::Video), shows == "video" ? 1 : 0);
        // Only the interstitial stays open until the test closes it. The video reports its result
        // by itself, so its rows go straight on to the checks of the ride's end.
        if (shows == "interstitial") {
            game.RunFrames(3);
            EXPECT_TRUE(Wheel(game).IsPlay) << "the ride waits for the ad to close";
            ads->CloseInterstitial();
            game.RunFrames(1);
        }
        EXPECT_FALSE(Wheel(game).IsPlay);
        EXPECT_TRUE(left);
        EXPECT_TRUE(game.Active("//Main Camera"));
        EXPECT_TRUE(game.Active("//ClickEnter"));
    }
}

TEST(Park, TwoQuickTapsOnOffLeaveOnceWithAtMostOneAd) {
    // The draw that shows, with either ad ready: a second exit would show another after the first.
    for (bool interstitial : {true, false}) {
        SCOPED_TRACE(interstitial);
        testing::ScriptedAdProvider* ads = nullptr;
        auto game = RideTheWheelWithAds(ads, interstitial, !interstitial);
        // A counter and not a flag, because leaving twice would look the same as leaving once.
        int leaves = 0;
        Wheel(game).EnterCall = [&](bool on) { leaves += !on; };
        const uint64_t seed = SeedDrawing(1);
        // Each frame gets the draw that shows an ad, so a second exit still waiting could not hide
        // behind a lucky number. At 60 frames a second, 90 frames are 1.5 s, longer than the
        // exit's delay.
        auto runDrawingOne = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                Random::InitState(seed);
                game.RunFrames(1);
            }
        };
        PressOff(game, *ads, seed, true);
        ASSERT_EQ(ads->shows.size(), 1u);
        if (interstitial) {
            // This tap comes while the first exit is waiting for its ad. It must neither end the
            // ride under the ad nor queue another exit for after the close.
            game.Click("//ExitFerrisWheel");  // and again while the ad is up
            runDrawingOne(90);
            EXPECT_TRUE(Wheel(game).IsPlay);
            ads->CloseInterstitial();
        }
        runDrawingOne(90);
        EXPECT_EQ(ads->shows.size(), 1u);
        EXPECT_EQ(leaves, 1);
        EXPECT_FALSE(Wheel(game).IsPlay);
        EXPECT_TRUE(game.Active("//Main Camera"));
    }
}

TEST(Park, WatchingAnAdPaysTwentyOnce) {
    auto game = StartPark("2026-05-04T09:30:00", 0);
    auto& ads = Ads();
    ads.SetReady(AdType::Rewarded, true);
    game.Click("//PauseGame");
    EXPECT_EQ(Time::timeScale(), 0);
    game.Click("//ResumeGame");
    EXPECT_EQ(Time::timeScale(), 1);
    auto& park = *game.Find("//UIThemePark")->GetComponent<Park::UIThemePark>();
    park.WatchAds();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 20);
    // With no rewarded ad ready, the same call has to fall back to the interstitial, which pays
    // only when it is closed: 20 + 20 = 40.
    ads.SetReady(AdType::Rewarded, false);
    ads.SetReady(AdType::Interstitial, true);
    park.WatchAds();
    ads.CloseInterstitial();
    ads.CloseInterstitial();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 40);  // the handler went with the first close
}

// Four runs: with and without the ad service, by button and by back key. The service has no ad
// ready here, so all four must reach the home within three frames.
TEST(Park, HomeByTheButtonOrTheBackKeyWithAndWithoutTheAdService) {
    for (bool service : {false, true})
        for (bool backKey : {false, true}) {
            SCOPED_TRACE(std::to_string(service) + std::to_string(backKey));
            auto game = StartPark();
            if (service) Ads();
            if (backKey) {
                game.Click("//PauseGame");  // the back key leaves a paused park too
                game.Back();
            } else {
                game.Click("//ExitThemePark");
            }
            game.RunFrames(3);
            EXPECT_EQ(game.SceneName(), "GameScene");
            // Pausing sets the time scale to 0. It has to be back at 1 by now, or the home would
            // start with its time standing still.
            EXPECT_EQ(Time::timeScale(), 1);
        }
}

TEST(Park, TheCarIsDrivenByTheStickWithTheHornForTenCoins) {
    auto game = StartPark("2026-05-04T09:30:00", 10);
    GameObject* car = game.Find("//Car");
    IntoTheCar(game);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 0);
    EXPECT_EQ(game.Field("//Car", "CarMove.CanMove"), "true");
    EXPECT_TRUE(TouchControls::enabled());  // the stick stays on
    // On entering, the jump button gives way to the horn button, and after the exit they change
    // back. The cat must not jump while it rides.
    EXPECT_FALSE(TouchControls::buttonShown(1));
    EXPECT_TRUE(TouchControls::buttonShown(2));
    const Vector3 parked = car->transform().position();
    ASSERT_TRUE(game.Do("stick 0 1"));
    game.RunSeconds(0.5);
    EXPECT_NEAR(car->GetComponent<Park::CarMove>()->MoveVec.magnitude(), 10, 1e-3f);  // along the car's heading
    // Half a second at speed 10 is about 5 units, so more than 3 leaves room for the first frames.
    EXPECT_GT(Vector3::Distance(car->transform().position(), parked), 3) << "the stick drives the car";
    ASSERT_TRUE(game.Do("stick 0 0"));
    ASSERT_TRUE(game.Do("button 2"));
    game.Click("//ExitCar");
    // Leaving the car has the same one-second delay as the rides, so 1.1 s leads just past it.
    game.RunSeconds(1.1);
    EXPECT_EQ(game.Field("//Car", "CarMove.CanMove"), "false");
    EXPECT_TRUE(TouchControls::buttonShown(1));
    EXPECT_FALSE(TouchControls::buttonShown(2));
}

// The car is first entered in the usual way and only then placed in front of an obstacle, because
// driving needs a paid ride. A yaw of 90 points it along +x.
TEST(Park, TheDrivenCarStopsAtRailingsAndTreesAndSlidesAlongThem) {
    struct Row {
        const char* what;
        Vector3 from;
        float yaw;
        // The upper limit is the obstacle's near side less the nose: 29.5 - 1.1 = 28.4 at the
        // railing and 20 - 0.3 - 1.1 = 18.6 at the tree.
        float maxX, minX;   // where its centre ends along x
        float minZ;         // and at least how far up z it got
    };
    // The park's edge railing stands at x 29.5, a tree's trunk at x 20 +- 0.3 (at z 0); the car's
    // nose is 1.1 before its centre.
    const Row rows[] = {
        {"straight at the edge railing", {25, 0, 5}, 90, 28.4f, 27.5f, 4.9f},
        {"straight at a tree", {14, 0, 0}, 90, 18.6f, 17.8f, -0.1f},
        {"slanting at the edge railing", {25, 0, -10}, 60, 28.4f, 27.5f, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto game = StartPark("2026-05-04T09:30:00", 10);
        IntoTheCar(game);
        Transform& car = game.Find("//Car")->transform();
        car.SetPosition(row.from);
        car.SetRotation(Quaternion::Euler(0, row.yaw, 0));
        ASSERT_TRUE(game.Do("stick 0 1"));
        game.RunSeconds(2);   // twenty units at full speed
        ASSERT_TRUE(game.Do("stick 0 0"));
        const Vector3 at = car.position();
        EXPECT_LT(at.x, row.maxX);
        EXPECT_GT(at.x, row.minX) << "it drove up to it";
        // Shows the sliding in the slanting row. At yaw 60 the car reaches x 28.4 after about 3.9
        // units, at z near -8. To end above -2 it must have gone on along the railing.
        EXPECT_GT(at.z, row.minZ);
        EXPECT_NEAR(at.y, 0, 1e-3f);
        // And it backs away freely.
        ASSERT_TRUE(game.Do("stick 0 -1"));
        // Two units backwards at full speed. Even at yaw 60 that is about 1.7 along x, more than
        // the 1 asked for.
        game.RunSeconds(0.2);
        ASSERT_TRUE(game.Do("stick 0 0"));
        EXPECT_LT(car.position().x, at.x - 1);
    }
}

TEST(Park, AnimalsPatrolAfterFiveSecondsAndDieOnce) {
    auto game = StartPark();
    EXPECT_EQ(game.Field("//Bunny", "AnimalsAI.CurrentState"), "0");
    // 4.8 s and then 5.2 s lie on either side of the five-second wait, with room for the frames
    // already run at the start.
    game.RunSeconds(4.8);
    EXPECT_EQ(game.Field("//Bunny", "AnimalsAI.CurrentState"), "0");
    game.RunSeconds(0.4);
    EXPECT_EQ(game.Field("//Bunny", "AnimalsAI.CurrentState"), "1");
    auto& bunny = *game.Find("//Bunny")->GetComponent<Park::AnimalsAI>();
    // Tracking comes only from attacking and back: set by hand, the distance decides.
    Walker(game).transform().SetPosition(bunny.transform().position() + Vector3{0.5f, 0, 0});
    bunny.SetState(Park::AnimalsAI::EnemyState::Track);
    game.RunFrames(2);
    EXPECT_EQ(bunny.CurrentState, Park::AnimalsAI::EnemyState::Attack);
    bunny.TakeDamage(200);
    EXPECT_EQ(bunny.CurrentState, Park::AnimalsAI::EnemyState::Dead);
    game.RunFrames(10);
    // Called once more by hand after the death. The animator must stay with the death and not
    // start anything new.
    bunny.DeadCall();
    // During a blend the death may be the coming state and not yet the current one, so either of
    // them counts.
    EXPECT_TRUE(bunny.AniCol->GetCurrentAnimatorStateInfo().IsTag("Dead") ||
                bunny.AniCol->GetNextAnimatorStateInfo().IsTag("Dead"));
}

TEST(Park, ATrackingAnimalGivesUpFarAwayAndAnAttackGoesBackToTracking) {
    using State = Park::AnimalsAI::EnemyState;
    struct Row {
        const char* what;
        State from;
        Vector3 cat;       // where the cat stands from the animal; unused without it
        bool noCat;
        State to;          // a few frames later
        const char* log;   // a line the log gets, or ""
    };
    const Row rows[] = {
        {"tracking, the cat beyond its range", State::Track, {12, 0, 0}, false, State::Idle, ""},
        {"tracking, the cat within its range", State::Track, {5, 0, 0}, false, State::Track, ""},
        {"tracking, the cat high above the paths", State::Track, {3, 6, 0}, false, State::Track, "No SamplePosition ========= "},
        {"attacking, the cat steps back", State::Attack, {3, 0, 0}, false, State::Track, ""},
        {"attacking, the cat close by", State::Attack, {0.5f, 0, 0}, false, State::Attack, ""},
        {"tracking, no cat", State::Track, {}, true, State::Idle, "None Player"},
        {"attacking, no cat", State::Attack, {}, true, State::Idle, "None Player"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto game = StartPark();
        auto& bunny = *game.Find("//Bunny")->GetComponent<Park::AnimalsAI>();
        PlayerMove& cat = Walker(game);
        cat.rig->isKinematic = true;  // stays where it is put
        cat.transform().SetPosition(bunny.transform().position() + row.cat);
        // The reference to the cat must not be used after this. The frame run next lets the
        // destruction take effect before the animal looks for its target.
        if (row.noCat) Destroy(&cat.gameObject());
        game.RunFrames(1);
        // Cleared after that frame, so that the log holds only what the state set below writes.
        Log::Clear();
        bunny.SetState(row.from);
        game.RunFrames(3);
        EXPECT_EQ(bunny.CurrentState, row.to);
        if (*row.log) {
            EXPECT_TRUE(Log::Contains(row.log));
        } else {
            EXPECT_FALSE(Log::Contains("No SamplePosition"));
            EXPECT_FALSE(Log::Contains("None Player"));
        }
        // Leaves out the row with the cat high up, where no spot of the paths is found near it and
        // there is no fresh target to compare.
        if (row.to == State::Track && !*row.log) {
            // Heading for the spot of the paths nearest the cat.
            Vector3 off = bunny.TargetPos - game.Find("//Cat")->transform().position();
            // The target lies on the paths and the cat has its own height, so only the distance
            // over the ground is compared.
            off.y = 0;
            EXPECT_LT(off.magnitude(), 0.5f);
            EXPECT_FALSE(bunny.Agent->isStopped);
        }
    }
}
