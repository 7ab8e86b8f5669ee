// The zigzag runner as a child plays it: the start panel, the road laid ahead,
// the taps, the gems, the speed steps, the crash and its result, the ways out.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "ads/MobileAdsManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UI.h"
#include "games/zigzag/ZIRBlock.h"
#include "games/zigzag/ZigzagTemplates.h"
#include "shell/LittleGameData.h"
#include "shell/PlayerPrefsKey.h"
#include "tests/games/PlayedSounds.h"
#include "tests/games/zigzag/ZigzagRoad.h"
#include "tests/support/ScriptedAdProvider.h"
#include "tests/support/Selector.h"

using engine::GameObject;
using engine::Vector3;
using testing::Played;
using testing::ZigzagRoad;

namespace {

// Creates the ad manager on an object of its own and gives it the test's provider. The caller
// keeps its own shared_ptr to that provider, which is how a test can later close the advert and
// count how often one was shown.
MobileAdsManager& AddAdService(std::shared_ptr<testing::ScriptedAdProvider> provider) {
    auto& ads = GameObject::Create("MobileAdsManager").AddComponent<MobileAdsManager>();
    ads.SetProvider(std::move(provider));
    return ads;
}

// Starts the run and lets the car drive straight on until it leaves the road at the first turn.
void CrashAtTheFirstTurn(ZigzagRoad& z) {
    // The run has to be started first, because the car stands still until the start panel is
    // clicked. The loop then goes one frame at a time, at most 600, and stops in the frame where
    // the car's object is switched off, so a caller can time what follows from the crash itself.
    // The fatal assertion needs a void function and leaves only this helper, not the calling test.
    z.game.Click("//Unpause");
    for (int i = 0; i < 600 && z.car->gameObject().activeSelf(); ++i) z.game.RunFrames(1);
    ASSERT_FALSE(z.car->gameObject().activeSelf()) << "the car never crashed";
}

// Steps single frames, counted at 60 to the second, until the result panel shows: the default of 3
// gives at most 180 frames. It asserts nothing when the time runs out, so the caller has to check
// for the panel itself.
void RunUntilResult(ZigzagRoad& z, double seconds = 3) {
    for (int i = 0; i < int(seconds * 60) && !z.game.Active("//gameresultCanvas"); ++i) z.game.RunFrames(1);
}

}  // namespace

TEST(ZigzagStart, OpensFromTheSelectorPausedBehindItsPanelWithOneCoinAndIgnoresTapsUntilStarted) {
    auto started = testing::Game::Start("Games");
    started.RunSeconds(0.6);  // the selector takes no press in its first half second
    testing::OpenFromSelector(started, "GameZigzag");
    // The running game is moved into the helper, so from here on it is reached only through
    // z.game.
    ZigzagRoad z(std::move(started));
    EXPECT_EQ(z.game.Text("//label_coin"), "1");  // the start scores 0 and pays a coin
    EXPECT_EQ(z.game.Text("//StartText"), "CLICK TO START");
    EXPECT_TRUE(z.game.Active("//pauseCanvas") || z.game.Active("//Unpause"));
    EXPECT_FALSE(z.game.Active("//canvesgame"));
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_TRUE(z.zz->isPaused);
    EXPECT_FALSE(z.zz->gameStart);

    // Taken while the time scale is 0, so that the comparison after a full second shows that
    // neither the clock nor the early tap moved the car.
    const Vector3 before = z.car->transform().position();
    z.Send("TurnPlayer");  // a tap before the start
    z.game.RunSeconds(1);
    EXPECT_EQ(z.zz->turnDirection, 0.f);
    EXPECT_EQ(z.car->turnDirection, 0.f);
    EXPECT_EQ(z.car->transform().position(), before);  // the car waits too

    z.game.Click("//Unpause");
    EXPECT_TRUE(z.zz->gameStart);
    EXPECT_TRUE(z.game.Active("//canvesgame"));
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    // The pause is checked separately from the waiting start: gameStart is already true here, so
    // only the pause can make the tap be ignored.
    z.game.Click("//Pause");
    z.Send("TurnPlayer");  // a tap while paused
    EXPECT_EQ(z.car->turnDirection, 0.f);
    z.game.Click("//Unpause");
    z.game.Click("//TurnPlayer");
    EXPECT_EQ(z.zz->turnDirection, 90.f);
    EXPECT_EQ(z.car->turnDirection, 90.f);
    // Three taps have been sent by now, but only the accepted one made a sound; the tap before the
    // start and the one during the pause stayed silent.
    EXPECT_EQ(Played("ZigzagTurn"), 1);
    z.game.Click("//TurnPlayer");
    EXPECT_EQ(z.car->turnDirection, 0.f);  // back to the first heading
}

// Walks the road tile by tile and keeps its own idea of the heading, so positions and rotations
// are checked against each other. Tiles 1 to 3 lie 2 further along +z each; tile 3 is a turn, so
// tile 4 has to lie 2 further along +x, and so on until the next turn swaps the axes again.
TEST(ZigzagRoadBuilding, LaysTilesTwoApartWithAFirstTurnAndTurnsThatAlternate) {
    ZigzagRoad z(7);
    const auto tiles = ZigzagRoad::Tiles();
    // Fatal, because the fixed indices 0 and 3 below need a road of at least four tiles, and the
    // loop needs enough of them to meet several turns.
    ASSERT_GT(tiles.size(), 20u);
    // The scene's straight start, then the first section built: a turn.
    EXPECT_EQ(tiles[0]->name, "RoadStraight");
    EXPECT_EQ(tiles[3]->name, "RoadTurn");
    float direction = 0;  // heading of the road: 0 along +z, 90 along +x
    bool upTurnNext = true;
    for (size_t i = 1; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        // The step is compared before the heading is swapped: a turn tile still lies on the old
        // heading, and only the tile after it lies on the new one.
        const Vector3 step = tiles[i]->transform().position() - tiles[i - 1]->transform().position();
        EXPECT_EQ(step, direction == 0 ? Vector3(0, 0, 2) : Vector3(2, 0, 0));
        const Vector3 forward = tiles[i]->transform().forward();
        if (tiles[i]->name == "RoadTurn") {
            // Headings 0 and 180 in turn; the road then runs the other way.
            EXPECT_NEAR(forward.z, upTurnNext ? 1 : -1, 1e-4);
            upTurnNext = !upTurnNext;
            direction = direction == 0 ? 90.f : 0.f;
        } else {
            // A straight tile points along its own run, so the component of its forward vector on
            // the current axis must be 1.
            EXPECT_NEAR(direction == 90 ? forward.x : forward.z, 1, 1e-4);  // a run along +x is turned to 90
        }
    }
}

// Setting both ends of the range to the same value leaves the random draw a single outcome, which
// makes the rounding visible as a tile count. 2.5 gives 2 tiles and 3.5 gives 4, where rounding
// halves up would give 3 and 4; 0.5 gives none, where rounding up would give 1.
TEST(ZigzagRoadBuilding, StraightRunsRoundHalvesToEvenAndAnEmptyRunGivesTwoTurnsInARow) {
    struct Case {
        float drawn;   // the run length drawn (both ends of the range)
        int tiles;
    };
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.5f, 0}, Case{1.5f, 2}, Case{2.4f, 2}, Case{2.6f, 3}, Case{0, 0}}) {
        SCOPED_TRACE(c.drawn);
        ZigzagRoad z;
        z.zz->roadSectionLength = {c.drawn, c.drawn};
        // Sections alternate between a turn and a straight run, so the road must end in a turn
        // before the next section can be the straight run under test.
        if (!z.zz->previousWasATurn) z.zz->createSection(1);  // a turn first
        const size_t afterTurn = ZigzagRoad::Tiles().size();
        z.zz->createSection(2);  // a straight run, then a turn
        const auto tiles = ZigzagRoad::Tiles();
        // The road grows by the rounded run plus the one closing turn: a draw of 2.5 adds 2 + 1 =
        // 3 tiles. A run of zero tiles still uses up one of the two sections, so only the turn is
        // added.
        ASSERT_EQ(tiles.size(), afterTurn + size_t(c.tiles) + 1);
        // The bound i + 1 leaves out the last tile, the closing turn. For an empty run the loop
        // body is not entered at all.
        for (size_t i = afterTurn; i + 1 < tiles.size(); ++i) EXPECT_EQ(tiles[i]->name, "RoadStraight");
        EXPECT_EQ(tiles.back()->name, "RoadTurn");
        // The tile at afterTurn - 1 is the last one laid before this call, so with no run between
        // them it is the direct neighbour of the new turn.
        if (c.tiles == 0) {
            EXPECT_EQ(tiles[afterTurn - 1]->name, "RoadTurn");  // two turn tiles side by side
        }
    }
}

// The drop list holds an item as many times as its weight, so three entries against one give the
// ratio of three to one, and an item with weight zero has no entry that could be drawn.
TEST(ZigzagItems, GemsComeByWeightThreeToOneAndTheZeroWeightNever) {
    ZigzagRoad z(11);
    EXPECT_EQ(z.zz->itemDropList, (std::vector<std::string>{ZigzagTemplates::Gem, ZigzagTemplates::Gem,
                                                            ZigzagTemplates::Gem, ZigzagTemplates::BigGem}));
    // A long road is needed for the counts to settle near their weights; a short one would let
    // chance decide the ratio.
    z.zz->createSection(300);
    const int gems = ZigzagRoad::Count("Gem"), big = ZigzagRoad::Count("BigGem");
    EXPECT_EQ(ZigzagRoad::Count("Crown"), 0);
    // Fatal, since the next line divides by this count and a small sample would make the tolerance
    // of 0.5 meaningless.
    ASSERT_GT(big, 50);
    EXPECT_NEAR(double(gems) / big, 3.0, 0.5);
    // One item on every straight tile, none on the turns.
    int straight = 0;
    // The comparison yields 0 or 1, so the sum is the number of straight tiles.
    for (GameObject* t : ZigzagRoad::Tiles()) straight += t->name == "RoadStraight";
    EXPECT_EQ(gems + big, straight - 3);  // the scene's start tiles carry none
}

// Checks that 500 points buy one speed step of 0.1, with at most one step for each call. After 450
// nothing happens; adding 650 makes 1100, of which one step takes 500 and leaves 600, although
// that would pay for another. The next 100 makes 700, so the second step comes and 200 stay over.
TEST(ZigzagScore, ASpeedStepPerCallWithTheRestCarriedAndTheBestStoredAtOnce) {
    ZigzagRoad first;
    // The best score is written after the first scene has opened, so the scene is restarted to let
    // the label pick it up. The game is then wrapped in a new ZigzagRoad, whose car and controller
    // belong to the reloaded scene.
    engine::PlayerPrefs::SetInt("GameZigzag_HighScore", 700);
    first.Send("Restart");
    first.game.RunFrames(2);
    ZigzagRoad z(std::move(first.game));
    EXPECT_EQ(z.game.Text("//label_bestscore"), "700");
    z.game.Click("//Unpause");
    struct Step {
        int change;
        float speed;
        int carried;
        int best;       // stored
    };
    for (Step s : {Step{450, 1.0f, 450, 700}, Step{650, 1.1f, 600, 1100}, Step{100, 1.2f, 200, 1200}}) {
        SCOPED_TRACE(s.change);
        z.Send("ChangeScore", s.change);
        EXPECT_NEAR(z.zz->gameSpeed, s.speed, 1e-5);
        EXPECT_NEAR(engine::Time::timeScale(), s.speed, 1e-5);
        EXPECT_EQ(z.zz->increaseCount, s.carried);
        // Read back after each change rather than at the end of the run. The stored 700 survives
        // the first step, as 450 is lower, and then follows the score to 1100 and 1200.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("GameZigzag_HighScore", 0), s.best);
    }
    EXPECT_EQ(z.game.Text("//label_score"), "1200");
    EXPECT_EQ(z.game.Text("//label_bestscore"), "1200");
    // One coin from the start and one from each of the three score changes, whatever their size.
    EXPECT_EQ(z.game.Text("//label_coin"), "4");
    EXPECT_EQ(Played("ZigzagLevelUp"), 3);  // the start's message and the two steps
    EXPECT_FALSE(z.game.Text("//messageObject/Base/Text").empty());
}

// Plays a longer run with well-timed turns and then checks what should have followed the car: the
// score, the coin label, the camera, the ground and the clearing of old tiles.
TEST(ZigzagDriving, ACarTurnedAtEachTurnTileStaysOnTheRoadAndPicksUpGems) {
    ZigzagRoad z(3);
    z.game.Click("//Unpause");
    z.DriveWell(12);
    EXPECT_TRUE(z.car->gameObject().activeSelf()) << "crashed at " << z.car->transform().position().x << ","
                                                   << z.car->transform().position().z;
    EXPECT_FALSE(z.zz->isGameOver);
    EXPECT_GE(z.zz->score, 300);
    EXPECT_EQ(z.game.Text("//label_coin"), std::to_string(z.zz->coin));
    // The two gem sounds are added up because the kind of gem on a tile is drawn at random.
    EXPECT_GT(Played("ZigzagGem") + Played("ZigzagBigGem"), 0);
    // The camera and the ground follow the car; the lawn's pattern stays in place.
    const Vector3 car = z.car->transform().position();
    const Vector3 cam = z.zz->cameraObject->transform().position();
    EXPECT_NEAR(cam.x, car.x, 1e-4);
    EXPECT_NEAR(cam.z, car.z, 1e-4);
    EXPECT_NEAR(cam.y, 14, 1e-4);
    auto* ground = z.zz->groundObject->GetComponent<engine::MeshRenderer>();
    EXPECT_NEAR(z.zz->groundObject->transform().position().x, z.zz->playerPos.x, 1e-3);
    const Vector3 seen = z.zz->playerPos;  // where the camera stood when the ground last moved
    EXPECT_NEAR(z.zz->groundObject->transform().position().z, seen.z, 1e-3);
    // The ground object moves along with the player, so its texture has to slide the opposite way
    // for the pattern to look fixed. At x = 10 the offset is -4.
    EXPECT_NEAR(ground->MaterialInstance().mainTextureOffset.x, -0.4f * seen.x, 1e-3);
    EXPECT_NEAR(ground->MaterialInstance().mainTextureOffset.y, -0.4f * seen.z, 1e-3);
    // The road's start, far behind along x, has gone.
    ASSERT_GT(car.x, 12);
    for (GameObject* t : ZigzagRoad::Tiles()) EXPECT_GE(t->transform().position().x, cam.x - 10 - 0.05f);
}

// Follows two run ends with the same provider. The first holds the result back until the advert is
// closed; the second goes straight to the result, while the count of run ends still rises from 1
// to 2.
TEST(ZigzagRunEnd, OnlyTheFirstRunEndWaitsForTheInterstitial) {
    auto provider = std::make_shared<testing::ScriptedAdProvider>();
    provider->SetReady(AdType::Interstitial, true);
    ZigzagRoad z;
    AddAdService(provider);
    CrashAtTheFirstTurn(z);
    EXPECT_EQ(Played("ZigzagCrash"), 1);
    EXPECT_EQ(ZigzagRoad::Count("Crash"), 1);
    // The two waits bracket the delay: nothing may open at 1.9 seconds, and the advert must be
    // open at 2.1.
    z.game.RunSeconds(1.9);
    EXPECT_FALSE(provider->interstitialOpen);  // two seconds after the crash
    z.game.RunSeconds(0.2);
    EXPECT_TRUE(z.zz->isGameOver);
    EXPECT_TRUE(provider->interstitialOpen);
    // The run is already over and its bar hidden, but the result must wait for as long as the
    // advert is open.
    EXPECT_FALSE(z.game.Active("//gameresultCanvas"));
    EXPECT_FALSE(z.game.Active("//canvesgame"));
    EXPECT_EQ(Played("GameOver"), 1);
    // Closing the advert is what lets the result appear, within the next frame.
    provider->CloseInterstitial();
    z.game.RunFrames(1);
    EXPECT_TRUE(z.game.Active("//gameresultCanvas"));
    EXPECT_FALSE(z.game.Active("//gameCanvas"));
    EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 1);
    EXPECT_EQ(z.game.Text("//youcoin"), "1");

    z.game.Click("//GameMainRestart");
    z.game.RunFrames(2);
    ZigzagRoad again(std::move(z.game));
    CrashAtTheFirstTurn(again);
    // The default limit of 3 seconds leaves room for the two seconds between the crash and the end
    // of the run.
    RunUntilResult(again);
    EXPECT_TRUE(again.game.Active("//gameresultCanvas"));
    EXPECT_EQ(provider->ShowCount(AdType::Interstitial), 1);
    EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 2);
}

// The leave question answered "yes" while a crash is still being shown ends the run
// at once; the crash's own run end, still waiting, does not pop the result up again
// in the middle of the continued run.
TEST(ZigzagRunEnd, LeavingDuringACrashEndsTheRunOnceNotTwice) {
    ZigzagRoad z;
    CrashAtTheFirstTurn(z);
    // Half a second is well inside the two-second wait, so the crash's own run end is still
    // pending when the question is answered.
    z.game.RunSeconds(0.5);
    z.game.Back();
    EXPECT_TRUE(z.game.Active("//gameisexitCanvas"));
    z.game.Click("//ButtonYes");
    z.game.RunFrames(1);
    EXPECT_TRUE(z.game.Active("//gameresultCanvas"));
    EXPECT_FALSE(z.game.Active("//gameisexitCanvas"));
    EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 1);
    z.Send("RewardResumeGame");
    z.game.Click("//Unpause");
    // The continued run goes past the moment at which the waiting run end would have fallen due. A
    // result panel, a second count or a second sound afterwards would show that it had still
    // fired.
    z.DriveWell(3);
    EXPECT_TRUE(z.car->gameObject().activeSelf());
    EXPECT_FALSE(z.game.Active("//gameresultCanvas"));
    EXPECT_EQ(LittleGameData::Game_Car_Ads_Num, 1);
    EXPECT_EQ(Played("GameOver"), 1);
    z.game.Back();  // the question again, then yes: the result, and the back key leaves from it
    z.game.Click("//ButtonYes");
    z.game.RunFrames(1);
    z.game.Back();
    z.game.RunFrames(2);
    EXPECT_EQ(z.game.SceneName(), "Games");
}

// The car leaves the road at the first turn while still heading along +z, whereas the road goes on
// along +x. A continue therefore needs both changes: one unit back in z to stand on the turn tile,
// and a heading of 90 to follow the road from there.
TEST(ZigzagRunEnd, AContinueShowsTheCarOneUnitBackOnTheNewHeadingBehindThePausePanel) {
    ZigzagRoad z;
    CrashAtTheFirstTurn(z);
    RunUntilResult(z);
    // Saved before the continue, which moves the car.
    const Vector3 crashed = z.car->transform().position();
    z.Send("RewardResumeGame");
    z.game.RunFrames(1);
    EXPECT_TRUE(z.car->gameObject().activeSelf());
    EXPECT_EQ(ZigzagRoad::Count("Crash"), 0);
    EXPECT_EQ(z.car->turnDirection, 90.f);
    EXPECT_NEAR(z.car->transform().position().z, crashed.z - 1, 1e-4);
    EXPECT_TRUE(z.zz->isPaused);
    // Resuming alone does not clear the game-over flag; it is still set while the pause panel
    // waits for its click.
    EXPECT_TRUE(z.zz->isGameOver);
    EXPECT_FALSE(z.game.Active("//gameresultCanvas"));
    z.game.Click("//Unpause");
    z.DriveWell(3);  // on along +x from the turn tile
    EXPECT_TRUE(z.car->gameObject().activeSelf());
    EXPECT_GT(z.car->transform().position().x, 5);
}

// Runs each way out from a fresh start with 3 coins: one from the start and one for each of the
// two score changes. The balance is compared with the default plus this case's amount, so each
// case has to begin from the default balance; otherwise the sums of earlier cases would add up.
TEST(ZigzagLeaving, EachWayOutAddsTheRunsCoinsOnceExceptAPlainRestart) {
    struct Case {
        const char* how;
        const char* scene;
        int added;
    };
    for (Case c : {Case{"ExitLittleGame", "Games", 3}, Case{"back key on the result", "Games", 3},
                   Case{"GameMainRestart", "GameZigzag", 3}, Case{"Restart", "GameZigzag", 0},
                   Case{"MainMenu", "Games", 0}}) {
        SCOPED_TRACE(c.how);
        ZigzagRoad z;
        z.game.Click("//Unpause");
        z.Send("ChangeScore", 100);
        z.Send("ChangeScore", 100);  // 3 coins with the start's
        // Made a std::string so that == compares the text; on the const char* it would compare
        // addresses.
        const std::string how = c.how;
        if (how == "back key on the result") {
            z.game.Back();  // the question first
            EXPECT_TRUE(z.game.Active("//gameisexitCanvas"));
            EXPECT_EQ(engine::Time::timeScale(), 0.f);
            z.game.Click("//ButtonYes");
            RunUntilResult(z);
            ASSERT_TRUE(z.game.Active("//gameresultCanvas"));
            z.game.Back();
            z.game.Back();  // a second press credits nothing more
        } else {
            z.Send(how);
            // The ways out that pay are sent twice before a frame runs, so a second credit would
            // show as 6 coins instead of 3.
            if (how != "Restart" && how != "MainMenu") z.Send(how);
        }
        // The scene change needs frames to take effect, so the scene name is read only after them.
        z.game.RunFrames(2);
        EXPECT_EQ(z.game.SceneName(), c.scene);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + c.added);
        if (c.added && std::string(c.scene) == "Games") {
            EXPECT_GT(LittleGameData::Game_Start_Time, 0.f);
        }
    }
}

// Answering no returns straight to driving, with no pause panel in between: the car holds its
// place for a full second under the question, then moves on along +z within 0.2 seconds.
TEST(ZigzagLeaving, TheLeaveQuestionPausesAndNoGoesOnWhereTheCarStood) {
    ZigzagRoad z;
    z.game.Click("//Unpause");
    z.game.RunSeconds(0.5);
    z.game.Click("//ButtonIsExitGame");  // the bar's back button
    EXPECT_TRUE(z.game.Active("//gameisexitCanvas"));
    const Vector3 at = z.car->transform().position();
    z.game.RunSeconds(1);
    EXPECT_EQ(z.car->transform().position(), at);
    z.game.Click("//ButtonNo");
    EXPECT_FALSE(z.game.Active("//gameisexitCanvas"));
    EXPECT_TRUE(z.game.Active("//canvesgame"));
    z.game.RunSeconds(0.2);
    EXPECT_GT(z.car->transform().position().z, at.z);
    EXPECT_EQ(z.game.SceneName(), "GameZigzag");
}

// With a count of 2, the first touch scores 100 and leaves the block; the second brings the score
// to 200, removes the block and leaves the sparkle half a unit above its place. Counts of 0 and -1
// mean no limit, so the block outlasts all three touches and scores 300.
TEST(ZigzagBlocks, ABlockGoesAtTheTouchThatUsesUpItsCountAndLeavesItsEffectRaised) {
    struct Case {
        int removeAfter;
        int goneAtTouch;  // 0: never
    };
    for (Case c : {Case{2, 2}, Case{1, 1}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.removeAfter);
        ZigzagRoad z;
        z.game.Click("//Unpause");
        z.car->speed = 0;  // held in place; the test moves it
        auto& blockObject = GameObject::Create("TestBlock");
        blockObject.transform().localPosition = {60, 0, 60};
        blockObject.AddComponent<engine::BoxCollider>().isTrigger = true;
        auto& block = blockObject.AddComponent<Zigzag::ZIRBlock>();
        block.removeAfterTouches = c.removeAfter;
        block.deathEffect = ZigzagTemplates::Sparkle;
        // A weak reference reads as null once the object is destroyed, so the test can ask about
        // the block without touching a dead object.
        engine::Weak<GameObject> alive = &blockObject;
        for (int touch = 1; touch <= 3; ++touch) {
            SCOPED_TRACE(touch);
            z.car->transform().localPosition = {60, 0, 60};
            z.game.RunFrames(2);
            EXPECT_EQ(z.zz->score, 100 * touch);  // the default: ChangeScore(100) on the controller
            // A goneAtTouch of 0 makes this false at every touch, which is how a case says that
            // the block stays.
            const bool gone = c.goneAtTouch && touch >= c.goneAtTouch;
            EXPECT_EQ(!alive, gone);
            if (gone && touch == c.goneAtTouch) {
                GameObject* sparkle = GameObject::Find("Sparkle");
                ASSERT_NE(sparkle, nullptr);
                EXPECT_EQ(sparkle->transform().position(), Vector3(60, 0.5f, 60));
            }
            // No block is left to touch, so a further round would wait for a score that cannot
            // come.
            if (gone) break;
            // The car has to leave the trigger, here by 10 units, before moving back in can count
            // as a new touch.
            z.car->transform().localPosition = {60, 0, 50};
            z.game.RunFrames(2);
        }
    }
}

TEST(ZigzagCars, TheSceneChoosesTheCarAndAnIndexWithNoCarIsIgnored) {
    ZigzagRoad first;
    engine::PlayerPrefs::SetInt("CurrentPlayer", 2);  // the home's character or the shop's last car
    first.Send("Restart");
    first.game.RunFrames(2);
    ZigzagRoad z(std::move(first.game));
    // Writes one digit for each car, 1 when it is shown, so a single comparison also proves that
    // the other cars are hidden.
    auto shown = [&] {
        std::string s;
        for (GameObject* car : z.zz->playerObjects) s += car->activeSelf() ? "1" : "0";
        return s;
    };
    EXPECT_EQ(shown(), "100");  // the scene's car, whatever is stored
    // With three cars the valid indices are 0 to 2. The cases take the first one past the end, a
    // negative one and one far outside; the number in the log text ties each message to its own
    // case.
    for (int bad : {3, -1, 99}) {
        SCOPED_TRACE(bad);
        z.Send("SetPlayer", bad);
        EXPECT_EQ(shown(), "100");
        EXPECT_TRUE(engine::Log::Contains("no car " + std::to_string(bad)));
    }
    z.Send("SetPlayer", 1);
    EXPECT_EQ(shown(), "010");
}

TEST(ZigzagCars, TheCarStopsForGoodAfterAVictoryAndPlaysItsClip) {
    ZigzagRoad z;
    z.game.Click("//Unpause");
    // Sent to the car's own object, not through the controller. The tap and the half second that
    // follow must not set it moving again.
    z.car->gameObject().SendMessage("Victory");
    const Vector3 at = z.car->transform().position();
    z.game.Click("//TurnPlayer");
    z.game.RunSeconds(0.5);
    EXPECT_EQ(z.car->transform().position(), at);
    EXPECT_TRUE(z.game.Do("expect field //RedCar Animation.playing PlayerVictory")) << z.game.lastError();
}

// Starts with 300 and one car already owned. Car 1 costs 100 and leaves 200; going back to car 0
// is free; car 2 costs 200 and leaves 0. Choosing car 1 again works with no money at all, because
// a bought car is only selected, not paid for twice.
TEST(ZigzagShop, BuysWithTheStoredMoneySelectsBoughtCarsAndRefusesWhatItCannotPay) {
    struct Step {
        const char* button;
        int money;
        int current;
        const char* prices;  // each car's price label, "-" when hidden
    };
    ZigzagRoad z;
    z.game.Click("//OpenShop");
    EXPECT_TRUE(z.game.Active("//ShopPanel"));
    // Joins the three labels into one string with a space after each, so "- 100$ 200$ " means that
    // the first car has no price showing.
    auto prices = [](testing::Game& game) {
        std::string s;
        for (int i = 0; i < 3; ++i) {
            const GameObject& price = game.Find("//BuyItem_" + std::to_string(i))->transform().Find("TextPrice")->gameObject();
            s += (price.activeSelf() ? price.GetComponent<engine::ui::Label>()->text : std::string("-")) + " ";
        }
        return s;
    };
    EXPECT_EQ(z.game.Text("//moneyText"), "300$");
    EXPECT_EQ(prices(z.game), "- 100$ 200$ ");
    for (Step s : {Step{"BuyItem_1", 200, 1, "- - 200$ "}, Step{"BuyItem_0", 200, 0, "- - 200$ "},
                   Step{"BuyItem_2", 0, 2, "- - - "}, Step{"BuyItem_1", 0, 1, "- - - "}}) {
        SCOPED_TRACE(s.button);
        z.game.Click(std::string("//") + s.button);
        // The default of -1 keeps a missing entry apart from a true balance of 0, which two of the
        // steps expect.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("Money", -1), s.money);
        EXPECT_EQ(z.game.Text("//moneyText"), std::to_string(s.money) + "$");
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayer", -1), s.current);
        EXPECT_EQ(prices(z.game), s.prices);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ZigzagGreenCarUnlock", 0), 1);

    // Too dear: nothing changes.
    engine::PlayerPrefs::SetInt("Money", 50);
    engine::PlayerPrefs::SetInt("ZigzagGreenCarUnlock", 0);
    z.Send("Restart");
    z.game.RunFrames(2);
    ZigzagRoad poor(std::move(z.game));
    poor.game.Click("//OpenShop");
    EXPECT_EQ(prices(poor.game), "- - 200$ ");
    poor.game.Click("//BuyItem_2");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Money", -1), 50);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ZigzagGreenCarUnlock", 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentPlayer", -1), 1);
    poor.game.Click("//CloseShop");
    EXPECT_FALSE(poor.game.Active("//ShopPanel"));
    EXPECT_GT(Played("Click"), 0);
}

// The setting has to survive a scene reload: after the restart the new scene's sound player must
// start at 0, and a second press must bring it back to 1.
TEST(ZigzagSound, TheSwitchMutesTheGamesSoundPlayerAndIsRemembered) {
    ZigzagRoad z;
    auto* player = z.zz->gameObject().GetComponent<engine::AudioSource>();
    EXPECT_EQ(player->volume, 1.f);
    z.game.Click("//ToggleSound");
    EXPECT_EQ(player->volume, 0.f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("SoundVolume", -1), 0.f);
    // The half-transparent button is the visible sign that the sound is off.
    EXPECT_EQ(z.game.Find("//ToggleSound")->GetComponent<engine::ui::Button>()->color.a, 0.5f);
    z.Send("Restart");
    z.game.RunFrames(2);
    ZigzagRoad again(std::move(z.game));
    EXPECT_EQ(again.zz->gameObject().GetComponent<engine::AudioSource>()->volume, 0.f);
    again.game.Click("//ToggleSound");
    EXPECT_EQ(again.zz->gameObject().GetComponent<engine::AudioSource>()->volume, 1.f);
}

TEST(ZigzagFromTheSelector, ARunPlayedToItsResultPaysItsCoinsIntoTheHomesBalance) {
    auto started = testing::Game::Start("Games");
    started.RunSeconds(0.6);  // the selector takes no press in its first half second
    testing::OpenFromSelector(started, "GameZigzag");
    ZigzagRoad z(std::move(started));
    z.game.Click("//Unpause");
    z.DriveWell(8);
    ASSERT_TRUE(z.car->gameObject().activeSelf());
    for (int i = 0; i < 600 && z.car->gameObject().activeSelf(); ++i) z.game.RunFrames(1);  // no more taps: off the road
    RunUntilResult(z);
    ASSERT_TRUE(z.game.Active("//gameresultCanvas"));
    // Copied now, because the controller belongs to this scene and the number is needed after two
    // scene changes.
    const int coins = z.zz->coin;
    EXPECT_GT(coins, 2);
    EXPECT_EQ(z.game.Text("//youcoin"), std::to_string(coins));
    EXPECT_EQ(z.game.Text("//youscore"), std::to_string(z.zz->score));
    // This label shows the best score, not coins. No earlier run is stored, so the best equals the
    // score just made.
    EXPECT_EQ(z.game.Text("//youbestcoin"), std::to_string(z.zz->score));
    for (const char* sound : {"Click", "ZigzagTurn", "ZigzagGem", "ZigzagCrash", "GameOver", "ZigzagLevelUp", "ZigzagVroom"}) {
        EXPECT_GT(Played(sound), 0) << sound;
    }
    z.game.Click("//ExitLittleGame");
    z.game.RunFrames(2);
    EXPECT_EQ(z.game.SceneName(), "Games");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), PlayerPrefsKey::DefaultCoins + coins);

    z.game.RunSeconds(0.6);
    z.game.Back();
    // Waits for the home scene frame by frame, at most 300 frames, instead of relying on a fixed
    // length for the change.
    for (int i = 0; i < 300 && z.game.SceneName() != "GameScene"; ++i) z.game.RunFrames(1);
    ASSERT_EQ(z.game.SceneName(), "GameScene");
    z.game.RunFrames(2);
    EXPECT_EQ(z.game.Text("//CoinLabel"), std::to_string(PlayerPrefsKey::DefaultCoins + coins));
}

// The shop is opened before the run has started, so answering no has to do two things: close the
// shop and start the run without a click on the start panel. The later pause checks that the shop
// does not come back with the pause panel.
TEST(ZigzagShop, TheBackKeyOverTheOpenShopAsksAndNoDrivesOnWithTheShopGone) {
    ZigzagRoad z;
    z.game.Click("//OpenShop");
    z.game.Back();
    EXPECT_TRUE(z.game.Active("//gameisexitCanvas"));
    z.game.Click("//ButtonNo");
    EXPECT_FALSE(z.game.Active("//ShopPanel"));
    EXPECT_TRUE(z.zz->gameStart);
    z.game.Click("//TurnPlayer");  // the tap area takes taps again
    EXPECT_EQ(z.car->turnDirection, 90.f);
    z.game.Click("//Pause");
    EXPECT_TRUE(z.game.Active("//Unpause"));
    EXPECT_FALSE(z.game.Active("//ShopPanel"));
}
