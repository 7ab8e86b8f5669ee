// The sky flight as a child plays it from the selector: steering with a finger
// (the pointer) or the arrows, the first play's tutorial, rings passed and
// missed, the continue offer, the result and its coins, and the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/skyflight/SkyFlight.h"

using engine::GameObject;
using engine::Vector2;
using testing::Played;
using testing::SkyFlight;

namespace {
// Steering approaches its target by steps, so the comparison allows a small rest. Callers with
// slower steering pass a wider one.
void ExpectNear(Vector2 a, Vector2 b, float eps = 2e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Which life icons show.
std::string Hearts(SkyFlight& f) {
    // One character per icon, Life_0 first, so four lives left read "11110": the last icon goes
    // out first.
    std::string out;
    for (int i = 0; i < 5; ++i) out += f.game.Active("//Life_" + std::to_string(i)) ? '1' : '0';
    return out;
}
}  // namespace

TEST(SkyFlightSteering, AFingerSteersTowardsWhereItIsHeldWithTheLengthCappedAtOne) {
    // Sideways the expected value is (x / 1280 - 0.5) * 2, so 960 gives 0.5. Upwards it is (y /
    // 720 - 0.3) * 1.4, so 720 gives 0.98 and 0 gives -0.42. Longer vectors shrink to length 1:
    // (1, 0.98) has length 1.4 and becomes about (0.71, 0.70).
    const struct {
        float x, y;
        Vector2 settles;
    } cases[] = {
        {640, 216, {0, 0}},                                  // the centre at 30 % of the height is neutral
        {1280, 720, Vector2(1, 0.98f).normalized()},         // a corner: diagonal, length 1
        {0, 0, Vector2(-1, -0.42f).normalized()},
        {640, 720, {0, 0.98f}},                              // straight up, not capped
        {960, 216, {0.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.y));
        SkyFlight f;
        f.Fly();
        f.Press(c.x, c.y);
        // Long enough for the gradual turn to come within the tolerance of its final value.
        f.game.RunSeconds(2);
        ExpectNear(f.bird->turnDirection, c.settles);
        // The margin above 1 is for float rounding of a normalized vector.
        EXPECT_LE(f.bird->turnDirection.magnitude(), 1.0001f);
        f.Release();
        f.game.RunSeconds(0.5);
        ExpectNear(f.bird->turnDirection, c.settles);  // a lifted finger leaves the steering as it was
    }
}

TEST(SkyFlightSteering, NothingSteersInTheFirstSecondAndTheBirdStaysInsideItsLimits) {
    SkyFlight f;
    // Fly is not used because it also waits out the start delay, which is what is looked at here.
    // The 1.1 seconds cover the menu's wait before the load, and Find has to follow, as the bird
    // belongs to the new scene.
    f.game.Click("//LoadLevel_SFGGame");
    f.game.RunSeconds(1.1);
    f.Find();
    f.Press(1280, 720);
    // The finger is down all the time. At 0.8 seconds more the flight is not yet a second old and
    // ignores it; the 0.4 after that take it past the second.
    f.game.RunSeconds(0.8);
    ExpectNear(f.bird->turnDirection, {0, 0});
    EXPECT_FALSE(f.bird->inControl);
    f.game.RunSeconds(0.4);
    EXPECT_TRUE(f.bird->inControl);
    f.game.RunSeconds(5);
    const engine::Vector3 p = f.bird->transform().position();
    EXPECT_FLOAT_EQ(p.x, 40);  // the sideways limit is the ring's forward offset
    EXPECT_FLOAT_EQ(p.y, 15);  // the height limit
    // Tilted with the steering: up is a turn down about x, right a roll about -z.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, f.bird->transform().localEulerAngles().x), -30 * f.bird->turnDirection.y, 0.1f);
}

TEST(SkyFlightSteering, TheArrowsSteerOnlyWhileOneIsHeld) {
    SkyFlight f;
    f.Fly();
    ASSERT_TRUE(f.game.Do("key down right"));
    f.game.RunSeconds(0.5);
    const float after = f.bird->turnDirection.x;
    // Towards 1 by 20 x frame time x 0.1 a frame: 1 - (1 - 1/30)^30 after half a second.
    EXPECT_NEAR(after, 1 - std::pow(1 - 1.f / 30, 30.f), 0.02f);
    ASSERT_TRUE(f.game.Do("key up right"));
    f.game.RunSeconds(1);
    EXPECT_NEAR(f.bird->turnDirection.x, after, 0.02f);  // no key, no pointer: kept
    ASSERT_TRUE(f.game.Do("key down up"));
    f.game.RunSeconds(3);
    // Holding up alone also pulls x back towards 0. After 180 frames at the same rate the 0.64 has
    // shrunk to about 0.001 and y is about 0.998, hence the wider tolerance.
    ExpectNear(f.bird->turnDirection, {0, 1}, 0.01f);
}

// The tutorial asks for left, right, up and down. GuideIndex counts the directions done, and both
// the label and the arrow follow it. A press counts if it is the one asked for and far enough from
// the screen centre at (640, 360).
TEST(SkyFlightTutorial, TheFourHeldDirectionsInOrderBringTheFirstRingAndAWrongOneChangesNothing) {
    SkyFlight f(false);
    f.Fly();
    EXPECT_TRUE(f.controller->IsGuide);
    EXPECT_FALSE(f.game.Active("//Ring"));
    const std::vector<std::string> texts = f.controller->GuideString;
    const struct {
        float x, y;
        int step;  // after holding there
        float arrow;
    } presses[] = {
        {640 + 150, 360, 0, 0},     // right while left is asked: nothing
        {640 - 50, 360, 0, 0},      // left, but not 100 pixels from the centre
        {640 - 150, 360, 1, 180},   // left
        {640 - 150, 360, 1, 180},   // left again: still waiting for right
        {640 + 150, 360, 2, -90},   // right
        {640, 360 - 150, 2, -90},   // down while up is asked
        {640, 360 + 150, 3, 90},    // up
    };
    for (const auto& p : presses) {
        // Each row is a whole touch: down, held for three frames, lifted. The rows build on each
        // other, so the step expected in one is where the next begins.
        f.Press(p.x, p.y);
        f.game.RunFrames(3);
        f.Release();
        f.game.RunFrames(1);
        EXPECT_EQ(f.controller->GuideIndex, p.step) << p.x << " " << p.y;
        EXPECT_EQ(f.game.Text("//GuideLabel"), texts[size_t(p.step)]);
        // The difference is taken as an angle, so an arrow stored as 270 degrees matches -90.
        EXPECT_NEAR(engine::Mathf::DeltaAngle(p.arrow, f.controller->GuideArrow->localEulerAngles().z), 0, 0.01f);
    }
    // The pref is not written before the last direction, so a tutorial broken off after three
    // steps is still counted as not done.
    EXPECT_TRUE(f.game.Do("expect nopref HaveGuide")) << f.game.lastError();
    f.Press(640, 360 - 150);  // down: the tutorial ends
    f.game.RunFrames(2);
    f.Release();
    f.game.RunFrames(1);
    EXPECT_EQ(f.controller->GuideIndex, 4);
    EXPECT_FALSE(f.game.Active("//GuideLabel"));
    EXPECT_FALSE(f.game.Active("//GuideArrow"));
    EXPECT_TRUE(f.game.Active("//Ring"));
    EXPECT_EQ(f.RingNumber(), "1");  // the tutorial ring shows 1
    // The tolerance of 1 covers the way the bird has flown in the few frames since the ring was
    // placed.
    EXPECT_NEAR(f.ring->transform().position().z, f.bird->transform().position().z + 80, 1);
    EXPECT_TRUE(f.game.Do("expect pref HaveGuide 1")) << f.game.lastError();
    // For three seconds rings are not judged; then the run proper begins.
    f.game.RunSeconds(2.9);
    EXPECT_TRUE(f.controller->IsGuide);
    f.game.RunSeconds(0.2);
    EXPECT_FALSE(f.controller->IsGuide);
}

TEST(SkyFlightTutorial, DuringItObstaclesAndRingsCostNothing) {
    SkyFlight f(false);
    f.Fly();
    auto& cloud = GameObject::Create("TestCloud");
    // At its starting speed of 10 the bird covers the 6 units in about 0.6 seconds, so the meeting
    // falls well inside the 1.5 seconds run below.
    cloud.transform().SetPosition(f.bird->transform().position() + engine::Vector3(0, 0, 6));
    cloud.AddComponent<engine::SphereCollider>().isTrigger = true;
    f.game.RunSeconds(1.5);
    EXPECT_EQ(f.controller->CurrentLives, 5);
    EXPECT_FALSE(f.game.Active("//collisionCanvas"));
}

TEST(SkyFlightRings, WithoutTheTutorialThePassedFirstRingGivesRingTwoFartherAheadAndFaster) {
    SkyFlight f;
    f.Fly();
    EXPECT_EQ(f.RingNumber(), "1");
    ASSERT_TRUE(f.Judged(1));
    EXPECT_EQ(f.RingNumber(), "2");
    // The score is the number of the ring now ahead, so one ring passed makes it 2, not 1.
    EXPECT_EQ(f.controller->score, 2);
    EXPECT_EQ(f.bird->moveSpeed, 12);
    EXPECT_FLOAT_EQ(f.ring->targetPosition.z, 40 + 40 + 10);  // ahead by the offset and the speed before the boost
    EXPECT_FLOAT_EQ(f.ring->targetPosition.y, 8);
    // The next ring lies 4 to 20 to one side. A bird that is not steered flies straight and so
    // misses it, which the tests that count misses build on.
    const float x = std::fabs(f.ring->targetPosition.x);
    EXPECT_TRUE(x >= 4 - 1e-3f && x <= 20 + 1e-3f) << f.ring->targetPosition.x;
    EXPECT_EQ(Played("SFGRingPass"), 1);
    EXPECT_EQ(f.controller->CurrentLives, 5);
}

TEST(SkyFlightRings, TheLeftAndRightSidesAreBothDrawnAcrossRuns) {
    bool left = false, right = false;
    // Seeds are tried until both sides have been seen, six at most. The first ring is straight
    // ahead, so one judged ring is needed before the side can be read.
    for (uint64_t seed = 1; seed <= 6 && !(left && right); ++seed) {
        SkyFlight f(true, seed);
        f.Fly();
        ASSERT_TRUE(f.Judged(1));
        (f.ring->targetPosition.x < 0 ? left : right) = true;
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

// Misses use up the five lives without ending the run. Having 0 lives left is still playing; it is
// the miss after that which opens the offer.
TEST(SkyFlightRings, FiveMissesAreAbsorbedAndTheSixthOpensTheOfferWhenAnAdIsReady) {
    SkyFlight f;
    f.ads->SetReady(AdType::Rewarded, true);
    f.Fly();
    ASSERT_TRUE(f.Judged(1));  // the first ring lies straight ahead
    const std::string hearts[] = {"11110", "11100", "11000", "10000", "00000"};
    for (const std::string& h : hearts) {
        // One further ring is judged in each pass, and the bird is never steered, so each of them
        // is a miss and puts out one more icon.
        ASSERT_TRUE(f.Judged(1));
        EXPECT_EQ(Hearts(f), h);
        EXPECT_TRUE(f.game.Active("//missEffect"));
    }
    EXPECT_EQ(f.controller->CurrentLives, 0);
    EXPECT_FALSE(f.game.Active("//getLifePanel"));
    // Judged also returns true when the run pauses, which is how this call ends: the offer opens.
    ASSERT_TRUE(f.Judged(1));
    EXPECT_TRUE(f.controller->isPaused);
    EXPECT_TRUE(f.game.Active("//getLifePanel"));
    EXPECT_TRUE(f.game.Active("//getLifeBox"));
    EXPECT_FALSE(f.game.Active("//SecondsLabel"));
    // The bird and the ring wait while the offer is open; the time scale runs on.
    const float z = f.bird->transform().position().z;
    f.game.RunSeconds(1);
    EXPECT_EQ(f.bird->transform().position().z, z);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The ground leapfrogged under the bird all along.
    const int tile = f.controller->sectionIndex;
    // sectionIndex names the tile at the rear and the one two further on, wrapped over three
    // tiles, is the foremost. With index 1 that is (1 + 2) % 3 = 0.
    EXPECT_LT(f.controller->groundSections[size_t(tile)]->position().z, z + 50);
    EXPECT_GT(f.controller->groundSections[size_t((tile + 2) % 3)]->position().z, z + 100);
}

TEST(SkyFlightRings, AnObstacleCostsALifeAndFlashesForOneAndAHalfSeconds) {
    SkyFlight f;
    f.Fly();
    auto& balloon = GameObject::Create("TestBalloon");
    balloon.transform().SetPosition(f.bird->transform().position() + engine::Vector3(0, 0, 4));
    balloon.AddComponent<engine::SphereCollider>().isTrigger = true;
    // Stopping on the frame of the hit lets the two waits below count from it: 1.4 seconds is
    // before the end of the flash and 1.6 after it.
    ASSERT_TRUE(f.RunUntil([&] { return f.controller->CurrentLives == 4; }, 2));
    EXPECT_TRUE(f.game.Active("//collisionCanvas"));
    EXPECT_EQ(Hearts(f), "11110");
    EXPECT_EQ(Played("Boing"), 1);
    f.game.RunSeconds(1.4);
    EXPECT_TRUE(f.game.Active("//collisionCanvas"));
    f.game.RunSeconds(0.2);
    EXPECT_FALSE(f.game.Active("//collisionCanvas"));
}

TEST(SkyFlightContinue, AFinishedAdCountsDownThreeSecondsAndEveryLaterMissOffersAgain) {
    SkyFlight f;
    f.ads->SetReady(AdType::Rewarded, true);
    f.Fly();
    // One ring passed, five misses absorbed and the sixth that opens the offer.
    ASSERT_TRUE(f.Judged(7));
    ASSERT_TRUE(f.game.Active("//getLifePanel"));
    f.game.Click("//GetLife");
    EXPECT_EQ(f.game.Text("//SecondsLabel"), "Continue after 3 seconds");
    EXPECT_FALSE(f.game.Active("//getLifeBox"));
    // The extra hundredth takes the clock past the first second's edge, so the later waits of
    // exactly one second fall just after an edge too.
    f.game.RunSeconds(1.01);
    EXPECT_EQ(f.game.Text("//SecondsLabel"), "Continue after 2 seconds");
    f.game.RunSeconds(1);
    EXPECT_EQ(f.game.Text("//SecondsLabel"), "Continue after 1 seconds");
    EXPECT_TRUE(f.controller->isPaused);
    f.game.RunSeconds(1);
    EXPECT_FALSE(f.controller->isPaused);
    EXPECT_FALSE(f.game.Active("//getLifePanel"));
    EXPECT_FALSE(f.game.Active("//SecondsLabel"));
    // The ad buys the run's continuation and not a life. With the count still at 0 the very next
    // miss opens the offer again.
    EXPECT_EQ(f.controller->CurrentLives, 0);
    EXPECT_EQ(f.controller->score, 8);  // the continue sent the ring on
    ASSERT_TRUE(f.Judged(1));
    EXPECT_TRUE(f.game.Active("//getLifePanel"));
    EXPECT_TRUE(f.game.Active("//getLifeBox"));
    // The second offer is open, but an ad is shown only on its button, so the count stays at 1.
    EXPECT_EQ(f.ads->ShowCount(AdType::Rewarded), 1);
}

TEST(SkyFlightContinue, ASkippedOrFailedAdLeavesTheOfferOpenAndNoEndsTheRun) {
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
        SkyFlight f;
        f.ads->SetReady(AdType::Rewarded, true);
        f.ads->result = result;
        f.Fly();
        ASSERT_TRUE(f.Judged(7));
        f.game.Click("//GetLife");
        // Longer than the three-second countdown, so a countdown wrongly started by such an ad
        // would have resumed the flight by now.
        f.game.RunSeconds(4);
        EXPECT_TRUE(f.game.Active("//getLifeBox"));
        EXPECT_TRUE(f.controller->isPaused);
        EXPECT_FALSE(f.controller->isGameOver);
        f.game.Click("//Cancel");
        EXPECT_TRUE(f.bird->isDead);
        EXPECT_FALSE(f.game.Active("//getLifePanel"));
        // The result panel comes a second after the fall, as it does without an offer.
        f.game.RunSeconds(1.1);
        EXPECT_TRUE(f.game.Active("//gameOverCanvas"));
        EXPECT_EQ(f.game.Text("//ScoreLabel"), "7");
    }
}

TEST(SkyFlightResult, ARunEndingAtRingSevenPays35OnceShownAtHomeAndKeepsTheBest) {
    SkyFlight f;  // no rewarded ad: the sixth miss ends the run at once
    f.Fly();
    // The first ring raises the score from 1 to 2, the five absorbed misses to 7, and the sixth
    // miss ends the run there without raising it.
    ASSERT_TRUE(f.Judged(7));
    EXPECT_TRUE(f.bird->isDead);
    EXPECT_FALSE(f.game.Active("//getLifePanel"));
    // Taken after the fall and compared exactly later on, so any further following by the camera
    // would show.
    const engine::Vector3 rig = GameObject::Find("CameraRig")->transform().position();
    f.game.RunSeconds(0.9);
    EXPECT_FALSE(f.game.Active("//gameOverCanvas"));
    EXPECT_EQ(GameObject::Find("CameraRig")->transform().position(), rig);  // the camera stopped following
    f.game.RunSeconds(0.2);
    EXPECT_TRUE(f.game.Active("//gameOverCanvas"));
    EXPECT_FALSE(f.game.Active("//gameCanvas"));
    EXPECT_EQ(f.game.Text("//ScoreLabel"), "7");
    // Five coins for each point: 7 * 5 = 35.
    EXPECT_EQ(f.game.Text("//CoinLabel"), "35");
    EXPECT_EQ(f.game.Text("//HighScoerLabel"), "7");
    EXPECT_TRUE(f.game.Do("expect pref SFGGameHighScore 7")) << f.game.lastError();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 35);
    EXPECT_EQ(Played("Ouch"), 1);
    f.game.RunSeconds(1);
    EXPECT_EQ(f.game.Find("//SFGPlayerControls"), nullptr);  // the fallen bird is gone 2 s after

    // A shorter run keeps the best; its coins come on top.
    f.game.Click("//Restart");
    f.game.RunSeconds(1.2);
    // The restart built a new scene, so the controller, bird and ring have to be found again
    // before they are used. The wait before it also gets past the first second, in which steering
    // is ignored.
    f.Find();
    EXPECT_EQ(f.controller->highScore, 7);
    f.Press(0, 216);  // far to the left: every ring is missed
    f.game.RunSeconds(1);
    // The steering stays to the left after the finger is lifted, so the bird keeps away from the
    // rings.
    f.Release();
    // This time the first ring is missed as well, so five absorbed misses lead from 1 to 6 and the
    // sixth ends the run. It pays 6 * 5 = 30, which makes 35 + 30 = 65.
    ASSERT_TRUE(f.Judged(6));
    f.game.RunSeconds(1.1);
    EXPECT_EQ(f.game.Text("//ScoreLabel"), "6");
    EXPECT_EQ(f.game.Text("//HighScoerLabel"), "7");
    EXPECT_TRUE(f.game.Do("expect pref SFGGameHighScore 7")) << f.game.lastError();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 65);

    f.game.Click("//Exit");
    f.game.RunFrames(2);
    EXPECT_EQ(f.game.SceneName(), "GameScene");
    // Going home after the result adds nothing to the coins already paid.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 65);
}

// The draw sets only the order of trying. With 1 and no video ready the interstitial is shown
// instead, with 0 and no interstitial the video, and with neither the way home is free.
TEST(SkyFlightLeaving, HomeTriesTheAdTheDrawPutsFirstPaysNothingAndTheBackKeyDoesTheSame) {
    const struct {
        bool interstitial, video;
        int draw;             // 1: video first
        const char* shown;
    } rows[] = {
        {true, true, 1, "video"},  {true, false, 1, "interstitial"}, {false, false, 1, "none"},
        {true, true, 0, "interstitial"}, {false, true, 0, "video"},  {false, false, 0, "none"},
    };
    for (bool backKey : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.shown) + " draw " + std::to_string(row.draw) + (backKey ? " back key" : ""));
            SkyFlight f;
            f.Fly();
            ASSERT_TRUE(f.Judged(1));  // a ring passed: leaving still pays nothing
            f.ads->SetReady(AdType::Interstitial, row.interstitial);
            f.ads->SetReady(AdType::Video, row.video);
            // The draw comes next from the run's random source.
            for (uint64_t seed = 1;; ++seed) {
                engine::Random::InitState(seed);
                // Tries seeds until the first draw gives the wanted 0 or 1, then sets the same
                // seed again, so the game's next draw repeats it. No frame may run between this
                // and leaving, or something else could use up the draw.
                if (engine::Random::Range(0, 2) == row.draw) {
                    engine::Random::InitState(seed);
                    break;
                }
            }
            if (backKey)
                f.game.Back();
            else
                f.game.Click("//Exit");
            const std::string shown = f.ads->ShowCount(AdType::Interstitial) ? "interstitial"
                                      : f.ads->ShowCount(AdType::Video)      ? "video"
                                                                             : "none";
            EXPECT_EQ(shown, row.shown);
            // An open interstitial holds the scene until it is closed, while the video rows go on
            // home by themselves.
            if (shown == "interstitial") {
                f.game.RunFrames(2);
                EXPECT_EQ(f.game.SceneName(), "SFGGame");  // until the child closes the ad
                f.game.Back();                             // a second press starts no second ad
                EXPECT_EQ(f.ads->shows.size(), 1u);
                f.ads->CloseInterstitial();
            }
            f.game.RunFrames(2);
            EXPECT_EQ(f.game.SceneName(), "GameScene");
            EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);
            EXPECT_GE(Played("Click"), 1);
        }
    }
}

TEST(SkyFlightLeaving, PauseStopsTheFlightAndTheMenuButtonLeadsBackToTheMenu) {
    SkyFlight f;
    f.Fly();
    f.game.Click("//Pause");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(f.game.Active("//pauseCanvas"));
    EXPECT_FALSE(f.game.Active("//gameCanvas"));
    const float z = f.bird->transform().position().z;
    f.game.RunSeconds(1);
    EXPECT_EQ(f.bird->transform().position().z, z);
    f.game.Click("//Unpause");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(f.game.Active("//gameCanvas"));
    f.game.RunSeconds(0.5);
    // Half a second at a speed of at least 10 is about 5 units, so 4 leaves room for a frame or
    // two.
    EXPECT_GT(f.bird->transform().position().z, z + 4);
    f.game.Click("//Pause");
    f.game.Click("//MainMenu");
    f.game.RunFrames(2);
    EXPECT_EQ(f.game.SceneName(), "SFGMenu");
    EXPECT_EQ(engine::Time::timeScale(), 1);  // the menu does not stand still

    // The same game flies a second time from the menu, which also shows that the pause before left
    // nothing standing still.
    f.Fly();
    f.game.Click("//Pause");
    f.game.Back();  // home from the pause panel, by the back key
    f.game.RunFrames(2);
    EXPECT_EQ(f.game.SceneName(), "GameScene");
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST(SkyFlightMenu, PlayByButtonOrReturnAndBackByButtonOrTheBackKeyEachAfterTheirSound) {
    const struct {
        const char* how;
        const char* arrives;
    } ways[] = {{"click LoadLevel_SFGGame", "SFGGame"}, {"key return", "SFGGame"},
                {"click LoadLevel_Games", "Games"},     {"key back", "Games"}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        SkyFlight f;
        EXPECT_TRUE(f.game.Active("//SFGEagleIntro"));
        const std::string how = w.how;
        if (how == "key return") {
            ASSERT_TRUE(f.game.Do("key down return"));
            ASSERT_TRUE(f.game.Do("key up return"));
        } else if (how == "key back") {
            f.game.Back();
        } else {
            // Cuts off the six characters of "click " and leaves the button's name.
            f.game.Click("//" + how.substr(6));
        }
        EXPECT_EQ(Played("Whoosh"), 1);
        f.game.RunSeconds(0.9);
        EXPECT_EQ(f.game.SceneName(), "SFGMenu");  // the load waits for its second
        // The back key would lead to Games, so if it were heard during the wait the rows that play
        // would arrive in the wrong scene, and a second Whoosh would be counted.
        f.game.Back();                             // and a second press adds nothing
        f.game.RunSeconds(0.2);
        EXPECT_EQ(f.game.SceneName(), w.arrives);
        EXPECT_EQ(Played("Whoosh"), 1);
    }
}

TEST(SkyFlightMenu, TheIntroBirdFliesOnAndJumpsBackAfterFiveHundred) {
    SkyFlight f;
    GameObject* bird = f.game.Find("//SFGEagleIntro");
    const float z = bird->transform().position().z;
    f.game.RunSeconds(2);
    // The bird flies 10 units a second, which makes 20 in two seconds.
    EXPECT_NEAR(bird->transform().position().z, z + 20, 0.5f);
    EXPECT_EQ(GameObject::Find("IntroCamera")->transform().position(), bird->transform().position());
    f.game.RunSeconds(49);
    // After 51 seconds it would have covered about 510. A position below 100 shows that it has
    // jumped back past 500.
    EXPECT_LT(bird->transform().position().z, 100);
}

TEST(SkyFlightMusic, TheTunePlaysOnFromTheMenuIntoTheFlightAndBackAndGoesWhenAnotherSceneLoads) {
    SkyFlight f;
    GameObject* music = f.game.Find("//SFGGlobalMusic");
    ASSERT_NE(music, nullptr);
    f.Fly();
    EXPECT_TRUE(f.game.Do("expect count //SFGGlobalMusic 1")) << f.game.lastError();
    // Comparing the pointer shows that the same object lived through the load; the count alone
    // could not tell it from a replacement.
    EXPECT_EQ(f.game.Find("//SFGGlobalMusic"), music);  // the menu's own, not the flight's copy
    f.game.Click("//Pause");
    f.game.Click("//MainMenu");
    f.game.RunFrames(2);
    EXPECT_EQ(f.game.Find("//SFGGlobalMusic"), music);
    EXPECT_TRUE(f.game.Do("expect count //SFGGlobalMusic 1")) << f.game.lastError();
    f.Fly();
    f.game.Click("//Exit");
    f.game.RunFrames(2);
    ASSERT_EQ(f.game.SceneName(), "GameScene");
    EXPECT_EQ(f.game.Find("//SFGGlobalMusic"), nullptr);

    // A second game leaves by the other way out, straight from the menu to the selector. The 1.2
    // seconds cover the menu's one-second wait before the load.
    SkyFlight g;
    g.game.Back();
    g.game.RunSeconds(1.2);
    ASSERT_EQ(g.game.SceneName(), "Games");
    EXPECT_EQ(g.game.Find("//SFGGlobalMusic"), nullptr);
}
