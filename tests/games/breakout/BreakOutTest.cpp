// The brick breaker as a child plays it: the launching tap, the ball kept
// climbing and within its speeds, the chain score that outlives a reload, the
// best score, the leave confirmation, the rising pitch, the run's two ends with
// their coins, and a whole run from the selector and back.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ads/MobileAdsManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/breakout/PlaySoundOnHit_Pitch.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/breakout/BreakOutBoard.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

using engine::GameObject;
using engine::Vector3;
using GameBreak::GameBreakManager;
using testing::BreakOutBoard;

namespace {
// Where the finger at `screen` lands on the board, as the ball's launch reads it.
Vector3 OnBoard(engine::Vector2 screen) {
    const engine::Ray ray = engine::Camera::main()->ScreenPointToRay(screen);
    float enter = 0;
    EXPECT_TRUE(engine::Plane({0, 1, 0}, {}).Raycast(ray, enter));
    return ray.GetPoint(enter);
}

// The pitches the block-hit sound played at, in order.
std::vector<float> HitPitches() {
    std::vector<float> out;
    for (const auto& r : engine::Mixer().Record())
        if (r.clip.find("BrickHit") != std::string::npos) out.push_back(r.pitch);
    return out;
}
}  // namespace

TEST(BreakOutLaunch, TheBallLeavesTowardsTheFingerAndAlwaysUpTheScreenAt25) {
    // finger offset from the ball on the screen, in pixels
    const engine::Vector2 taps[] = {{0, 250}, {-300, 200}, {400, 60}, {-250, -60}, {200, -40}, {0, -30}};
    for (engine::Vector2 offset : taps) {
        SCOPED_TRACE(std::to_string(offset.x) + "," + std::to_string(offset.y));
        BreakOutBoard board;
        const Vector3 from = board.ball()->transform().position();
        const engine::Vector2 at = board.OnScreen(board.ball()->gameObject()) + offset;
        board.game.Tap(at.x, at.y);
        ASSERT_EQ(board.State(), "Playing");
        const Vector3 v = board.body()->velocity();
        const Vector3 towards = (OnBoard(at) - from);
        const Vector3 d = Vector3(towards.x, 0, towards.z).normalized();
        EXPECT_GT(v.z, 0);
        EXPECT_NEAR(v.magnitude(), 25, 0.05f);
        EXPECT_NEAR(v.x, d.x * 25, 0.05f);
        EXPECT_NEAR(v.z, std::fabs(d.z) * 25, 0.05f);  // a tap below the ball is mirrored upwards
        EXPECT_NEAR(v.y, 0, 1e-4f);
        EXPECT_EQ(board.game.Field("Paddle", "Paddle.x"), "0");  // the launching tap does not move the paddle
    }
}

TEST(BreakOutLaunch, APressOnTheBackButtonDoesNotLaunchAndAsksToLeave) {
    BreakOutBoard board;
    board.game.Click("//ButtonIsExitGame");
    EXPECT_EQ(board.State(), "NotStarted");
    EXPECT_FALSE(board.ball()->hasBeenLaunched);
    EXPECT_TRUE(board.game.Active("//_objissure"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

TEST(BreakOutBall, AnAlmostSidewaysBallIsTurnedAndEveryBallKeepsWithinItsSpeeds) {
    struct Case {
        Vector3 in;        // the ball's velocity before a frame
        Vector3 expected;  // after it (0: same direction, |in| clamped)
    };
    auto turned = [](float sx, float sz, float speed) { return Vector3(0.9f * sx, 0, 0.1f * sz) * speed; };
    const Case cases[] = {
        {{25, 0, 1}, turned(1, 1, std::sqrt(626.f))},
        {{-25, 0, -1}, turned(-1, -1, std::sqrt(626.f))},
        {{-26, 0, 2}, turned(-1, 1, std::sqrt(680.f))},
        {{28, 0, -0.5f}, turned(1, -1, std::sqrt(784.25f))},
        {{40, 0, 30}, Vector3(0.8f, 0, 0.6f) * 30},   // too fast: down to 30
        {{3, 0, 4}, Vector3(0.6f, 0, 0.8f) * 25},     // too slow: up to 25
        {{0, 0, 27}, {0, 0, 27}},                     // within: left alone
        {{-16.2f, 0, -21.6f}, {-16.2f, 0, -21.6f}},
    };
    BreakOutBoard board;
    board.Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.in.x) + "," + std::to_string(c.in.z));
        board.ball()->transform().SetPosition({0, 0, -4});  // the open middle of the board
        board.body()->SetVelocity(c.in);
        board.game.RunFrames(1);
        const Vector3 v = board.body()->velocity();
        EXPECT_NEAR(v.x, c.expected.x, 0.05f);
        EXPECT_NEAR(v.z, c.expected.z, 0.05f);
    }
}

TEST(BreakOutBall, AtItsTopSpeedItBouncesOffBlocksWallsAndPaddleWithoutPassingOrSlowing) {
    BreakOutBoard board;
    board.Launch();
    // Fired at every speed of its range into the wall of blocks, at a slant, the ball comes back
    // off the block it met, at the speed it went in with, and never inside the wall.
    for (float speed : {25.f, 27.5f, 30.f}) {
        SCOPED_TRACE(speed);
        GameBreak::Block* target = BreakOutBoard::SolidBlock();
        ASSERT_NE(target, nullptr);
        const Vector3 at = target->transform().position();
        board.ball()->transform().SetPosition({at.x - 1, 0, at.z - 3});
        board.body()->SetVelocity(Vector3(0.3f, 0, 1).normalized() * speed);
        float deepest = -100;
        for (int i = 0; i < 30 && BreakOutBoard::Solid(target); ++i) {
            board.game.RunFrames(1);
            deepest = std::max(deepest, board.ball()->transform().position().z);
        }
        EXPECT_FALSE(BreakOutBoard::Solid(target));
        EXPECT_LT(deepest, at.z - 0.65f + 0.01f);  // the ball's front never got past the block's face
        EXPECT_LT(board.body()->velocity().z, 0);
        EXPECT_NEAR(board.body()->velocity().magnitude(), speed, 0.3f);
    }
    // Left alone for ten seconds it keeps bouncing about the board at its speeds and stays on it.
    board.ball()->transform().SetPosition({3, 0, -6});
    board.body()->SetVelocity(Vector3(0.6f, 0, -0.8f) * 28);
    for (int i = 0; i < 600 && board.ball(); ++i) {
        GameObject::Find("Paddle")->transform().SetPosition(
            {board.ball()->transform().position().x, 0, -13});  // a paddle that never misses
        board.game.RunFrames(1);
        if (!board.ball()) break;
        const Vector3 p = board.ball()->transform().position();
        ASSERT_LT(std::fabs(p.x), 21.6f);
        ASSERT_LT(p.z, 12.6f);
        ASSERT_GT(p.z, -12.6f);
        ASSERT_NEAR(p.y, 0, 1e-3f);
        const float s = board.body()->velocity().magnitude();
        ASSERT_GE(s, 24.5f);
        ASSERT_LE(s, 30.5f);
    }
    ASSERT_NE(board.ball(), nullptr);
}

TEST(BreakOutScore, TheChainScores5_5_10_15AndCarriesIntoTheNextRunUntilThePaddleResetsIt) {
    BreakOutBoard board;
    std::vector<int> gains;
    auto hit = [&] {
        const int before = board.manager()->score;
        board.Shoot(BreakOutBoard::SolidBlock());
        gains.push_back(board.manager()->score - before);
    };
    for (int i = 0; i < 4; ++i) hit();
    EXPECT_EQ(gains, (std::vector<int>{5, 5, 10, 15}));

    board.game.Click("//ButtonIsExitGame");
    board.game.Click("//ButtonYes");
    board.game.Click("//Restart");  // the same board again
    board.game.RunFrames(2);
    EXPECT_EQ(board.manager()->score, 0);
    gains.clear();
    hit();
    hit();
    board.ShootPaddle();  // sparks, and the chain starts again
    EXPECT_EQ(board.manager()->touch_count, 0);
    EXPECT_FALSE(GameBreakManager::is_touched);
    hit();
    hit();
    hit();
    EXPECT_EQ(gains, (std::vector<int>{20, 25, 5, 5, 10}));
    EXPECT_GT(GameObject::Find("Paddle")->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
}

TEST(BreakOutScore, TheChainAndThePitchStartFromTheBeginningInAFreshRun) {
    {
        BreakOutBoard board;
        for (int i = 0; i < 3; ++i) board.Shoot(BreakOutBoard::SolidBlock());
        EXPECT_EQ(GameBreakManager::touch_count, 3);
    }
    BreakOutBoard fresh;
    EXPECT_EQ(GameBreakManager::touch_count, 0);
    EXPECT_FALSE(GameBreakManager::is_touched);
    EXPECT_EQ(GameBreak::PlaySoundOnHit_Pitch::pitch, 1);
    fresh.Shoot(BreakOutBoard::SolidBlock());
    EXPECT_EQ(fresh.manager()->score, 5);
}

TEST(BreakOutScore, TheBestIsStoredTheMomentTheScoreReachesItTiesToo) {
    struct Case {
        int storedBefore;
        int bestAfterTwoHits;  // the two hits score 10
    };
    for (const Case& c : {Case{0, 10}, Case{7, 10}, Case{10, 10}, Case{12, 12}}) {
        SCOPED_TRACE(c.storedBefore);
        BreakOutBoard board;
        engine::PlayerPrefs::SetInt(GameBreakManager::BestScoreKey, c.storedBefore);
        board.manager()->Restart();  // the board again, reading the stored best
        board.game.RunFrames(2);
        EXPECT_EQ(board.game.Text("//label_best_score"), std::to_string(c.storedBefore));
        board.Shoot(BreakOutBoard::SolidBlock());
        board.Shoot(BreakOutBoard::SolidBlock());
        EXPECT_EQ(board.manager()->score, 10);
        EXPECT_EQ(board.State(), "NotStarted");  // the run is not over: the best is already kept
        EXPECT_EQ(engine::PlayerPrefs::GetInt(GameBreakManager::BestScoreKey), c.bestAfterTwoHits);
        EXPECT_EQ(board.game.Text("//label_best_score"), std::to_string(c.bestAfterTwoHits));
    }
}

TEST(BreakOutSound, EachBlockHitPlaysHigherBy005UpTo130AndThenAt1Again) {
    BreakOutBoard board;
    engine::Mixer().ClearRecord();
    for (int i = 0; i < 8; ++i) board.Shoot(BreakOutBoard::SolidBlock());
    const float expected[] = {1.05f, 1.10f, 1.15f, 1.20f, 1.25f, 1.30f, 1.f, 1.05f};
    const std::vector<float> played = HitPitches();
    ASSERT_EQ(played.size(), std::size(expected));
    for (size_t i = 0; i < played.size(); ++i) EXPECT_NEAR(played[i], expected[i], 1e-3f) << i;
}

TEST(BreakOutLeaving, YesEndsTheRunWithItsCoinsAndTheResultLeadsToGamesThroughAnInterstitial) {
    BreakOutBoard board;
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    provider->SetReady(AdType::Interstitial, true);
    GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>().SetProvider(provider);
    board.Launch();
    board.ShootCoinBlock();
    EXPECT_EQ(board.manager()->coin, 1);
    EXPECT_EQ(board.game.Text("//label_coin"), "1");
    board.game.Back();
    EXPECT_TRUE(board.game.Active("//_objissure"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    board.game.Click("//ButtonYes");
    EXPECT_EQ(board.State(), "Completed");
    EXPECT_TRUE(board.game.Active("//_objresult"));
    EXPECT_FALSE(board.game.Active("//_objmain"));
    EXPECT_FALSE(board.game.Active("//_objissure"));
    EXPECT_EQ(board.game.Text("//win_you_coin"), "1");
    EXPECT_EQ(board.game.Text("//FeedbackText"), board.manager()->GameCompletedText);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 1);

    board.game.Back();  // from the result: the way out, with no more coins
    board.game.RunFrames(2);
    EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 1);
    provider->CloseInterstitial();
    board.game.RunFrames(2);
    EXPECT_EQ(board.game.SceneName(), "Games");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 1);
}

TEST(BreakOutLeaving, NoGoesBackToWaitingFrozenUntilTheNextTapLaunchesAgain) {
    BreakOutBoard board;
    board.Launch();
    board.game.RunFrames(10);
    const Vector3 where = board.ball()->transform().position();
    board.game.Back();
    board.game.Click("//ButtonNo");
    EXPECT_EQ(board.State(), "NotStarted");
    EXPECT_FALSE(board.game.Active("//_objissure"));
    EXPECT_TRUE(board.game.Active("//_objmain"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(board.game.Text("//FeedbackText"), board.manager()->GameNotStartedText);
    board.game.RunSeconds(1);
    EXPECT_EQ(board.ball()->transform().position(), where);  // the board stands still
    board.Launch();
    EXPECT_EQ(board.State(), "Playing");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_NEAR(board.body()->velocity().magnitude(), 25, 0.05f);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins);
}

TEST(BreakOutEnd, ClearingEveryBlockCompletesTheRunAndCreditsItsCoinsOnce) {
    BreakOutBoard board;
    board.Launch();
    engine::Mixer().ClearRecord();
    while (GameBreak::Block* b = BreakOutBoard::SolidBlock(false) ? BreakOutBoard::SolidBlock(false)
                                                                   : BreakOutBoard::SolidBlock(true))
        board.Shoot(b);
    EXPECT_EQ(board.manager()->coin, 4);
    // Straight down onto the paddle, it bounces up and down through the empty wall.
    board.ball()->transform().SetPosition({0, 0, -6});
    board.body()->SetVelocity({0, 0, -26});
    for (int i = 0; i < 300 && board.State() == "Playing"; ++i) board.game.RunFrames(1);
    EXPECT_EQ(board.State(), "Completed");
    EXPECT_EQ(testing::Played("BreakStart"), 1);
    EXPECT_EQ(board.game.Text("//win_you_coin"), "4");
    board.game.RunSeconds(2);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + 4);
    EXPECT_EQ(board.game.Text("//FeedbackText"), board.manager()->GameCompletedText);
}

TEST(BreakOutEnd, TheLastBallAndTheLastBlockGoingTogetherFailTheRunOnce) {
    BreakOutBoard board;
    board.Launch();
    board.ShootCoinBlock();
    const int coins = board.manager()->coin;
    ASSERT_EQ(coins, 1);
    std::vector<GameBreak::Block*> blocks = BreakOutBoard::Blocks();
    for (size_t i = 1; i < blocks.size(); ++i) blocks[i]->BlockIsDestroyed = true;
    // In one frame: the last block stops being seen, and the last ball goes.
    blocks[0]->BlockIsDestroyed = true;
    engine::Destroy(&board.ball()->gameObject());
    board.game.RunFrames(1);
    EXPECT_EQ(board.State(), "Failed");
    board.game.RunSeconds(1);
    EXPECT_EQ(board.State(), "Failed");
    EXPECT_EQ(board.game.Text("//FeedbackText"), board.manager()->GameFailedText);
    EXPECT_EQ(testing::Played("UhOh"), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + coins);
    EXPECT_TRUE(board.game.Active("//_objresult"));
}

TEST(BreakOutPowerUp, ACoinBlockDropsAnExtraBallThatThePaddleCatchesAndThatKeepsTheRunAlive) {
    BreakOutBoard board;
    board.Launch();
    board.ShootCoinBlock();
    GameObject* power = GameObject::Find("ExtraBall");
    ASSERT_NE(power, nullptr);
    GameObject::Find("Paddle")->transform().SetPosition({power->transform().position().x, 0, -13});
    GameObject* first = &board.ball()->gameObject();
    GameObject* extra = nullptr;
    for (int i = 0; i < 300 && !extra; ++i) {
        first->transform().SetPosition({-20.8f, 0, 0});  // the ball in play is kept aside meanwhile
        board.game.RunFrames(1);
        for (GameBreak::Ball* b : GameObject::FindObjectsOfType<GameBreak::Ball>())
            if (&b->gameObject() != first) extra = &b->gameObject();
    }
    ASSERT_NE(extra, nullptr) << "the paddle never caught the extra ball";
    EXPECT_TRUE(extra->GetComponent<GameBreak::Ball>()->hasBeenLaunched);
    EXPECT_EQ(testing::Played("PowerUp"), 1);
    EXPECT_FALSE(power->GetComponent<engine::MeshRenderer>()->enabled());
    engine::Destroy(first);  // the first ball is lost: the extra one plays on
    board.game.RunFrames(10);
    EXPECT_EQ(board.State(), "Playing");
    EXPECT_NEAR(extra->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 25, 0.5f);
}

TEST(BreakOutFromTheSelector, ARunPlayedToItsEndPaysItsCoinsIntoTheHomeBalance) {
    auto game = testing::Game::Start("Games");
    game.RunSeconds(0.6);  // the selector takes no press in its first half second
    testing::OpenFromSelector(game, "GameBreakOut");
    BreakOutBoard board(std::move(game));
    board.Launch();
    board.ShootCoinBlock();
    // The paddle is held far to the side: the ball gets past it.
    board.ball()->transform().SetPosition({-10, 0, -6});
    board.body()->SetVelocity({0, 0, -26});
    for (int i = 0; i < 120 && board.State() == "Playing"; ++i) board.game.RunFrames(1);
    EXPECT_EQ(board.State(), "Failed");
    EXPECT_EQ(board.game.Text("//win_you_coin"), "1");
    board.game.Click("//ExitLittleGame");
    for (int i = 0; i < 120 && board.game.SceneName() != "Games"; ++i) board.game.RunFrames(1);
    EXPECT_EQ(board.game.SceneName(), "Games");
    EXPECT_TRUE(board.game.Do("expect pref GameCoins 51")) << board.game.lastError();
}
