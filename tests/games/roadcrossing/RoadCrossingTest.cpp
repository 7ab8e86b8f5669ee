// The road crossing as a child plays it: the start panel it waits behind, hops
// by the big arrows and by swipes, rows that score, carriers, the river and the
// cars, lives with a rewarded ad, the coins and best score of a run, the lanes
// up to the victory lane, powerups, the character shop and the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/MobileAdsManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "games/roadcrossing/RCGLane.h"
#include "games/roadcrossing/RCGShop.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/roadcrossing/Crossing.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using RoadCrossing::RCGGameController;
using RoadCrossing::RCGPlayer;
using testing::Crossing;

namespace {

// The readiness and the outcome are set on the scripted provider before the manager gets it. The
// returned pointer is the provider the manager was given, so a caller can count the ads shown. It
// creates a game object, so a game must already be running.
std::shared_ptr<testing::ScriptedAdProvider> AddAds(bool rewardedReady, ShowResult result) {
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    provider->SetReady(AdType::Rewarded, rewardedReady);
    provider->result = result;
    auto& ads = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    ads.SetProvider(provider);
    return provider;
}

// The tolerance is far below the cell size of 1, so a character one cell off does not pass, while
// a small remainder after a hop does.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 0.12f; }

}  // namespace

// Two rows are scored before leaving so that the unchanged balance means something: the back key
// pays nothing even with points on the counter.
TEST(RoadCrossing, OpensFromTheSelectorBehindItsStartPanelAndItsBackKeyLeavesAtOnceWithoutCoins) {
    auto started = testing::Game::Start("Games");
    started.RunSeconds(0.6);  // the selector takes its buttons after half a second
    testing::OpenFromSelector(started, "GameRoadCrossing");
    Crossing c(std::move(started));
    c.game.RunFrames(2);
    EXPECT_TRUE(c.game.Active("//pauseCanvas"));
    EXPECT_FALSE(c.game.Active("//gameCanvas"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(c.game.Text("//StartText"), "CLICK TO START");
    EXPECT_EQ(c.controller->mainMenuLevelName, "Games");
    EXPECT_FALSE(engine::SceneManager::IsInBuild("MainMenu"));

    // The blocks go while the time scale is still 0, so no car or water can reach the character
    // during the counted hops.
    c.ClearTheWay();
    c.Play();
    EXPECT_TRUE(c.game.Active("//gameCanvas"));
    EXPECT_TRUE(c.game.Active("//MovePlayer_forward"));  // the big arrows: swipes are off in the scene
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The count is taken here and compared by difference, so hop sounds from earlier would not
    // matter.
    const int hops = testing::Played("RCGHop");
    c.Hop("forward");
    c.Hop("forward");
    EXPECT_EQ(testing::Played("RCGHop"), hops + 2);
    EXPECT_TRUE(c.game.Do("expect field //GameController RCGGameController.score 2")) << c.game.lastError();
    EXPECT_EQ(c.game.Text("//scoreText"), "2");

    const int balance = PlayerPrefsKey::GetGameCoins();
    c.game.Back();
    // A single frame is enough because this way out has no delay.
    c.game.RunFrames(1);
    EXPECT_EQ(c.game.SceneName(), "Games");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), balance);
}

// A row's number is its x. The score grows by the multiplier, increaseCount by one per new row
// whatever the multiplier is, until a level-up sets it to 0. Going back over known rows must move
// neither.
TEST(RoadCrossing, NewFurthestRowsScoreOnceEachTimesTheMultiplierWhileTheLevelUpCountsThemOnce) {
    Crossing c;
    c.ClearTheWay();
    c.Play();
    struct Step {
        const char* move;
        int score, increase;
    };
    const Step steps[] = {{"forward", 1, 1}, {"forward", 2, 2}, {"forward", 3, 3},  // rows 1 to 3
                          {"backward", 3, 3}, {"forward", 3, 3},                    // back and again: nothing
                          {"left", 3, 3}, {"right", 3, 3}};
    for (const Step& s : steps) {
        c.Hop(s.move);
        EXPECT_EQ(c.controller->score, s.score) << s.move;
        EXPECT_EQ(c.controller->increaseCount, s.increase) << s.move;
    }
    // Forward is +x, left +z and right -z: three forward, one back and one forward end at x 3, and
    // the sideways pair cancels out.
    EXPECT_TRUE(Near(c.where(), {3, 0, 0}));
    // With the multiplier at 2 the fourth row takes the score from 3 to 5 but the count only from
    // 3 to 4.
    c.controller->SetScoreMultiplier(2);
    c.Hop("forward");
    EXPECT_EQ(c.controller->score, 5);
    EXPECT_EQ(c.controller->increaseCount, 4);
    // The defaults never speed the line up: 1 + 1 is not below 1.5.
    c.controller->deathLineSpeed = 1;
    c.controller->deathLineSpeedIncrease = 1;
    c.controller->deathLineSpeedMax = 1.5f;
    // The count reaches 5 here and starts over. The level-up sound plays even though the line
    // keeps its speed.
    c.Hop("forward");
    EXPECT_EQ(c.controller->increaseCount, 0);  // the fifth row was a level-up
    EXPECT_EQ(c.controller->deathLineSpeed, 1);
    EXPECT_EQ(testing::Played("RCGLevelUp"), 1);
}

// The flag has to be set in the hook, before the controller's first frame, for the arrow buttons
// to be hidden. Crossing::Hop relies on those buttons, so the moves here go through Swipe and
// WaitStill instead.
TEST(RoadCrossing, SwipesTurnedOnByTheTestMoveByTheirDiagonal) {
    Crossing c([](RCGGameController& g) { g.swipeControls = true; });
    EXPECT_FALSE(c.game.Active("//moveButtonsObject"));
    c.ClearTheWay();
    c.Play();
    struct Case {
        engine::Vector2 by;
        Vector3 moved;
    };
    const Case cases[] = {
        {{30, 30}, {1, 0, 0}},    // right and up: forward
        {{30, 5}, {0, 0, 0}},     // not far enough up: nothing
        {{-30, 30}, {0, 0, 1}},   // left and up: left
        {{30, -30}, {0, 0, -1}},  // right and down: right
        {{-30, -30}, {-1, 0, 0}}, // left and down: backward
    };
    for (const Case& k : cases) {
        // The rows run on from one another instead of starting at the origin. In cells the
        // character goes to (1,0,0), stays, then to (1,0,1), (1,0,0) and (0,0,0).
        const Vector3 at = c.where();
        const Vector3 before{std::round(at.x), 0, std::round(at.z)};  // hops land on whole cells
        c.game.Swipe({640, 360}, engine::Vector2(640, 360) + k.by, 0.2);
        // When no hop has started, the wait ends after its two closing frames, so the row that
        // expects no movement needs no special case.
        c.WaitStill();
        EXPECT_TRUE(Near(c.where(), before + k.moved)) << k.by.x << "," << k.by.y;
    }
}

// A carrier puts the character at fractional positions, so a hop's destination has to be brought
// back onto the grid. The second half follows nextMove, which holds a single pending move and
// reads "stop" when there is none.
TEST(RoadCrossing, AHopFromACarrierLandsOnAGridCellAndMovesAskedForDuringAHopWaitForItsEnd) {
    Crossing c;
    c.ClearTheWay();
    c.Play();
    RCGPlayer* p = c.player();
    GameObject& raft = GameObject::Create("Raft");
    raft.transform().SetPosition({0, 0, 2.37f});
    p->gameObject().SendMessage("AttachToThis", &raft.transform());
    EXPECT_TRUE(Near(c.where(), {0, 0, 2.37f}));
    p->Move("forward");
    // One step along x, and z 2.37 becomes the whole cell 2. Move sets the destination itself,
    // before a frame has run, and the same call lets go of the carrier.
    EXPECT_EQ(RCGPlayer::targetPosition, Vector3(1, 0, 2));
    EXPECT_FALSE(p->attachedToObject);
    c.WaitStill();
    // Attaching takes the character from (1,0,2) back to the raft at (0,0,2.37). A step right then
    // aims at x 0 and the whole cell 1, not at 1.37.
    p->AttachToThis(&raft.transform());
    p->Move("right");
    EXPECT_EQ(RCGPlayer::targetPosition, Vector3(0, 0, 1));
    c.WaitStill();

    // During a hop the latest request wins and runs on arrival; the hop's own direction is dropped.
    c.game.Click("//MovePlayer_left");
    EXPECT_TRUE(p->isMoving);
    // The character is on its way from z 1 to z 2. Backward is stored and then replaced by
    // forward, so the end is (1,0,2); had backward run, x would be -1.
    c.game.Click("//MovePlayer_backward");
    c.game.Click("//MovePlayer_forward");
    EXPECT_EQ(p->nextMove, "forward");
    c.WaitStill();
    EXPECT_TRUE(Near(c.where(), {1, 0, 2}));
    c.game.Click("//MovePlayer_forward");
    c.game.Click("//MovePlayer_forward");  // the same as the hop under way: dropped on arrival
    c.WaitStill();
    EXPECT_TRUE(Near(c.where(), {2, 0, 2}));
    EXPECT_EQ(p->nextMove, "stop");
    // A leftover forward would carry the character on to x 3.
    c.Hop("left");  // and it does not come back after another move
    EXPECT_TRUE(Near(c.where(), {2, 0, 3}));

    // A move held back by a push is dropped once the character stands.
    p->CancelMove(0.5f);
    // The click falls inside the half second in which moves are held back. The full second after
    // it outlasts that time, so a hop that was merely delayed would show.
    c.game.Click("//MovePlayer_left");
    c.game.RunSeconds(1);
    EXPECT_EQ(p->nextMove, "stop");
    EXPECT_TRUE(Near(c.where(), {2, 0, 3}));
}

TEST(RoadCrossing, ALogCarriesTheCharacterAndTheWaterBesideItTakesIt) {
    Crossing c;
    c.ClearTheWay();
    c.Play();
    // Placed after ClearTheWay, which destroys blocks, and one row ahead of the character at x 1.
    // The frame that follows gives the lane the chance to fill its list of logs.
    GameObject* river = engine::Templates::Instantiate("RoadCrossing/RiverLane", {1, 0, 0}, {});
    c.game.RunFrames(1);
    auto* lane = river->GetComponent<RoadCrossing::RCGLane>();
    // The first log is indexed below, so an empty list has to stop the test here.
    ASSERT_FALSE(lane->movingObjectsList.empty());
    lane->moveSpeed.x = 0;  // the logs hold still for the test
    // Log 0 goes right in front of the character and the others far down the river, log 1 at z
    // 101, so that a step off log 0 meets water and not a neighbour.
    for (size_t i = 0; i < lane->movingObjectsList.size(); ++i)
        lane->movingObjectsList[i]->transform().SetPosition({1, 0.5f, i == 0 ? 0.f : 100.f + float(i)});
    c.game.RunFrames(2);

    c.Hop("forward");
    EXPECT_EQ(c.player()->attachedToObject.get(), lane->movingObjectsList[0].get());
    EXPECT_TRUE(c.player()->gameObject().activeSelf());
    const int splashes = testing::Played("RCGSplash");
    // A plain click instead of Hop: WaitStill reads through player(), which is null once the
    // character has died.
    c.game.Click("//MovePlayer_left");  // off the log's end, into the water
    c.game.RunSeconds(1);
    EXPECT_EQ(c.player(), nullptr);
    EXPECT_EQ(testing::Played("RCGSplash"), splashes + 1);
    EXPECT_EQ(c.controller->lives, 2);
    EXPECT_NE(GameObject::Find("Splash"), nullptr);  // the river's death effect
}

TEST(RoadCrossing, ACarThatDrivesIntoTheCharacterTakesALife) {
    Crossing c;
    c.ClearTheWay();
    c.Play();
    GameObject* car = engine::Templates::Instantiate("RoadCrossing/Car", {0, 0, 3}, {});
    // The pushes alone bring the car from z 3 to z 0 in 60 frames, and 120 allow for twice that
    // way. The loop ends as soon as no character is shown.
    for (int i = 0; i < 120 && c.player(); ++i) {
        car->transform().SetPosition(car->transform().position() - Vector3(0, 0, 0.05f));
        c.game.RunFrames(1);
    }
    EXPECT_EQ(c.player(), nullptr);
    EXPECT_EQ(c.controller->lives, 2);
    EXPECT_NE(GameObject::Find("Crash"), nullptr);
}

// A death turns into a respawn only if a life is left, an ad is ready and it is watched to the
// end. The first four rows each lack one of these and end in game over. A life is taken in all
// rows, ad or not.
TEST(RoadCrossing, LivesTable) {
    struct Case {
        const char* name;
        int lives;
        bool adReady;
        ShowResult result;
        int adsShown;
        bool over;         // the run ends 0.5 s after the death
        bool back;         // the character is back after the respawn time
    };
    const Case cases[] = {
        {"one life, no ad offered", 1, true, ShowResult::Finished, 0, true, false},
        {"three lives, no ad ready", 3, false, ShowResult::Finished, 0, true, false},
        {"three lives, ad skipped", 3, true, ShowResult::Skipped, 1, true, false},
        {"three lives, ad failed", 3, true, ShowResult::Failed, 1, true, false},
        {"three lives, ad finished", 3, true, ShowResult::Finished, 1, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Crossing c([&](RCGGameController& g) { g.lives = k.lives; });
        auto ads = AddAds(k.adReady, k.result);
        c.ClearTheWay();
        c.Play();
        // One row forward makes the respawn place differ from the start: (1,0,0) and not (0,0,0).
        c.Hop("forward");
        c.player()->gameObject().SendMessage("Die", 0);
        EXPECT_EQ(c.controller->lives, k.lives - 1);
        // Checked before another frame runs, so the ad has to come up within the Die message
        // itself.
        EXPECT_EQ(ads->ShowCount(AdType::Rewarded), k.adsShown);
        // The three waits add up to 0.4, 0.6 and 1.3 seconds after the death. The first two lie on
        // either side of the half-second delay, the last is past the respawn.
        c.game.RunSeconds(0.4);
        EXPECT_FALSE(c.controller->isGameOver);
        c.game.RunSeconds(0.2);
        EXPECT_EQ(c.controller->isGameOver, k.over);
        EXPECT_EQ(c.game.Active("//gameOverCanvas"), k.over);
        c.game.RunSeconds(0.7);
        EXPECT_EQ(c.player() != nullptr, k.back);
        if (k.back) {
            EXPECT_FALSE(c.game.Active("//RespawnObject"));
            EXPECT_TRUE(Near(c.where(), {1, 0, 0}));
        }
    }
}

TEST(RoadCrossing, TheEndOfARunPaysItsScoreOnceShowsAThirdAsCoinsAndStoresTheBest) {
    struct Case {
        const char* name;
        bool set;          // ended by GameOverSet rather than a death
        int paid;
    };
    // A score of 10 pays 10 when a death ends the run and 13 by the other way, the score and its
    // third, 10 / 3 = 3 in whole coins. The coin label shows the 3 either way.
    for (const Case& k : {Case{"game over", false, 10}, Case{"game over set", true, 13}}) {
        SCOPED_TRACE(k.name);
        Crossing c;
        c.ClearTheWay();
        c.Play();
        const int balance = PlayerPrefsKey::GetGameCoins();
        c.controller->gameObject().SendMessage("ChangeScore", 10);
        if (k.set) {
            c.controller->gameObject().SendMessage("ShowOver");  // the load-level's way to the end
            c.game.RunFrames(1);
        } else {
            c.player()->Die(0);
            c.game.RunSeconds(0.6);
        }
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), balance + k.paid);
        EXPECT_EQ(c.game.Text("//TextCoin"), "Coin 3");
        EXPECT_EQ(c.game.Text("//TextScore"), "SCORE 10");
        EXPECT_EQ(c.game.Text("//TextHighScore"), "HIGH SCORE 10");
        EXPECT_EQ(PlayerPrefs::GetInt("GameRoadCrossing_HighScore"), 10);
        EXPECT_FALSE(c.game.Active("//pauseCanvas"));
        // A second end of the same run pays only what it adds.
        c.controller->GameOverSet();
        // After a death this call adds the missing 3, from 10 to 13; after the other ending it
        // adds nothing to the 13 already paid.
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), balance + 13);
        // Play again: the confirm button reloads the scene, which waits behind its start panel.
        c.game.Do("key down return");
        c.game.Do("key up return");
        // From here the checks go through c.game, since c.controller was found in the scene before
        // the reload.
        c.game.RunFrames(2);
        EXPECT_TRUE(c.game.Active("//pauseCanvas"));
        EXPECT_EQ(c.game.Text("//scoreText"), "0");
    }
}

TEST(RoadCrossing, WithoutAGameOverPanelTheBestScoreStaysAsStored) {
    Crossing c([](RCGGameController& g) { g.gameOverCanvas = nullptr; });
    c.ClearTheWay();
    c.Play();
    c.controller->ChangeScore(4);
    c.controller->GameOverSet();
    EXPECT_TRUE(c.controller->isGameOver);
    // The default of -1 tells a missing key from a stored 0. A score of 4 would be a first best,
    // yet without the panel it is not written.
    EXPECT_EQ(PlayerPrefs::GetInt("GameRoadCrossing_HighScore", -1), -1);
}

TEST(RoadCrossing, TenLanesThenTheVictoryLaneAtTheNextXAndNoMore) {
    Crossing c([](RCGGameController& g) { g.lanesToVictory = 10; });
    c.game.RunFrames(5);
    // Ten ordinary lanes and the victory lane make 11, and the remaining frames add none.
    // nextLanePosition equals the victory lane's own x, so that lane did not move it on.
    EXPECT_EQ(c.controller->lanesCreated, 11);
    EXPECT_EQ(c.controller->nextLanePosition, 11);
    GameObject* victory = GameObject::Find("VictoryLane");
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->transform().position().x, 11);
    int ordinary = 0;
    // FindAny gives the k-th object of a name and null past the last, so the inner loop counts the
    // lanes of one kind.
    for (const char* name : {"GrassLane", "RoadLane", "RiverLane"})
        for (int k = 0; GameObject::FindAny(name, k); ++k) ++ordinary;
    EXPECT_EQ(ordinary, 10);
}

TEST(RoadCrossing, AVictoryStopsTheCharacterAndShowsItsPanelWithTheCoinsAdded) {
    Crossing c;
    c.ClearTheWay();
    c.Play();
    c.Hop("forward");
    const int balance = PlayerPrefsKey::GetGameCoins();
    // The flag is up as soon as the message returns, so the forward click after it must leave the
    // character at (1,0,0). The score of 1 from the hop is what gets paid.
    c.controller->gameObject().SendMessage("Victory", 1);
    EXPECT_TRUE(c.player()->isVictorious);
    c.game.Click("//MovePlayer_forward");
    c.game.RunSeconds(1.1);
    EXPECT_TRUE(c.game.Active("//victoryCanvas"));
    EXPECT_EQ(c.game.Text("//TextScore"), "SCORE 1");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), balance + 1);
    EXPECT_TRUE(Near(c.where(), {1, 0, 0}));
    EXPECT_EQ(testing::Played("RCGVictory"), 1);
    c.game.Click("//MainMenu");
    c.game.RunFrames(1);
    EXPECT_EQ(c.game.SceneName(), "Games");
}

TEST(RoadCrossing, ItemsLieAWholeNumberFromMinusTheOffsetUpToOneShortOfItAndComeInTheirOrder) {
    Crossing c([](RCGGameController& g) {
        g.lanes = {{"RoadCrossing/GrassLane", 1, 1, 1}};
        g.objectDrops = {{"RoadCrossing/Coin", 2}, {"RoadCrossing/Star", 1}};
        g.victoryLane.clear();
        g.precreateLanes = 0;
    });
    std::set<int> offsets;
    std::vector<std::string> order;
    // Two hundred draws make it all but certain that each of the eight offsets turns up. The set
    // has to match exactly, so a single item at 4 would fail it.
    for (int i = 0; i < 200; ++i) {
        c.controller->CreateLane();
        c.game.RunFrames(1);
    }
    for (GameObject* g : engine::AllObjects()) {
        if (g->name != "Coin" && g->name != "Star") continue;
        offsets.insert(int(g->transform().position().z));
        // Six names cover two rounds: the counts 2 and 1 in objectDrops give Coin, Coin, Star,
        // then the same again. The walk relies on AllObjects listing objects in the order they
        // were made.
        if (order.size() < 6) order.push_back(g->name);
    }
    EXPECT_EQ(offsets, (std::set<int>{-4, -3, -2, -1, 0, 1, 2, 3}));
    EXPECT_EQ(order, (std::vector<std::string>{"Coin", "Coin", "Star", "Coin", "Coin", "Star"}));
}

TEST(RoadCrossing, APowerupDoublesTheScoreForItsTimeAndAnotherStarOnlyRefillsIt) {
    Crossing c;
    c.ClearTheWay();
    c.Play();
    c.controller->gameObject().SendMessage("ActivatePowerup", 0);
    EXPECT_TRUE(c.game.Active("//PowerupIcon"));
    c.Hop("forward");
    EXPECT_EQ(c.controller->score, 2);
    c.game.RunSeconds(6);
    // The second star comes with less than 4 of the first one's seconds left. It sets the time
    // back to 10 instead of adding to it, and the multiplier stays 2 rather than 4.
    c.controller->gameObject().SendMessage("ActivatePowerup", 0);
    EXPECT_FLOAT_EQ(c.controller->powerups[0].duration, 10);
    // Nine seconds go past the point where the first star alone would have run out. The further
    // 1.5 make 10.5 and end it, so the next row adds 1 to the score of 2.
    c.game.RunSeconds(9);
    EXPECT_EQ(c.controller->scoreMultiplier, 2);
    c.game.RunSeconds(1.5);
    EXPECT_EQ(c.controller->scoreMultiplier, 1);
    EXPECT_FALSE(c.game.Active("//PowerupIcon"));
    c.Hop("forward");
    EXPECT_EQ(c.controller->score, 3);
}

TEST(RoadCrossing, TheSetUpWarningsNameTheirCause) {
    struct Case {
        int lanesToVictory;
        bool victoryLane, victoryPanel;
        const char* warning;
    };
    // Each row spoils one setting and leaves the other two good, so the warning can be put down to
    // that cause. The settings change in the hook because the warnings are due by the first frame.
    const Case cases[] = {
        {0, true, true, "If you want the victory lane to appear you must set the number of lanes to victory higher than 0"},
        {5, false, true, "You must assign a victory lane which will appear after you passed the number of lanes to victory"},
        {5, true, false, "You must set a victory canvas from the scene that will appear when you win the game ( similar to how the game over canvas is set )"},
    };
    for (const Case& k : cases) {
        Crossing c([&](RCGGameController& g) {
            g.lanesToVictory = k.lanesToVictory;
            if (!k.victoryLane) g.victoryLane.clear();
            if (!k.victoryPanel) g.victoryCanvas = nullptr;
        });
        EXPECT_TRUE(c.game.Do(std::string("expect log \"") + k.warning + "\"")) << c.game.lastError();
        // A target of 0 lanes stops the building altogether, not just the victory lane.
        if (k.lanesToVictory <= 0) {
            EXPECT_EQ(c.controller->lanesCreated, 0);
        }
    }
}

TEST(RoadCrossing, AStoredCharacterOutsideTheCastShowsTheScenesOwnWithAWarningAndIsNotWrittenBack) {
    struct Case {
        int stored;          // -100: none stored
        int sceneValue;
        int shown;
        bool warned;
    };
    // The stored number wins if it lies in the cast (3), otherwise the scene's own (7 gives way to
    // 1). If that is outside too, the first character is shown (9 and 12 give 0).
    const Case cases[] = {{-100, 2, 2, false}, {3, 0, 3, false}, {7, 1, 1, true}, {-1, 0, 0, true}, {9, 12, 0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        Crossing c([&](RCGGameController& g) {
            // Written after the game has started and before the controller's first frame, so the
            // value is there when the character is chosen.
            if (k.stored != -100) PlayerPrefs::SetInt("CurrentPlayer", k.stored);
            g.currentPlayer = k.sceneValue;
        });
        EXPECT_EQ(c.controller->currentPlayer, k.shown);
        EXPECT_EQ(c.player()->gameObject().name, c.controller->playerObjects[size_t(k.shown)]->name);
        // Do returns false when the log has no such line, so this one check covers the rows with a
        // warning and those without.
        EXPECT_EQ(c.game.Do("expect log \"RCGGameController: no character\""), k.warned);
        if (k.stored != -100) {
            EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer"), k.stored);
        }
        // The size of the cast is the first index past its end.
        c.controller->SetPlayer(int(c.controller->playerObjects.size()));  // ignored
        EXPECT_EQ(c.controller->currentPlayer, k.shown);
        EXPECT_NE(c.player(), nullptr);
    }
}

TEST(RoadCrossing, TheShopSpendsTheAppsCoinsOnAFriendWhoPlaysFromTheNextStart) {
    Crossing c([](RCGGameController&) { PlayerPrefs::SetInt("GameCoins", 120); });
    c.game.Click("//ShowShop");
    c.game.RunFrames(1);
    ASSERT_TRUE(c.game.Active("//ShopPanel"));
    EXPECT_EQ(c.game.Text("//coinsText"), "120");
    EXPECT_FALSE(c.game.Active("//BuyItem_0/TextPrice"));  // the first friend is free
    c.game.Click("//BuyItem_2");                           // 150: too dear
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 120);
    EXPECT_EQ(PlayerPrefs::GetInt("FroggyUnlock2", 0), 0);
    c.game.Click("//BuyItem_1");                           // 100
    // 120 - 100 leaves 20. Buying also makes the friend the current character, without a further
    // click.
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 20);
    EXPECT_EQ(c.game.Text("//coinsText"), "20");
    EXPECT_EQ(PlayerPrefs::GetInt("FroggyUnlock1", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentPlayer"), 1);
    EXPECT_FALSE(c.game.Active("//BuyItem_1/TextPrice"));
    c.game.Click("//BuyItem_0");  // owned: chosen for nothing
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 20);
    // The click on friend 0 changed the current character, so friend 1 is picked again before the
    // restart.
    c.game.Click("//BuyItem_1");
    c.game.Click("//Restart");
    c.game.RunFrames(2);
    // The running game moves into a second Crossing, whose constructor finds the controller of the
    // reloaded scene. After this c must not be used.
    Crossing again(std::move(c.game));
    EXPECT_EQ(again.player()->gameObject().name, "Frog");
}

TEST(RoadCrossing, TheSharedDestinationAndSpeedFactorStartAfreshWithEachRun) {
    {
        // Both values are static and outlive the scene, so one run changes them and they are read
        // after the next start. The inner block ends the first game before the runtime starts
        // again.
        Crossing c;
        c.player()->SetPlayerSpeed(2);
        RCGPlayer::targetPosition = {5, 5, 5};
    }
    engine::Runtime::Start({});
    EXPECT_EQ(RCGPlayer::speedMultiplier, 1);
    EXPECT_EQ(RCGPlayer::targetPosition, Vector3());
}

TEST(RoadCrossing, TheReturnKeyPressesTheStartPanelsPlayArea) {
    Crossing c;
    c.game.RunFrames(2);
    ASSERT_TRUE(c.game.Active("//pauseCanvas"));
    ASSERT_TRUE(c.game.Do("key down return"));
    ASSERT_TRUE(c.game.Do("key up return"));
    c.game.RunFrames(2);
    EXPECT_TRUE(c.game.Active("//gameCanvas"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
}
